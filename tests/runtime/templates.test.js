'use strict';
// Every shipped template: a valid project in template form whose group
// identifiers are distinct and whose file references are "<res>\" names of
// files the installation ships; started as a new menu (references resolved,
// preview page written by quorvane-cli) it opens in Chromium with no script
// error, no missing file, and its sub-menus open with their images drawn.
// The chooser's own form of the script (publish mode, the res folder's
// address as image folder) names only files that exist.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { fileURLToPath } = require('node:url');
const { launch } = require('./support/browser');

const CLI = process.env.QV_CLI || path.resolve(__dirname, '../../build/bin/quorvane-cli');
const INSTALL = path.dirname(CLI);
const TEMPLATES = path.resolve(__dirname, '../../templates');
const SHIPPED = path.join(INSTALL, 'templates');
const RES = path.join(INSTALL, 'res');

const ITEM_PATHS = [4, 5, 8, 9, 28, 29, 51, 52];
const CURSORS = /^(default|pointer|crosshair|help|text|move|wait)$/i;

const names = fs.readdirSync(TEMPLATES).filter((f) => f.endsWith('.qvx')).sort();

let b;
let dir;
before(async () => {
  b = await launch();
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-templates-'));
});
after(async () => {
  await b.close();
  fs.rmSync(dir, { recursive: true, force: true });
});

function records(text) {
  const lines = text.split('\r\n');
  assert.equal(lines.pop(), '', 'every line ends with CR LF');
  const menu = lines.indexOf('[menu]');
  return lines.slice(menu + 1).map((l, i) => {
    assert.ok(l.startsWith(`mi${i}=`), l);
    return l.slice(l.indexOf('=') + 1);
  });
}

function pathFields(rec) {
  const f = rec.split(',').slice(0, -1);
  if (f[0] === '0') return [f[18], ...[f[26], f[27]].filter((c) => !CURSORS.test(c))];
  if (f[0] === '1') return [f[14]];
  if (f[0] === '2') return ITEM_PATHS.map((i) => f[i]);
  return [];
}

test('the gallery has at least twelve templates, all copied into the installation', () => {
  assert.ok(names.length >= 12, names.join(', '));
  for (const n of names) {
    assert.equal(fs.readFileSync(path.join(SHIPPED, n), 'latin1'), fs.readFileSync(path.join(TEMPLATES, n), 'latin1'), n);
  }
});

for (const name of names) {
  test(`${name} is a valid template that previews with every file found`, async () => {
    const file = path.join(TEMPLATES, name);
    execFileSync(CLI, ['check', file]);
    const recs = records(fs.readFileSync(file, 'latin1'));
    const counts = { 0: 31, 1: 23, 2: 58 };
    const groupIds = new Set();
    let depth = 0;
    let separators = 0;
    for (const r of recs) {
      if (r === '3') { depth--; continue; }
      const f = r.split(',');
      assert.equal(f.pop(), '', 'record ends with a comma');
      assert.equal(f.length, counts[f[0]], r);
      if (f[0] === '1') {
        depth++;
        const id = f[1].toLowerCase();
        assert.ok(!groupIds.has(id), `group identifier ${f[1]} repeats`);
        groupIds.add(id);
      }
      if (f[0] === '2' && f[50] === '2') separators++;
      for (const p of pathFields(r).filter(Boolean)) {
        assert.match(p, /^<res>\\[^\\/:]+$/, 'file references are "<res>\\" names');
        assert.ok(fs.existsSync(path.join(RES, p.slice(6))), `${p} is shipped`);
      }
    }
    assert.equal(depth, 0, 'every sub-menu is closed');
    assert.ok(groupIds.size >= 2, 'has sub-menus');
    assert.ok(separators >= 1, 'has a separator');

    // As the chooser shows it: publish mode with the res folder's address.
    const address = 'file://' + RES + '/';
    const script = execFileSync(CLI, ['script', file, '--publish', '--image-path', address]).toString();
    for (const url of script.match(/file:\/\/\/[^']+/g) || []) {
      assert.ok(fs.existsSync(fileURLToPath(url)), `${url} exists`);
    }

    // As a new menu from the template.
    const resolved = path.join(dir, name);
    execFileSync(CLI, ['resave', file, resolved, '--resolve']);
    const pageFile = path.join(dir, name.replace(/\.qvx$/, '.htm'));
    execFileSync(CLI, ['page', resolved, '-o', pageFile]);
    const missing = [];
    const onFailed = (r) => missing.push(r.url());
    b.page.on('requestfailed', onFailed);
    b.errors.length = 0;
    try {
      await b.page.goto('file://' + pageFile);
      const page = b.page;
      const context = /Context/.test(name);
      if (context) await page.mouse.click(40, 40, { button: 'right' });
      const parent = page.locator('.qvi[aria-expanded]').first();
      await parent.hover();
      await page.waitForFunction(() => !!document.querySelector('.qvi[aria-expanded="true"]'), null, { timeout: 5000 });
      const shown = await page.evaluate(() => Array.from(document.images)
        .filter((i) => i.offsetParent !== null)
        .map((i) => ({ src: i.src, ok: i.complete && i.naturalWidth > 0 })));
      assert.ok(shown.length > 0, 'arrows are drawn');
      for (const img of shown) assert.ok(img.ok, `${img.src} is drawn`);
      await b.screenshot('template-' + name.replace(/\.qvx$/, '').replace(/\W+/g, '-'));
    } finally {
      b.page.off('requestfailed', onFailed);
    }
    assert.deepEqual(b.errors.map(String), []);
    assert.deepEqual(missing, []);
  });
}
