'use strict';
// The calls of a menu data script: globals, the _ marker, nesting, several
// menus on one page, placement, and faulty scripts that must not break a page.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const s = require('./support/script');
const { launch, pageHtml, serve, MENU_JS } = require('./support/browser');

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
