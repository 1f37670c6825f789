'use strict';
// How every setting looks: the bar, items in both states, images, separators
// and the four menu types, read back through computed styles.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const s = require('./support/script');
const { launch, pageHtml } = require('./support/browser');

let b;
before(async () => { b = await launch(); });
after(async () => { await b.close(); });

const { item, sub, quick } = s;
const ARROW = s.RES + 'arrow.gif';

function styleOf(page, selector, props) {
  return page.$eval(selector, (e, p) => {
    const cs = getComputedStyle(e);
    return Object.fromEntries(p.map((k) => [k, cs.getPropertyValue(k)]));
  }, props);
}

test('the top-level bar shows layout, spacing, padding, borders, background, shadow and opacity', async () => {
  const page = await b.open(pageHtml({ scripts: [s.buildScript(quick({
    1: 'h', 10: '6', 11: '9', 12: '2px Dashed #FF0000', 13: '3px Solid #00FF00', 14: '4px Dotted #0000FF',
    15: '5px Double #000000', 17: '#FFEEDD', 18: s.RES + 'arrow.gif', 19: '1', 20: '0', 23: '0', 24: '#123456', 25: '4',
    29: '60' }), [item('kxe1', 'First'), item('kxe2', 'Second')])] }));
  const bar = await styleOf(page, '.qvb', ['flex-direction', 'gap', 'padding-top', 'border-left', 'border-right',
    'border-top', 'border-bottom', 'background-color', 'background-repeat', 'box-shadow', 'opacity']);
  assert.deepEqual(bar, {
    'flex-direction': 'row', gap: '9px', 'padding-top': '9px',
    'border-left': '2px dashed rgb(255, 0, 0)', 'border-right': '3px solid rgb(0, 255, 0)',
    'border-top': '4px dotted rgb(0, 0, 255)', 'border-bottom': '5px double rgb(0, 0, 0)',
    'background-color': 'color(srgb 1 0.933333 0.866667 / 0.6)', 'background-repeat': 'repeat-x',
    'box-shadow': 'rgb(18, 52, 86) 4px 4px 0px 0px', opacity: '1',
  });
  // opacity fades the bar's background and its own items, not the sub-menus nested in it
  assert.deepEqual(await page.$$eval('.qvi', (l) => l.map((e) => getComputedStyle(e).opacity)), ['0.6', '0.6']);
  assert.equal((await styleOf(page, '.qvi', ['padding-left']))['padding-left'], '6px');
  const [a, c] = await page.$$eval('.qvi', (l) => l.map((e) => e.getBoundingClientRect()));
  assert.equal(Math.round(c.left - a.right), 9, 'items stand side by side, spacing apart');
  assert.equal(Math.round(a.top), Math.round(c.top));

  // complex shadow, transparent background, tiling flags
  const cases = [
    [{ 23: '1', 24: '#000000', 25: '3', 17: 'transparent', 18: s.RES + 'arrow.gif', 19: '0', 20: '1' },
      { 'box-shadow': 'rgb(0, 0, 0) 3px 3px 6px 0px', 'background-color': 'rgba(0, 0, 0, 0)', 'background-repeat': 'repeat-y' }],
    [{ 23: '', 25: '3', 18: s.RES + 'arrow.gif', 19: '0', 20: '0' },
      { 'box-shadow': 'none', 'background-color': 'rgb(255, 255, 255)', 'background-repeat': 'no-repeat' }],
  ];
  for (const [fields, want] of cases) {
    const p = await b.open(pageHtml({ scripts: [s.buildScript(quick(fields), [item('kxe1', 'x')])] }));
    assert.deepEqual(await styleOf(p, '.qvb', Object.keys(want)), want, JSON.stringify(fields));
  }
});

test('items show every font, colour, background and border setting in both states', async () => {
  const fields = {
    12: '30', 13: '120', 14: 'Courier New\\sserif', 15: 'Georgia', 16: '12pt', 17: '14px', 18: 'italic', 19: 'normal',
    20: '#FF0000', 21: '#00FF00', 22: 'bold', 23: 'normal', 24: 'underline overline', 25: 'line-through',
    26: '#000080', 27: 'transparent', 28: ARROW, 29: ARROW, 30: '0', 31: '1', 32: '1', 33: '0',
    34: '1px Solid #111111', 35: '2px Solid #222222', 36: '3px Solid #333333', 37: '4px Solid #444444',
    38: '5px Dashed #555555', 39: '6px Dashed #666666', 40: '7px Dotted #777777', 41: '8px Dotted #888888',
    42: 'bottom', 43: 'right',
  };
  const page = await b.open(pageHtml({ scripts: [s.buildScript(quick(), [item('kxe1', 'Styled', fields), item('kxe9', 'Plain')])] }));
  const props = ['font-family', 'font-size', 'font-style', 'color', 'font-weight', 'text-decoration-line',
    'background-color', 'background-repeat', 'border-left', 'border-right', 'border-top', 'border-bottom',
    'width', 'height', 'align-items', 'text-align'];
  const normal = await styleOf(page, '[data-id=kxe1]', props);
  assert.deepEqual(normal, {
    'font-family': '"Courier New", serif', 'font-size': '16px', 'font-style': 'italic', color: 'rgb(255, 0, 0)',
    'font-weight': '700', 'text-decoration-line': 'underline overline', 'background-color': 'rgb(0, 0, 128)',
    'background-repeat': 'repeat-x', 'border-left': '1px solid rgb(17, 17, 17)',
    'border-right': '2px solid rgb(34, 34, 34)', 'border-top': '3px solid rgb(51, 51, 51)',
    'border-bottom': '4px solid rgb(68, 68, 68)', width: '120px', height: '30px', 'align-items': 'flex-end',
    // right is the end side: a right-to-left page mirrors it
    'text-align': 'end',
  });
  await page.hover('[data-id=kxe1]');
  const over = await styleOf(page, '[data-id=kxe1]', props);
  assert.deepEqual(over, {
    ...normal, 'font-family': 'Georgia', 'font-size': '14px', 'font-style': 'normal', color: 'rgb(0, 255, 0)',
    'font-weight': '400', 'text-decoration-line': 'line-through', 'background-color': 'rgba(0, 0, 0, 0)',
    'background-repeat': 'repeat-y', 'border-left': '5px dashed rgb(85, 85, 85)',
    'border-right': '6px dashed rgb(102, 102, 102)', 'border-top': '7px dotted rgb(119, 119, 119)',
    'border-bottom': '8px dotted rgb(136, 136, 136)',
  });
  await page.mouse.move(700, 500);
  assert.equal((await styleOf(page, '[data-id=kxe1]', ['color'])).color, 'rgb(255, 0, 0)', 'back to normal');
  const plain = await styleOf(page, '[data-id=kxe9]', ['font-family', 'font-size', 'color', 'background-color', 'align-items']);
  assert.deepEqual(plain, { 'font-family': 'Arial', 'font-size': '10.6667px', color: 'rgb(0, 0, 0)',
    'background-color': 'rgb(255, 255, 255)', 'align-items': 'center' });
});

test("the page's own rules for links and boxes do not change the menu", async () => {
  const css = '<style>body a, a:hover, a:link { color: #F00; background: #FF0; text-decoration: underline;' +
    ' padding: 9px; font: 20px serif; border: 3px solid #0F0; cursor: help } div { padding: 7px; margin: 4px }' +
    ' img { border: 5px solid red; width: 50px }</style>';
  const page = await b.open(pageHtml({ head: css, scripts: [s.buildScript(quick(), [
    item('kxe1', 'Link', { 44: 'x.htm', 4: ARROW, 5: ARROW, 6: '9', 7: '5' })])] }));
  const want = { color: 'rgb(0, 0, 0)', 'background-color': 'rgb(255, 255, 255)', 'text-decoration-line': 'none',
    'padding-left': '1px', 'font-size': '10.6667px', 'border-left': '1px solid rgb(255, 255, 255)', cursor: 'pointer' };
  assert.deepEqual(await styleOf(page, '[data-id=kxe1]', Object.keys(want)), want);
  await page.hover('[data-id=kxe1]');
  assert.deepEqual(await styleOf(page, '[data-id=kxe1]', ['color', 'background-color']),
    { color: 'rgb(255, 255, 255)', 'background-color': 'rgb(96, 102, 123)' });
  assert.deepEqual(await styleOf(page, '.qvb', ['padding-left', 'margin-left']), { 'padding-left': '2px', 'margin-left': '0px' });
  assert.deepEqual(await page.$eval('[data-id=kxe1] > img', (i) => [i.offsetWidth, i.offsetHeight]), [5, 9]);
});

test('content, icons, item images, arrows, links, targets and tips', async () => {
  const page = await b.open(pageHtml({ scripts: [s.buildScript(quick(), [
    item('kxe1', 'O\'Brien & Co\\r\\nLine 2', { 4: ARROW, 5: s.RES + 'blank.gif', 6: '12', 7: '10', 56: '2',
      44: 'https://example.com/a\\sb', 45: 'Say "hi" & <go>', 46: 'Go <home>', 47: '_blank' }),
    item('kxe2', '<b>Bold</b> html', { 50: '3', 47: 'frameA', 44: 'page.htm' }),
    item('kxe3', 'Logo', { 50: '1', 51: ARROW, 52: s.RES + 'blank.gif', 53: '18', 54: '10', 57: '1' }),
    { ...item('kxe4', 'Opens', { 8: ARROW, 9: ARROW, 10: '9', 11: '5', 55: '1' }), sub: sub('kxe5', [item('kxe6', 'x')]) },
    item('kxe7', 'Self', { 44: 'self.htm', 47: '_self' }),
  ])] }));
  const r = await page.$$eval('.qvb .qvi', (l) => l.map((e) => ({
    text: e.querySelector('.qvc') ? e.querySelector('.qvc').innerHTML : null,
    href: e.getAttribute('href'), target: e.getAttribute('target'), title: e.getAttribute('title'),
    imgs: [...e.querySelectorAll(':scope > img')].map((i) => [i.getAttribute('src').split('/').pop(),
      getComputedStyle(i).display, i.offsetWidth, i.offsetHeight, getComputedStyle(i).borderTopWidth, i.alt]),
  })));
  assert.deepEqual(r, [
    { text: 'O\'Brien &amp; Co<br>Line 2', href: 'https://example.com/a,b', target: '_blank',
      title: 'Say "hi" & <go>', imgs: [['arrow.gif', 'block', 14, 16, '2px', '']] },
    { text: '<b>Bold</b> html', href: 'page.htm', target: 'frameA', title: null, imgs: [] },
    { text: null, href: null, target: null, title: null, imgs: [['arrow.gif', 'block', 12, 20, '1px', 'Logo']] },
    { text: 'Opens', href: null, target: null, title: null, imgs: [['arrow.gif', 'block', 7, 11, '1px', '']] },
    { text: 'Self', href: 'self.htm', target: null, title: null, imgs: [] },
  ]);
  // the icon's mouse-over image is blank.gif: nothing is drawn on hover
  await page.hover('[data-id=kxe1]');
  assert.equal(await page.$eval('[data-id=kxe1] > img', (i) => getComputedStyle(i).display), 'none');
  assert.equal(await page.evaluate(() => window.status), 'Go <home>', 'status text while hovered');
  await page.mouse.move(700, 500);
  assert.equal(await page.evaluate(() => window.status), '');
});

test('cursors: keywords, cursor files with a fallback, and the link cursor', async () => {
  const cases = [
    [{ 26: 'Help', 27: 'CrossHair' }, 'help', 'crosshair'],
    [{ 26: 'file:///c/hand.cur', 27: 'WAIT' }, 'url("file:///c/hand.cur"), default', 'wait'],
    [{ 26: 'Move', 27: 'file:///c/link.cur' }, 'move', 'url("file:///c/link.cur"), pointer'],
  ];
  for (const [fields, plain, link] of cases) {
    const page = await b.open(pageHtml({ scripts: [s.buildScript(quick(fields),
      [item('kxe1', 'Plain'), item('kxe2', 'Link', { 44: 'x.htm' })])] }));
    assert.deepEqual(await page.$$eval('.qvi', (l) => l.map((e) => getComputedStyle(e).cursor)), [plain, link]);
  }
});

test('separators: size and colour, transparent, or an image; never focusable', async () => {
  const page = await b.open(pageHtml({ scripts: [s.buildScript(quick(), [
    item('kxe1', 'Above'),
    { rec: s.separatorRecord('kxe2', { 12: '3', 13: '3', 26: '#FF0000' }) },
    { rec: s.separatorRecord('kxe3', { 26: 'transparent' }) },
    { rec: s.separatorRecord('kxe4', { 4: ARROW, 6: '4', 7: '40' }) },
    item('kxe5', 'Below'),
  ])] }));
  const seps = await page.$$eval('.qvs', (l) => l.map((e) => {
    const r = e.getBoundingClientRect(), i = e.querySelector('img');
    return [Math.round(r.height), getComputedStyle(e).backgroundColor, e.tabIndex, e.getAttribute('aria-hidden'),
      i ? [i.offsetWidth, i.offsetHeight] : null];
  }));
  // drawn for the eye only: a list holds only list items, so assistive technology skips them
  assert.deepEqual(seps, [[3, 'rgb(255, 0, 0)', -1, 'true', null], [1, 'rgba(0, 0, 0, 0)', -1, 'true', null],
    [4, 'rgba(0, 0, 0, 0)', -1, 'true', [40, 4]]]);
  const widths = await page.$$eval('.qvb > *', (l) => l.map((e) => Math.round(e.getBoundingClientRect().width)));
  assert.equal(widths[1], widths[0], 'a separator spans the vertical bar');
});

test('static menus align in their parent; stretched menus take the given width', async () => {
  const cases = [
    [{ 16: 'left', 30: '0' }, (bar, host) => Math.round(bar.left - host.left), 0],
    [{ 16: 'center', 30: '0' }, (bar, host) => Math.round((bar.left + bar.right) / 2 - (host.left + host.right) / 2), 0],
    [{ 16: 'right', 30: '0' }, (bar, host) => Math.round(host.right - bar.right), 0],
    [{ 28: '50%', 30: '3' }, (bar, host) => Math.round(bar.width / host.width * 100), 50],
    [{ 28: '300px', 30: '3' }, (bar) => Math.round(bar.width), 300],
  ];
  for (const [fields, measure, want] of cases) {
    const page = await b.open(pageHtml({ doctype: true, scripts: [s.buildScript(quick({ 1: 'h', ...fields }),
      [item('kxe1', 'One'), item('kxe2', 'Two')])] }));
    const rects = await page.evaluate(() => [document.querySelector('.qvb').getBoundingClientRect().toJSON(),
      document.querySelector('.qvhost').getBoundingClientRect().toJSON()]);
    assert.equal(measure(...rects) || 0, want, JSON.stringify(fields));
  }
  // items of a stretched horizontal bar share its width
  const page = b.page;
  const items = await page.$$eval('.qvi', (l) => l.map((e) => Math.round(e.getBoundingClientRect().width)));
  assert.ok(items[0] + items[1] > 280, `items fill the bar: ${items}`);
});

test('a floating menu keeps its distance to the window border on the AutoScroll axes', async () => {
  const cases = [['xy', [30, 40], [30, 40]], ['y', [30, 40], [-470, 40]], ['x', [30, 40], [30, -560]]];
  for (const [auto, start, scrolled] of cases) {
    const page = await b.open(pageHtml({ after: '<div style="width:3000px;height:3000px"></div>',
      scripts: [s.buildScript(quick({ 3: auto, 7: '30', 8: '40', 30: '1' }), [item('kxe1', 'Float')])] }));
    const pos = () => page.$eval('.qvb', (e) => [Math.round(e.getBoundingClientRect().left), Math.round(e.getBoundingClientRect().top)]);
    assert.deepEqual(await pos(), start, auto);
    await page.evaluate(() => window.scrollTo(500, 600));
    await page.waitForFunction(() => window.scrollY === 600);
    await page.evaluate(() => new Promise(requestAnimationFrame));
    assert.deepEqual(await pos(), scrolled, auto);
    if (auto === 'xy') await b.screenshot('floating-after-scroll');
  }
});

test('a context menu opens at the pointer on right-click and closes on Escape or a click outside', async () => {
  const page = await b.open(pageHtml({ after: '<p id="outside">Page text</p><input id="field">',
    scripts: [s.buildScript(quick({ 30: '2' }), [item('kxe1', 'Copy'), item('kxe2', 'Paste')])] }));
  const visible = () => page.$eval('.qvb', (e) => getComputedStyle(e).display !== 'none');
  assert.equal(await visible(), false);
  await page.mouse.click(200, 150, { button: 'right' });
  assert.equal(await visible(), true);
  assert.deepEqual(await page.$eval('.qvb', (e) => [e.getBoundingClientRect().left, e.getBoundingClientRect().top]), [200, 150]);
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('data-id')), 'kxe1', 'focus moves in');
  await b.screenshot('context-menu-open');
  await page.keyboard.press('Escape');
  assert.equal(await visible(), false);
  // from the keyboard: the menu takes the focus and gives it back on Escape
  await page.focus('#field');
  await page.keyboard.press('ContextMenu');
  assert.equal(await visible(), true);
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('data-id')), 'kxe1');
  await page.keyboard.press('Escape');
  assert.equal(await visible(), false);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'field', 'focus goes back');
  // near the corner it opens inside the window
  await page.mouse.click(795, 595, { button: 'right' });
  const r = await page.$eval('.qvb', (e) => e.getBoundingClientRect().toJSON());
  assert.ok(r.right <= 800 && r.bottom <= 600, JSON.stringify(r));
  await page.click('#outside');
  assert.equal(await visible(), false);
});

test('in the designer preview a context menu and a floating menu stand in place', async () => {
  for (const type of ['1', '2']) {
    // the preview writes these menus with blanked position fields
    const g = quick({ 30: type, 3: '', 7: '', 8: '', 9: '' });
    const page = await b.open(pageHtml({ before: '<p>Top</p>', scripts: [s.buildScript(g, [item('kxe1', 'Here')])] }));
    const r = await page.$eval('.qvb', (e) => [getComputedStyle(e).position, getComputedStyle(e).display,
      e.parentElement.className]);
    assert.deepEqual(r, ['static', 'flex', 'qvhost'], type);
  }
});

test('a menu that uses most settings at once draws and loads every image', async () => {
  const fx = (name) => require('./support/effects').FILTERS.find(([c]) => c === name)[1];
  const { effectText } = require('./support/effects');
  const F = 'file://' + __dirname + '/fixtures/';
  const look = { 14: 'Verdana\\sArial', 15: 'Verdana\\sArial', 16: '10pt', 17: '10pt', 20: '#1F3A60', 21: '#FFFFFF',
    26: 'transparent', 27: '#2F5A90', 34: '1px Solid transparent', 35: '1px Solid transparent',
    36: '1px Solid transparent', 37: '1px Solid transparent', 38: '1px Solid #1F3A60', 39: '1px Solid #1F3A60',
    40: '1px Solid #1F3A60', 41: '1px Solid #1F3A60', 12: '24' };
  const arrow = { 8: s.RES + 'arrow.gif', 9: s.RES + 'arrow.gif', 10: '9', 11: '5' };
  const entry = (id, caption, more) => item(id, caption, { ...look, 26: '#FFFFFF', ...more });
  const menu = [
    item('kxe1', 'Logo', { 50: '1', 51: F + 'logo.png', 52: F + 'logo.png', 53: '24', 54: '90', 44: 'index.htm',
      45: 'Home page', 26: 'transparent', 27: 'transparent', 34: 'none', 35: 'none', 36: 'none', 37: 'none' }),
    { ...item('kxe2', 'Products', { ...look, ...arrow, 4: F + 'icon.png', 5: F + 'icon.png', 6: '16', 7: '16' }),
      sub: sub('kxe3', [
        entry('kxe4', 'Tools', { 44: 'tools.htm', 18: 'italic' }),
        { rec: s.separatorRecord('kxe5', { 12: '1', 13: '1', 26: '#9DB0CC' }) },
        { ...entry('kxe6', 'Parts', arrow), sub: sub('kxe7', [entry('kxe8', 'Bolts'), entry('kxe9', 'Nuts')],
          { 18: effectText(fx('Wipe right'), '', '0.1'), 19: '1', 20: '#808080', 21: '4' }) },
        entry('kxe10', '<b>New</b> kits', { 50: '3', 24: 'underline' }),
      ], { 13: '#FFFFFF', 14: F + 'tile.png', 15: '1', 16: '0', 19: '0', 20: '#B0B8C8', 21: '3', 22: '95',
        9: '1px Solid #1F3A60', 10: '1px Solid #1F3A60', 11: '1px Solid #1F3A60', 12: '1px Solid #1F3A60' }) },
    { rec: s.separatorRecord('kxe11', { 12: '2', 13: '2', 26: '#9DB0CC' }) },
    { ...item('kxe12', 'Support', { ...look, ...arrow, 43: 'center', 13: '110' }),
      sub: sub('kxe13', [entry('kxe14', 'Contact', { 44: 'mailto:help@example.com' })], { 3: '2' }) },
  ];
  const page = await b.open(pageHtml({ bodyStyle: 'background-color:#FFFFFF;margin-left:5;margin-top:5;',
    after: '<p>Page text under the menu.</p>',
    scripts: [s.buildScript(quick({ 1: 'h', 10: '3', 11: '1', 17: '#E8EEF6', 18: F + 'tile.png', 19: '1', 20: '0',
      23: '1', 24: '#A0A8B8', 25: '3' }), menu)] }));
  await page.hover('[data-id=kxe2]');
  await page.hover('[data-id=kxe6]');
  await page.waitForFunction(() => document.getElementById('qv0-kxe7') &&
    !document.getElementById('qv0-kxe7').getAnimations().length);
  await page.mouse.move(
    ...(await page.$eval('[data-id=kxe8]', (e) => [e.getBoundingClientRect().left + 5, e.getBoundingClientRect().top + 5])));
  const images = await page.$$eval('img', (l) => l.filter((i) => getComputedStyle(i).display !== 'none')
    .map((i) => [i.src.split('/').pop(), i.complete && i.naturalWidth > 0]));
  assert.ok(images.length >= 5, JSON.stringify(images));
  assert.deepEqual(images.filter(([, ok]) => !ok), []);
  assert.deepEqual(b.errors, []);
  await b.screenshot('many-settings');
});
