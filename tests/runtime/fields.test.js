'use strict';
// The run-time reads the arguments of BuildLayer, FreeLayer and SwapDiv by
// position through its tables GLOBAL, GROUP and ITEM (runtime/menu.js); the
// designer lays the records out by the enums GlobalField, GroupField and
// ItemField (src/core/model/records.h). These tests hold the two together.
//
// The rule that ties them, read from the script writer (FormatCall writes a
// record's fields from field 1 on; DiffRecord puts the referenced call's
// identifier into field 2 of an item or sub-menu record):
//   - the table key is the enumerator's name with its first letter in lower
//     case (FontFaceOver -> fontFaceOver, VAlign -> vAlign);
//   - its value, the argument position, is the enumerator's value less one;
//   - RecordType has no key (it chooses the call), nor does any ReservedN,
//     except Reserved2 of GroupField and ItemField, which is `ref`;
//   - ARGS holds each call's argument count: the record's field count less
//     one, and for BuildLayer one more than the global record's fields, the
//     colour the writer appends.
// No browser is needed; the last test runs quorvane-cli (QV_CLI).
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const vm = require('node:vm');
const { execFileSync } = require('node:child_process');

const ROOT = path.resolve(__dirname, '../..');
const RECORDS_H = path.join(ROOT, 'src/core/model/records.h');
const MENU_JS = path.join(ROOT, 'runtime/menu.js');
const CLI = process.env.QV_CLI || path.join(ROOT, 'build/bin/quorvane-cli');

// record kind: enum namespace in records.h, field count constant, table in menu.js, call
const KINDS = [
  { ns: 'GlobalField', count: 'kGlobalFieldCount', table: 'GLOBAL', args: 'global', call: 'BuildLayer', type: '0' },
  { ns: 'GroupField', count: 'kGroupFieldCount', table: 'GROUP', args: 'group', call: 'FreeLayer', type: '1' },
  { ns: 'ItemField', count: 'kItemFieldCount', table: 'ITEM', args: 'item', call: 'SwapDiv', type: '2' },
];

function withoutComments(text) {
  return text.replace(/\/\*[\s\S]*?\*\//g, ' ').replace(/\/\/[^\n]*/g, ' ');
}

// records.h: { GlobalField: Map(name -> position), ..., counts: { kGlobalFieldCount: 31, ... } }
function readRecordsHeader(text = fs.readFileSync(RECORDS_H, 'utf8')) {
  const src = withoutComments(text);
  const out = { counts: {} };
  for (const k of KINDS) {
    const m = new RegExp('namespace\\s+' + k.ns + '\\s*\\{\\s*enum\\s*:\\s*size_t\\s*\\{([^}]*)\\}').exec(src);
    assert.ok(m, `records.h: no "namespace ${k.ns} { enum : size_t { ... } }"`);
    const fields = new Map();
    let next = 0;
    for (const entry of m[1].split(',').map((p) => p.trim()).filter(Boolean)) {
      const e = /^([A-Za-z_]\w*)(?:\s*=\s*(\d+))?$/.exec(entry);
      assert.ok(e, `records.h: ${k.ns}: cannot read the enumerator "${entry}"`);
      const position = e[2] === undefined ? next : Number(e[2]);
      fields.set(e[1], position);
      next = position + 1;
    }
    out[k.ns] = fields;
    const c = new RegExp('\\b' + k.count + '\\s*=\\s*(\\d+)\\s*;').exec(src);
    assert.ok(c, `records.h: no ${k.count}`);
    out.counts[k.count] = Number(c[1]);
  }
  return out;
}

// menu.js: the tables GLOBAL, GROUP, ITEM, ARGS and the bar's field map, evaluated.
function readRuntime(text = fs.readFileSync(MENU_JS, 'utf8')) {
  const literal = (name, open, close) => {
    const m = new RegExp('\\b(?:const|var|let)\\s+' + name + '\\s*=\\s*\\' + open + '([^\\' + close + ']*)\\' + close + '\\s*;')
      .exec(text);
    assert.ok(m, `menu.js: no table ${name}`);
    return open + m[1] + close;
  };
  const out = {};
  // copied out of the evaluating context, whose objects have prototypes of their own
  for (const name of ['GLOBAL', 'GROUP', 'ITEM', 'ARGS']) out[name] = { ...vm.runInNewContext('(' + literal(name, '{', '}') + ')') };
  out.BAR_FIELDS = Array.from(vm.runInNewContext('(' + literal('BAR_FIELDS', '[', ']') + ')', { GLOBAL: out.GLOBAL }));
  return out;
}

// The table a kind's enum calls for, by the rule above.
function expectedTable(kind, fields) {
  const table = {};
  for (const [name, position] of fields) {
    if (name === 'RecordType') continue;
    if (/^Reserved\d+$/.test(name)) {
      if (name === 'Reserved2' && kind.table !== 'GLOBAL') table.ref = position - 1;
      continue;
    }
    table[name[0].toLowerCase() + name.slice(1)] = position - 1;
  }
  return table;
}

// Every difference between a table and the enum, one per line, for the message.
function differences(actual, expected) {
  const keys = [...new Set([...Object.keys(expected), ...Object.keys(actual)])];
  return keys.filter((k) => actual[k] !== expected[k])
    .map((k) => `${k}: menu.js ${k in actual ? actual[k] : '(none)'}, records.h ${k in expected ? expected[k] : '(none)'}`);
}

function checkTables(header, runtime) {
  for (const k of KINDS) {
    const fields = header[k.ns];
    assert.equal(fields.size, header.counts[k.count], `records.h: ${k.ns} has ${fields.size} names, ${k.count} says ${header.counts[k.count]}`);
    assert.deepEqual(differences(runtime[k.table], expectedTable(k, fields)), [], `${k.table} in menu.js against ${k.ns} in records.h`);
  }
  assert.deepEqual(runtime.ARGS, {
    global: header.counts.kGlobalFieldCount,
    group: header.counts.kGroupFieldCount - 1,
    item: header.counts.kItemFieldCount - 1,
  }, 'ARGS: the argument counts of BuildLayer, FreeLayer and SwapDiv');
}

test('the argument tables of menu.js name every field of records.h at its position less one', () => {
  checkTables(readRecordsHeader(), readRuntime());
});

// Copies of the two files with one thing changed.
function editEnum(text, ns, edit) {
  return text.replace(new RegExp('(namespace\\s+' + ns + '\\s*\\{\\s*enum\\s*:\\s*size_t\\s*\\{)([^}]*)\\}'),
    (all, head, body) => head + edit(withoutComments(body).split(',').map((p) => p.trim()).filter(Boolean)).join(', ') + '}');
}
function editCount(text, name, delta) {
  return text.replace(new RegExp('(\\b' + name + '\\s*=\\s*)(\\d+)'), (all, head, n) => head + (Number(n) + delta));
}
function editTable(text, table, key, delta) {
  return text.replace(new RegExp('(\\b' + table + '\\s*=\\s*\\{[^}]*?\\b' + key + ':\\s*)(\\d+)'),
    (all, head, n) => head + (Number(n) + delta));
}

test('a position changed on one side only is caught', () => {
  const header = fs.readFileSync(RECORDS_H, 'utf8');
  const runtime = fs.readFileSync(MENU_JS, 'utf8');
  const { ITEM, GROUP } = readRuntime(runtime);
  // swaps the enumerators at positions i and i + 1
  const swap = (i) => (names) => { const n = names.slice(); [n[i], n[i + 1]] = [n[i + 1], n[i]]; return n; };
  const cases = [
    ['records.h: the item tip and status swapped', editEnum(header, 'ItemField', swap(ITEM.tip + 1)), runtime],
    ['records.h: a sub-menu field inserted before the layout',
      editEnum(header, 'GroupField', (n) => n.slice(0, GROUP.layout + 1).concat('Extra', n.slice(GROUP.layout + 1))), runtime],
    ['records.h: the last global field dropped',
      editCount(editEnum(header, 'GlobalField', (n) => n.slice(0, -1)), 'kGlobalFieldCount', -1), runtime],
    ['menu.js: the link moved', header, editTable(runtime, 'ITEM', 'link', 1)],
    ['menu.js: the menu type moved', header, editTable(runtime, 'GLOBAL', 'menuType', -1)],
    ['menu.js: the reference moved', header, editTable(runtime, 'GROUP', 'ref', 1)],
    ['menu.js: the sub-menu argument count changed', header, editTable(runtime, 'ARGS', 'group', 1)],
  ];
  for (const [what, h, r] of cases) {
    assert.ok(h !== header || r !== runtime, `${what}: the copy is unchanged`);
    assert.throws(() => checkTables(readRecordsHeader(h), readRuntime(r)), assert.AssertionError, what);
  }
});

test('the top-level bar takes the global fields that share a name with a sub-menu field', () => {
  const { GLOBAL, GROUP, ARGS, BAR_FIELDS } = readRuntime();
  const expected = new Array(ARGS.group);
  for (const [name, position] of Object.entries(GROUP)) if (name in GLOBAL) expected[position] = GLOBAL[name];
  assert.equal(BAR_FIELDS.length, ARGS.group, 'one entry per sub-menu argument');
  for (let i = 0; i < ARGS.group; i++) {
    const name = Object.keys(GROUP).find((n) => GROUP[n] === i) || '(no field)';
    assert.equal(BAR_FIELDS[i], expected[i], `BAR_FIELDS[${i}], sub-menu field ${name}`);
  }
});

test('the runs of fields the drawing reads by offset are where it expects them', () => {
  const { GROUP, ITEM } = readRuntime();
  const run = (table, names) => names.forEach((n, i) => assert.equal(table[n], table[names[0]] + i, `${n} follows ${names[0]}`));
  // the hovered state right after the normal one
  for (const n of ['fontFace', 'fontSize', 'fontStyle', 'fontColor', 'fontWeight', 'textDecoration', 'bgColor', 'bgImage',
    'tileV', 'tileH']) run(ITEM, [n, n + 'Over']);
  // the four sides in the order of SIDES, the four hovered ones after them
  run(ITEM, ['borderLeft', 'borderRight', 'borderTop', 'borderBottom',
    'borderLeftOver', 'borderRightOver', 'borderTopOver', 'borderBottomOver']);
  run(GROUP, ['borderLeft', 'borderRight', 'borderTop', 'borderBottom']);
  // the image slots imagePair draws
  for (const n of ['icon', 'arrow', 'image']) run(ITEM, [n, n + 'Over', n + 'Height', n + 'Width']);
});

// quorvane-cli writes a project whose every field holds its own record
// position ("q12"); the calls' arguments then show where each field arrives.
test('quorvane-cli writes each named field at the position the table gives', () => {
  const header = readRecordsHeader();
  const runtime = readRuntime();
  const [global, group, item] = KINDS;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'qv-fields-'));
  // The writer blanks the global fields a menu type has no use for; menu
  // types 1, 2 and 3 between them keep every one.
  const runs = ['1', '2', '3'].map((type) => {
    const record = (k, id) => {
      const f = Array.from({ length: header.counts[k.count] }, (x, i) => 'q' + i);
      f[0] = k.type;
      if (id) f[header[k.ns].get('Id')] = id;
      if (k === global) f[header.GlobalField.get('MenuType')] = type;
      return f.map((x) => x + ',').join('');
    };
    // an item with its (empty) sub-menu, then another pair equal to it but
    // for the identifiers, which the writer gives as repeats of the first
    const records = [record(global), record(item), record(group), '3,', record(item, 'x1'), record(group, 'x2'), '3,'];
    const lines = ['[ver]', 'ver=1.1', '[global]', 'ImagePath=', 'ScriptPath=', 'LinkPrefixion=', '[menu]']
      .concat(records.map((r, i) => `mi${i}=${r}`));
    const project = path.join(dir, `type${type}.qvx`);
    fs.writeFileSync(project, lines.map((l) => l + '\r\n').join(''));
    // publishing with an empty image path leaves the file fields as typed
    const script = execFileSync(CLI, ['script', project, '--publish', '--image-path', ''], { encoding: 'utf8' });
    const calls = [];
    const MARK = {};
    const context = { _: MARK };
    for (const name of ['BuildLayer', 'FreeLayer', 'SwapDiv', 'InitDiv', 'HideDiv']) {
      context[name] = function () { calls.push({ name, args: Array.from(arguments) }); };
    }
    vm.runInNewContext(script, context);
    return { type, calls, MARK };
  });
  fs.rmSync(dir, { recursive: true, force: true });

  for (const { type, calls, MARK } of runs) {
    assert.deepEqual(calls.map((c) => c.name),
      ['BuildLayer', 'SwapDiv', 'FreeLayer', 'InitDiv', 'SwapDiv', 'FreeLayer', 'InitDiv', 'HideDiv']);
    for (const k of KINDS) {
      const [first, again] = calls.filter((c) => c.name === k.call);
      assert.equal(first.args.length, runtime.ARGS[k.args], `${k.call}: argument count`);
      for (const [name, position] of Object.entries(runtime[k.table])) {
        const expected = k === global && name === 'menuType' ? type : 'q' + (position + 1);
        const got = first.args[position];
        if (k === global && got === '') continue;  // blanked for this menu type
        assert.equal(got, expected, `${k.table}.${name} = ${position}, menu type ${type}`);
      }
      if (k === global) continue;
      assert.equal(again.args.length, runtime.ARGS[k.args], `${k.call} repeating another: argument count`);
      assert.equal(again.args[runtime[k.table].id], k === item ? 'x1' : 'x2', `${k.table}.id of the repeating call`);
      assert.equal(again.args[runtime[k.table].ref], 'q1', `${k.table}.ref names the repeated call`);
      assert.ok(again.args.includes(MARK), `${k.call}: the equal fields are repeats`);
    }
  }
  // every global field arrives with at least one of the menu types
  for (const [name, position] of Object.entries(runtime.GLOBAL)) {
    const seen = runs.map((r) => r.calls[0].args[position]);
    assert.ok(seen.some((v) => v !== ''), `GLOBAL.${name} = ${position}: empty with every menu type`);
  }
});
