'use strict';
// Opening and closing sub-menus with the pointer: delays, click modes,
// aiming at an open sub-menu, popup directions, flips and scrolling.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const s = require('./support/script');
const { launch, pageHtml } = require('./support/browser');

let b;
before(async () => { b = await launch(); });
after(async () => { await b.close(); });

const { item, sub, quick } = s;
const entries = (prefix, n) => Array.from({ length: n }, (_, i) => item(prefix + i, 'Entry ' + prefix + i));

// Identifiers of the sub-menus now shown.
const openSubs = (page) => page.$$eval('.qvm', (l) => l.filter((e) => getComputedStyle(e).display !== 'none')
  .map((e) => e.id.replace(/^qv\d+-/, '')));
const rectOf = (page, sel) => page.$eval(sel, (e) => e.getBoundingClientRect().toJSON());
const waitOpen = (page, id) => page.waitForFunction((domId) => {
  const e = document.getElementById(domId);
  return e && getComputedStyle(e).display !== 'none';
}, 'qv0-' + id);

// The state of an item and its sub-menu, with the time since the noted event.
const stateSince = (page, event, itemId, subId) => page.evaluate(([ev, i, m]) => {
  const sub = document.getElementById('qv0-' + m);
  return { elapsed: performance.now() - window.times[ev],
    open: !!sub && getComputedStyle(sub).display !== 'none',
    expanded: document.querySelector(`[data-id=${i}]`).getAttribute('aria-expanded') };
}, [event, itemId, subId]);

test('hover opens the right sub-menu after ShowDelay and closes it HideDelay after leaving', async () => {
  const page = await b.open(pageHtml({ after: '<p style="margin-top:300px">page</p>',
    scripts: [s.buildScript(quick({ 1: 'h', 5: '300', 6: '300' }), [
      { ...item('kxe1', 'One'), sub: sub('kxe2', entries('a', 3)) },
      { ...item('kxe3', 'Two'), sub: sub('kxe4', [{ ...item('kxe5', 'Deeper'), sub: sub('kxe6', entries('c', 2)) }]) },
    ])] }));
  // times taken inside the page: pointer events and the sub-menu's display changes
  await page.evaluate(() => {
    window.times = {};
    const note = (k) => { window.times[k] = window.times[k] || performance.now(); };
    document.addEventListener('mouseover', (e) => { if (e.target.closest('[data-id=kxe3]')) note('over'); }, true);
    document.addEventListener('mouseout', (e) => { if (!e.relatedTarget || !e.relatedTarget.closest('.qvm,.qvb')) note('out'); }, true);
    new MutationObserver(() => {
      const e = document.getElementById('qv0-kxe4');
      if (e && e.style.display === 'flex') note('open');
      if (e && e.style.display === 'none') note('closed');
    }).observe(document.body, { subtree: true, attributes: true, childList: true });
  });
  await page.hover('[data-id=kxe3]');
  // Before the delay has run out nothing is open. On a loaded machine the
  // check itself may come after the delay; the times taken inside the page
  // below prove the delay then.
  const early = await stateSince(page, 'over', 'kxe3', 'kxe4');
  if (early.elapsed < 250) assert.deepEqual([early.open, early.expanded], [false, 'false']);
  await waitOpen(page, 'kxe4');
  const opened = await page.evaluate(() => window.times.open - window.times.over);
  assert.ok(opened >= 295 && opened < 1000, `opened ${opened} ms after the pointer arrived`);
  assert.deepEqual(await openSubs(page), ['kxe4']);
  assert.equal(await page.getAttribute('[data-id=kxe3]', 'aria-expanded'), 'true');
  assert.match(await page.getAttribute('[data-id=kxe3]', 'class'), /\bqvo\b/, 'the opening item stays highlighted');

  // into the sub-menu and one level deeper
  await page.hover('[data-id=kxe5]');
  await waitOpen(page, 'kxe6');
  assert.deepEqual(await openSubs(page), ['kxe4', 'kxe6']);

  // leaving everything: still open right away, closed after the hide delay
  await page.mouse.move(700, 500);
  const leaving = await stateSince(page, 'out', 'kxe3', 'kxe4');
  if (leaving.elapsed < 250) assert.deepEqual([leaving.open, leaving.expanded], [true, 'true']);
  await page.waitForFunction(() => !document.querySelector('.qvm[style*="display: flex"]'));
  const closed = await page.evaluate(() => window.times.closed - window.times.out);
  assert.ok(closed >= 295 && closed < 1000, `closed ${closed} ms after the pointer left`);
  assert.equal(await page.getAttribute('[data-id=kxe3]', 'aria-expanded'), 'false');

  // hovering another top item switches to its sub-menu
  await page.hover('[data-id=kxe1]');
  await waitOpen(page, 'kxe2');
  assert.deepEqual(await openSubs(page), ['kxe2']);
});

test('ClickToShow: hover only highlights ("1") or does nothing ("0"); a click opens', async () => {
  for (const [mode, highlight] of [['1', true], ['0', false]]) {
    const page = await b.open(pageHtml({ scripts: [s.buildScript(quick({ 1: 'h', 4: mode }), [
      { ...item('kxe1', 'Menu'), sub: sub('kxe2', entries('a', 2)) }, item('kxe3', 'Plain')])] }));
    await page.hover('[data-id=kxe1]');
    await page.waitForTimeout(50);
    assert.deepEqual(await openSubs(page), [], mode);
    const cls = () => page.getAttribute('[data-id=kxe3]', 'class');
    await page.hover('[data-id=kxe3]');
    assert.equal(/\bqvo\b/.test(await cls()), highlight, mode);
    await page.click('[data-id=kxe1]');
    assert.deepEqual(await openSubs(page), ['kxe2'], mode);
    assert.match(await page.getAttribute('[data-id=kxe1]', 'class'), /\bqvo\b/, mode);
    await page.click('[data-id=kxe1]');
    assert.deepEqual(await openSubs(page), [], `${mode}: a second click closes`);
  }
});

test('moving diagonally towards the open sub-menu keeps it open', async () => {
  const page = await b.open(pageHtml({ scripts: [s.buildScript(quick({ 10: '6' }), [
    { ...item('kxe1', 'First item'), sub: sub('kxe2', entries('a', 8)) },
    { ...item('kxe3', 'Second item'), sub: sub('kxe4', entries('b', 2)) },
    item('kxe5', 'Third item'),
  ])] }));
  const first = await rectOf(page, '[data-id=kxe1]');
  await page.mouse.move(first.left + 10, first.top + first.height / 2);
  await waitOpen(page, 'kxe2');
  const menu = await rectOf(page, '#qv0-kxe2');
  const second = await rectOf(page, '[data-id=kxe3]');
  // down and to the right across the second item, then into the sub-menu
  await page.mouse.move(second.right - 6, second.top + 4, { steps: 6 });
  await page.mouse.move(menu.left + 6, second.bottom + 8, { steps: 4 });
  await page.waitForTimeout(150);
  assert.deepEqual(await openSubs(page), ['kxe2']);
  assert.match(await page.getAttribute('[data-id=kxe1]', 'class'), /\bqvo\b/);

  // resting on the second item switches to its sub-menu
  await page.mouse.move(second.left + 10, second.top + second.height / 2, { steps: 4 });
  await waitOpen(page, 'kxe4');
  assert.deepEqual(await openSubs(page), ['kxe4']);
});

test('Escape and a click outside close the open sub-menus', async () => {
  const page = await b.open(pageHtml({ after: '<p id="outside" style="margin-top:200px">outside</p>',
    scripts: [s.buildScript(quick({ 4: '1' }), [{ ...item('kxe1', 'Menu'), sub: sub('kxe2', entries('a', 2)) }])] }));
  for (const close of [() => page.keyboard.press('Escape'), () => page.click('#outside')]) {
    await page.click('[data-id=kxe1]');
    assert.deepEqual(await openSubs(page), ['kxe2']);
    await close();
    assert.deepEqual(await openSubs(page), []);
  }
});

test('popup directions and offsets', async () => {
  // item rectangle i, sub-menu rectangle m
  const cases = [
    ['h', '5', 0, 0, (i, m) => [m.left - i.left, m.top - i.bottom]],      // auto under a horizontal bar
    ['v', '5', 0, 0, (i, m) => [m.left - i.right, m.top - i.top]],        // auto beside a vertical bar
    ['v', '6', 7, -4, (i, m) => [m.left - i.right, m.top - i.top]],
    ['v', '4', -7, 5, (i, m) => [m.right - i.left, m.top - i.top]],
    ['v', '2', 3, 6, (i, m) => [m.left - i.left, m.top - i.bottom]],
    ['v', '8', 2, -3, (i, m) => [m.left - i.left, m.bottom - i.top]],
  ];
  for (const [layout, dir, ox, oy, measure] of cases) {
    const page = await b.open(pageHtml({ bodyStyle: 'margin:250px 300px',
      scripts: [s.buildScript(quick({ 1: layout }), [
        { ...item('kxe1', 'Opener'), sub: sub('kxe2', entries('a', 3), { 3: dir, 5: ox, 6: oy }) }])] }));
    await page.hover('[data-id=kxe1]');
    const got = measure(await rectOf(page, '[data-id=kxe1]'), await rectOf(page, '#qv0-kxe2')).map(Math.round);
    assert.deepEqual(got, [ox, oy], `${layout} ${dir}`);
  }
  await b.screenshot('popup-up');
});

test('sub-menus flip to the other side, then shift into the window', async () => {
  // a vertical bar at the right border: a right-hand sub-menu opens on the left
  let page = await b.open(pageHtml({ scripts: [s.buildScript(quick({ 16: 'right' }), [
    { ...item('kxe1', 'Right edge'), sub: sub('kxe2', entries('a', 3), { 3: '6' }) }])] }));
  await page.hover('[data-id=kxe1]');
  let i = await rectOf(page, '[data-id=kxe1]'), m = await rectOf(page, '#qv0-kxe2');
  assert.equal(Math.round(m.right), Math.round(i.left), 'flipped to the left');

  // a bar at the bottom: a downward sub-menu opens upwards
  page = await b.open(pageHtml({ bodyStyle: 'margin:560px 10px 0', scripts: [s.buildScript(quick({ 1: 'h' }), [
    { ...item('kxe1', 'Bottom'), sub: sub('kxe2', entries('a', 4), { 3: '2' }) }])] }));
  await page.hover('[data-id=kxe1]');
  i = await rectOf(page, '[data-id=kxe1]'); m = await rectOf(page, '#qv0-kxe2');
  assert.equal(Math.round(m.bottom), Math.round(i.top), 'flipped upwards');

  // no room on either side: shifted into the window
  page = await b.open(pageHtml({ bodyStyle: 'margin:5px 300px', scripts: [s.buildScript(quick(), [
    { ...item('kxe1', 'Wide'), sub: sub('kxe2', [item('kxe3', 'x'.repeat(10), { 13: '700' })], { 3: '6' }) }])] }));
  i = await rectOf(page, '[data-id=kxe1]');
  await page.mouse.move(i.left + 5, i.top + 5);
  await waitOpen(page, 'kxe2');
  m = await rectOf(page, '#qv0-kxe2');
  assert.ok(m.left >= 0 && m.right <= 800, JSON.stringify(m));
});

test('a sub-menu taller than the window scrolls and stays above the page content', async () => {
  const page = await b.open(pageHtml({
    after: '<div id="cover" style="position:absolute;z-index:99999;left:0;top:0;width:800px;height:600px;' +
      'pointer-events:none;background:rgba(255,0,0,0.1)"></div>',
    scripts: [s.buildScript(quick(), [{ ...item('kxe1', 'Long'), sub: sub('kxe2', entries('a', 80)) }])] }));
  await page.hover('[data-id=kxe1]');
  const r = await page.$eval('#qv0-kxe2', (e) => {
    const rect = e.getBoundingClientRect();
    const hit = document.elementsFromPoint(rect.left + 10, rect.top + 30)[0];
    return [rect.top >= 0, rect.bottom <= 600, e.scrollHeight > e.clientHeight + 100, !!hit.closest('.qvm')];
  });
  assert.deepEqual(r, [true, true, true, true]);
  await page.$eval('#qv0-kxe2', (e) => { e.scrollTop = e.scrollHeight; });
  const last = await rectOf(page, '[data-id=a79]');
  assert.ok(last.bottom <= 600, 'the last entry can be scrolled into view');
});

test('an open sub-menu stays beside its item while the page scrolls', async () => {
  const page = await b.open(pageHtml({ after: '<div style="height:2000px"></div>',
    scripts: [s.buildScript(quick({ 1: 'h' }), [{ ...item('kxe1', 'Menu'), sub: sub('kxe2', entries('a', 3)) }])] }));
  await page.hover('[data-id=kxe1]');
  await waitOpen(page, 'kxe2');
  await page.mouse.wheel(0, 5);
  await page.waitForFunction(() => window.scrollY === 5);
  await page.evaluate(() => new Promise(requestAnimationFrame));
  const [i, m] = [await rectOf(page, '[data-id=kxe1]'), await rectOf(page, '#qv0-kxe2')];
  assert.equal(Math.round(m.top), Math.round(i.bottom));
  assert.equal(Math.round(m.left), Math.round(i.left));
});
