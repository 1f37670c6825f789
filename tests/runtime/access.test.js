'use strict';
// Menus for every visitor: a phone (375 x 667, touch) gets a toggle button and
// an accordion, the keyboard keeps its focus, screen readers read a landmark
// with lists in reading order, tall sub-menus stay beside their opener, and a
// right-to-left page mirrors the menu.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const s = require('./support/script');
const { launch, pageHtml } = require('./support/browser');

const { item, sub, quick } = s;
const PHONE = { width: 375, height: 667 };
const DESKTOP = { width: 1280, height: 800 };

let b;
const consoleErrors = [];
before(async () => {
  b = await launch();
  b.page.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
  b.write('<p>Bolts</p>', 'bolts.htm');
});
after(async () => {
  assert.deepEqual(consoleErrors, [], 'no console error in any of the pages');
  await b.close();
});

// Eight top items with a bold hover font; Products opens Parts, which opens Bolts.
const look = { 20: '#FFFFFF', 21: '#FFFF00', 26: '#204060', 27: '#406080', 16: '10pt', 17: '10pt' };
const arrow = { 8: s.RES + 'arrow.gif', 9: s.RES + 'arrow.gif', 10: '9', 11: '5' };
const MENU = [
  item('kxe1', 'Home page', { ...look, 44: 'home.htm' }),
  { ...item('kxe2', 'Products', { ...look, ...arrow }), sub: sub('kxe3', [
    item('kxe4', 'Tools', look),
    { ...item('kxe5', 'Parts', { ...look, ...arrow, 44: 'parts.htm' }), sub: sub('kxe6', [
      item('kxe7', 'Bolts', { ...look, 44: 'bolts.htm' }), item('kxe8', 'Nuts', look)]) },
    item('kxe9', 'Kits', look),
  ]) },
  item('kxe10', 'Services', look), item('kxe11', 'Downloads', look), item('kxe12', 'Support desk', look),
  item('kxe13', 'Community', look), item('kxe14', 'About us', look), item('kxe15', 'Contact', look),
];
const page8 = (global = quick({ 1: 'h' }), extra = {}) => pageHtml({ doctype: true,
  head: '<meta name="viewport" content="width=device-width, initial-scale=1">',
  before: '<p id="before">Text before the menu</p>', after: '<p>Text after the menu</p>',
  scripts: [s.buildScript(global, extra.menu || MENU)], ...extra });

const rect = (page, sel) => page.$eval(sel, (e) => e.getBoundingClientRect().toJSON());
const shown = (page, sel) => page.$eval(sel, (e) => !!e.offsetParent || getComputedStyle(e).position === 'fixed' &&
  getComputedStyle(e).display !== 'none');
const focused = (page) => page.evaluate(() => document.activeElement.getAttribute('data-id') ||
  document.activeElement.tagName);
const overflow = (page) => page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);

async function touch(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  const tap = async (sel) => {
    const r = await rect(page, sel);
    const point = { x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.waitForTimeout(50);
  };
  return { tap, done: () => cdp.send('Emulation.setTouchEmulationEnabled', { enabled: false }).then(() => cdp.detach()) };
}

test('on a phone the bar folds into a toggle button that opens an accordion; taps reach the third level', async () => {
  await b.page.setViewportSize(PHONE);
  const page = await b.open(page8());
  assert.ok(await overflow(page) <= 0, 'the page does not scroll sideways');
  const toggle = await page.$eval('.qvt', (e) => [getComputedStyle(e).display, e.getAttribute('aria-label'),
    e.getAttribute('aria-expanded'), !!document.getElementById(e.getAttribute('aria-controls')), e.getBoundingClientRect().width]);
  assert.deepEqual(toggle, ['flex', 'Menu', 'false', true, 44]);
  assert.equal(await shown(page, '.qvb'), false);
  await b.screenshot('phone-folded');

  const t = await touch(page);
  await t.tap('.qvt');
  assert.equal(await page.getAttribute('.qvt', 'aria-expanded'), 'true');
  const items = await page.$$eval('.qvb > li > .qvi', (l) => l.map((e) => e.getBoundingClientRect().toJSON()));
  assert.equal(items.length, 8);
  for (let i = 1; i < items.length; i++) assert.ok(items[i].top >= items[i - 1].bottom - 1, 'items stand one under another');
  assert.ok(items.every((r) => r.left >= 0 && r.right <= 375), 'every item inside the window');
  assert.ok(await overflow(page) <= 0);
  // items keep their colours and fonts
  assert.deepEqual(await page.$eval('[data-id=kxe10]', (e) => [getComputedStyle(e).color, getComputedStyle(e).backgroundColor,
    getComputedStyle(e).fontSize]), ['rgb(255, 255, 255)', 'rgb(32, 64, 96)', '13.3333px']);

  // the first tap on an item with a sub-menu expands it in the flow, indented
  await t.tap('[data-id=kxe2]');
  assert.equal(await page.getAttribute('[data-id=kxe2]', 'aria-expanded'), 'true');
  const opener = await rect(page, '[data-id=kxe2]'), tools = await rect(page, '[data-id=kxe4]');
  assert.ok(tools.top >= opener.bottom - 1 && tools.left > opener.left, JSON.stringify([opener, tools]));
  assert.ok((await rect(page, '[data-id=kxe10]')).top >= tools.bottom, 'the items below make room');
  await t.tap('[data-id=kxe5]');
  assert.ok(page.url().endsWith('.htm') && !page.url().endsWith('parts.htm'), 'first tap expands, does not follow');
  const bolts = await rect(page, '[data-id=kxe7]');
  assert.ok(bolts.left > tools.left && bolts.right <= 375);
  await b.screenshot('phone-accordion');
  assert.ok(await overflow(page) <= 0);
  await t.tap('[data-id=kxe7]');
  await page.waitForURL(/bolts\.htm$/);
  await t.done();
  assert.deepEqual(b.errors, []);
});

test('the fold follows the width: it unfolds on a wide window and folds again on a narrow one', async () => {
  await b.page.setViewportSize(DESKTOP);
  const page = await b.open(page8());
  const state = () => page.evaluate(() => [getComputedStyle(document.querySelector('.qvb')).flexDirection,
    !!document.querySelector('.qvt') && getComputedStyle(document.querySelector('.qvt')).display]);
  assert.deepEqual(await state(), ['row', false], 'a bar that fits stays as designed, without a toggle');
  await page.setViewportSize(PHONE);
  await page.waitForFunction(() => document.querySelector('.qvt') && getComputedStyle(document.querySelector('.qvt')).display === 'flex');
  assert.ok(await overflow(page) <= 0);
  await page.click('.qvt');
  assert.deepEqual(await state(), ['column', 'flex']);
  await page.setViewportSize(DESKTOP);
  await page.waitForFunction(() => getComputedStyle(document.querySelector('.qvt')).display === 'none');
  assert.deepEqual(await state(), ['row', 'none']);
  await page.hover('[data-id=kxe2]');
  const [o, m] = [await rect(page, '[data-id=kxe2]'), await rect(page, '#qv0-kxe3')];
  assert.deepEqual([Math.round(m.left), Math.round(m.top)], [Math.round(o.left), Math.round(o.bottom)], 'drops down again');

  // a narrow vertical bar without sub-menus fits a phone and stays as designed;
  // one with sub-menus folds there, as fly-outs have no room beside it
  await page.setViewportSize(PHONE);
  await b.open(page8(quick({ 1: 'v' }), { menu: [MENU[0], MENU[2]] }));
  assert.deepEqual(await state(), ['column', false]);
  await b.open(page8(quick({ 1: 'v' }), { menu: MENU.slice(0, 3) }));
  await page.waitForFunction(() => document.querySelector('.qvt') && getComputedStyle(document.querySelector('.qvt')).display === 'flex');
  assert.equal(await overflow(page) <= 0, true);
});

test('floating and context menus stay inside a phone-sized window', async () => {
  await b.page.setViewportSize(PHONE);
  let page = await b.open(page8(quick({ 1: 'h', 3: 'xy', 7: '30', 8: '40', 30: '1' })));
  let r = await rect(page, '.qvb');
  assert.ok(r.left >= 0 && r.right <= 375, JSON.stringify(r));
  assert.ok(await overflow(page) <= 0);
  page = await b.open(page8(quick({ 1: 'h', 30: '2' })));
  await page.mouse.click(300, 200, { button: 'right' });
  r = await rect(page, '.qvb');
  assert.ok(r.left >= 0 && r.right <= 375 && r.bottom <= 667, JSON.stringify(r));
  await b.screenshot('phone-context');
  await b.page.setViewportSize({ width: 800, height: 600 });
});

test('screen readers: a named navigation landmark, lists, each sub-menu right after its opener', async () => {
  await b.page.setViewportSize(DESKTOP);
  const page = await b.open(page8());
  // every aria-controls names an element that is there from the start
  const controls = await page.$$eval('[aria-controls]', (l) => l.map((e) => [e.getAttribute('aria-controls'),
    !!document.getElementById(e.getAttribute('aria-controls'))]));
  assert.ok(controls.length >= 1);
  assert.deepEqual(controls.filter(([, ok]) => !ok), []);
  await page.focus('[data-id=kxe2]');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press(' ');
  const tree = await page.locator('body').ariaSnapshot();
  const lines = tree.split('\n').map((l) => l.trim());
  const at = (text) => lines.findIndex((l) => l.startsWith(text));
  assert.ok(at('- navigation "Menu"') > at('- paragraph: Text before the menu'), tree);
  const order = ['- navigation "Menu"', '- list:', '- link "Home page"', '- button "Products" [expanded]',
    '- listitem: Tools', '- link "Parts" [expanded]', '- link "Bolts"', '- listitem: Nuts', '- listitem: Kits',
    '- listitem: Services', '- paragraph: Text after the menu'];
  const seen = order.map(at);
  assert.ok(seen.every((i, k) => i >= 0 && (k === 0 || i > seen[k - 1])), tree);
  // sub-menus are nested lists inside the opener's list item
  const nesting = await page.$eval('[data-id=kxe7]', (e) => {
    const chain = [];
    for (let n = e; n && n.tagName !== 'NAV'; n = n.parentElement) chain.push(n.tagName);
    return chain.join('>');
  });
  assert.equal(nesting, 'A>LI>UL>LI>UL>LI>UL');
  assert.equal(await page.getAttribute('nav.qvhost', 'aria-label'), 'Menu');
});

test('keyboard focus stays on a sub-menu the mouse opened, and never falls to the page', async () => {
  await b.page.setViewportSize(DESKTOP);
  const page = await b.open(page8(quick({ 1: 'h', 5: '50', 6: '100' })));
  await page.hover('[data-id=kxe2]');
  await page.waitForFunction(() => getComputedStyle(document.getElementById('qv0-kxe3')).display !== 'none');
  await page.focus('[data-id=kxe2]');
  await page.keyboard.press('ArrowDown');
  assert.equal(await focused(page), 'kxe4', 'ArrowDown enters the sub-menu the mouse opened');
  await b.screenshot('keyboard-focus');
  // the pointer opens Parts, then leaves the menu: the hide timer closes Parts
  // but keeps the sub-menu that holds the focus
  await page.hover('[data-id=kxe5]');
  await page.waitForFunction(() => document.querySelector('[data-id=kxe5]').getAttribute('aria-expanded') === 'true');
  await page.mouse.move(1200, 700);
  await page.waitForFunction(() => document.querySelector('[data-id=kxe5]').getAttribute('aria-expanded') === 'false');
  assert.equal(await focused(page), 'kxe4');
  assert.equal(await page.getAttribute('[data-id=kxe2]', 'aria-expanded'), 'true');
  assert.equal(await shown(page, '[data-id=kxe4]'), true);
  // the pointer opens another branch: the focused one closes and its opener takes the focus
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press(' ');
  assert.equal(await focused(page), 'kxe5');
  await page.keyboard.press('ArrowRight');
  assert.equal(await focused(page), 'kxe7');
  await page.hover('[data-id=kxe10]');
  await page.waitForFunction(() => document.querySelector('[data-id=kxe2]').getAttribute('aria-expanded') === 'false');
  assert.equal(await focused(page), 'kxe2');
});

test('a tall sub-menu opens beside its opener, never over it, and scrolls inside the window', async () => {
  await b.page.setViewportSize({ width: 800, height: 600 });
  const long = (id) => Array.from({ length: 60 }, (_, i) => item(id + '-' + i, 'Entry ' + i));
  for (const [layout, margin] of [['h', '300px 10px'], ['v', '200px 10px']]) {
    const page = await b.open(pageHtml({ bodyStyle: 'margin:' + margin, scripts: [s.buildScript(quick({ 1: layout }), [
      item('kxe1', 'First'), { ...item('kxe2', 'Long one'), sub: sub('kxe3', long('a')) }])] }));
    await page.hover('[data-id=kxe2]');
    const [o, m] = [await rect(page, '[data-id=kxe2]'), await rect(page, '#qv0-kxe3')];
    const apart = layout === 'h' ? m.top >= o.bottom - 0.5 || m.bottom <= o.top + 0.5 : m.left >= o.right - 0.5;
    assert.ok(apart, `${layout}: ${JSON.stringify([o, m])}`);
    assert.ok(m.top >= 0 && m.bottom <= 600, JSON.stringify(m));
    assert.ok(await page.$eval('#qv0-kxe3', (e) => e.scrollHeight > e.clientHeight + 100), 'it scrolls');
    const hit = await page.evaluate(([x, y]) => document.elementFromPoint(x, y).closest('[data-id]').getAttribute('data-id'),
      [o.left + o.width / 2, o.top + o.height / 2]);
    assert.equal(hit, 'kxe2', 'the opener stays uncovered');
    await b.screenshot('tall-' + layout);
  }
});

test('a right-to-left page mirrors the bar, the sub-menu side, the arrow keys and the arrows', async () => {
  await b.page.setViewportSize({ width: 800, height: 600 });
  const menu = [item('kxe1', 'First', arrow), { ...item('kxe2', 'Second', arrow), sub: sub('kxe3', [
    { ...item('kxe4', 'Deeper', arrow), sub: sub('kxe5', [item('kxe6', 'Deepest')]) }, item('kxe7', 'Other')]) }];
  let page = await b.open(pageHtml({ doctype: true, head: '<style>body{direction:rtl}</style>',
    bodyStyle: 'margin:20px 300px', scripts: [s.buildScript(quick({ 1: 'v' }), menu)] }));
  await page.focus('[data-id=kxe2]');
  await page.keyboard.press('ArrowLeft');
  assert.equal(await focused(page), 'kxe4', 'ArrowLeft enters a sub-menu that opens to the left');
  let [o, m] = [await rect(page, '[data-id=kxe2]'), await rect(page, '#qv0-kxe3')];
  assert.equal(Math.round(m.right), Math.round(o.left), 'the sub-menu opens towards the start side');
  await page.keyboard.press('ArrowLeft');
  [o, m] = [await rect(page, '[data-id=kxe4]'), await rect(page, '#qv0-kxe5')];
  assert.equal(Math.round(m.right), Math.round(o.left), 'nested sub-menus too');
  await page.keyboard.press('ArrowRight');
  assert.equal(await focused(page), 'kxe4', 'ArrowRight goes back');
  assert.equal(await page.$eval('[data-id=kxe2] img', (e) => getComputedStyle(e).transform), 'matrix(-1, 0, 0, 1, 0, 0)',
    'arrow images are mirrored');
  await b.screenshot('rtl-vertical');

  page = await b.open(pageHtml({ doctype: true, head: '<style>body{direction:rtl}</style>',
    scripts: [s.buildScript(quick({ 1: 'h' }), menu)] }));
  const [first, second] = [await rect(page, '[data-id=kxe1]'), await rect(page, '[data-id=kxe2]')];
  assert.ok(first.left > second.left, 'items run from right to left');
  await page.focus('[data-id=kxe1]');
  await page.keyboard.press('ArrowLeft');
  assert.equal(await focused(page), 'kxe2', 'ArrowLeft moves to the next item');
  await page.keyboard.press('ArrowDown');
  [o, m] = [await rect(page, '[data-id=kxe2]'), await rect(page, '#qv0-kxe3')];
  assert.equal(Math.round(m.right), Math.round(o.right), 'a drop-down lines up with the start side');
  await b.screenshot('rtl-horizontal');
  assert.deepEqual(b.errors, []);
});

test('a larger hover font neither shifts the bar nor moves an open sub-menu', async () => {
  await b.page.setViewportSize({ width: 800, height: 600 });
  const big = { 16: '8pt', 17: '14pt', 22: 'normal', 23: 'bold' };
  const page = await b.open(pageHtml({ scripts: [s.buildScript(quick({ 1: 'h' }), [
    { ...item('kxe1', 'Grows', big), sub: sub('kxe2', [item('kxe3', 'Inside')]) }, item('kxe4', 'Next', big)])] }));
  const before = [await rect(page, '[data-id=kxe1]'), await rect(page, '[data-id=kxe4]')];
  await page.hover('[data-id=kxe1]');
  assert.equal(await page.$eval('[data-id=kxe1]', (e) => getComputedStyle(e).fontSize), '18.6667px', 'hover font applies');
  const afterHover = [await rect(page, '[data-id=kxe1]'), await rect(page, '[data-id=kxe4]')];
  assert.deepEqual(afterHover, before);
  const m = await rect(page, '#qv0-kxe2');
  assert.deepEqual([Math.round(m.left), Math.round(m.top)], [Math.round(before[0].left), Math.round(before[0].bottom)]);
  assert.equal(await page.$eval('[data-id=kxe1]', (e) => e.textContent), 'Grows', 'the caption is read once');
});

test('a sub-menu, and a context menu opened from its button, stay in place inside a transformed container', async () => {
  await b.page.setViewportSize({ width: 800, height: 600 });
  const container = '<div style="transform:translateX(0);margin:120px 0 0 200px;padding:10px">';
  const menu = [{ ...item('kxe1', 'Opener', { 44: 'a.htm' }), sub: sub('kxe2', [item('kxe3', 'Inside')]) }];
  let page = await b.open(pageHtml({ doctype: true, before: container, after: '</div>',
    scripts: [s.buildScript(quick({ 1: 'h' }), menu)] }));
  await page.hover('[data-id=kxe1]');
  const [o, m] = [await rect(page, '[data-id=kxe1]'), await rect(page, '#qv0-kxe2')];
  assert.deepEqual([Math.round(m.left), Math.round(m.top)], [Math.round(o.left), Math.round(o.bottom)]);
  // a context menu of links (MenuType 2 with its field set) opens right below its button
  page = await b.open(pageHtml({ doctype: true, before: container, after: '</div>',
    scripts: [s.buildScript(quick({ 1: 'v', 9: '1', 30: '2' }), menu)] }));
  await page.click('.qvt');
  const [t, c] = [await rect(page, '.qvt'), await rect(page, '.qvb')];
  assert.deepEqual([Math.round(c.left), Math.round(c.top)], [Math.round(t.left), Math.round(t.bottom)]);
  assert.deepEqual(b.errors, []);
});
