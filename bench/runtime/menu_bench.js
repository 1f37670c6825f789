'use strict';
// Size and speed of the menu run-time:
//   - menu.js minified (terser) and gzipped, beside the gzipped source;
//   - start-up of a generated 1,000-item menu in headless Chromium: time spent
//     in the data script (BuildLayer ... HideDiv), and with the first layout;
//   - opening a sub-menu for the first time (drawn on demand), with its layout.
// Prints medians of repeated runs. Run: node bench/runtime/menu_bench.js [runs]
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');

const tests = path.resolve(__dirname, '../../tests/runtime');
const { minify } = require(path.join(tests, 'node_modules/terser'));
const { launch, pageHtml } = require(path.join(tests, 'support/browser'));
const s = require(path.join(tests, 'support/script'));

const RUNS = Number(process.argv[2]) || 21;
const median = (list) => list.slice().sort((a, b) => a - b)[Math.floor(list.length / 2)];
const gzip = (text) => zlib.gzipSync(text, { level: 9 }).length;

// 10 top items, each with a sub-menu of 9 entries, each entry with a
// sub-menu of 10: 10 + 90 + 900 = 1,000 items. A few styles vary, as in real menus.
function bigMenu() {
  const items = [];
  let id = 0;
  const next = () => 'kxe' + (++id);
  for (let i = 0; i < 10; i++) {
    const subs = [];
    for (let j = 0; j < 9; j++) {
      const leaves = [];
      for (let k = 0; k < 10; k++) leaves.push(s.item(next(), `Page ${i}.${j}.${k}`, { 44: `p${i}_${j}_${k}.htm` }));
      subs.push({ ...s.item(next(), `Section ${i}.${j}`, { 20: j % 2 ? '#333333' : '#000000' }),
        sub: s.sub(next(), leaves) });
    }
    items.push({ ...s.item(next(), `Top ${i}`, { 22: 'bold' }), sub: s.sub(next(), subs, { 13: '#F4F4F4' }) });
  }
  return s.buildScript(s.globalRecord({ 1: 'h', 5: '0', 6: '0' }), items);
}

async function size() {
  const source = fs.readFileSync(path.resolve(__dirname, '../../runtime/menu.js'), 'utf8');
  const min = (await minify(source, { compress: { passes: 2 }, mangle: true })).code;
  return { sourceBytes: source.length, sourceGzip: gzip(source), minBytes: min.length, minGzip: gzip(min) };
}

async function speed() {
  const b = await launch();
  try {
    const script = bigMenu();
    const calls = script.split('\r\n').filter((l) => /^(SwapDiv|FreeLayer)/.test(l)).length;
    // t0 just before the data script, t1 right after it, t2 after the first layout
    const url = b.write(pageHtml({ scripts: ['window.t0 = performance.now();', script,
      'window.t1 = performance.now(); document.body.offsetHeight; window.t2 = performance.now();'] }), 'big.htm');
    const init = [], withLayout = [], open = [];
    for (let r = 0; r < RUNS; r++) {
      await b.page.goto(url);
      const t = await b.page.evaluate(() => [window.t1 - window.t0, window.t2 - window.t0,
        QuorvaneMenu.menus[0].root.items.length]);
      if (t[2] !== 10) throw new Error('menu not built');
      init.push(t[0]);
      withLayout.push(t[1]);
      open.push(await b.page.evaluate(() => {
        const el = document.querySelectorAll('.qvb .qvi')[3];
        const start = performance.now();
        el.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
        document.body.offsetHeight;
        return performance.now() - start;
      }));
    }
    return { calls, scriptBytes: script.length, runs: RUNS, initMs: median(init), initWithLayoutMs: median(withLayout),
      firstOpenMs: median(open) };
  } finally {
    await b.close();
  }
}

(async () => {
  const result = { ...(await size()), ...(await speed()), chromium: '/usr/bin/chromium', cpus: os.cpus().length };
  for (const [k, v] of Object.entries(result)) console.log(k.padEnd(18), typeof v === 'number' ? +v.toFixed(2) : v);
})().catch((e) => { console.error(e); process.exit(1); });
