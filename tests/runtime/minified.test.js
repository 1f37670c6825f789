'use strict';
// The minified run-time that publishing copies to web sites is committed;
// it must be what scripts/minify-runtime.js makes of the current menu.js, and
// stay within its size: 10 KB gzipped (Node's zlib at level 9, as
// bench/runtime/menu_bench.js measures it).
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const zlib = require('node:zlib');
const { minified, TARGET } = require('../../scripts/minify-runtime');

const LIMIT = 10240;

test('runtime/minified/menu.js is up to date with runtime/menu.js', async () => {
  const committed = fs.readFileSync(TARGET, 'utf8');
  assert.ok(committed === await minified(),
    'runtime/minified/menu.js is stale: run node scripts/minify-runtime.js and commit the result');
});

test('the published run-time is at most 10 KB gzipped', () => {
  const size = zlib.gzipSync(fs.readFileSync(TARGET), { level: 9 }).length;
  assert.ok(size <= LIMIT, `runtime/minified/menu.js is ${size} bytes gzipped, more than ${LIMIT}`);
});
