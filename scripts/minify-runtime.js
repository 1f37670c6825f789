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
  'parent', 'back', 'click', 'ms', 'groups', 'kind', 'btn', 'el'].join('|') + ')$');

async function minified() {
  const { minify } = require(path.join(root, 'tests/runtime/node_modules/terser'));
  const out = await minify(fs.readFileSync(SOURCE, 'utf8'), {
    ecma: 2020,
    // hoisting the variable declarations lets more of them share one var
    compress: { passes: 3, unsafe: true, unsafe_arrows: true, unsafe_methods: true, hoist_vars: true },
    // The run-time's own object fields, none of which a page or a DOM object
    // uses in menu.js. Some share a name with a DOM property (items, open,
    // host, parent, ...), which terser leaves alone unless told with builtins.
    mangle: { properties: { regex: INTERNAL, builtins: true } },
    format: { ecma: 2020, preamble: '/* Quorvane menu run-time */' },
  });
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
