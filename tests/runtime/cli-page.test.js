'use strict';
// End to end: a project using many settings goes through quorvane-cli (the
// same writer and page builder the designer uses), and the page it writes is
// opened in Chromium with the installation's own res/menu.js.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const s = require('./support/script');
const { launch } = require('./support/browser');

const CLI = process.env.QV_CLI || path.resolve(__dirname, '../../build/bin/quorvane-cli');
const RES = path.join(path.dirname(CLI), 'res');

let b;
let dir;
before(async () => {
  b = await launch();
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-cli-page-'));
});
after(async () => {
  await b.close();
  if (!process.env.QV_KEEP) fs.rmSync(dir, { recursive: true, force: true });
});

function projectText(global, entries) {
  const lines = ['[ver]', 'ver=1.1', '[global]', 'ImagePath=', 'ScriptPath=', 'LinkPrefixion=', '[menu]'];
  s.records(global, entries).forEach((r, i) => lines.push(`mi${i}=` + r.map((f) => f + ',').join('')));
  return lines.map((l) => l + '\r\n').join('');
}

const arrow = path.join(RES, 'arrow.gif');
const icon = path.join(__dirname, 'fixtures', 'icon.png');
const logo = path.join(__dirname, 'fixtures', 'logo.png');
const tile = path.join(__dirname, 'fixtures', 'tile.png');

// A horizontal bar with a shadow and background tile; items with icons, an
// arrow, bold fonts, borders, links and tips; an image item, an HTML item, a
// separator, and a sub-menu opening downwards with its own look.
function richMenu() {
  const global = s.globalRecord({ 1: 'h', 5: '0', 6: '0', 10: '4', 11: '3', 17: '#223344', 18: tile, 19: '1', 20: '0',
    23: '1', 24: '#555555', 25: '4', 29: '95' });
  const look = { 4: icon, 5: icon, 6: '16', 7: '16', 14: 'Verdana\\sArial', 16: '10pt', 17: '10pt', 20: '#FFFFFF',
    21: '#223344', 22: 'bold', 26: '#223344', 27: '#FFCC00', 34: '1px Solid #223344', 35: '1px Solid #223344',
    36: '1px Solid #223344', 37: '1px Solid #223344', 38: '1px Dashed #000000', 39: '1px Dashed #000000',
    40: '1px Dashed #000000', 41: '1px Dashed #000000', 43: 'center' };
  return projectText(global, [
    { rec: s.itemRecord('kxe1', 'Home', { ...look, 44: 'index.htm', 45: 'Back to the start' }) },
    { rec: s.itemRecord('kxe2', 'Products', { ...look, 8: arrow, 9: arrow, 10: '9', 11: '5' }),
      sub: { rec: s.groupRecord('kxe3', { 3: '2', 13: '#F4F4F4', 19: '0', 20: '#888888', 21: '3' }), items: [
        { rec: s.itemRecord('kxe4', 'Software', { 12: '24', 13: '140', 24: 'underline', 44: 'soft.htm' }) },
        { rec: s.separatorRecord('kxe8', { 12: '2', 13: '2', 26: '#AA0000' }) },
        { rec: s.itemRecord('kxe5', '<b>Hard</b>ware', { 50: '3' }) },
        { rec: s.itemRecord('kxe6', 'Logo', { 50: '1', 51: logo, 52: logo, 53: '20', 54: '60' }) },
      ] } },
    { rec: s.itemRecord('kxe7', 'Contact\\sus', { ...look, 47: '_blank', 44: 'mailto:x@example.org' }) },
  ]);
}

test('quorvane-cli page draws the menu with every kind of item and opens its sub-menu', async () => {
  const project = path.join(dir, 'rich.qvx');
  fs.writeFileSync(project, richMenu());
  const out = path.join(dir, 'rich.htm');
  execFileSync(CLI, ['page', project, '-o', out, '--bg-color', '#EEEEEE']);
  const html = fs.readFileSync(out, 'latin1');
  assert.match(html, /src="file:\/\/\/[^"]*\/res\/menu\.js"/, 'the page loads the installation run-time');

  const page = b.page;
  const errors = [];
  page.on('pageerror', (e) => errors.push(e));
  await page.goto('file://' + out);
  const captions = await page.$$eval('.qvb .qvi', (l) => l.map((e) => e.textContent.trim()));
  assert.deepEqual(captions, ['Home', 'Products', 'Contact,us']);
  const bar = await page.$eval('.qvb', (e) => getComputedStyle(e).flexDirection);
  assert.equal(bar, 'row');
  const home = await page.$eval('.qvb .qvi', (e) => ({ weight: getComputedStyle(e).fontWeight, title: e.title,
    href: (e.closest('a') || e.querySelector('a') || e).getAttribute('href') }));
  assert.equal(home.weight, '700');
  assert.equal(home.title, 'Back to the start');

  await page.hover('[data-id=kxe2]');
  await page.waitForFunction(() => [...document.querySelectorAll('.qvm')].some((m) => getComputedStyle(m).display !== 'none'));
  const sub = await page.$$eval('.qvm .qvi', (l) => l.filter((e) => e.offsetParent).map((e) => e.textContent.trim()));
  assert.deepEqual(sub.filter(Boolean), ['Software', 'Hardware']);
  const img = await page.$$eval('.qvm img', (l) => l.filter((e) => e.complete && e.naturalWidth > 0).length);
  assert.ok(img >= 1, 'the image item draws its picture');
  const below = await page.evaluate(() => {
    const item = document.querySelector('[data-id=kxe2]').getBoundingClientRect();
    const menu = [...document.querySelectorAll('.qvm')].find((m) => getComputedStyle(m).display !== 'none');
    return menu.getBoundingClientRect().top >= item.bottom - 1;
  });
  assert.ok(below, 'the sub-menu opens below its item');
  await b.screenshot('cli-page-rich');
  assert.deepEqual(errors, []);
});

test('quorvane-cli publish puts the run-time tag in the head and the menu where the page asks', async () => {
  const site = path.join(dir, 'site');
  fs.mkdirSync(site);
  const project = path.join(dir, 'rich.qvx');
  fs.writeFileSync(project, richMenu());
  const pagePath = path.join(site, 'index.htm');
  fs.writeFileSync(pagePath, '<!DOCTYPE html>\r\n<html><head><title>Shop</title></head>\r\n<body>\r\n<h1>Shop</h1>\r\n' +
    '<div id="nav"></div>\r\n<p>Welcome</p>\r\n</body></html>\r\n');
  // 0-based line 4, column 14: inside <div id="nav">, right after its opening tag
  execFileSync(CLI, ['publish', project, '--page', pagePath, '--line', '4', '--column', '14']);
  const html = fs.readFileSync(pagePath, 'latin1');
  const head = html.indexOf('menu.js');
  assert.ok(head > 0 && head < html.toLowerCase().indexOf('</head>'), 'the run-time tag stands in the head');
  for (const f of ['menu.js', 'arrow.gif', 'icon.png', 'logo.png', 'tile.png']) {
    assert.ok(fs.existsSync(path.join(site, f)), f + ' is copied beside the page');
  }
  assert.ok(!fs.existsSync(path.join(site, 'blank.gif')), 'blank.gif, never loaded, is not copied');
  assert.equal(fs.readFileSync(path.join(site, 'menu.js'), 'utf8'),
    fs.readFileSync(path.join(__dirname, '../../runtime/minified/menu.js'), 'utf8'), 'the minified run-time is published');
  const page = b.page;
  await page.goto('file://' + pagePath);
  const inNav = await page.$eval('#nav', (e) => !!e.querySelector('.qvb'));
  assert.ok(inNav, 'the menu is drawn inside the element where it was inserted');
  const images = await page.$$eval('img', (l) => l.filter((e) => !e.complete || e.naturalWidth === 0).map((e) => e.src));
  assert.deepEqual(images, [], 'every image of the menu loads from the site folder');
  await b.screenshot('cli-publish');
});
