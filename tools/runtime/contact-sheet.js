'use strict';
// Renders every template of the build's installation into PNGs under
// build/contact-sheet/: the closed menu, then with a sub-menu and a
// second-level sub-menu open and an item hovered, at device scale 1 and 2.
// Each template goes through quorvane-cli as a new menu would: its file
// references resolved into res/, then the preview page.
// Run after a build: node tools/runtime/contact-sheet.js [template name ...]
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const ROOT = path.resolve(__dirname, '../..');
// playwright-core as installed for the browser tests (tests/runtime: npm ci)
const { chromium } = require(path.join(ROOT, 'tests/runtime/node_modules/playwright-core'));
const CLI = process.env.QV_CLI || path.join(ROOT, 'build/bin/quorvane-cli');
const TEMPLATES = path.join(path.dirname(CLI), 'templates');
const OUT = process.env.QV_SHEET || path.join(ROOT, 'build/contact-sheet');

// The preview page of a template started as a new menu; returns its path.
function previewPage(template, dir) {
  const resolved = path.join(dir, 'resolved.qvx');
  execFileSync(CLI, ['resave', template, resolved, '--resolve']);
  const page = path.join(dir, 'page.htm');
  execFileSync(CLI, ['page', resolved, '-o', page]);
  return page;
}

// Hovers the item with this caption when the menu shows one.
async function hover(page, caption, wait) {
  const el = page.locator('.qvi', { hasText: caption }).first();
  try {
    await el.waitFor({ state: 'visible', timeout: 1500 });
  } catch {
    return;
  }
  await el.hover();
  await page.waitForTimeout(wait);
}

async function shoot(context, name, file, scale) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('requestfailed', (r) => errors.push('missing ' + r.url()));
  await page.goto('file://' + file);
  await page.waitForTimeout(300);
  const base = path.join(OUT, `${name}@${scale}x`);
  await page.screenshot({ path: base + '-closed.png' });
  if (/context/i.test(name)) {
    await page.mouse.click(60, 40, { button: 'right' });
    await hover(page, 'Go To', 700);
    await hover(page, 'Services', 400);
  } else {
    await hover(page, 'Products', 700);
    await hover(page, 'Hardware', 700);
    await hover(page, 'Desktops', 400);
  }
  await page.screenshot({ path: base + '-open.png' });
  await page.close();
  return errors;
}

(async () => {
  fs.mkdirSync(OUT, { recursive: true });
  const wanted = process.argv.slice(2);
  const names = fs.readdirSync(TEMPLATES).filter((f) => f.endsWith('.qvx')).map((f) => f.slice(0, -4))
    .filter((n) => !wanted.length || wanted.includes(n)).sort();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-sheet-'));
  const browser = await chromium.launch({ executablePath: process.env.QV_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--no-first-run', '--disable-sync'] });
  let failed = 0;
  for (const name of names) {
    const dir = fs.mkdtempSync(path.join(profile, 't-'));
    const file = previewPage(path.join(TEMPLATES, name + '.qvx'), dir);
    for (const scale of [1, 2]) {
      const context = await browser.newContext({ viewport: { width: 960, height: 520 }, deviceScaleFactor: scale });
      let errors;
      try {
        errors = await shoot(context, name, file, scale);
      } catch (e) {
        errors = [e.message];
      }
      await context.close();
      if (errors.length) failed++;
      console.log(`${name} @${scale}x: ${errors.length ? errors.join('; ') : 'ok'}`);
    }
  }
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
  console.log(`PNGs in ${OUT}`);
  process.exitCode = failed ? 1 : 0;
})();
