'use strict';
// Builds menu data scripts the way the designer's script writer does: stored
// records with their defaults, normalised, written as calls whose arguments
// repeat a reference call with the bare marker _.
const path = require('node:path');

const RES = 'file://' + path.resolve(__dirname, '../../../runtime') + '/';

const BORDER_BAR = '1px Solid #ACA899';
const BORDER_ITEM = '1px Solid #FFFFFF';
const BORDER_OVER = '1px Solid #3A4057';

function globalRecord(fields = {}) {
  const r = ('0,v,,xy,,250,250,0,0,1,1,2,' + [BORDER_BAR, BORDER_BAR, BORDER_BAR, BORDER_BAR].join(',') +
    ',left,#FFFFFF,,1,1,,Filter:none(Duration=0.5),,#C0C0C0,0,Default,Pointer,100%,100,0,').split(',').slice(0, 31);
  return apply(r, fields);
}

function groupRecord(id, fields = {}) {
  const r = ('1,' + id + ',,5,v,0,0,1,2,' + [BORDER_BAR, BORDER_BAR, BORDER_BAR, BORDER_BAR].join(',') +
    ',#FFFFFF,,1,1,,Filter:none(Duration=0.5),,#C0C0C0,0,100,').split(',').slice(0, 23);
  return apply(r, fields);
}

function itemRecord(id, caption, fields = {}) {
  const r = ('2,' + id + ',,' + caption + ',,,,,,,0,0,,,Arial,Arial,8pt,8pt,normal,normal,#000000,#FFFFFF,normal,normal,' +
    'none,none,#FFFFFF,#60667B,,,1,1,1,1,' + [BORDER_ITEM, BORDER_ITEM, BORDER_ITEM, BORDER_ITEM,
    BORDER_OVER, BORDER_OVER, BORDER_OVER, BORDER_OVER].join(',') + ',middle,left,,,,_self,,,0,,,,,0,0,0,').split(',').slice(0, 58);
  return apply(r, fields);
}

function separatorRecord(id, fields = {}) {
  const r = new Array(58).fill('');
  Object.assign(r, { 0: '2', 1: id, 12: '1', 13: '1', 26: '#000000', 50: '2' });
  return apply(r, fields);
}

function apply(r, fields) {
  for (const [k, v] of Object.entries(fields)) r[Number(k)] = String(v);
  return r;
}

// Field defaults the writer puts into empty (and, for items, "0") fields.
const GROUP_DEFAULTS = ['', '', '', '2', 'v', '0', '0', '0', '0', 'none', 'none', 'none', 'none', 'transparent', '',
  '0', '0', '', '', '', '', '', ''];
const ITEM_DEFAULTS = ['', '', '', '', 'blank.gif', 'blank.gif', '0', '0', 'blank.gif', 'blank.gif', '0', '0', 'auto',
  'auto', 'Arial', 'Arial', '8pt', '8pt', 'normal', 'normal', 'transparent', 'transparent', 'normal', 'normal', 'none',
  'none', 'transparent', 'transparent', 'blank.gif', 'blank.gif', '0', '0', '0', '0', 'none', 'none', 'none', 'none',
  'none', 'none', 'none', 'none', 'top', 'left', '', '', '', '_self', '', '', '0', 'blank.gif', 'blank.gif', 'auto',
  'auto', '0', '0', '0'];
let resFolder = RES;
const ITEM_FILES = new Set([4, 5, 8, 9, 28, 29, 51, 52]);

function mapFile(p) {
  if (!p) return p;
  if (p === 'blank.gif') p = resFolder + 'blank.gif';
  return p.replace(/\\/g, '/').replace(/ /g, '%20').replace(/\(/g, '%28').replace(/\)/g, '%29');
}

function normalizeGroup(r) {
  return r.map((f, i) => {
    if (f === '') f = GROUP_DEFAULTS[i];
    return i === 14 ? mapFile(f) : f;
  });
}

function normalizeItem(r) {
  const type = parseInt(r[50], 10);
  return r.map((f, i) => {
    if (f === '' || f === '0') f = ITEM_DEFAULTS[i];
    if ((i === 6 || i === 7) && type === 2 && f === '-1') f = '0';
    return ITEM_FILES.has(i) ? mapFile(f) : f;
  });
}

function scriptText(f) {
  return f.replace(/\\(.)/g, (m, c) => (c === 's' ? ',' : m)).replace(/'/g, "\\'");
}

function htmlText(f) {
  return f.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/\\r\\n/g, '<br/>')
    .replace(/\\([\\s])/g, (m, c) => (c === 's' ? ',' : '\\')).replace(/\\/g, '\\\\').replace(/'/g, "\\'");
}

// The earlier record of the same kind with the most equal fields.
function findReference(rec, earlier) {
  let best = null, bestCount = 0;
  for (const cand of earlier) {
    if (cand.join(',') === rec.join(',')) break;
    const n = cand.reduce((c, f, i) => c + (f === rec[i] ? 1 : 0), 0);
    if (n > bestCount) { best = cand; bestCount = n; }
  }
  return best;
}

function diff(rec, ref) {
  const out = [ref[0]];
  for (let i = 1; i < Math.min(rec.length, ref.length); i++) {
    const own = i === 2 ? ref[1] : rec[i];
    out.push(own === ref[i] && i !== 50 ? '_' : own);
  }
  return out;
}

function formatCall(r) {
  r = r.slice();
  const kind = r[0];
  let name;
  if (kind === '1') {
    name = 'FreeLayer';
    r[18] = scriptText(r[18]);
  } else if (kind === '2') {
    name = 'SwapDiv';
    const type = parseInt(r[50], 10) || 0;
    r[3] = type === 3 ? scriptText(r[3]) : htmlText(r[3]);
    for (const i of [44, 14, 15]) r[i] = scriptText(r[i]);
    r[46] = htmlText(r[46]);
    r[45] = htmlText(r[45]).replace(/"/g, '&quot;');
  } else {
    name = 'BuildLayer';
    r[22] = scriptText(r[22]);
    r = applyMenuType(r);
    r.push('#FFFFFF');
  }
  const args = r.slice(1).map((f) => "'" + f + "'").join(',').split("'_'").join('_');
  return name + '(' + args + ')';
}

function applyMenuType(r) {
  const t = parseInt(r[30], 10) || 0;
  const blank = { 0: [7, 8, 9, 3, 28], 1: [28, 9], 2: [28, 3], 3: [7, 8, 9, 3] }[t] || [];
  for (const i of blank) r[i] = '';
  return r;
}

// A menu is the global record and a tree of entries:
//   { rec: itemRecord(...), sub: { rec: groupRecord(...), items: [...] } }
function records(global, items) {
  const out = [global];
  const walk = (list) => {
    for (const e of list) {
      out.push(e.rec);
      if (e.sub) {
        out.push(e.sub.rec);
        walk(e.sub.items);
        out.push(['3']);
      }
    }
  };
  walk(items);
  return out;
}

function buildScript(global, items, res = RES) {
  resFolder = res;
  const lines = [];
  const seen = { 1: [], 2: [] };
  for (const raw of records(global, items)) {
    const kind = raw[0];
    if (kind === '3') { lines.push('InitDiv();'); continue; }
    let rec = raw;
    if (kind === '1') rec = normalizeGroup(raw);
    if (kind === '2') rec = normalizeItem(raw);
    const ref = kind === '0' ? null : findReference(rec, seen[kind]);
    if (kind !== '0') seen[kind].push(rec);
    lines.push(formatCall(ref ? diff(rec, ref) : rec));
  }
  lines.push('HideDiv();');
  return lines.join('\r\n') + '\r\n';
}

// The nested list of links that publishing writes before the data script
// (src/core/script/nav_markup.cpp, without its style): a link for an item
// with one, its caption otherwise, a hidden rule for a separator.
function navMarkup(items) {
  // each line ends inside its last tag, as publishing writes it
  const list = (entries) => '<ul\r\n>' + entries.map((e) => {
    const r = e.rec;
    const own = r[50] === '2' ? '<li aria-hidden="true"><hr>' :
      '<li>' + (r[44] ? `<a href="${r[44]}">${r[3]}</a>` : `<span>${r[3]}</span>`);
    return own + (e.sub ? list(e.sub.items) : '') + '</li\r\n>';
  }).join('') + '</ul>';
  return '<nav class="qvnav" aria-label="Menu">\r\n' + list(items) + '\r\n</nav>\r\n';
}

// Short forms for tests: an item entry, a sub-menu entry, and a global record
// without delays.
const item = (id, caption, fields) => ({ rec: itemRecord(id, caption, fields) });
const sub = (id, items, fields) => ({ rec: groupRecord(id, fields), items });
const quick = (fields = {}) => globalRecord({ 5: '0', 6: '0', ...fields });

module.exports = { RES, globalRecord, groupRecord, itemRecord, separatorRecord, records, buildScript, navMarkup, item, sub,
  quick };
