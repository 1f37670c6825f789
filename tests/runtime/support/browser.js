'use strict';
// One headless Chromium per test file, pages written to a temporary folder
// and opened from file:// (or served over http:// where a test asks for it).
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const http = require('node:http');
const { chromium } = require('playwright-core');
const { RES } = require('./script');

// QV_MINIFIED=1 runs the tests against the minified copy that publishing uses.
const MENU_JS = RES + (process.env.QV_MINIFIED ? 'minified/menu.js' : 'menu.js');
const ARTIFACTS = process.env.QV_ARTIFACTS || path.resolve(__dirname, '../../../build/test-artifacts');

async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.QV_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    viewport: { width: 800, height: 600 },
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--no-first-run', '--disable-sync'],
  });
  const pages = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-pages-'));
  let count = 0;
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e));
  return {
    context, page, errors, dir: pages,
    // Writes an HTML page and returns its file:// address.
    write(html, name) {
      const file = path.join(pages, name || `page${++count}.htm`);
      fs.writeFileSync(file, html);
      return 'file://' + file;
    },
    // Opens a page with the given menu scripts and returns the page object.
    async open(html, name) {
      errors.length = 0;
      await page.goto(this.write(html, name));
      return page;
    },
    async screenshot(name, target) {
      fs.mkdirSync(ARTIFACTS, { recursive: true });
      const file = path.join(ARTIFACTS, name + '.png');
      await (target || page).screenshot({ path: file });
      return file;
    },
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
      fs.rmSync(pages, { recursive: true, force: true });
    },
  };
}

// The preview page of the designer has no doctype (quirks mode); published
// pages usually have one.
function pageHtml({ scripts = [], before = '', after = '', doctype = false, bodyStyle = 'margin:5px', head = '' }) {
  const body = scripts.map((s) => '<script type="text/javascript" language="JavaScript1.2">' + s + '</script>\r\n').join('');
  return (doctype ? '<!DOCTYPE html>\r\n' : '') +
    '<HTML><head><title>Preview</title>\r\n' +
    `<script type="text/javascript" language="JavaScript1.2" src="${MENU_JS}"></script>\r\n` + head +
    `</head><body style="${bodyStyle}">\r\n` + before + body + after + '\r\n</body></HTML>';
}

// A string constant of the C++ sources, as written there in one or more literals.
function cppString(file, name) {
  const text = fs.readFileSync(path.resolve(__dirname, '../../..', file), 'utf8');
  const literals = new RegExp(name + ' =\\s*((?:"(?:[^"\\\\]|\\\\.)*"\\s*)+);').exec(text)[1];
  return literals.match(/"(?:[^"\\]|\\.)*"/g).map((l) => JSON.parse(l)).join('');
}

// The script a published page has in its head before the deferred run-time.
const runTimeHook = () => cppString('src/core/publish/script_tags.h', 'kRunTimeHook');

// The head of a published page: the hook, then the run-time with defer.
function publishedHead(src = MENU_JS) {
  return runTimeHook() + `\r\n<script type="text/javascript" language="JavaScript1.2" src="${src}" defer></script>\r\n`;
}

// Serves a folder over http:// on a free port.
function serve(dir) {
  const root = path.resolve(__dirname, '../../..');
  const server = http.createServer((req, res) => {
    const url = decodeURIComponent(req.url.split('?')[0]);
    const file = url.startsWith('/runtime/') ? path.join(root, url) : path.join(dir, url);
    fs.readFile(file, (err, data) => {
      if (err) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { 'content-type': file.endsWith('.js') ? 'text/javascript' : 'text/html' });
      res.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

module.exports = { launch, pageHtml, serve, cppString, runTimeHook, publishedHead, MENU_JS };
