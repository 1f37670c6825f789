'use strict';
// Show and hide effects: every filter of the designer's list hides the
// sub-menu at its start, shows part of it half-way and all of it at the end.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const s = require('./support/script');
const { FILTERS, effectText } = require('./support/effects');
const { launch, pageHtml } = require('./support/browser');

let b;
before(async () => { b = await launch(); });
after(async () => { await b.close(); });

const { item, sub, quick } = s;
const entries = (p) => [1, 2, 3].map((i) => item(p + i, 'Entry ' + i, { 13: '120', 26: '#DDEEFF' }));

// Opens the sub-menu of a top item with the keyboard, pauses its animation and
// counts, on a 7 x 7 grid over the sub-menu's box, the points where it is hit
// (off the cell borders and spokes of the effects, where zero-width outlines run
// that hit-testing counts although nothing is drawn).
function probe(page, id) {
  return page.evaluate(async (itemId) => {
    const el = document.querySelector(`[data-id=${itemId}]`);
    el.focus();
    el.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    const menu = document.getElementById(el.getAttribute('aria-controls'));
    const anims = menu.getAnimations();
    if (anims.length !== 1) return { animations: anims.length };
    const anim = anims[0];
    anim.pause();
    const duration = anim.effect.getTiming().duration;
    const x0 = parseFloat(menu.style.left), y0 = parseFloat(menu.style.top), w = menu.offsetWidth, h = menu.offsetHeight;
    const look = () => {
      let hits = 0;
      for (let i = 0; i < 7; i++) {
        for (let j = 0; j < 7; j++) {
          const hit = document.elementFromPoint(x0 + w * (0.053 + 0.883 * i / 6), y0 + h * (0.071 + 0.871 * j / 6));
          if (hit && menu.contains(hit)) hits++;
        }
      }
      return { hits, opacity: +getComputedStyle(menu).opacity };
    };
    anim.currentTime = 0;
    const start = look();
    anim.currentTime = duration / 2;
    const mid = look();
    anim.finish();
    await new Promise(requestAnimationFrame);
    const end = { ...look(), left: menu.getAnimations().length };
    el.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }));
    return { duration, start, mid, end };
  }, id);
}

test('each of the 48 show effects reveals the sub-menu from nothing to all of it', async () => {
  const menu = FILTERS.map(([, template], i) => ({ ...item('t' + i, 'Effect ' + i),
    sub: sub('s' + i, entries('e' + i + '_'), { 18: effectText(template, '') }) }));
  const page = await b.open(pageHtml({ scripts: [s.buildScript(quick({ 4: '1' }), menu)] }));
  for (let i = 0; i < FILTERS.length; i++) {
    const [caption] = FILTERS[i];
    const r = await probe(page, 't' + i);
    assert.equal(r.duration, 500, caption);
    if (/^(Fade|Pixelate)$/.test(caption)) {
      assert.equal(r.start.opacity, 0, caption);
      assert.ok(r.mid.opacity > 0.3 && r.mid.opacity < 0.7, `${caption}: ${r.mid.opacity}`);
    } else {
      assert.equal(r.start.hits, 0, `${caption} hides everything at the start`);
      assert.ok(r.mid.hits > 0 && r.mid.hits < 49, `${caption} shows part half-way: ${r.mid.hits}`);
    }
    assert.deepEqual(r.end, { hits: 49, opacity: 1, left: 0 }, caption);
  }
  assert.deepEqual(b.errors, []);

  // half-way pictures of a few effects, side by side, to look at
  const shown = ['Circle in', 'Star out', 'Checkerboard down', 'Wheel', 'Spiral', 'Strips right down'];
  const at = FILTERS.map(([c]) => c);
  await page.evaluate((ids) => {
    SysRemove(ids.map((i) => 'e' + i + '_2'));   // design mode keeps several sub-menus open
    ids.forEach((i, k) => {
      const menu = document.getElementById('qv0-s' + i);
      Object.assign(menu.style, { left: 10 + k * 130 + 'px', top: '420px' });
      const a = menu.getAnimations()[0];
      a.pause();
      a.currentTime = a.effect.getTiming().duration / 2;
    });
  }, shown.map((c) => at.indexOf(c)));
  await b.screenshot('effects-half-way');
});

// Samples an n x n grid of cell centres over the sub-menu a quarter of the way
// through its show effect: one string of 0 and 1 per row.
function quarterPicture(page, id, n) {
  return page.evaluate(async ([itemId, n]) => {
    const el = document.querySelector(`[data-id=${itemId}]`);
    el.focus();
    el.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    const menu = document.getElementById(el.getAttribute('aria-controls'));
    const anim = menu.getAnimations()[0];
    anim.pause();
    anim.currentTime = anim.effect.getTiming().duration / 4;
    const x0 = parseFloat(menu.style.left), y0 = parseFloat(menu.style.top), w = menu.offsetWidth, h = menu.offsetHeight;
    const rows = [];
    for (let j = 0; j < n; j++) {
      let row = '';
      for (let i = 0; i < n; i++) {
        const hit = document.elementFromPoint(x0 + w * (i + 0.5) / n, y0 + h * (j + 0.5) / n);
        row += hit && menu.contains(hit) ? 1 : 0;
      }
      rows.push(row);
    }
    anim.finish();
    el.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }));
    return rows;
  }, [id, n]);
}

test('directional effects run the way they are named: right is down turned on its side', async () => {
  const pairs = [
    ['Checkerboard(squaresX=16,squaresY=16,direction=right,enabled=0,Duration=', 'Checkerboard(squaresX=16,squaresY=16,direction=down,enabled=0,Duration='],
    ['Checkerboard(squaresX=8,squaresY=8,direction=left,enabled=0,Duration=', 'Checkerboard(squaresX=8,squaresY=8,direction=up,enabled=0,Duration='],
    ['Blinds(bands=8,direction=RIGHT,enabled=0,Duration=', 'Blinds(bands=8,direction=DOWN,enabled=0,Duration='],
    ['Wipe(GradientSize=1.0,wipeStyle=0,motion=forward,enabled=0,Duration=', 'Wipe(GradientSize=1.0,wipeStyle=1,motion=forward,enabled=0,Duration='],
  ];
  const templates = pairs.flat();
  const menu = templates.map((template, i) => ({ ...item('t' + i, 'Effect ' + i),
    sub: sub('s' + i, entries('e' + i + '_'), { 18: effectText(template, '') }) }));
  const page = await b.open(pageHtml({ scripts: [s.buildScript(quick({ 4: '1' }), menu)] }));
  const turned = (rows) => rows.map((_, i) => rows.map((row) => row[i]).join(''));
  for (let p = 0; p < pairs.length; p++) {
    const sideways = await quarterPicture(page, 't' + 2 * p, 32);
    const upright = await quarterPicture(page, 't' + (2 * p + 1), 32);
    assert.notDeepEqual(upright, turned(upright), `${pairs[p][1]} is not the same on its side`);
    assert.deepEqual(sideways, turned(upright), pairs[p][0]);
  }
  assert.deepEqual(b.errors, []);
});

test('the hide effect plays before the sub-menu disappears; the duration comes from the text', async () => {
  const wheel = FILTERS.find(([c]) => c === 'Wheel')[1];
  const page = await b.open(pageHtml({ scripts: [s.buildScript(quick({ 4: '1' }), [
    { ...item('kxe1', 'Opens'), sub: sub('kxe2', entries('a'), { 18: effectText('', wheel, '1') }) }])] }));
  await page.click('[data-id=kxe1]');
  assert.deepEqual(await page.$eval('#qv0-kxe2', (e) => e.getAnimations().length), 0, 'no show effect');
  await page.keyboard.press('Escape');
  const hiding = await page.$eval('#qv0-kxe2', (e) => {
    const a = e.getAnimations()[0];
    return [getComputedStyle(e).display, a && a.effect.getTiming().duration, a && a.effect.getTiming().direction];
  });
  assert.deepEqual(hiding, ['flex', 1000, 'reverse']);
  await page.waitForFunction(() => getComputedStyle(document.getElementById('qv0-kxe2')).display === 'none');
});

test('the top-level bar plays its own effect; reduced motion turns effects off', async () => {
  const fade = FILTERS[0][1];
  const menu = (fields) => pageHtml({ scripts: [s.buildScript(quick({ 22: effectText(fade, fade, '5'), 4: '1' }),
    [{ ...item('kxe1', 'Opens'), sub: sub('kxe2', entries('a'), { 18: effectText(fade, fade) }) }])] });
  let page = await b.open(menu());
  const bar = await page.$eval('.qvb', (e) => e.getAnimations().map((a) => a.effect.getTiming().duration));
  assert.deepEqual(bar, [5000]);
  await page.emulateMedia({ reducedMotion: 'reduce' });
  page = await b.open(menu());
  await page.click('[data-id=kxe1]');
  const counts = await page.evaluate(() => [document.querySelector('.qvb').getAnimations().length,
    document.getElementById('qv0-kxe2').getAnimations().length,
    getComputedStyle(document.getElementById('qv0-kxe2')).display]);
  assert.deepEqual(counts, [0, 0, 'flex']);
  await page.emulateMedia({ reducedMotion: null });
});
