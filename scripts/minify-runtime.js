'use strict';
// Writes runtime/minified/menu.js, the run-time copied to web sites when a menu
// is published, from the readable runtime/menu.js (which the preview and design
// mode keep using). Uses terser from tests/runtime's lock file.
//   node scripts/minify-runtime.js           write the file
//   node scripts/minify-runtime.js --check   exit 1 when the file is stale
const fs = require('node:fs');
const path = require('node:path');

const root = path.resolve(__dirname, '..');
const SOURCE = path.join(root, 'runtime/menu.js');
const TARGET = path.join(root, 'runtime/minified/menu.js');

const INTERNAL = new RegExp('^(' + ['grp', 'sub', 'depth', 'shown', 'pinned', 'showT', 'hideT', 'showDelay', 'hideDelay',
  'domId', 'drawn', 'rtl', 'acc', 'stack', 'last', 'done', 'pin', 'anim', 'fx', 'ref', 'items', 'root', 'host', 'open',
  'parent', 'back', 'click', 'ms', 'groups', 'kind', 'btn', 'el', 'plain'].join('|') + ')$');

// The argument tables of menu.js (GLOBAL, GROUP, ITEM, ARGS) add nothing to
// the published copy only while terser can put their numbers in place of every
// use. It does so for a const table read only as NAME.field; a var table
// (hoisted with the other vars) or a use it cannot follow (a computed key, a
// table passed around) keeps the numbers in the copy, which is refused here.
// A few entries of a table may also be found in style texts ("padding:0"),
// most of them only in a kept table.
function checkTablesInlined(source, code) {
  const tables = /\b(const|var|let)\s+(GLOBAL|GROUP|ITEM|ARGS)\s*=\s*\{([^}]*)\}/g;
  for (const [, kind, name, body] of source.matchAll(tables)) {
    if (kind !== 'const') throw new Error(`the table ${name} of menu.js must be declared const`);
    const entries = [...body.matchAll(/(\w+)\s*:\s*(\d+)/g)];
    const kept = entries.filter(([, key, n]) => new RegExp('[{,]' + key + ':' + n + '[,}]').test(code));
    if (kept.length > entries.length / 2) {
      throw new Error(`the table ${name} of menu.js is left in the minified copy: read it only as ${name}.field`);
    }
  }
}

async function minified() {
  const { minify } = require(path.join(root, 'tests/runtime/node_modules/terser'));
  const source = fs.readFileSync(SOURCE, 'utf8');
  const out = await minify(source, {
    ecma: 2020,
    // hoisting the variable declarations lets more of them share one var
    compress: { passes: 3, unsafe: true, unsafe_arrows: true, unsafe_methods: true, hoist_vars: true },
    // The run-time's own object fields, none of which a page or a DOM object
    // uses in menu.js. Some share a name with a DOM property (items, open,
    // host, parent, ...), which terser leaves alone unless told with builtins.
    mangle: { properties: { regex: INTERNAL, builtins: true } },
    format: { ecma: 2020, preamble: '/* Quorvane menu run-time */' },
  });
  checkTablesInlined(source, out.code);
  return out.code + '\n';
}

async function main() {
  const code = await minified();
  if (process.argv.includes('--check')) {
    const current = fs.existsSync(TARGET) ? fs.readFileSync(TARGET, 'utf8') : '';
    if (current !== code) {
      console.error('runtime/minified/menu.js is stale: run node scripts/minify-runtime.js');
      process.exit(1);
    }
    return;
  }
  fs.mkdirSync(path.dirname(TARGET), { recursive: true });
  fs.writeFileSync(TARGET, code);
}

module.exports = { minified, TARGET };
if (require.main === module) main().catch((e) => { console.error(e); process.exit(1); });
