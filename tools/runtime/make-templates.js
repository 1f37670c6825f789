'use strict';
// Writes the template gallery: the project files of templates/, each in
// template form (file references as "<res>\" + a file name of runtime/).
// Every template shows the same small web site so they compare side by
// side; each one styles it its own way.
// Run: node tools/runtime/make-templates.js [output folder, default templates/]
const fs = require('node:fs');
const path = require('node:path');
// the default records the browser tests start from
const s = require('../../tests/runtime/support/script');

const RES = '<res>\\';
const CHEVRON = {
  downDark: RES + 'chevron-down-dark.png', downLight: RES + 'chevron-down-light.png',
  rightDark: RES + 'chevron-right-dark.png', rightLight: RES + 'chevron-right-light.png',
};
const DOWN_SIZE = { 10: '10', 11: '16' };   // ArrowHeight, ArrowWidth
const RIGHT_SIZE = { 10: '12', 11: '14' };

// Font face lists are free text: their commas are stored escaped.
const face = (list) => list.replace(/,/g, '\\s');
const SANS = face('Arial,Helvetica,sans-serif');
const VERDANA = face('Verdana,Geneva,DejaVu Sans,sans-serif');
const TREBUCHET = face('Trebuchet MS,Lucida Grande,Helvetica,sans-serif');
const TAHOMA = face('Tahoma,Verdana,Segoe UI,sans-serif');
const GEORGIA = face('Georgia,Times New Roman,serif');

// Effect texts of the show and hide filters.
const FILTER = {
  fade: 'Fade(overlap=.5\\senabled=0\\sDuration=',
  wipeDown: 'Wipe(GradientSize=1.0\\swipeStyle=1\\smotion=forward\\senabled=0\\sDuration=',
  splitOut: 'Barn(orientation=vertical\\smotion=out\\senabled=0\\sDuration=',
  blindsDown: 'Blinds(bands=8\\sdirection=DOWN\\senabled=0\\sDuration=',
};
function effect(show, hide, seconds) {
  const p = (f) => 'progid:DXImageTransform.Microsoft.' + FILTER[f] + seconds + ')';
  return 'Filter:' + (show ? p(show) : 'none(Duration=' + seconds + ')') + (hide ? ' ' + p(hide) : '');
}
const NO_EFFECT = 'Filter:none(Duration=0.5)';

const border = (width, colour) => (width > 0 ? `${width}px Solid ${colour}` : '');
// Item borders, normal then hovered: [left, right, top, bottom] widths with
// one colour each state. Borders in the background's colour pad an item
// more on the sides than above and below.
function borders(widths, colour, colourOver) {
  const f = {};
  widths.forEach((w, i) => {
    f[34 + i] = border(w, colour);
    f[38 + i] = border(w, colourOver);
  });
  return f;
}

// The look of the items of one level: font, colours, borders, size.
function look({ font = SANS, size = '14px', color, colorOver, bg, bgOver, weight = 'normal', weightOver, deco = 'none',
  decoOver, pad = [16, 16, 10, 10], width = '', height = '', align = 'left', extra = {} }) {
  return {
    12: height, 13: width, 14: font, 15: font, 16: size, 17: size, 18: 'normal', 19: 'normal', 20: color,
    21: colorOver, 22: weight, 23: weightOver || weight, 24: deco, 25: decoOver || deco, 26: bg, 27: bgOver,
    ...borders(pad, bg, bgOver), 42: 'middle', 43: align, ...extra,
  };
}

// The group record of a sub-menu: colours, frame, shadow, effect, direction.
function group({ bg, frame = '', direction = '5', layout = 'v', dx = '0', dy = '0', padding = '0', spacing = '4',
  shadow = '', shadowColor = '#C0C0C0', shadowSize = '0', fx = NO_EFFECT, alpha = '100' }) {
  const f = frame || '';
  return { 3: direction, 4: layout, 5: dx, 6: dy, 7: padding, 8: spacing, 9: f, 10: f, 11: f, 12: f, 13: bg, 14: '',
    18: fx, 19: shadow, 20: shadowColor, 21: shadowSize, 22: alpha };
}

// The shared site: captions, links and nesting.
const SITE = [
  { c: 'Home', link: 'index.html' },
  { c: 'Products', link: 'products.html', sub: [
    { c: 'Software', sub: [{ c: 'Design Suite', link: 'products/design-suite.html' },
      { c: 'Office Tools', link: 'products/office-tools.html' }, { c: 'Security', link: 'products/security.html' }] },
    { c: 'Hardware', sub: [{ c: 'Laptops', link: 'products/laptops.html' },
      { c: 'Desktops', link: 'products/desktops.html' }, { c: 'Accessories', link: 'products/accessories.html' }] },
    { sep: true },
    { c: 'Special Offers', link: 'offers.html' },
    { c: 'Compare Products', link: 'compare.html' },
  ] },
  { c: 'Services', link: 'services.html', sub: [
    { c: 'Consulting', link: 'services/consulting.html' },
    { c: 'Implementation', link: 'services/implementation.html' },
    { c: 'Support', sub: [{ c: 'Help Center', link: 'support/help.html' },
      { c: 'Contact Support', link: 'support/contact.html' }, { c: 'System Status', link: 'support/status.html' }] },
    { c: 'Training', link: 'services/training.html' },
  ] },
  { c: 'About', link: 'about.html', sub: [
    { c: 'Our Story', link: 'about/story.html' }, { c: 'Team', link: 'about/team.html' },
    { sep: true },
    { c: 'Careers', link: 'about/careers.html' }, { c: 'Press', link: 'about/press.html' },
  ] },
  { c: 'Contact', link: 'contact.html' },
];

// Builds the entries of a menu from a site tree. levels[d] styles depth d:
// { item, arrow (fields of items that open a sub-menu), group (fields of the
// sub-menus opened from this depth), separator }.
// A sub-menu that opens beside a vertical list is moved out by its frame
// and spacing and up by the same, so its first item lines up with the item
// that opened it and the two frames do not overlap.
function besideOffsets(groupFields) {
  if (groupFields[5] !== '0' || groupFields[6] !== '0') return groupFields;
  const inset = (parseInt(groupFields[8], 10) || 0) + (parseInt(groupFields[9], 10) || 0);
  return { ...groupFields, 5: String(inset), 6: String(-inset) };
}

function entries(site, levels, barLayout = 'h') {
  let id = 0;
  const next = () => 'kxe' + (++id);
  const walk = (list, depth) => list.map((node) => {
    const L = levels[Math.min(depth, levels.length - 1)];
    if (node.sep) return { rec: s.separatorRecord(next(), L.separator) };
    const fields = { ...L.item, ...(node.sub ? L.arrow : {}), 44: node.sub && L.noLinkOnParents ? '' : node.link || '' };
    const entry = { rec: s.itemRecord(next(), node.c, fields) };
    if (node.sub) {
      const G = levels[Math.min(depth + 1, levels.length - 1)];
      const besideList = depth === 0 ? barLayout === 'v' : L.group[4] === 'v';
      entry.sub = { rec: s.groupRecord(next(), besideList ? besideOffsets(G.group) : G.group),
        items: walk(node.sub, depth + 1) };
    }
    return entry;
  });
  return walk(site, 0);
}

function project(global, items) {
  const lines = ['[ver]', 'ver=1.1', '[global]', 'ImagePath=images/', 'ScriptPath=js/', 'LinkPrefixion=', '[menu]'];
  // A record is its fields each followed by ","; the line closing a sub-menu is just "3".
  s.records(global, items).forEach((r, i) => lines.push(`mi${i}=` + (r.length === 1 ? r[0] : r.map((f) => f + ',').join(''))));
  return lines.map((l) => l + '\r\n').join('');
}

// The top-level bar in the global record (layout, padding, spacing, frame,
// background, effect, shadow, menu type).
function bar({ layout = 'h', padding = '0', spacing = '0', frame = ['', '', '', ''], bg, align = 'left', fx = NO_EFFECT,
  shadow = '', shadowColor = '#C0C0C0', shadowSize = '0', type = '0', autoScroll = 'xy', x = '0', y = '0',
  stretch = '100%', showDelay = '150', hideDelay = '300', click = '' }) {
  return s.globalRecord({ 1: layout, 3: autoScroll, 4: click, 5: showDelay, 6: hideDelay, 7: x, 8: y, 10: padding,
    11: spacing, 12: frame[0], 13: frame[1], 14: frame[2], 15: frame[3], 16: align, 17: bg, 22: fx, 23: shadow,
    24: shadowColor, 25: shadowSize, 28: stretch, 30: type });
}

const DOWN = (variant, over = variant) => ({ 8: CHEVRON['down' + variant], 9: CHEVRON['down' + over], ...DOWN_SIZE });
const RIGHT = (variant, over = variant) => ({ 8: CHEVRON['right' + variant], 9: CHEVRON['right' + over], ...RIGHT_SIZE });
const sepLine = (colour) => ({ 12: '1', 13: '1', 26: colour });

// A light drop-down list used by several light bars.
function lightSub({ font = SANS, size = '14px', color = '#1F2937', colorOver = '#111827', bgOver = '#F3F4F6',
  fx = NO_EFFECT, frame = '1px Solid #E5E7EB', accent }) {
  return {
    item: look({ font, size, color, colorOver: accent || colorOver, bg: '#FFFFFF', bgOver, pad: [14, 14, 8, 8],
      width: '210' }),
    arrow: RIGHT('Dark'),
    group: group({ bg: '#FFFFFF', frame, padding: '0', spacing: '4', shadow: '1', shadowColor: '#D1D5DB',
      shadowSize: '3', fx, dy: '0', dx: '0' }),
    separator: sepLine('#E5E7EB'),
  };
}

const TEMPLATES = {};

// 1. A dark horizontal bar with dark drop-downs.
TEMPLATES['Midnight Bar'] = () => {
  const top = { item: look({ color: '#E5E7EB', colorOver: '#FFFFFF', bg: '#111827', bgOver: '#374151', pad: [18, 18, 13, 13] }),
    arrow: DOWN('Light') };
  const sub = { item: look({ color: '#E5E7EB', colorOver: '#FFFFFF', bg: '#1F2937', bgOver: '#374151', pad: [16, 16, 9, 9],
    width: '210' }), arrow: RIGHT('Light'),
  group: group({ bg: '#1F2937', frame: '1px Solid #374151', spacing: '4', shadow: '1', shadowColor: '#6B7280',
    shadowSize: '2' }), separator: sepLine('#374151') };
  return project(bar({ bg: '#111827' }), entries(SITE, [top, sub]));
};

// 2. A light bar whose items get an accent underline on hover: the bar pads
// its items, and the bottom border is the underline, white until hovered.
TEMPLATES['Accent Underline'] = () => {
  const accent = '#4F46E5';
  const item = look({ color: '#374151', colorOver: accent, bg: '#FFFFFF', bgOver: '#FFFFFF', weight: 'bold',
    pad: [6, 6, 3, 3] });
  item[41] = border(3, accent);
  const top = { item, arrow: DOWN('Dark') };
  const sub = lightSub({ accent });
  return project(bar({ bg: '#FFFFFF', padding: '10', frame: ['', '', '', border(1, '#E5E7EB')] }),
    entries(SITE, [top, sub]));
};

// 3. Pill-shaped top items on a pale bar.
TEMPLATES['Pill Tabs'] = () => {
  const top = { item: look({ font: TREBUCHET, color: '#3730A3', colorOver: '#FFFFFF', bg: 'transparent',
    bgOver: 'transparent', pad: [0, 0, 0, 0], width: '116', height: '34', align: 'center',
    extra: { 28: RES + 'pill-soft.svg', 29: RES + 'pill-accent.svg', 30: '0', 31: '0', 32: '0', 33: '0' } }),
  arrow: DOWN('Dark', 'Light') };
  const sub = lightSub({ font: TREBUCHET, accent: '#4338CA', bgOver: '#EEF2FF', frame: '1px Solid #C7D2FE' });
  sub.group[6] = '6';
  return project(bar({ bg: '#F8FAFC', padding: '8', spacing: '8', frame: ['', '', '', border(1, '#E2E8F0')] }),
    entries(SITE, [top, sub]));
};

// 4. A vertical sidebar with an accent edge on hover.
TEMPLATES['Slate Sidebar'] = () => {
  const accent = '#38BDF8';
  const item = look({ color: '#CBD5E1', colorOver: '#FFFFFF', bg: '#0F172A', bgOver: '#1E293B', pad: [4, 8, 0, 0],
    width: '220' });
  item[34] = border(4, '#0F172A');
  item[38] = border(4, accent);
  const top = { item, arrow: RIGHT('Light') };
  const subItem = look({ color: '#CBD5E1', colorOver: '#FFFFFF', bg: '#1E293B', bgOver: '#334155', pad: [16, 16, 9, 9],
    width: '200' });
  const sub = { item: subItem, arrow: RIGHT('Light'),
    group: group({ bg: '#1E293B', frame: '1px Solid #334155', direction: '6', spacing: '4', shadow: '1',
      shadowColor: '#94A3B8', shadowSize: '2' }), separator: sepLine('#334155') };
  return project(bar({ layout: 'v', bg: '#0F172A', spacing: '0', padding: '11' }), entries(SITE, [top, sub], 'v'));
};

// 5. A compact corporate bar: navy, small type, white drop-downs with a frame.
TEMPLATES['Corporate Compact'] = () => {
  const top = { item: look({ font: TAHOMA, size: '13px', color: '#FFFFFF', colorOver: '#FFFFFF', bg: '#1E3A5F',
    bgOver: '#2B5283', pad: [14, 14, 8, 8] }), arrow: DOWN('Light') };
  const sub = { item: look({ font: TAHOMA, size: '13px', color: '#1E3A5F', colorOver: '#1E3A5F', bg: '#FFFFFF',
    bgOver: '#E6EEF7', pad: [12, 12, 6, 6], width: '190' }), arrow: RIGHT('Dark'),
  group: group({ bg: '#FFFFFF', frame: '1px Solid #9FB3C8', spacing: '2', shadow: '0', shadowColor: '#C9D6E3',
    shadowSize: '2' }), separator: sepLine('#D5DEE8') };
  return project(bar({ bg: '#1E3A5F', frame: ['', '', '', border(2, '#C8A24A')] }), entries(SITE, [top, sub]));
};

// 6. A wide two-level menu: each sub-menu is a row under the bar.
TEMPLATES['Wide Two-Level'] = () => {
  const site = SITE.map((n) => (n.sub ? { ...n, sub: n.sub.map((c) => (c.sep ? c : { c: c.c, link: c.link ||
    (c.sub && c.sub[0].link) })) } : n));
  const top = { item: look({ font: VERDANA, size: '14px', color: '#0F172A', colorOver: '#FFFFFF', bg: '#E2E8F0',
    bgOver: '#0F766E', weight: 'bold', pad: [22, 22, 12, 12] }), arrow: DOWN('Dark', 'Light') };
  const sub = { item: look({ font: VERDANA, size: '13px', color: '#FFFFFF', colorOver: '#0F172A', bg: '#0F766E',
    bgOver: '#CCFBF1', pad: [18, 18, 10, 10] }),
  group: group({ bg: '#0F766E', layout: 'h', direction: '2', spacing: '0' }), separator: sepLine('#5EEAD4') };
  // stretched over the width, so that each sub-menu's row stays under the bar
  return project(bar({ bg: '#E2E8F0', type: '3', stretch: '100%' }), entries(site, [top, sub]));
};

// 7. Flat high contrast: white on black, black on yellow when hovered.
TEMPLATES['High Contrast'] = () => {
  const top = { item: look({ size: '16px', color: '#FFFFFF', colorOver: '#000000', bg: '#000000', bgOver: '#FFD400',
    weight: 'bold', pad: [18, 18, 12, 12], deco: 'none', decoOver: 'underline' }), arrow: DOWN('Light', 'Dark') };
  const sub = { item: look({ size: '16px', color: '#FFFFFF', colorOver: '#000000', bg: '#000000', bgOver: '#FFD400',
    weight: 'bold', pad: [16, 16, 10, 10], width: '230', decoOver: 'underline' }), arrow: RIGHT('Light', 'Dark'),
  group: group({ bg: '#000000', frame: '2px Solid #FFFFFF', spacing: '0' }), separator: sepLine('#FFFFFF') };
  return project(bar({ bg: '#000000', frame: ['', '', '', border(2, '#FFFFFF')] }), entries(SITE, [top, sub]));
};

// 8. A context menu: opens where the page is right-clicked.
TEMPLATES['Context Menu'] = () => {
  const site = [
    { c: 'Home', link: 'index.html' },
    { c: 'Search', link: 'search.html' },
    { sep: true },
    { c: 'Go To', sub: [{ c: 'Products', link: 'products.html' }, { c: 'Services', link: 'services.html' },
      { c: 'About', link: 'about.html' }, { c: 'Careers', link: 'about/careers.html' }] },
    { c: 'Share', sub: [{ c: 'Email This Page', link: 'mailto:?subject=Worth%20a%20look' },
      { c: 'Subscribe to News', link: 'newsletter.html' }] },
    { sep: true },
    { c: 'Contact Us', link: 'contact.html' },
  ];
  const item = look({ font: SANS, size: '13px', color: '#111827', colorOver: '#FFFFFF', bg: '#FFFFFF', bgOver: '#2563EB',
    pad: [14, 14, 6, 6], width: '200' });
  const level = { item, arrow: RIGHT('Dark', 'Light'),
    group: group({ bg: '#FFFFFF', frame: '1px Solid #D1D5DB', direction: '6', spacing: '4', shadow: '1',
      shadowColor: '#9CA3AF', shadowSize: '3', fx: effect('fade', 'fade', '0.15') }), separator: sepLine('#E5E7EB') };
  return project(bar({ layout: 'v', type: '2', bg: '#FFFFFF', spacing: '4', frame: Array(4).fill(border(1, '#D1D5DB')),
    shadow: '1', shadowColor: '#9CA3AF', shadowSize: '3', fx: effect('fade', 'fade', '0.15') }),
  entries(site, [level, level], 'v'));
};

// 9. A bar stretched over the full width, items sharing it equally.
TEMPLATES['Full-Width Teal'] = () => {
  // Thin dividers between the cells: each item's right border.
  const item = look({ font: VERDANA, size: '14px', color: '#FFFFFF', colorOver: '#FFFFFF', bg: '#0F766E',
    bgOver: '#115E59', pad: [0, 1, 2, 2], align: 'center' });
  item[35] = item[39] = border(1, '#0B5A54');
  const top = { item, arrow: DOWN('Light') };
  const sub = { item: look({ font: VERDANA, size: '14px', color: '#134E4A', colorOver: '#134E4A', bg: '#FFFFFF',
    bgOver: '#CCFBF1', pad: [16, 16, 9, 9], width: '220' }), arrow: RIGHT('Dark'),
  group: group({ bg: '#FFFFFF', frame: '1px Solid #99F6E4', spacing: '4', shadow: '1', shadowColor: '#A7B8B5',
    shadowSize: '3' }), separator: sepLine('#CCFBF1') };
  return project(bar({ bg: '#0F766E', type: '3', stretch: '100%', padding: '12' }), entries(SITE, [top, sub]));
};

// 10. A floating panel that keeps its place while the page scrolls.
TEMPLATES['Floating Panel'] = () => {
  const top = { item: look({ font: TREBUCHET, size: '14px', color: '#1F2937', colorOver: '#FFFFFF', bg: '#FFFFFF',
    bgOver: '#DB2777', pad: [16, 14, 10, 10], width: '180' }), arrow: RIGHT('Dark', 'Light') };
  const sub = { item: look({ font: TREBUCHET, size: '14px', color: '#1F2937', colorOver: '#9D174D', bg: '#FFFFFF',
    bgOver: '#FCE7F3', pad: [16, 14, 9, 9], width: '200' }), arrow: RIGHT('Dark'),
  group: group({ bg: '#FFFFFF', frame: '1px Solid #F9A8D4', direction: '6', spacing: '4', shadow: '1',
    shadowColor: '#D1B3C4', shadowSize: '3', fx: effect('fade', null, '0.2') }), separator: sepLine('#FBCFE8') };
  return project(bar({ layout: 'v', type: '1', autoScroll: 'y', x: '24', y: '40', bg: '#FFFFFF', spacing: '4',
    frame: Array(4).fill(border(1, '#F9A8D4')), shadow: '1', shadowColor: '#D1B3C4', shadowSize: '4' }),
  entries(SITE, [top, sub], 'v'));
};

// 11. Drop-downs that fade in and out, warm colours.
TEMPLATES['Fade Terracotta'] = () => {
  const top = { item: look({ font: GEORGIA, size: '15px', color: '#FFF7ED', colorOver: '#FFFFFF', bg: '#9A3412',
    bgOver: '#7C2D12', pad: [18, 18, 13, 13] }), arrow: DOWN('Light') };
  const sub = { item: look({ font: GEORGIA, size: '15px', color: '#431407', colorOver: '#7C2D12', bg: '#FFF7ED',
    bgOver: '#FFEDD5', pad: [16, 16, 9, 9], width: '220' }), arrow: RIGHT('Dark'),
  group: group({ bg: '#FFF7ED', frame: '1px Solid #FDBA74', spacing: '4', shadow: '1', shadowColor: '#C2A58F',
    shadowSize: '3', fx: effect('fade', 'fade', '0.3') }), separator: sepLine('#FED7AA') };
  return project(bar({ bg: '#9A3412' }), entries(SITE, [top, sub]));
};

// 12. Drop-downs that wipe downwards, ocean blue.
TEMPLATES['Wipe Ocean'] = () => {
  const top = { item: look({ size: '14px', color: '#FFFFFF', colorOver: '#0C4A6E', bg: '#0369A1', bgOver: '#E0F2FE',
    weight: 'bold', pad: [18, 18, 13, 13] }), arrow: DOWN('Light', 'Dark') };
  const sub = { item: look({ size: '14px', color: '#0C4A6E', colorOver: '#FFFFFF', bg: '#E0F2FE', bgOver: '#0369A1',
    pad: [16, 16, 9, 9], width: '210' }), arrow: RIGHT('Dark', 'Light'),
  group: group({ bg: '#E0F2FE', frame: '1px Solid #7DD3FC', spacing: '4', shadow: '1', shadowColor: '#94A3B8',
    shadowSize: '2', fx: effect('wipeDown', 'fade', '0.25') }), separator: sepLine('#BAE6FD') };
  return project(bar({ bg: '#0369A1' }), entries(SITE, [top, sub]));
};

// 13. Drop-downs that split open from the middle, forest green, centred bar.
TEMPLATES['Split Forest'] = () => {
  const top = { item: look({ font: VERDANA, size: '14px', color: '#ECFDF5', colorOver: '#FFFFFF', bg: '#14532D',
    bgOver: '#166534', pad: [18, 18, 13, 13] }), arrow: DOWN('Light') };
  const sub = { item: look({ font: VERDANA, size: '14px', color: '#14532D', colorOver: '#FFFFFF', bg: '#F0FDF4',
    bgOver: '#15803D', pad: [16, 16, 9, 9], width: '220' }), arrow: RIGHT('Dark', 'Light'),
  group: group({ bg: '#F0FDF4', frame: '1px Solid #86EFAC', spacing: '4', shadow: '1', shadowColor: '#9CB8A5',
    shadowSize: '3', fx: effect('splitOut', 'fade', '0.3') }), separator: sepLine('#BBF7D0') };
  return project(bar({ bg: '#14532D', align: 'center', frame: ['', '', '', ''] }), entries(SITE, [top, sub]));
};

// 14. Minimal text links with thin separators between the top items.
TEMPLATES['Minimal Links'] = () => {
  const site = [];
  SITE.forEach((n, i) => { if (i) site.push({ sep: true }); site.push(n); });
  const top = { item: look({ font: SANS, size: '15px', color: '#374151', colorOver: '#111827', bg: '#FFFFFF',
    bgOver: '#FFFFFF', decoOver: 'underline', pad: [14, 14, 10, 10] }), arrow: DOWN('Dark'),
  separator: { 12: '1', 13: '1', 26: '#D1D5DB' } };
  const sub = lightSub({ fx: effect('blindsDown', 'fade', '0.2') });
  return project(bar({ bg: '#FFFFFF', padding: '0', spacing: '0' }), entries(site, [top, sub]));
};

const out = process.argv[2] || path.resolve(__dirname, '../../templates');
fs.mkdirSync(out, { recursive: true });
for (const [name, build] of Object.entries(TEMPLATES)) fs.writeFileSync(path.join(out, name + '.qvx'), build());
