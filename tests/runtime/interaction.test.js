'use strict';
// Keyboard operation, touch, and the designer's design-mode statements.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const s = require('./support/script');
const { launch, pageHtml } = require('./support/browser');

let b;
before(async () => {
  b = await launch();
  b.write('<p>About us</p>', 'about.htm');   // where the About item leads
});
after(async () => { await b.close(); });

const { item, sub, quick } = s;

// Top bar: Home (link), separator, Products (sub-menu with a nested one), About.
const MENU = [
  item('kxe1', 'Home', { 44: 'home.htm' }),
  { rec: s.separatorRecord('kxe2') },
  { ...item('kxe3', 'Products'), sub: sub('kxe4', [
    item('kxe5', 'Tools'),
    { rec: s.separatorRecord('kxe6') },
    { ...item('kxe7', 'Parts'), sub: sub('kxe8', [item('kxe9', 'Bolts'), item('kxe10', 'Nuts', { 44: 'nuts.htm' })]) },
    item('kxe11', 'Kits'),
  ]) },
  { ...item('kxe12', 'About', { 44: 'about.htm' }), sub: sub('kxe13', [item('kxe14', 'Team')]) },
];

const focused = (page) => page.evaluate(() => document.activeElement.getAttribute('data-id'));
const openSubs = (page) => page.$$eval('.qvm', (l) => l.filter((e) => getComputedStyle(e).display !== 'none')
  .map((e) => e.id.replace(/^qv\d+-/, '')));

test('keyboard: Tab over the top items, Enter and Space open, arrows move, Escape returns', async () => {
  const page = await b.open(pageHtml({ before: '<a id="start" href="#">start</a>',
    scripts: [s.buildScript(quick({ 1: 'h', 5: '0', 6: '0' }), MENU)], after: '<a id="end" href="#">end</a>' }));
  await page.focus('#start');
  const order = [];
  for (let i = 0; i < 4; i++) { await page.keyboard.press('Tab'); order.push(await focused(page)); }
  assert.deepEqual(order, ['kxe1', 'kxe3', 'kxe12', null], 'separators are skipped, the page follows');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'end');

  await page.focus('[data-id=kxe3]');
  const ring = await page.$eval('[data-id=kxe3]', (e) => getComputedStyle(e).outlineStyle);
  assert.equal(ring, 'solid', 'keyboard focus is visible');
  assert.deepEqual(await page.$eval('[data-id=kxe3]', (e) => [e.getAttribute('aria-expanded'),
    e.getAttribute('aria-controls'), document.getElementById(e.getAttribute('aria-controls')).children.length]),
  ['false', 'qv0-kxe4', 0], 'the sub-menu list is there from the start, its items come when first opened');
  await page.keyboard.press('Enter');
  assert.deepEqual(await openSubs(page), ['kxe4']);
  assert.equal(await page.getAttribute('[data-id=kxe3]', 'aria-expanded'), 'true');
  assert.equal(await focused(page), 'kxe3', 'Enter opens and keeps the focus');
  await page.keyboard.press(' ');
  assert.deepEqual(await openSubs(page), [], 'Space toggles');
  await page.keyboard.press('Enter');
  await page.focus('#end');
  assert.deepEqual(await openSubs(page), [], 'focus leaving the menu closes it');
  await page.focus('[data-id=kxe3]');

  // ArrowDown under a horizontal bar opens and enters the sub-menu
  await page.keyboard.press('ArrowDown');
  assert.equal(await focused(page), 'kxe5');
  const moves = [];
  for (const key of ['ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowUp', 'End', 'Home', 'ArrowUp']) {
    await page.keyboard.press(key);
    moves.push(await focused(page));
  }
  assert.deepEqual(moves, ['kxe7', 'kxe11', 'kxe5', 'kxe11', 'kxe11', 'kxe5', 'kxe11']);

  // into the nested sub-menu and back out
  await page.keyboard.press('ArrowUp');
  assert.equal(await focused(page), 'kxe7');
  await page.keyboard.press('ArrowRight');
  assert.equal(await focused(page), 'kxe9');
  assert.deepEqual(await openSubs(page), ['kxe4', 'kxe8']);
  await page.keyboard.press('ArrowLeft');
  assert.equal(await focused(page), 'kxe7');
  assert.deepEqual(await openSubs(page), ['kxe4']);
  await page.keyboard.press('Escape');
  assert.equal(await focused(page), 'kxe3', 'Escape closes and gives the focus back');
  assert.deepEqual(await openSubs(page), []);

  // left and right move along the horizontal bar
  await page.keyboard.press('ArrowRight');
  assert.equal(await focused(page), 'kxe12');
  await page.keyboard.press('ArrowRight');
  assert.equal(await focused(page), 'kxe1');

  // Tab from an item whose sub-menu is open walks its items in reading order
  // (a nested open sub-menu's items after their opener), then goes on along the bar
  await page.focus('[data-id=kxe3]');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'kxe5');
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(page), 'kxe3', 'Shift+Tab goes back to the opener');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'kxe7');
  await page.keyboard.press('Enter');
  const walk = [];
  for (let i = 0; i < 4; i++) { await page.keyboard.press('Tab'); walk.push(await focused(page)); }
  assert.deepEqual(walk, ['kxe9', 'kxe10', 'kxe11', 'kxe12']);
  assert.deepEqual(await openSubs(page), [], 'leaving the sub-menu closes it');
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(page), 'kxe3', 'back over a closed sub-menu to its opener');
  await page.keyboard.press('Tab');

  // Enter on an item with both a link and a sub-menu follows the link; Space opens
  await page.keyboard.press(' ');
  assert.deepEqual(await openSubs(page), ['kxe13']);
  await b.screenshot('keyboard-open');
  await page.keyboard.press('Enter');
  await page.waitForURL(/about\.htm$/);
});

test('keyboard in a vertical bar: up and down move, right enters, left returns', async () => {
  const page = await b.open(pageHtml({ scripts: [s.buildScript(quick({ 1: 'v' }), MENU)] }));
  await page.focus('[data-id=kxe1]');
  const seen = [];
  for (const key of ['ArrowDown', 'ArrowRight', 'ArrowDown', 'ArrowLeft', 'ArrowUp', 'ArrowUp']) {
    await page.keyboard.press(key);
    seen.push([await focused(page), (await openSubs(page)).join()]);
  }
  assert.deepEqual(seen, [['kxe3', ''], ['kxe5', 'kxe4'], ['kxe7', 'kxe4'], ['kxe3', ''], ['kxe1', ''], ['kxe12', '']]);
});

test('touch: the first tap opens a sub-menu, the second follows the link', async () => {
  const page = await b.open(pageHtml({ scripts: [s.buildScript(quick({ 1: 'h' }), MENU)] }));
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  const tap = async (sel) => {
    const r = await page.$eval(sel, (e) => e.getBoundingClientRect().toJSON());
    const point = { x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.waitForTimeout(50);
  };
  await tap('[data-id=kxe12]');
  assert.deepEqual(await openSubs(page), ['kxe13']);
  assert.ok(page.url().endsWith('.htm') && !page.url().endsWith('about.htm'));
  await tap('[data-id=kxe3]');
  assert.deepEqual(await openSubs(page), ['kxe4'], 'a tap on another item switches');
  await tap('[data-id=kxe7]');
  assert.deepEqual(await openSubs(page), ['kxe4', 'kxe8']);
  await tap('[data-id=kxe12]');
  await tap('[data-id=kxe12]');
  await page.waitForURL(/about\.htm$/);
  await cdp.detach();
});

test('a context menu opens from the keyboard, by a long press and from its button, and only so', async () => {
  // a context menu of links: MenuType 2 with its field set
  const page = await b.open(pageHtml({ doctype: true, before: '<p id="text">Page text</p><a id="start" href="#">start</a>',
    scripts: [s.buildScript(quick({ 1: 'v', 9: '1', 30: '2' }), MENU)] }));
  const shown = () => page.evaluate(() => getComputedStyle(document.querySelector('.qvb')).display !== 'none');
  const button = page.locator('.qvt');
  assert.equal(await shown(), false);
  assert.equal(await button.getAttribute('aria-expanded'), 'false');
  // the context menu key (and Shift+F10) at the focused link: the focus goes into the menu
  await page.focus('#start');
  for (const key of ['ContextMenu', 'Shift+F10']) {
    await page.keyboard.press(key);
    assert.equal(await shown(), true, key);
    assert.equal(await focused(page), 'kxe1', key);
    assert.equal(await button.getAttribute('aria-expanded'), 'true');
    await page.keyboard.press('Escape');
    assert.equal(await shown(), false, key);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'start', 'the focus returns: ' + key);
  }
  // a finger held on the page for half a second; the lift that follows is no click
  const press = (ms, moveBy = 0) => page.evaluate(([wait, move]) => new Promise((done) => {
    const at = document.getElementById('text').getBoundingClientRect();
    const ev = (type, dx) => document.getElementById('text').dispatchEvent(new PointerEvent(type, { bubbles: true,
      pointerType: 'touch', clientX: at.left + 5 + dx, clientY: at.top + 5 }));
    ev('pointerdown', 0);
    if (move) ev('pointermove', move);
    setTimeout(() => { ev('pointerup', move); document.getElementById('text').click(); done(); }, wait);
  }), [ms, moveBy]);
  await press(200);
  assert.equal(await shown(), false, 'a short tap is no long press');
  await press(700, 30);
  assert.equal(await shown(), false, 'a finger that moves away scrolls');
  await press(700);
  assert.equal(await shown(), true, 'a long press opens the menu');
  const r = await page.evaluate(() => [document.querySelector('.qvb').getBoundingClientRect().top,
    document.getElementById('text').getBoundingClientRect().top]);
  assert.ok(Math.abs(r[0] - r[1] - 5) <= 1, 'where the finger is: ' + r);
  await page.mouse.click(700, 500);
  assert.equal(await shown(), false);
  // the visible button opens it below itself and closes it again
  await button.click();
  assert.equal(await shown(), true);
  const [t, m] = await page.evaluate(() => ['.qvt', '.qvb'].map((q) => document.querySelector(q).getBoundingClientRect()));
  assert.ok(Math.abs(m.top - t.bottom) <= 1 && Math.abs(m.left - t.left) <= 1, JSON.stringify([t, m]));
  await button.click();
  assert.equal(await shown(), false);
  assert.deepEqual(b.errors, []);
});

test('design mode marks exactly the named items and opens the sub-menus that hold them', async () => {
  const page = await b.open(pageHtml({ scripts: [s.buildScript(quick({ 1: 'h', 5: '0', 6: '0' }), MENU)] }));
  const marked = () => page.$$eval('.qvk', (l) => l.map((e) => e.getAttribute('data-id')));
  await page.evaluate(() => SysRemove(['kxe10', 'kxe99']));
  assert.deepEqual(await marked(), ['kxe10']);
  assert.deepEqual(await openSubs(page), ['kxe4', 'kxe8']);
  const outline = await page.$eval('[data-id=kxe10]', (e) => [getComputedStyle(e).outlineStyle,
    getComputedStyle(e).outlineWidth]);
  assert.deepEqual(outline, ['dashed', '2px']);
  const box = await page.$eval('[data-id=kxe10]', (e) => e.getBoundingClientRect().toJSON());
  assert.ok(box.width > 0 && box.right <= 800 && box.bottom <= 600, 'the marked item is visible');
  await b.screenshot('design-mode-marked');

  // hovering elsewhere and moving away does not close what design mode opened
  await page.hover('[data-id=kxe12]');
  await page.mouse.move(700, 550);
  await page.waitForTimeout(50);
  assert.deepEqual((await openSubs(page)).filter((id) => id !== 'kxe13'), ['kxe4', 'kxe8']);

  // a new selection replaces the old one
  await page.evaluate(() => SysRemove(['kxe1', 'kxe14']));
  assert.deepEqual(await marked(), ['kxe1', 'kxe14']);
  assert.deepEqual(await openSubs(page), ['kxe13']);
  await page.evaluate(() => SysRemove([]));
  assert.deepEqual(await marked(), []);
  assert.deepEqual(await openSubs(page), []);
  await page.evaluate(() => SysRemove(['kxe5', 'kxe3']));
  assert.deepEqual(await marked(), ['kxe3', 'kxe5']);
  await page.evaluate(() => HaltDown());
  assert.deepEqual(await marked(), []);
  assert.deepEqual(await openSubs(page), []);
  assert.deepEqual(b.errors, []);
});
