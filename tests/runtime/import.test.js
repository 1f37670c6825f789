'use strict';
// End to end: a menu of a page written the way a site builder writes it is
// imported with quorvane-cli, the old menu is taken out of the page, the
// imported project is published in its place, and the published page, drawn
// by the run-time in Chromium with every sub-menu open, links to exactly the
// addresses the old menu linked to.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { launch } = require('./support/browser');

const CLI = process.env.QV_CLI || path.resolve(__dirname, '../../build/bin/quorvane-cli');
const PAGES = path.resolve(__dirname, '../core/import/pages');

let b;
let dir;
before(async () => {
  b = await launch();
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-import-'));
});
after(async () => {
  await b.close();
  if (!process.env.QV_KEEP) fs.rmSync(dir, { recursive: true, force: true });
});

// page, the number quorvane-cli gives the menu, and the element that holds it
const cases = [
  ['blog-press.html', 1, '#site-navigation'],
  ['bootstrap-navbar.html', 1, 'nav.navbar'],
  ['bulma-foundation.html', 1, 'nav.navbar'],
  ['bulma-foundation.html', 2, 'ul.dropdown'],
  ['hand-written.html', 1, '#menu > ul'],
  ['cms-lists.html', 1, '#block-riverside-main'],
  ['cms-lists.html', 2, 'ul.mod-list'],
];

const hrefs = (root) => root.evaluate((el) => [...el.querySelectorAll('a[href]')].map((a) => a.getAttribute('href')).sort());

for (const [file, number, selector] of cases) {
  test(`${file} menu ${number}: the published menu has the old menu's links`, async () => {
    const site = fs.mkdtempSync(path.join(dir, 'site-'));
    const pagePath = path.join(site, file);
    fs.copyFileSync(path.join(PAGES, file), pagePath);
    const page = b.page;
    await page.goto('file://' + pagePath);
    const old = await page.$(selector);
    assert.ok(old, selector + ' is on the page');
    const oldLinks = await hrefs(old);
    assert.ok(oldLinks.length >= 2);

    const project = path.join(site, 'menu.qvx');
    const listed = execFileSync(CLI, ['import', pagePath, '-o', project, '--menu', String(number)], { encoding: 'utf8' });
    assert.match(listed, /^imported /);

    // The old menu gives way to an empty element where the new one goes.
    await old.evaluate((el) => { el.outerHTML = '<div id="qv-menu-here"></div>'; });
    const html = '<!DOCTYPE html>\n' + await page.evaluate(() => document.documentElement.outerHTML) + '\n';
    fs.writeFileSync(pagePath, html);
    const marker = '<div id="qv-menu-here">';
    const at = html.indexOf(marker) + marker.length;
    const before = html.slice(0, at).split('\n');
    execFileSync(CLI, ['publish', project, '--page', pagePath, '--line', String(before.length - 1),
      '--column', String(before[before.length - 1].length)]);

    await page.goto('file://' + pagePath);
    await page.waitForSelector('#qv-menu-here .qvb');
    // Every item marked, which opens every sub-menu, so every item is drawn.
    const ids = [...fs.readFileSync(project, 'latin1').matchAll(/^mi\d+=2,(kxe\d+),/gm)].map((m) => m[1]);
    await page.evaluate((all) => window.SysRemove(all), ids);
    const newLinks = await hrefs(await page.$('#qv-menu-here'));
    assert.deepEqual(newLinks, oldLinks);
    await b.screenshot('import-' + path.basename(file, '.html') + '-' + number);
    assert.deepEqual(b.errors, []);
  });
}

test('several menus and no --menu: they are listed with their item counts, and nothing is written', () => {
  const out = path.join(dir, 'none.qvx');
  let failure;
  try {
    execFileSync(CLI, ['import', path.join(PAGES, 'cms-lists.html'), '-o', out], { encoding: 'utf8', stdio: 'pipe' });
  } catch (e) {
    failure = e;
  }
  assert.ok(failure, 'the command fails');
  assert.equal(failure.status, 1);
  assert.equal(failure.stdout, '1  nav#block-riverside-main, line 10: 7 items\n2  ul.nav, line 33: 8 items\n');
  assert.match(failure.stderr, /holds 2 menus; choose one with --menu N\n$/);
  assert.ok(!fs.existsSync(out));
});
