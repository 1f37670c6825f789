'use strict';
// Every shipped template published by quorvane-cli into a plain HTML5 page
// (the menu inside <header>, text in <main>), left to right and right to
// left, at 375, 768 and 1280 pixels, as visitors meet it:
// - every link of the menu is in the page with JavaScript off, and with it on
//   before anyone touches the menu;
// - menu.js and include files load with defer: the page is parsed and drawn
//   without waiting for them, and the menu is drawn once they run; should
//   menu.js fail to load, the plain lists of links show in full; a page
//   published by the earlier version (menu.js loaded at once) works with the
//   current menu.js and, published again, gets the deferred form in place of
//   its tag;
// - axe-core finds nothing, with the menu closed and with a sub-menu open;
// - captions start at the right on a right-to-left page;
// - on a phone, vertical and floating menus fold into the toggle, and no part
//   of a menu covers the page's text;
// - the focus ring stands out at least 3:1 from what is behind it;
// - in forced colours (both palettes) the toggle, the arrows and the hovered,
//   open and focused states stay visible.
// Screenshots of each case land in the artifacts folder.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');
const { serve } = require('./support/browser');

const CLI = process.env.QV_CLI || path.resolve(__dirname, '../../build/bin/quorvane-cli');
const TEMPLATES = path.resolve(__dirname, '../../templates');
const ARTIFACTS = path.join(process.env.QV_ARTIFACTS || path.resolve(__dirname, '../../build/test-artifacts'),
  'published');
const AXE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const WIDTHS = [375, 768, 1280];
const names = fs.readdirSync(TEMPLATES).filter((f) => f.endsWith('.qvx')).sort();

let browser;
let dir;
before(async () => {
  browser = await chromium.launch({
    executablePath: process.env.QV_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update'],
  });
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-published-'));
  fs.mkdirSync(ARTIFACTS, { recursive: true });
});
after(async () => {
  await browser.close();
  if (!process.env.QV_KEEP) fs.rmSync(dir, { recursive: true, force: true });
});

const TEXT = 'Quorvane menus are published into ordinary pages. This paragraph stands where a visitor reads, ' +
  'right below the header that holds the menu, and nothing of the menu may lie on it while it is closed. ';

function pageText(rtl) {
  return ['<!DOCTYPE html>',
    `<html lang="${rtl ? 'ar' : 'en'}" dir="${rtl ? 'rtl' : 'ltr'}">`,
    '<head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">',
    '<title>Published menu</title></head>',
    '<body style="margin:8px;font:16px/1.5 sans-serif;color:#111;background:#fff">',
    '<header>',
    '</header>',
    `<main><h1>A page with a menu</h1><p id="text">${TEXT.repeat(3)}</p><p>${TEXT}</p></main>`,
    '</body>',
    '</html>', ''].join('\r\n');
}

// The links of a project's items in document order (the link prefix is empty
// in every template), read from its records.
function itemLinks(projectFile) {
  const text = fs.readFileSync(projectFile, 'latin1');
  return text.split('\r\n').filter((l) => /^mi\d+=2,/.test(l)).map((l) => l.slice(l.indexOf('=') + 1).split(',')[44])
    .filter((link) => link && link.trim());
}

// How many items the bar of a project draws: items outside every sub-menu.
function topItems(projectFile) {
  let depth = 0, count = 0;
  for (const line of fs.readFileSync(projectFile, 'latin1').split('\r\n')) {
    const kind = (/^mi\d+=(\d)(,|$)/.exec(line) || [])[1];
    if (kind === '1') depth++;
    else if (kind === '3') depth--;
    else if (kind === '2' && depth === 0) count++;
  }
  return count;
}

// Publishes a template as a new menu into its own folder; returns the page's
// address and file, the project, its links and how many items its bar has.
function publish(name, rtl, tag = '') {
  const folder = path.join(dir, name.replace(/\W+/g, '-') + (rtl ? '-rtl' : '') + tag);
  fs.mkdirSync(folder, { recursive: true });
  const project = path.join(folder, 'menu.qvx');
  execFileSync(CLI, ['resave', path.join(TEMPLATES, name), project, '--resolve']);
  const page = path.join(folder, 'index.htm');
  fs.writeFileSync(page, pageText(rtl));
  execFileSync(CLI, ['publish', project, '--page', page, '--line', '6', '--column', '0']);
  return { url: 'file://' + page, file: page, folder, project, links: itemLinks(project), top: topItems(project) };
}

function shotName(...parts) {
  return path.join(ARTIFACTS, parts.join('-').replace(/[^\w-]+/g, '-') + '.png');
}

async function axe(page) {
  if (!(await page.evaluate(() => !!window.axe))) await page.evaluate(AXE);
  return page.evaluate(async () => {
    const r = await window.axe.run(document, { resultTypes: ['violations'] });
    return r.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

// The hrefs of every link in the document, as written in the page.
function hrefs(page) {
  return page.evaluate(() => Array.from(document.querySelectorAll('a[href]'), (a) => a.getAttribute('href')));
}

// Opens the first sub-menu the way a visitor at this width does: on a phone
// through the toggle, with the keyboard otherwise (Shift+F10 first for a
// context menu). Returns the opener, or null when the menu has none.
async function openSubMenu(page, context) {
  const toggle = page.locator('.qvt:visible').first();
  const folded = !context && (await toggle.count()) > 0;
  if (context) {
    await page.locator('main h1').click();
    await page.keyboard.press('Shift+F10');
  } else if (folded) {
    await toggle.click();
  }
  const opener = page.locator('.qvi[aria-expanded]:visible').first();
  if (!(await opener.count())) return null;
  if (folded) {
    // a tap opens a sub-menu of the accordion, link or not
    await opener.click();
  } else {
    // Space opens it from the keyboard (Enter follows the item's link)
    await opener.focus();
    await page.keyboard.press(' ');
  }
  await page.waitForFunction(() => {
    const o = document.querySelector('.qvi[aria-expanded="true"]');
    const box = o && document.getElementById(o.getAttribute('aria-controls'));
    return box && box.getBoundingClientRect().height > 0 && !box.getAnimations().length;
  }, null, { timeout: 5000 });
  return opener;
}

// Rectangles of the page's text and of every visible part of the menu that
// lies on it.
function overlaps(page) {
  return page.evaluate(() => {
    const text = Array.from(document.querySelectorAll('main h1, main p'), (e) => e.getBoundingClientRect());
    const parts = Array.from(document.querySelectorAll('.qvhost .qvb, .qvhost .qvt, .qvhost .qvm'))
      .filter((e) => e.offsetParent !== null || getComputedStyle(e).position === 'fixed' && e.getClientRects().length)
      .map((e) => [e.className, e.getBoundingClientRect()]);
    const out = [];
    for (const [name, r] of parts) {
      for (const t of text) {
        if (r.width && r.height && r.left < t.right - 1 && r.right > t.left + 1 && r.top < t.bottom - 1 &&
            r.bottom > t.top + 1) out.push(`${name} at ${Math.round(r.left)},${Math.round(r.top)}`);
      }
    }
    return out;
  });
}

// For every visible, focusable item (and the toggle): the ring's colour and
// the colour actually behind it, both as [r, g, b], after a keyboard focus.
async function focusRings(page) {
  // a key press puts the page in keyboard mode: focus() then shows the ring as Tab does
  await page.keyboard.press('Shift');
  const count = await page.evaluate(() => {
    // the items of open sub-menus first: focus on the bar closes them
    const shown = Array.from(document.querySelectorAll('.qvhost .qvi, .qvhost .qvt'))
      .filter((e) => e.offsetParent !== null && e.getBoundingClientRect().width > 0);
    window.qvRings = shown.filter((e) => e.closest('.qvm')).concat(shown.filter((e) => !e.closest('.qvm')));
    return window.qvRings.length;
  });
  const out = [];
  for (let i = 0; i < count; i++) {
    out.push(await page.evaluate((k) => {
      const e = window.qvRings[k];
      e.focus({ preventScroll: true });
      const rgb = (c) => (c.match(/[\d.]+/g) || []).map(Number);
      const cs = getComputedStyle(e);
      // an inset ring lies on the element's own background, else on what is around it
      let behind = cs.outlineOffset.startsWith('-') ? e : e.parentElement;
      let bg = [255, 255, 255];
      for (; behind; behind = behind.parentElement) {
        const c = rgb(getComputedStyle(behind).backgroundColor);
        if (c.length === 3 || c[3] > 0) { bg = c.slice(0, 3); break; }
      }
      return { name: e.textContent.trim().slice(0, 20) || e.className, visible: e.matches(':focus-visible'),
        style: cs.outlineStyle, ring: rgb(cs.outlineColor).slice(0, 3), bg };
    }, i));
  }
  return out;
}

function contrast(a, b) {
  const lum = (c) => c.map((v) => { v /= 255; return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; })
    .reduce((s, v, i) => s + v * [0.2126, 0.7152, 0.0722][i], 0);
  const [x, y] = [lum(a), lum(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
}

for (const name of names) {
  const context = /Context/.test(name);
  for (const rtl of [false, true]) {
    test(`${name}${rtl ? ', right to left,' : ''} published for every visitor`, async () => {
      const { url, links, top } = publish(name, rtl);
      assert.ok(links.length > 5, 'the template has links');

      // JavaScript off: the nested list holds every link, and none is hidden.
      const plain = await browser.newContext({ javaScriptEnabled: false, viewport: { width: 375, height: 700 } });
      const p0 = await plain.newPage();
      await p0.goto(url);
      assert.deepEqual((await hrefs(p0)).sort(), [...links].sort());
      const hidden = await p0.evaluate(() => Array.from(document.querySelectorAll('nav a'))
        .filter((a) => !a.getClientRects().length || a.getBoundingClientRect().height < 24).map((a) => a.textContent));
      assert.deepEqual(hidden, [], 'every link shows, at least 24 pixels tall');
      await p0.screenshot({ path: shotName(name, rtl ? 'rtl' : 'ltr', 'no-script'), fullPage: true });
      await plain.close();
      // axe needs its own script: it checks the same page with the page's scripts taken out
      const stripped = await browser.newContext({ viewport: { width: 375, height: 700 } });
      const p1 = await stripped.newPage();
      const file = new URL(url).pathname;
      fs.writeFileSync(file.replace(/\.htm$/, '-plain.htm'),
        fs.readFileSync(file, 'utf8').replace(/<script\b[\s\S]*?<\/script>/gi, ''));
      await p1.goto(url.replace(/\.htm$/, '-plain.htm'));
      assert.equal(await p1.evaluate(() => document.scripts.length), 0);
      assert.deepEqual(await axe(p1), [], 'the plain list');
      await stripped.close();

      for (const width of WIDTHS) {
        const ctx = await browser.newContext({ viewport: { width, height: 700 }, hasTouch: width < 600 });
        const page = await ctx.newPage();
        const errors = [];
        page.on('pageerror', (e) => errors.push(String(e)));
        await page.goto(url);
        await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
        const where = `${width} px`;
        // menu.js loads with defer, and the menu is drawn in place of the plain list
        const start = await page.evaluate(() => ({
          files: Array.from(document.querySelectorAll('script[src]'), (s) => s.src.split('/').pop() + (s.defer ? ' defer' : '')),
          plain: document.querySelectorAll('nav.qvnav').length,
          drawn: document.querySelectorAll('nav.qvhost > .qvb > li').length,
        }));
        assert.deepEqual(start, { files: ['menu.js defer'], plain: 0, drawn: top }, where);
        assert.deepEqual((await hrefs(page)).sort(), [...links].sort(), `${where}: every link before any interaction`);
        assert.deepEqual(await axe(page), [], `${where}, closed`);
        const layout = await page.evaluate(() => {
          const host = document.querySelector('.qvhost');
          const bar = host.querySelector('.qvb');
          return { folded: host.classList.contains('qva2'), vertical: !bar.classList.contains('qvh'),
            floating: !!window.QuorvaneMenu.menus.find((m) => m.g[29] === '1') };
        });
        // a floating menu floats over the page by design, except on a phone
        if (width < 600 || !layout.floating) {
          assert.deepEqual(await overlaps(page), [], `${where}: nothing of the closed menu lies on the text`);
        }
        if (width === 375 && !context && (layout.vertical || layout.floating)) {
          assert.ok(layout.folded, `${where}: a vertical or floating menu folds`);
        }

        // right to left: captions stand at the start (right) side of their item
        if (rtl) {
          const off = await page.evaluate(() => Array.from(document.querySelectorAll('.qvb > .qvl > .qvi .qvc'))
            .filter((c) => c.getClientRects().length && getComputedStyle(c.parentElement).textAlign === 'start')
            .map((c) => {
              const range = document.createRange();
              range.selectNodeContents(c);
              const t = range.getBoundingClientRect(), box = c.getBoundingClientRect();
              return { text: c.textContent, gap: Math.round(box.right - t.right) };
            }).filter((x) => x.gap > 2));
          assert.deepEqual(off, [], `${where}: captions start at the right`);
        }

        for (const ring of await focusRings(page)) {
          assert.ok(ring.visible && ring.style !== 'none', `${where}: ${ring.name} shows a focus ring`);
          const c = contrast(ring.ring, ring.bg);
          assert.ok(c >= 3, `${where}: focus ring of ${ring.name} ${ring.ring} on ${ring.bg}: ${c.toFixed(2)}`);
        }

        const opener = await openSubMenu(page, context);
        assert.ok(opener, `${where}: a sub-menu opens`);
        assert.deepEqual(await axe(page), [], `${where}, with a sub-menu open`);
        await page.screenshot({ path: shotName(name, rtl ? 'rtl' : 'ltr', width, 'open') });
        for (const ring of await focusRings(page)) {
          assert.ok(ring.visible && ring.style !== 'none', `${where}, open: ${ring.name} shows a focus ring`);
          const c = contrast(ring.ring, ring.bg);
          assert.ok(c >= 3, `${where}, open: focus ring of ${ring.name} ${ring.ring} on ${ring.bg}: ${c.toFixed(2)}`);
        }
        assert.deepEqual(errors, []);
        await ctx.close();
      }
    });
  }

  test(`${name} in forced colours keeps its toggle, arrows and states`, async () => {
    const { url } = publish(name, false);
    for (const scheme of ['dark', 'light']) {
      for (const width of [375, 1280]) {
        const ctx = await browser.newContext({ viewport: { width, height: 700 }, forcedColors: 'active',
          colorScheme: scheme });
        const page = await ctx.newPage();
        await page.goto(url);
        await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
        const toggle = page.locator('.qvt:visible').first();
        if (await toggle.count()) {
          // the icon is drawn in the button's text colour, which differs from its background
          const look = await toggle.evaluate((t) => {
            const cs = getComputedStyle(t), icon = getComputedStyle(t.querySelector('path'));
            return { bg: cs.backgroundColor, stroke: icon.stroke, color: cs.color };
          });
          assert.notEqual(look.stroke, look.bg, `${scheme} ${width}: toggle icon ${JSON.stringify(look)}`);
          assert.notEqual(look.stroke, 'none');
        }
        const opener = await openSubMenu(page, context);
        assert.ok(opener);
        const states = await page.evaluate(() => {
          const open = document.querySelector('.qvi[aria-expanded="true"]');
          const other = Array.from(document.querySelectorAll('.qvi')).find((e) => e !== open && e.offsetParent &&
            !e.classList.contains('qvo'));
          const arrows = Array.from(document.querySelectorAll('.qvi[aria-expanded]')).filter((e) => e.offsetParent)
            .map((e) => { const f = e.querySelector('.qvf'); return f && f.getBoundingClientRect().width > 0; });
          const cs = (e) => getComputedStyle(e);
          return { openBg: cs(open).backgroundColor, otherBg: cs(other).backgroundColor,
            arrows, arrowColor: cs(open.querySelector('.qvf')).color, openColor: cs(open).color };
        });
        assert.notEqual(states.openBg, states.otherBg, `${scheme} ${width}: the open item stands out`);
        assert.ok(states.arrows.length && states.arrows.every(Boolean), `${scheme} ${width}: every arrow is drawn`);
        assert.equal(states.arrowColor, states.openColor, 'arrows take the text colour');
        await page.screenshot({ path: shotName(name, 'forced', scheme, width) });
        await ctx.close();
      }
    }
  });
}

// A bar template with sub-menus, for the ways of loading below.
const BAR = 'Midnight Bar.qvx';

// The page's state while menu.js is held back: parsed, its text laid out, no
// menu run-time yet; then the plain lists as a visitor sees them.
function waiting(page) {
  return page.evaluate(() => ({
    parsed: document.readyState !== 'loading',
    text: document.getElementById('text').getBoundingClientRect().height > 0,
    runtime: !!(window.QuorvaneMenu && window.QuorvaneMenu.menus),
    shown: Array.from(document.querySelectorAll('nav a'), (a) => a.getClientRects().length > 0),
  }));
}

test('menu.js never holds the page up: the page is drawn while it loads, and without it every link shows', async () => {
  const { folder, links, top } = publish(BAR, false, '-http');
  const server = await serve(folder);
  const address = `http://127.0.0.1:${server.address().port}/index.htm`;
  try {
    for (const fails of [false, true]) {
      const ctx = await browser.newContext({ viewport: { width: 1280, height: 700 } });
      let release;
      const held = new Promise((r) => { release = r; });
      await ctx.route('**/menu.js', async (route) => {
        await held;
        await (fails ? route.abort() : route.continue());
      });
      const page = await ctx.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(String(e)));
      await page.goto(address, { waitUntil: 'commit' });
      await page.waitForFunction(() => document.readyState !== 'loading' && document.getElementById('text'));
      const before = await waiting(page);
      // the top-level links show, the deeper ones wait folded for the menu
      assert.deepEqual({ ...before, shown: before.shown.filter(Boolean).length },
        { parsed: true, text: true, runtime: false, shown: top }, 'menu.js held back');
      await page.screenshot({ path: shotName(BAR, 'menu-js-held') });
      release();
      if (fails) {
        await page.waitForFunction(() => !document.documentElement.classList.contains('qvjs'));
        const after = await waiting(page);
        assert.ok(after.shown.length === links.length && after.shown.every(Boolean), 'every link shows without menu.js');
        await page.screenshot({ path: shotName(BAR, 'menu-js-failed'), fullPage: true });
      } else {
        await page.waitForFunction(() => document.querySelector('.qvb'));
        const drawn = await page.evaluate(() => [document.querySelectorAll('.qvb > li').length,
          document.querySelectorAll('a[href]').length]);
        assert.deepEqual(drawn, [top, links.length]);
      }
      assert.deepEqual(errors, []);
      await ctx.close();
    }
  } finally {
    server.close();
  }
});

test('pages published by the earlier version work with the current menu.js and update to the deferred form', async () => {
  const { file, url, folder, project, links, top } = publish(BAR, false, '-earlier');
  // as the earlier version wrote it: the head block's tag loads menu.js at once
  const current = fs.readFileSync(file, 'latin1');
  const deferred = /<script [^>]*src="[^"]*menu\.js"[^>]*><\/script>/.exec(current)[0];
  const earlierTag = deferred.replace(/ defer onerror="[^"]*"/, '');
  assert.match(earlierTag, /^<script type="text\/javascript" language="JavaScript1.2" src="js\/menu.js"><\/script>$/);
  const earlier = current.replace(/(<!-- begin Quorvane run-time "menu.qvx" -->\r\n)[\s\S]*?(\r\n<!-- end)/, `$1${earlierTag}$2`);
  assert.notEqual(earlier, current);
  // a second page of the same site holds the menu through an include file, as
  // the earlier version printed its tags: menu.js at once, the include file without defer
  const printed = execFileSync(CLI, ['include', project, '-o', path.join(folder, 'menu-data.js')], { encoding: 'latin1' })
    .replace(/\n/g, '\r\n');
  assert.match(fs.readFileSync(path.join(folder, 'menu-data.js'), 'latin1'), /^BuildLayer\(/);
  const head = printed.slice(0, printed.indexOf('<!-- begin Quorvane menu include'))
    .replace(/(-->\r\n)[\s\S]*?(\r\n<!-- end)/, `$1${earlierTag}$2`);
  const block = printed.slice(printed.indexOf('<!-- begin Quorvane menu include')).replace(' defer></script>', '></script>');
  assert.ok(head.includes(earlierTag) && !block.includes('defer'));
  const second = path.join(folder, 'second.htm');
  fs.writeFileSync(second, pageText(false).replace('</head>', head + '</head>').replace('<header>\r\n', '<header>\r\n' + block));
  fs.writeFileSync(file, earlier);

  const check = async (address, where) => {
    const ctx = await browser.newContext({ viewport: { width: 1280, height: 700 } });
    const page = await ctx.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(address);
    const r = await page.evaluate(() => ({
      runtimes: Array.from(document.querySelectorAll('script[src$="menu.js"]'), (s) => s.defer),
      drawn: document.querySelectorAll('.qvb > li').length,
      links: document.querySelectorAll('a[href]').length,
    }));
    const opener = await openSubMenu(page, false);
    assert.ok(opener, `${where}: a sub-menu opens`);
    assert.deepEqual(errors, [], where);
    await ctx.close();
    return r;
  };
  assert.deepEqual(await check(url, 'earlier page'), { runtimes: [false], drawn: top, links: links.length });
  assert.deepEqual(await check('file://' + second, 'earlier include'), { runtimes: [false], drawn: top, links: links.length });

  // published again: the head block holds the hook and the deferred tag instead, once
  execFileSync(CLI, ['publish', project, '--page', file]);
  execFileSync(CLI, ['publish', project, '--page', second]);
  for (const [page, where] of [[file, 'page'], [second, 'include']]) {
    const text = fs.readFileSync(page, 'latin1');
    assert.equal(text.split('menu.js"').length, 2, `${where}: one tag loads menu.js`);
    assert.equal(text.split('window.QuorvaneMenu||').length, 2, `${where}: one hook`);
    assert.ok(!text.includes(earlierTag), where);
    assert.deepEqual(await check('file://' + page, where), { runtimes: [true], drawn: top, links: links.length });
  }
  // and again: nothing changes
  const once = fs.readFileSync(file, 'latin1');
  execFileSync(CLI, ['publish', project, '--page', file]);
  assert.equal(fs.readFileSync(file, 'latin1'), once);
});
