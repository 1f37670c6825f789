'use strict';
// Size and speed of the menu run-time, beside SmartMenus 1.2.1 (with jQuery) as a
// peer, both from the lock file of this folder (npm ci here first):
//   - menu.js minified as published (runtime/minified/menu.js) and gzipped;
//   - start of a 1,010-item menu: from the first of the menu's scripts (run-time
//     fetch and compile, the data script's compile and run) to a drawn, working
//     menu, our run-time and the peer alternating in one browser, medians; ours
//     both as the preview has it (the run-time loaded at once, the data script
//     alone) and as published (the head script and the run-time with defer, the
//     menu's links as a nested list in the page before the data script, which
//     the run-time takes over; the peer's page holds the same kind of list);
//     with QV_BENCH_BASELINE=FILE another run-time (an earlier version) in the
//     preview's form, in the same rounds;
//   - the first opening of a sub-menu, with its layout;
//   - at 375 px: collapsing to the toggle button and expanding the accordion.
// Run: node bench/runtime/menu_bench.js [rounds]
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');

const root = path.resolve(__dirname, '../..');
const tests = path.join(root, 'tests/runtime');
const { launch, cppString, publishedHead } = require(path.join(tests, 'support/browser'));
const s = require(path.join(tests, 'support/script'));
const peer = path.join(__dirname, 'node_modules');

const DESKTOP = { width: 1280, height: 800 };
const ROUNDS = Math.max(21, Number(process.argv[2]) || 21);
const median = (list) => list.slice().sort((a, b) => a - b)[Math.floor(list.length / 2)];
// the middle half of the rounds, as "first quartile-third quartile"
const quartiles = (list) => {
  const sorted = list.slice().sort((a, b) => a - b), at = (q) => sorted[Math.floor((sorted.length - 1) * q)].toFixed(1);
  return list.length ? at(0.25) + '-' + at(0.75) : '';
};
const gzip = (text) => zlib.gzipSync(text, { level: 9 }).length;
const url = (file) => 'file://' + file;

// 10 top items, each with a sub-menu of 10 sections, each section with a
// sub-menu of 9 pages: 10 + 100 + 900 = 1,010 items. A few styles vary.
function tree() {
  const top = [];
  for (let i = 0; i < 10; i++) {
    const sections = [];
    for (let j = 0; j < 10; j++) {
      const pages = [];
      for (let k = 0; k < 9; k++) pages.push({ caption: `Page ${i}.${j}.${k}`, link: `p${i}_${j}_${k}.htm` });
      sections.push({ caption: `Section ${i}.${j}`, odd: j % 2, items: pages });
    }
    top.push({ caption: `Products ${i}`, items: sections });
  }
  return top;
}

function ourScript() {
  let id = 0;
  const next = () => 'kxe' + (++id);
  const entries = (list, depth) => list.map((e) => {
    const fields = e.link ? { 44: e.link } : depth === 0 ? { 22: 'bold' } : { 20: e.odd ? '#333333' : '#000000' };
    const entry = s.item(next(), e.caption, fields);
    if (e.items) entry.sub = s.sub(next(), entries(e.items, depth + 1), depth === 0 ? { 13: '#F4F4F4' } : {});
    return entry;
  });
  return s.buildScript(s.globalRecord({ 1: 'h', 5: '0', 6: '0' }), entries(tree(), 0));
}

// The nested list publishing writes before the data script (NavMarkup), with its style.
function ourMarkup() {
  const list = (items) => '<ul>\r\n' + items.map((e) => '<li>' + (e.link ? `<a href="${e.link}">${e.caption}</a>` :
    `<span>${e.caption}</span>`) + (e.items ? '\r\n' + list(e.items) : '') + '</li>\r\n').join('') + '</ul>';
  return '<nav class="qvnav" aria-label="Menu">' + cppString('src/core/script/nav_markup.cpp', 'kPlainStyle') +
    '\r\n' + list(tree()) + '\r\n</nav>\r\n';
}

function peerMarkup() {
  const list = (items) => '<ul>' + items.map((e) => '<li><a href="' + (e.link || '#') + '">' + e.caption + '</a>' +
    (e.items ? list(e.items) : '') + '</li>').join('') + '</ul>';
  return list(tree()).replace('<ul>', '<ul id="peer" class="sm sm-simple">');
}

// Each page notes t0 right before the menu's first script and t1 once the
// menu is drawn (after a forced layout) and its handlers are in place.
function pages(dir, minified, baseline) {
  const head = '<!DOCTYPE html><html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">';
  const ourPage = (runtime) => head + '<title>ours</title></head><body><p>Page</p>' +
    '<script>window.t0 = performance.now();</script>' +
    `<script src="${url(runtime)}"></script>` +
    // one script block, as the peer's start below: the parser gets no chance to
    // draw a frame between the data script and the measurement
    '<script>window.tA = performance.now();' + ourScript() +
    'window.tB = performance.now(); document.body.offsetHeight; window.t1 = performance.now();</script>' +
    '<p>Text after the menu</p></body></html>';
  // as published: the run-time runs once the page is parsed, then a deferred
  // script after it takes the time
  const end = path.join(dir, 'end.js');
  fs.writeFileSync(end, 'document.body.offsetHeight; window.t1 = performance.now();');
  const published = head + '<title>published</title><script>window.t0 = performance.now();</script>' +
    publishedHead(url(minified)) + '</head><body><p>Page</p>' + ourMarkup() +
    '<script>window.tA = performance.now();' + ourScript() + 'window.tB = performance.now();</script>' +
    `<p>Text after the menu</p><script src="${url(end)}" defer></script></body></html>`;
  const css = ['sm-core-css.css', 'sm-simple/sm-simple.css'].map((f) =>
    `<link rel="stylesheet" href="${url(path.join(peer, 'smartmenus/dist/css', f))}">`).join('');
  const theirs = head + css + '<title>peer</title></head><body><p>Page</p>' + peerMarkup() +
    '<script>window.t0 = performance.now();</script>' +
    `<script src="${url(path.join(peer, 'jquery/dist/jquery.min.js'))}"></script>` +
    `<script src="${url(path.join(peer, 'smartmenus/dist/jquery.smartmenus.min.js'))}"></script>` +
    '<script>$("#peer").smartmenus(); document.body.offsetHeight; window.t1 = performance.now();</script>' +
    '<p>Text after the menu</p></body></html>';
  fs.writeFileSync(path.join(dir, 'ours.htm'), ourPage(minified));
  fs.writeFileSync(path.join(dir, 'published.htm'), published);
  fs.writeFileSync(path.join(dir, 'peer.htm'), theirs);
  if (baseline) fs.writeFileSync(path.join(dir, 'baseline.htm'), ourPage(baseline));
  return { ours: url(path.join(dir, 'ours.htm')), published: url(path.join(dir, 'published.htm')),
    peer: url(path.join(dir, 'peer.htm')), baseline: baseline && url(path.join(dir, 'baseline.htm')) };
}

function size(minified) {
  const source = fs.readFileSync(path.join(root, 'runtime/menu.js'), 'utf8');
  const min = fs.readFileSync(minified, 'utf8');
  const sm = fs.readFileSync(path.join(peer, 'smartmenus/dist/jquery.smartmenus.min.js'), 'utf8');
  const jq = fs.readFileSync(path.join(peer, 'jquery/dist/jquery.min.js'), 'utf8');
  return { sourceBytes: source.length, sourceGzip: gzip(source), minBytes: min.length, minGzip: gzip(min),
    peerMinGzip: gzip(sm), peerWithJqueryGzip: gzip(sm) + gzip(jq) };
}

async function speed(minified, baseline) {
  const b = await launch();
  try {
    const at = pages(b.dir, minified, baseline);
    const page = b.page;
    await page.setViewportSize(DESKTOP);
    const ours = [], theirs = [], open = [], peerOpen = [], runtimeLoad = [], dataScript = [], published = [];
    const earlier = [], queued = [];
    for (let r = 0; r < ROUNDS; r++) {
      if (baseline) {
        await page.goto(at.baseline);
        const t = await page.evaluate(() => [window.t1 - window.t0, document.querySelectorAll('.qvb > *').length]);
        if (t[1] !== 10) throw new Error('baseline menu not built');
        earlier.push(t[0]);
      }
      await page.goto(at.ours);
      const t = await page.evaluate(() => [window.t1 - window.t0, document.querySelectorAll('.qvb > *').length,
        window.tA - window.t0, window.tB - window.tA]);
      if (t[1] !== 10) throw new Error('menu not built');
      ours.push(t[0]);
      runtimeLoad.push(t[2]);
      dataScript.push(t[3]);
      open.push(await page.evaluate(() => {
        const el = document.querySelectorAll('.qvb .qvi')[3];
        const start = performance.now();
        el.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
        document.body.offsetHeight;
        return performance.now() - start;
      }));
      await page.goto(at.published);
      const p = await page.evaluate(() => [window.t1 - window.t0, document.querySelectorAll('.qvb > *').length,
        document.querySelectorAll('a[href]').length, window.tB - window.tA]);
      if (p[1] !== 10 || p[2] !== 900) throw new Error('published menu not built: ' + p);
      published.push(p[0]);
      queued.push(p[3]);
      await page.goto(at.peer);
      theirs.push(await page.evaluate(() => window.t1 - window.t0));
      peerOpen.push(await page.evaluate(() => {
        const a = $('#peer > li').eq(3).children('a');
        const start = performance.now();
        $('#peer').smartmenus('itemActivate', a);
        document.body.offsetHeight;
        return performance.now() - start;
      }));
    }
    // collapse and expand at phone width
    const collapse = [], expand = [];
    for (let r = 0; r < (process.env.QV_BENCH_RUNTIME ? 0 : ROUNDS); r++) {
      await page.setViewportSize(DESKTOP);
      await page.goto(at.ours);
      await page.setViewportSize({ width: 375, height: 667 });
      collapse.push(await page.evaluate(() => new Promise((resolve) => {
        // the resize arrives before this runs; time the menu's own handling of it
        const start = performance.now();
        window.dispatchEvent(new Event('resize'));
        requestAnimationFrame(() => { document.body.offsetHeight; resolve(performance.now() - start); });
      })));
      const state = await page.evaluate(() => !!document.querySelector('.qvt') && getComputedStyle(document.querySelector('.qvt')).display !== 'none');
      if (!state) throw new Error('the menu did not fold at 375 px: ' + await page.evaluate(() =>
        JSON.stringify([document.querySelector('.qvb').getBoundingClientRect(), innerWidth])));
      expand.push(await page.evaluate(() => {
        const t = document.querySelector('.qvt');
        const start = performance.now();
        t.click();
        document.body.offsetHeight;
        return performance.now() - start;
      }));
    }
    await page.setViewportSize({ width: 800, height: 600 });
    return { rounds: ROUNDS, startMs: median(ours), peerStartMs: median(theirs), ratio: median(ours) / median(theirs),
      startQuartiles: quartiles(ours), peerStartQuartiles: quartiles(theirs),
      publishedStartMs: median(published), publishedRatio: median(published) / median(theirs),
      publishedQuartiles: quartiles(published), queuedDataScriptMs: median(queued),
      ...(baseline ? { baselineStartMs: median(earlier), baselineRatio: median(earlier) / median(theirs),
        baselineQuartiles: quartiles(earlier) } : {}),
      runtimeLoadMs: median(runtimeLoad), dataScriptMs: median(dataScript),
      firstOpenMs: median(open), peerFirstOpenMs: median(peerOpen), collapse375Ms: median(collapse),
      expand375Ms: median(expand), firstOpenQuartiles: quartiles(open), peerFirstOpenQuartiles: quartiles(peerOpen),
      collapse375Quartiles: quartiles(collapse), expand375Quartiles: quartiles(expand) };
  } finally {
    await b.close();
  }
}

(async () => {
  // QV_BENCH_RUNTIME names another run-time file to compare (for example an
  // earlier version); the 375 px part needs the toggle button and is left out then.
  const minified = process.env.QV_BENCH_RUNTIME || path.join(root, 'runtime/minified/menu.js');
  const baseline = process.env.QV_BENCH_BASELINE;
  const result = { ...size(minified), ...(await speed(minified, baseline)), chromium: '/usr/bin/chromium',
    cpus: os.cpus().length,
    load: os.loadavg()[0] };
  for (const [k, v] of Object.entries(result)) console.log(k.padEnd(20), typeof v === 'number' ? +v.toFixed(2) : v);
})().catch((e) => { console.error(e); process.exit(1); });
