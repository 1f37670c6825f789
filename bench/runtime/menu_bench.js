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
//     with QV_BENCH_BASELINE=FILE another run-time (an earlier version) as its
//     version published it (loaded at once from the head, the data script
//     alone), in the same rounds. The peer is timed from its first script, its
//     list parsed before (as in earlier runs), and from the start of its list
//     (peerList), as the published form is from its head script;
//   - the same starts as main-thread time (CPU time of the page's thread from
//     t0 to t1, read from a Chromium trace), which the machine's other work
//     disturbs far less than the wall clock;
//   - the first contentful paint of each form, from the start of navigation,
//     and of the published page (and the earlier run-time's) over http with
//     the run-time 300 ms late;
//   - the first opening of a sub-menu, with its layout;
//   - at 375 px: collapsing to the toggle button and expanding the accordion.
// Run: node bench/runtime/menu_bench.js [rounds]
const fs = require('node:fs');
const http = require('node:http');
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
  const list = (items) => '<ul\r\n>' + items.map((e) => '<li>' + (e.link ? `<a href="${e.link}">${e.caption}</a>` :
    `<span>${e.caption}</span>`) + (e.items ? list(e.items) : '') + '</li\r\n>').join('') + '</ul>';
  return '<nav class="qvnav qvrow" aria-label="Menu">' + cppString('src/core/script/nav_markup.cpp', 'kPlainStyle') +
    '\r\n' + list(tree()) + '\r\n</nav>\r\n';
}

function peerMarkup() {
  const list = (items) => '<ul>' + items.map((e) => '<li><a href="' + (e.link || '#') + '">' + e.caption + '</a>' +
    (e.items ? list(e.items) : '') + '</li>').join('') + '</ul>';
  return list(tree()).replace('<ul>', '<ul id="peer" class="sm sm-simple">');
}

// Each page notes t0 right before the menu's first script (or its list) and
// t1 once the menu is drawn (after a forced layout) and its handlers are in
// place, both also as performance marks for the trace.
const T0 = '<script>window.t0 = performance.mark("t0").startTime;</script>';
const T1 = 'document.body.offsetHeight; window.t1 = performance.mark("t1").startTime;';

function pages(dir, minified, baseline) {
  const head = '<!DOCTYPE html><html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">';
  const ourPage = (runtime) => head + '<title>ours</title></head><body><p>Page</p>' + T0 +
    `<script src="${url(runtime)}"></script>` +
    // one script block, as the peer's start below: the parser gets no chance to
    // draw a frame between the data script and the measurement
    '<script>window.tA = performance.now();' + ourScript() + 'window.tB = performance.now();' + T1 + '</script>' +
    '<p>Text after the menu</p></body></html>';
  // as published: the run-time runs once the page is parsed; DOMContentLoaded
  // follows the deferred scripts and takes the time (a listener added before
  // the run-time's own, which has nothing left to do once HideDiv has run)
  const published = head + '<title>published</title>' + T0 + publishedHead(url(minified)) + '</head><body><p>Page</p>' +
    ourMarkup() + '<script>window.tA = performance.now();' + ourScript() + 'window.tB = performance.now();' +
    `document.addEventListener('DOMContentLoaded', () => { ${T1} });</script><p>Text after the menu</p></body></html>`;
  // an earlier run-time as its version published: loaded at once from the head
  const earlier = (runtime) => head + '<title>earlier</title>' + T0 + `<script src="${url(runtime)}"></script>` +
    '</head><body><p>Page</p><script>' + ourScript() + T1 + '</script><p>Text after the menu</p></body></html>';
  const css = ['sm-core-css.css', 'sm-simple/sm-simple.css'].map((f) =>
    `<link rel="stylesheet" href="${url(path.join(peer, 'smartmenus/dist/css', f))}">`).join('');
  const theirs = (listFirst) => head + css + '<title>peer</title></head><body><p>Page</p>' +
    (listFirst ? T0 + peerMarkup() : peerMarkup() + T0) +
    `<script src="${url(path.join(peer, 'jquery/dist/jquery.min.js'))}"></script>` +
    `<script src="${url(path.join(peer, 'smartmenus/dist/jquery.smartmenus.min.js'))}"></script>` +
    '<script>$("#peer").smartmenus();' + T1 + '</script><p>Text after the menu</p></body></html>';
  const forms = { ours: ourPage(minified), published, peer: theirs(false), peerList: theirs(true) };
  if (baseline) forms.baseline = earlier(baseline);
  const at = {};
  for (const [name, html] of Object.entries(forms)) {
    fs.writeFileSync(path.join(dir, name + '.htm'), html);
    at[name] = url(path.join(dir, name + '.htm'));
  }
  return at;
}

// Main-thread time of the page from mark t0 to mark t1: the thread time of
// the tasks between them (of the tasks that hold a mark, the share after t0
// or before t1), from a trace of the page's load.
async function mainThreadMs(cdp, page, address, parts) {
  const events = [];
  const collect = (d) => events.push(...d.value);
  cdp.on('Tracing.dataCollected', collect);
  await cdp.send('Tracing.start', { traceConfig: { includedCategories: ['toplevel', 'blink.user_timing']
    .concat(parts ? ['devtools.timeline', 'v8', 'blink'] : []), excludedCategories: ['*'] } });
  await page.goto(address);
  const done = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
  await cdp.send('Tracing.end');
  await done;
  cdp.off('Tracing.dataCollected', collect);
  const t0 = events.find((e) => e.name === 't0'), t1 = events.find((e) => e.name === 't1');
  if (!t0 || !t1) throw new Error('no marks in the trace of ' + address);
  let cpu = 0;
  for (const e of events) {
    if (e.pid !== t0.pid || e.tid !== t0.tid || e.ph !== 'X' || e.name !== 'ThreadControllerImpl::RunTask') continue;
    const from = Math.max(e.ts, t0.ts), to = Math.min(e.ts + e.dur, t1.ts);
    if (to > from) cpu += (e.tdur != null ? e.tdur : e.dur) * (e.dur ? (to - from) / e.dur : 1);
  }
  if (parts) selfTimes(events.filter((e) => e.pid === t0.pid && e.tid === t0.tid && e.ph === 'X' &&
    e.ts + e.dur > t0.ts && e.ts < t1.ts), parts);
  return cpu / 1000;
}

// Adds each traced event's own thread time (its time less its children's) to
// parts[name], in ms: where a start's time goes (QV_BENCH_PARTS=1).
function selfTimes(list, parts) {
  list.sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  const stack = [];
  const own = new Map();
  for (const e of list) {
    while (stack.length && stack[stack.length - 1].ts + stack[stack.length - 1].dur <= e.ts) stack.pop();
    const t = e.tdur != null ? e.tdur : e.dur;
    own.set(e, (own.get(e) || 0) + t);
    if (stack.length) { const p = stack[stack.length - 1]; own.set(p, (own.get(p) || 0) - t); }
    stack.push(e);
  }
  for (const [e, t] of own) parts[e.name] = (parts[e.name] || 0) + t / 1000;
}

function size(minified) {
  const source = fs.readFileSync(path.join(root, 'runtime/menu.js'), 'utf8');
  const min = fs.readFileSync(minified, 'utf8');
  const sm = fs.readFileSync(path.join(peer, 'smartmenus/dist/jquery.smartmenus.min.js'), 'utf8');
  const jq = fs.readFileSync(path.join(peer, 'jquery/dist/jquery.min.js'), 'utf8');
  return { sourceBytes: source.length, sourceGzip: gzip(source), minBytes: min.length, minGzip: gzip(min),
    peerMinGzip: gzip(sm), peerWithJqueryGzip: gzip(sm) + gzip(jq) };
}

// The page's first contentful paint, from the start of navigation; its entry
// comes once the frame is on screen, which may be after the load event.
const firstPaint = (page) => page.evaluate(() => new Promise((resolve) => {
  new PerformanceObserver((list) => list.getEntriesByName('first-contentful-paint').forEach((e) => resolve(e.startTime)))
    .observe({ type: 'paint', buffered: true });
  setTimeout(() => resolve(NaN), 2000);
}));

// First contentful paint of the published page (and of the earlier
// run-time's page) served over http with the run-time arriving DELAY ms late,
// as on a slow network: a script in the head that blocks rendering holds the
// whole page back; the deferred one holds back nothing.
const DELAY = 300;
async function slowRunTimePaint(page, dir, minified, baseline) {
  const files = { '/slow/menu.js': minified, '/slow/earlier.js': baseline };
  const html = {};
  for (const [form, runtime] of [['published', '/slow/menu.js'], ['baseline', '/slow/earlier.js']]) {
    if (!files[runtime]) continue;
    html['/' + form + '.htm'] = fs.readFileSync(path.join(dir, form + '.htm'), 'utf8').split(url(files[runtime]))
      .join(runtime);
  }
  const server = http.createServer((req, res) => {
    if (html[req.url]) { res.writeHead(200, { 'content-type': 'text/html' }); res.end(html[req.url]); return; }
    if (!files[req.url]) { res.writeHead(404); res.end(); return; }
    setTimeout(() => {
      res.writeHead(200, { 'content-type': 'text/javascript', 'cache-control': 'no-store' });
      res.end(fs.readFileSync(files[req.url]));
    }, DELAY);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const paint = {};
  try {
    for (let r = 0; r < Math.ceil(ROUNDS / 3); r++) {
      for (const address of Object.keys(html)) {
        await page.goto(`http://127.0.0.1:${server.address().port}${address}`);
        (paint[address] = paint[address] || []).push(await firstPaint(page));
      }
    }
  } finally {
    server.close();
  }
  const out = {};
  for (const address of Object.keys(paint)) out[address.slice(1, -4) + 'SlowRunTimeFirstPaintMs'] = median(paint[address]);
  return out;
}

async function speed(minified, baseline) {
  const b = await launch();
  try {
    const at = pages(b.dir, minified, baseline);
    const page = b.page;
    await page.setViewportSize(DESKTOP);
    const forms = Object.keys(at);
    const wall = {}, cpu = {}, paint = {};
    for (const f of forms) { wall[f] = []; cpu[f] = []; paint[f] = []; }
    const open = [], peerOpen = [], runtimeLoad = [], dataScript = [], queued = [];
    // what each form has drawn: our bar's items and the page's links, or the peer's
    const check = {
      ours: (p) => p[1] === 10, published: (p) => p[1] === 10 && p[2] === 900, baseline: (p) => p[1] === 10,
      peer: (p) => p[3] === 1, peerList: (p) => p[3] === 1,
    };
    for (let r = 0; r < ROUNDS; r++) {
      for (const f of forms) {
        await page.goto(at[f]);
        const p = await page.evaluate(() => [window.t1 - window.t0, document.querySelectorAll('.qvb > *').length,
          document.querySelectorAll('a[href]').length, document.querySelectorAll('#peer[data-smartmenus-id]').length,
          window.tA - window.t0, window.tB - window.tA]);
        if (!check[f](p)) throw new Error(f + ': menu not built: ' + p);
        wall[f].push(p[0]);
        paint[f].push(await firstPaint(page));
        if (f === 'ours') {
          runtimeLoad.push(p[4]);
          dataScript.push(p[5]);
          open.push(await page.evaluate(() => {
            const el = document.querySelectorAll('.qvb .qvi')[3];
            const start = performance.now();
            el.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
            document.body.offsetHeight;
            return performance.now() - start;
          }));
        } else if (f === 'published') {
          queued.push(p[5]);
        } else if (f === 'peer') {
          peerOpen.push(await page.evaluate(() => {
            const a = $('#peer > li').eq(3).children('a');
            const start = performance.now();
            $('#peer').smartmenus('itemActivate', a);
            document.body.offsetHeight;
            return performance.now() - start;
          }));
        }
      }
    }
    // the same loads again, traced: main-thread time
    const cdp = await b.context.newCDPSession(page);
    const parts = process.env.QV_BENCH_PARTS ? {} : null;
    for (let r = 0; r < ROUNDS; r++) {
      for (const f of forms) {
        await page.goto('about:blank');
        if (parts && !parts[f]) parts[f] = {};
        cpu[f].push(await mainThreadMs(cdp, page, at[f], parts && parts[f]));
      }
    }
    if (parts) {
      // per form, the mean own time of the largest kinds of work
      for (const f of forms) {
        const top = Object.entries(parts[f]).sort((a, b) => b[1] - a[1]).slice(0, 14);
        console.log(f + ': ' + top.map(([n, t]) => n + ' ' + (t / ROUNDS).toFixed(2)).join(', '));
      }
    }
    await cdp.detach();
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
    const out = { rounds: ROUNDS, ...(await slowRunTimePaint(page, b.dir, minified, baseline)) };
    // per form: wall-clock median, quartiles and ratio to the peer; main-thread median and ratio
    const name = { ours: 'start', published: 'publishedStart', baseline: 'baselineStart', peer: 'peerStart',
      peerList: 'peerListStart' };
    for (const f of forms) {
      out[name[f] + 'Ms'] = median(wall[f]);
      out[name[f] + 'Quartiles'] = quartiles(wall[f]);
      if (!f.startsWith('peer')) out[name[f] + 'Ratio'] = median(wall[f]) / median(wall.peer);
    }
    for (const f of forms) {
      out[name[f] + 'CpuMs'] = median(cpu[f]);
      out[name[f] + 'CpuQuartiles'] = quartiles(cpu[f]);
      if (!f.startsWith('peer')) out[name[f] + 'CpuRatio'] = median(cpu[f]) / median(cpu.peer);
    }
    // the published page beside the peer's timed the same way: both from the
    // start of their list of links, so both include parsing it
    out.publishedToPeerListRatio = median(wall.published) / median(wall.peerList);
    out.publishedToPeerListCpuRatio = median(cpu.published) / median(cpu.peerList);
    // when the page first shows anything, from the start of navigation
    for (const f of forms) out[name[f].replace('Start', '') + 'FirstPaintMs'] = median(paint[f]);
    return { ...out, queuedDataScriptMs: median(queued), runtimeLoadMs: median(runtimeLoad),
      dataScriptMs: median(dataScript), firstOpenMs: median(open), peerFirstOpenMs: median(peerOpen),
      collapse375Ms: median(collapse), expand375Ms: median(expand), firstOpenQuartiles: quartiles(open),
      peerFirstOpenQuartiles: quartiles(peerOpen), collapse375Quartiles: quartiles(collapse),
      expand375Quartiles: quartiles(expand) };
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
  for (const [k, v] of Object.entries(result)) console.log(k.padEnd(24), typeof v === 'number' ? +v.toFixed(2) : v);
})().catch((e) => { console.error(e); process.exit(1); });
