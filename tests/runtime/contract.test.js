'use strict';
// The calls of a menu data script: globals, the _ marker, nesting, several
// menus on one page, placement, and faulty scripts that must not break a page.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const s = require('./support/script');
const { launch, pageHtml, serve, publishedHead, MENU_JS } = require('./support/browser');

let b;
before(async () => { b = await launch(); });
after(async () => { await b.close(); });

const { item, sub, quick } = s;

test('defines only the calls, the marker and one namespace object', async () => {
  const page = await b.open('<!DOCTYPE html><html><head></head><body></body></html>');
  const plain = await page.evaluate(() => Object.keys(window));
  await page.addScriptTag({ url: MENU_JS });
  const added = await page.evaluate((old) => Object.keys(window).filter((k) => !old.includes(k)), plain);
  assert.deepEqual(added.sort(), ['BuildLayer', 'FreeLayer', 'HaltDown', 'HideDiv', 'InitDiv', 'QuorvaneMenu',
    'SwapDiv', 'SysRemove', '_'].sort());
  const marker = await page.evaluate(() => ['', '_', 'undefined', '[object Object]'].some((t) => t === _) ||
    typeof _ === 'string');
  assert.equal(marker, false);
});

test('the hand-written example script draws its items where the body code stands', async () => {
  const script = fs.readFileSync(path.join(__dirname, 'fixtures/example-menu.js'), 'utf8').split('RES/').join(s.RES);
  for (const doctype of [false, true]) {
    const page = await b.open(pageHtml({ doctype, before: '<p id="above">Above</p>', after: '<p id="below">Below</p>',
      scripts: [script] }));
    const order = await page.evaluate(() => {
      const host = document.querySelector('.qvhost');
      return [host.previousElementSibling.id, host.nextElementSibling.nextElementSibling.id, document.compatMode,
        [...host.querySelectorAll('.qvi')].map((e) => e.textContent)];
    });
    assert.deepEqual(order, ['above', 'below', doctype ? 'CSS1Compat' : 'BackCompat', ['Home', 'Products']]);
    assert.deepEqual(b.errors, []);
  }
});

test('the marker takes the value of the referenced call, also for sub-menus', async () => {
  const page = await b.open(pageHtml({ scripts: [s.buildScript(quick(), [
    item('kxe1', 'One', { 20: '#112233', 21: '#445566', 44: 'one.htm' }),
    item('kxe2', 'Two', { 20: '#112233', 21: '#445566', 26: '#ABCDEF' }),
    { ...item('kxe3', 'Three'), sub: sub('kxe4', [item('kxe5', 'Inner')], { 13: '#00FF00', 9: '3px Solid #FF0000' }) },
    { ...item('kxe6', 'Four'), sub: sub('kxe7', [item('kxe8', 'Inner2')], { 13: '#00FF00', 9: '3px Solid #FF0000', 3: '6' }) },
  ])] }));
  const script = await page.evaluate(() => document.querySelector('body script').textContent);
  assert.match(script, /SwapDiv\('kxe2','kxe1','Two',_,/, 'fixture uses the marker');
  assert.match(script, /FreeLayer\('kxe7','kxe4','6',_,/, 'fixture uses the marker for a sub-menu');
  const colours = await page.evaluate(() => ['kxe1', 'kxe2'].map((id) => {
    const e = document.querySelector(`[data-id=${id}]`), cs = getComputedStyle(e);
    return [cs.color, cs.backgroundColor, e.getAttribute('href')];
  }));
  assert.deepEqual(colours, [['rgb(17, 34, 51)', 'rgb(255, 255, 255)', 'one.htm'],
    ['rgb(17, 34, 51)', 'rgb(171, 205, 239)', null]]);
  await page.click('[data-id=kxe6]');
  const box = await page.evaluate(() => {
    const cs = getComputedStyle(document.getElementById('qv0-kxe7'));
    return [cs.backgroundColor, cs.borderLeftWidth, cs.borderLeftColor];
  });
  assert.deepEqual(box, ['rgb(0, 255, 0)', '3px', 'rgb(255, 0, 0)']);
});

test('several menus on one page keep their own identifiers and settings', async () => {
  const first = s.buildScript(quick({ 1: 'h' }), [item('kxe1', 'A1', { 20: '#FF0000' }),
    { ...item('kxe2', 'A2'), sub: sub('kxe3', [item('kxe4', 'A-inner')]) }]);
  const second = s.buildScript(quick({ 1: 'v' }), [item('kxe1', 'B1', { 20: '#0000FF' }),
    { ...item('kxe2', 'B2', { 20: '#0000FF' }), sub: sub('kxe3', [item('kxe4', 'B-inner')]) }]);
  // the second menu's data comes from an include file, as when published that way
  const inc = path.join(b.dir, 'second.js');
  fs.writeFileSync(inc, second);
  const page = await b.open(pageHtml({ scripts: [first], after: '<hr><script src="second.js"></script>' }));
  const bars = await page.evaluate(() => [...document.querySelectorAll('.qvb')].map((bar) => ({
    horizontal: bar.classList.contains('qvh'),
    items: [...bar.querySelectorAll('.qvi')].map((e) => [e.textContent, getComputedStyle(e).color]),
  })));
  assert.deepEqual(bars, [
    { horizontal: true, items: [['A1', 'rgb(255, 0, 0)'], ['A2', 'rgb(0, 0, 0)']] },
    { horizontal: false, items: [['B1', 'rgb(0, 0, 255)'], ['B2', 'rgb(0, 0, 255)']] },
  ]);
  await page.click('.qvb >> nth=1 >> [data-id=kxe2]');
  const open = await page.evaluate(() => [...document.querySelectorAll('.qvm')]
    .filter((e) => getComputedStyle(e).display !== 'none').map((e) => e.textContent));
  assert.deepEqual(open, ['B-inner']);
});

test('works from an http:// page as from a file:// page', async () => {
  const server = await serve(b.dir);
  try {
    const html = pageHtml({ scripts: [s.buildScript(quick(), [item('kxe1', 'Served')])] })
      .replace(MENU_JS, '/runtime/menu.js');
    fs.writeFileSync(path.join(b.dir, 'served.htm'), html);
    const page = b.page;
    await page.goto(`http://127.0.0.1:${server.address().port}/served.htm`);
    assert.equal(await page.textContent('.qvb .qvi'), 'Served');
  } finally {
    server.close();
  }
});

test('an item whose kind is the marker has its reference\'s kind: text, separator or image', async () => {
  // SwapDiv with every argument but the first three (and, given, the kind) repeated
  const call = (id, ref, caption, kind) => {
    const a = new Array(57).fill(ref ? '_' : "''");
    Object.assign(a, { 0: `'${id}'`, 1: `'${ref}'`, 2: `'${caption}'` });
    if (kind !== undefined) a[49] = `'${kind}'`;
    return 'SwapDiv(' + a.join(',') + ');';
  };
  const script = 'BuildLayer();' + call('kxe1', '', 'Text', '0') + call('kxe2', '', '', '2') + call('kxe3', '', 'Pic', '1') +
    call('kxe4', 'kxe1', 'Text 2') + call('kxe5', 'kxe2', '') + call('kxe6', 'kxe3', 'Pic 2') + 'HideDiv();';
  const page = await b.open(pageHtml({ scripts: [script] }));
  const kinds = await page.$$eval('.qvb > li', (l) => l.map((li) =>
    li.classList.contains('qvs') ? 'separator' : li.querySelector('.qvc') ? 'text' : 'image'));
  assert.deepEqual(kinds, ['text', 'separator', 'image', 'text', 'separator', 'image']);
  assert.deepEqual(b.errors, []);
});

test('faulty scripts never throw and leave the page working', async () => {
  const cases = [
    ['too few and too many arguments', "BuildLayer('h');SwapDiv('kxe1','','Short');SwapDiv('kxe2','','Long'" +
      ",'a','b','c','d','e','f','g','h','i','j','k','l','m','n','o','p','q','r','s','t','u','v','w','x','y','z','1'," +
      "'2','3','4','5','6','7','8','9','10','11','12','13','14','15','16','17','18','19','20','21','22','23','24'," +
      "'25','26','27','28','29','30','31','32','33');HideDiv();", ['Short', 'Long']],
    ['unknown reference', "BuildLayer();SwapDiv('kxe1','kxe99','Ref',_,_,_,_,_,_);HideDiv();", ['Ref']],
    ['InitDiv without an open sub-menu', "BuildLayer();InitDiv();InitDiv();SwapDiv('kxe1','','After');HideDiv();", ['After']],
    ['missing HideDiv', "BuildLayer();SwapDiv('kxe1','','Unfinished');", ['Unfinished']],
    ['calls before BuildLayer', "SwapDiv('kxe1','','Lost');FreeLayer('kxe2');InitDiv();HideDiv();SysRemove(['x']);" +
      "HaltDown();SysRemove(null);", []],
    ['FreeLayer without an item', "BuildLayer();FreeLayer('kxe1');SwapDiv('kxe2','','Hidden');InitDiv();" +
      "SwapDiv('kxe3','','Shown');HideDiv();", ['Shown']],
    ['a reference named like an object property', "BuildLayer();SwapDiv('kxe1','__proto__','Proto',_,_);" +
      "SwapDiv('kxe2','constructor','Ctor',_);HideDiv();", ['Proto', 'Ctor']],
  ];
  for (const [name, script, items] of cases) {
    const page = await b.open(pageHtml({ scripts: [script, 'document.title = "still running";'] }));
    assert.deepEqual(b.errors.map(String), [], name);
    assert.equal(await page.title(), 'still running', name);
    assert.deepEqual(await page.$$eval('.qvi', (l) => l.map((e) => e.textContent)), items, name);
  }
});

test('a broken image draws nothing and does not stop the menu', async () => {
  const page = await b.open(pageHtml({ scripts: [s.buildScript(quick(), [
    item('kxe1', 'Broken', { 4: 'file:///nowhere/missing.gif', 51: 'file:///nowhere/x.gif' }),
    item('kxe2', 'Picture', { 50: '1', 51: 'file:///nowhere/gone.gif', 53: '20', 54: '30' })])] }));
  await page.waitForLoadState('load');
  const r = await page.evaluate(() => [...document.querySelectorAll('.qvi')].map((e) =>
    [e.textContent, [...e.querySelectorAll('img')].map((i) => [i.complete, i.naturalWidth, i.alt])]));
  assert.deepEqual(r, [['Broken', [[true, 0, '']]], ['', [[true, 0, 'Picture']]]]);
  assert.deepEqual(b.errors, []);
});

// A page as published: the head script and the run-time with defer in the
// head, each menu's list of links right before its data script.
function publishedPage(body, head = '') {
  return '<!DOCTYPE html>\r\n<html><head><title>Published</title>\r\n' + head + publishedHead() +
    '</head><body>\r\n' + body + '\r\n</body></html>';
}

test('with defer the calls wait in the head script\'s queue and each menu takes its own list over', async () => {
  const colours = { 20: '#112233', 26: '#445566' };
  const first = [item('kxe1', 'Home', { ...colours, 44: 'index.htm' }),
    { ...item('kxe2', 'Products', colours), sub: sub('kxe3', [item('kxe4', 'Tools', { 44: 'tools.htm' }),
      { ...item('kxe5', 'More'), sub: sub('kxe6', [item('kxe7', 'Deep', { 44: 'deep.htm' })]) }]) }];
  const second = [item('kxe1', 'Second', { 44: 'second.htm' })];
  const third = [item('kxe1', 'Third', { 44: 'third.htm' })];
  // the second menu's include tag as earlier versions wrote it (no defer), the third's as now
  fs.writeFileSync(path.join(b.dir, 'second.js'), s.buildScript(quick({ 1: 'h' }), second));
  fs.writeFileSync(path.join(b.dir, 'third.js'), s.buildScript(quick({ 1: 'h' }), third));
  const page = await b.open(publishedPage(
    s.navMarkup(first) + '<script>' + s.buildScript(quick({ 1: 'h' }), first) + '</script>\r\n' +
    '<script>window.before = [document.documentElement.className, typeof QuorvaneMenu.menus, ' +
    'document.querySelectorAll("a[href]").length];</script>\r\n' +
    s.navMarkup(second) + '<script src="second.js"></script>\r\n' +
    s.navMarkup(third) + '<script src="third.js" defer></script>\r\n<p id="text">Text</p>'));
  assert.deepEqual(b.errors.map(String), []);
  // the lists fold at once; the run-time came after the page was parsed
  assert.deepEqual(await page.evaluate(() => window.before), ['qvjs', 'undefined', 3]);
  const menus = await page.evaluate(() => Array.from(document.querySelectorAll('nav'), (nav) => [nav.className,
    Array.from(nav.querySelectorAll('.qvb > .qvl > .qvi'), (e) => e.textContent)]));
  assert.deepEqual(menus, [['qvhost', ['Home', 'Products']], ['qvhost', ['Second']], ['qvhost', ['Third']]]);
  const look = await page.$eval('[data-id=kxe2]', (e) => [getComputedStyle(e).color, getComputedStyle(e).backgroundColor]);
  assert.deepEqual(look, ['rgb(17, 34, 51)', 'rgb(68, 85, 102)'], 'the marker repeats the referenced call');
  // the sub-menu is the page's own list, its plain links in place until it opens
  const plain = await page.evaluate(() => {
    const box = document.getElementById('qv0-kxe3');
    window.list = box;
    return [box.parentElement.querySelector('.qvi').dataset.id, Array.from(box.querySelectorAll('a'), (a) => a.className +
      ' ' + a.getAttribute('href'))];
  });
  assert.deepEqual(plain, ['kxe2', [' tools.htm', ' deep.htm']]);
  await page.click('[data-id=kxe2]');
  const drawn = await page.evaluate(() => [window.list === document.getElementById('qv0-kxe3'),
    Array.from(window.list.querySelectorAll('a'), (a) => a.className.split(' ')[0] + ' ' + a.getAttribute('href'))]);
  assert.deepEqual(drawn, [true, ['qvi tools.htm', 'qvi null', ' deep.htm']]);
  assert.deepEqual(b.errors.map(String), []);
});

test('a page\'s own _ stays, and its value still marks', async () => {
  const entries = [item('kxe1', 'One', { 20: '#112233', 44: 'one.htm' }), item('kxe2', 'Two', { 20: '#112233' })];
  const script = '<script>' + s.buildScript(quick(), entries) + '</script>';
  const library = '<script>window._ = function library() {};</script>';
  const cases = [
    ['loaded at once, library first', pageHtml({ head: '', scripts: [] }).replace('<HTML><head>', '<HTML><head>' + library)
      .replace('</body>', script + '</body>')],
    ['loaded at once, library after the run-time', pageHtml({ head: library, scripts: [] }).replace('</body>', script + '</body>')],
    ['deferred, library first', publishedPage(script, library)],
    ['deferred, library after the head script', publishedPage(library + script)],
  ];
  for (const [name, html] of cases) {
    const page = await b.open(html);
    const r = await page.evaluate(() => [typeof _ === 'function' && _.name,
      Array.from(document.querySelectorAll('.qvi'), (e) => getComputedStyle(e).color)]);
    assert.deepEqual(r, ['library', ['rgb(17, 34, 51)', 'rgb(17, 34, 51)']], name);
    assert.deepEqual(b.errors.map(String), [], name);
  }
});

test('a second copy of the run-time on the page leaves the first in charge', async () => {
  const entries = [{ ...item('kxe1', 'Open'), sub: sub('kxe2', [item('kxe3', 'Inner')]) }];
  const page = await b.open(pageHtml({ scripts: [s.buildScript(quick({ 1: 'h' }), entries)],
    head: `<script src="${MENU_JS}?again" defer></script><script>window.first = window.BuildLayer;</script>` }));
  const r = await page.evaluate(() => [window.first === window.BuildLayer, QuorvaneMenu.menus.length,
    document.querySelectorAll('.qvhost').length, document.querySelectorAll('head style, body > style').length]);
  assert.deepEqual(r, [true, 1, 1, 1]);
  await page.click('[data-id=kxe1]');
  assert.equal(await page.$eval('#qv0-kxe2', (e) => getComputedStyle(e).display), 'flex', 'one click opens it');
  assert.deepEqual(b.errors.map(String), []);
});

test('a list of links that does not match the data gives way to the menu the data draws', async () => {
  const data = [item('kxe1', 'Home', { 44: 'index.htm' }), { ...item('kxe2', 'Shop'), sub: sub('kxe3', [
    item('kxe4', 'Cart', { 44: 'cart.htm' })]) }, item('kxe5', 'Contact', { 44: 'contact.htm' })];
  const cases = [
    ['fewer items', [item('kxe1', 'Old', { 44: 'old.htm' })]],
    ['more items', [...data, item('kxe9', 'Gone', { 44: 'gone.htm' })]],
    ['a separator and a list where the data has neither', [{ rec: s.separatorRecord('kxe1') },
      item('kxe2', 'Shop'), { ...item('kxe5', 'Contact'), sub: sub('kxe6', [item('kxe7', 'Old', { 44: 'old.htm' })]) }]],
  ];
  for (const [name, plain] of cases) {
    const page = await b.open(publishedPage(s.navMarkup(plain) + '<script>' + s.buildScript(quick({ 1: 'h' }), data) +
      '</script>'));
    const r = await page.evaluate(() => ({
      captions: Array.from(document.querySelectorAll('.qvb > li'), (li) => li.className + ' ' + li.textContent.trim()),
      links: Array.from(document.querySelectorAll('a[href]'), (a) => a.getAttribute('href')),
      hidden: document.querySelectorAll('.qvl[aria-hidden]').length,
      lists: Array.from(document.querySelectorAll('.qvb > li'), (li) => li.querySelectorAll(':scope > ul').length),
    }));
    assert.deepEqual(r, { captions: ['qvl Home', 'qvl Shop', 'qvl Contact'], links: ['index.htm', 'contact.htm'],
      hidden: 0, lists: [0, 1, 0] }, name);
    assert.deepEqual(b.errors.map(String), [], name);
  }
});
