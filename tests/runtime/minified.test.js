'use strict';
// The minified run-time that publishing copies to web sites is committed;
// it must be what scripts/minify-runtime.js makes of the current menu.js.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { minified, TARGET } = require('../../scripts/minify-runtime');

test('runtime/minified/menu.js is up to date with runtime/menu.js', async () => {
  const committed = fs.readFileSync(TARGET, 'utf8');
  assert.ok(committed === await minified(),
    'runtime/minified/menu.js is stale: run node scripts/minify-runtime.js and commit the result');
});
