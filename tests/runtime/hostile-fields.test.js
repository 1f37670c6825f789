'use strict';
// A project whose fields hold what no editor control would write (quotes,
// backslashes, closing script tags, comment openers, code) goes through
// quorvane-cli into a preview page and into a published page: the menu draws
// with every item, the texts arrive as typed, and nothing in them runs or
// swallows the rest of the page.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const s = require('./support/script');
const { launch } = require('./support/browser');

const CLI = process.env.QV_CLI || path.resolve(__dirname, '../../build/bin/quorvane-cli');

let b;
let dir;
before(async () => {
  b = await launch();
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-hostile-'));
});
after(async () => {
  await b.close();
  if (!process.env.QV_KEEP) fs.rmSync(dir, { recursive: true, force: true });
});

// Code that marks the page when it runs, in the shapes that end a script
// string, a script block or open a comment.
const RUN = "window.__ran=(window.__ran||0)+1";
const BREAK_STRING = "');" + RUN + ";('";
const BREAK_BLOCK = '</script><script>' + RUN + '</script>';

function hostileProject() {
  const global = s.globalRecord({ 1: 'h', 5: "250'", 17: '#FFFFFF' + BREAK_STRING, 22: 'Filter:none\\' });
  const lines = ['[ver]', 'ver=1.1', '[global]', 'ImagePath=', 'ScriptPath=', 'LinkPrefixion=', '[menu]'];
  const records = s.records(global, [
    { rec: s.itemRecord("kxe1'", "O'Brien & Co", { 47: "Bob's frame", 44: 'obrien.htm', 20: '#000000' + BREAK_STRING,
      34: "1px Solid '#FFFFFF", 12: '20' + BREAK_BLOCK, 14: "Arial\\'", 4: 'C:\\pics\\<!--<script>.gif' }) },
    { rec: s.itemRecord('kxe2', 'Second', { 44: 'x\\', 45: BREAK_BLOCK, 46: BREAK_STRING }),
      sub: { rec: s.groupRecord('kxe3', { 13: '#F4F4F4' + BREAK_STRING, 18: "Filter:x\\'" }), items: [
        { rec: s.itemRecord('kxe4', '<b>' + BREAK_BLOCK + '</b>', { 50: '3' }) },
        { rec: s.itemRecord('kxe5', 'Last\u2028line', { 16: "8pt'" }) },
      ] } },
  ]);
  records.forEach((r, i) => lines.push(`mi${i}=` + r.map((f) => f + ',').join('')));
  return Buffer.from(lines.map((l) => l + '\r\n').join(''), 'utf8');
}

async function check(page, file, label) {
  const errors = [];
  const dialogs = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('dialog', (d) => { dialogs.push(d.message()); d.dismiss(); });
  await page.goto('file://' + file);
  const top = await page.$$eval('.qvb .qvi', (l) => l.map((e) => e.textContent.trim()));
  assert.deepEqual(top, ["O'Brien & Co", 'Second'], label + ': the bar draws both items');
  const first = await page.$eval('.qvb .qvi', (e) => ({ target: e.target, id: e.getAttribute('data-id') }));
  assert.equal(first.target, "Bob's frame", label + ': the target arrives as typed');
  assert.equal(first.id, "kxe1'", label + ': the identifier arrives as typed');
  await page.hover('[data-id=kxe2]');
  await page.waitForFunction(() => [...document.querySelectorAll('.qvm')].some((m) => getComputedStyle(m).display !== 'none'));
  const sub = await page.$$eval('.qvm .qvi', (l) => l.filter((e) => e.offsetParent).map((e) => e.textContent));
  assert.equal(sub.length, 2, label + ': the sub-menu draws both items');
  assert.equal(await page.evaluate(() => window.__ran), undefined, label + ': no field text ran as code');
  assert.deepEqual(dialogs, [], label);
  assert.deepEqual(errors, [], label);
  return page;
}

test('a project of hostile fields draws its menu and runs nothing in the preview page', async () => {
  const project = path.join(dir, 'hostile.qvx');
  fs.writeFileSync(project, hostileProject());
  const out = path.join(dir, 'preview.htm');
  execFileSync(CLI, ['page', project, '-o', out]);
  await check(b.page, out, 'preview');
  await b.screenshot('hostile-fields-preview');
});

test('a project of hostile fields published into a page keeps the page after the menu whole', async () => {
  const site = path.join(dir, 'site');
  fs.mkdirSync(site);
  const project = path.join(dir, 'hostile.qvx');
  fs.writeFileSync(project, hostileProject());
  const pagePath = path.join(site, 'index.htm');
  fs.writeFileSync(pagePath, '<!DOCTYPE html>\r\n<html><head><title>Site</title></head>\r\n<body>\r\n' +
    '<div id="nav"></div>\r\n<p id="after">The rest of the page</p>\r\n</body></html>\r\n');
  execFileSync(CLI, ['publish', project, '--page', pagePath, '--line', '3', '--column', '14']);
  const page = await check(b.page, pagePath, 'published');
  assert.equal(await page.$eval('#nav', (e) => !!e.querySelector('.qvb')), true, 'the menu stands where it was put');
  assert.equal(await page.$eval('#after', (e) => e.textContent), 'The rest of the page',
    'the page after the menu is still a page, not script');
  await b.screenshot('hostile-fields-published');
});
