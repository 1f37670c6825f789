/*
 * Quorvane menu run-time.
 *
 * A menu data script calls, in this order:
 *   BuildLayer(31 args)   the menu and its top-level bar
 *   SwapDiv(57 args)      an item of the innermost open menu
 *   FreeLayer(22 args)    opens the sub-menu of the item just added
 *   InitDiv()             closes the innermost open sub-menu
 *   HideDiv()             the menu is complete
 * In SwapDiv and FreeLayer the first argument is the call's identifier and the
 * second names an earlier call of the same function; an argument given as the
 * bare value _ repeats that call's argument at the same position.
 * The designer's preview calls SysRemove(ids) and HaltDown() to mark items.
 *
 * Each menu is a nav landmark holding nested lists: a sub-menu's list stands
 * right after its opener, so screen readers and Tab meet it in reading order.
 * A published page carries the menu as plain HTML (nav.qvnav, nested lists of
 * links) right before its data script; the run-time takes that nav over, so
 * every link is in the page from its first byte. Only the top-level bar is
 * drawn while the page loads: the page's list items become the bar's, and the
 * list under each becomes its sub-menu, which keeps the page's plain links
 * where they stand until it first opens (in the preview it is empty until
 * then). An item's arguments are only resolved when it is drawn, which keeps
 * large menus cheap to start.
 * A published page loads this file with defer: a small script in its head
 * (core/publish/script_tags.h) queues the data script's calls, with the
 * script that made each, and this file works through the queue when it runs.
 * A bar that does not fit the window's width, and a vertical or floating menu
 * on a narrow screen, folds into a toggle button that opens the menu as an
 * accordion in the page flow.
 * Everything else lives inside one object, window.QuorvaneMenu.
 */
(function (win, doc) {
  'use strict';

  // The head script's queue and marker, if the page has that script; a
  // second copy of this file on the same page leaves the first in charge.
  var early = win.QuorvaneMenu;
  if (early && early.menus) return;
  // The marker: an object, so no string ever equals it.
  var MARK = early ? early.mark : {};
  var NS = { menus: [], version: '1.1' };
  var menus = NS.menus;
  var cur = null;          // the menu whose calls are still arriving
  var sheet = null;        // style sheet that holds the shared item rules
  var ruleCache = {};      // item look -> class name
  var ruleCount = 0;
  var pointerType = 'mouse';
  var lastPos = null, prevPos = null;  // pointer track [x, y], for aiming at sub-menus
  var under = null;                    // the item under the pointer
  var from = null;                     // the script whose queued calls are being made
  var TOP_Z = 2147483000;

  // ---------------------------------------------------------------- helpers

  // Each public entry point and handler swallows its own errors so a faulty
  // data script never stops the rest of the page.
  function attempt(fn, x) {
    try { return fn(x); } catch (e) {
      win.console.error('menu.js:', e);
    }
  }
  // A handler of one argument.
  function guard(fn) {
    return function (x) { return attempt(fn, x); };
  }

  // Whole numbers from the data's texts; anything else counts as 0.
  function int(v) {
    return parseInt(v, 10) || 0;
  }

  function px(v) {
    return int(v) + 'px';
  }

  // Width and height fields: digits mean pixels, "0", "auto" or empty mean
  // the natural size.
  function size(v) {
    var n = parseInt(v, 10);
    return n > 0 ? n + 'px' : '';
  }

  function isBlank(src) {
    return !src || /(^|[\/\\|])blank\.gif$/i.test(src);
  }

  function cssUrl(src) {
    return 'url("' + String(src).replace(/[\r\n]/g, '').replace(/["\\]/g, '\\$&') + '")';
  }

  function attr(e, name, value) {
    e.setAttribute(name, value);
  }

  // Keeps v between 0 and max (0 when max is negative).
  function clamp(v, max) {
    return Math.max(0, Math.min(v, max));
  }

  function make(tag, cls) {
    var e = doc.createElement(tag);
    if (cls) e.className = cls;
    return e;
  }

  // Tips and status texts arrive as HTML text (entities, <br/>); a template
  // element decodes them without running anything. Plain text (most
  // captions) skips the parser, which costs more than the rest of an item.
  var decoder = make('template');
  function decode(html) {
    html = String(html);
    if (!/[<&]/.test(html)) return html;
    decoder.innerHTML = html.replace(/<br\s*\/?>/gi, '\n');
    return decoder.content.textContent;
  }

  function repeat(h, v) {
    return ['no-repeat', 'repeat-x', 'repeat-y', 'repeat'][(h === '1') + 2 * (v === '1')];
  }

  var CURSORS = /^(default|pointer|crosshair|help|text|move|wait)$/i;
  function cursor(v, fallback) {
    if (!v) return fallback;
    return CURSORS.test(v) ? v.toLowerCase() : cssUrl(v) + ', ' + fallback;
  }

  function shadow(type, color, sz) {
    var n = int(sz);
    if (type !== '0' && type !== '1' || n <= 0) return '';
    color = color || '#C0C0C0';
    // simple: a hard offset copy; complex: a soft shadow fading out
    return n + 'px ' + n + 'px ' + (type === '0' ? 0 : 2 * n) + 'px ' + color;
  }

  function viewport() {
    var e = doc.compatMode === 'BackCompat' && doc.body ? doc.body : doc.documentElement;
    return { w: e.clientWidth || win.innerWidth, h: e.clientHeight || win.innerHeight };
  }

  // Moves the focus without scrolling the page.
  function focusQuietly(e) {
    if (e) e.focus({ preventScroll: true });
  }

  function whenBody(fn) {
    if (doc.body) fn();
    else doc.addEventListener('DOMContentLoaded', guard(fn));
  }

  // ------------------------------------------------------------ data calls

  // Argument positions of the calls, named after the record fields they
  // carry (src/core/model/records.h: GlobalField, GroupField, ItemField). A
  // call passes its record's fields after field 0, the record kind, so each
  // position is the field's number less one. In FreeLayer and SwapDiv the
  // reserved field 2 carries the identifier of the referenced call (ref).
  // tests/runtime/fields.test.js fails when these and records.h disagree.
  // const, not var: the minifier hoists var declarations, and only tables it
  // knows are never assigned again does it replace by their numbers, so the
  // published copy does not grow.
  const GLOBAL = {
    layout: 0, autoScroll: 2, clickToShow: 3, showDelay: 4, hideDelay: 5, scrollOffsetX: 6, scrollOffsetY: 7,
    contextMenu: 8, padding: 9, spacing: 10, borderLeft: 11, borderRight: 12, borderTop: 13, borderBottom: 14,
    menuAlign: 15, bgColor: 16, bgImage: 17, tileH: 18, tileV: 19, effect: 21, shadowType: 22, shadowColor: 23,
    shadowSize: 24, cursor: 25, linkCursor: 26, stretchWidth: 27, alpha: 28, menuType: 29
  };
  const GROUP = {
    id: 0, ref: 1, popupDirection: 2, layout: 3, offsetX: 4, offsetY: 5, padding: 6, spacing: 7, borderLeft: 8,
    borderRight: 9, borderTop: 10, borderBottom: 11, bgColor: 12, bgImage: 13, tileH: 14, tileV: 15, effect: 17,
    shadowType: 18, shadowColor: 19, shadowSize: 20, alpha: 21
  };
  // Runs the drawing reads by offset from their first field: a hovered-state
  // field right after its normal one (the four hovered borders after the four
  // normal ones), and each image slot as image, hovered image, height, width.
  const ITEM = {
    id: 0, ref: 1, content: 2, icon: 3, iconOver: 4, iconHeight: 5, iconWidth: 6, arrow: 7, arrowOver: 8,
    arrowHeight: 9, arrowWidth: 10, height: 11, width: 12, fontFace: 13, fontFaceOver: 14, fontSize: 15,
    fontSizeOver: 16, fontStyle: 17, fontStyleOver: 18, fontColor: 19, fontColorOver: 20, fontWeight: 21,
    fontWeightOver: 22, textDecoration: 23, textDecorationOver: 24, bgColor: 25, bgColorOver: 26, bgImage: 27,
    bgImageOver: 28, tileV: 29, tileVOver: 30, tileH: 31, tileHOver: 32, borderLeft: 33, borderRight: 34,
    borderTop: 35, borderBottom: 36, borderLeftOver: 37, borderRightOver: 38, borderTopOver: 39,
    borderBottomOver: 40, vAlign: 41, hAlign: 42, link: 43, tip: 44, status: 45, target: 46, itemType: 49,
    image: 50, imageOver: 51, imageHeight: 52, imageWidth: 53, arrowBorder: 54, iconBorder: 55, imageBorder: 56
  };
  // How many arguments each call passes: its record's fields after the kind.
  // BuildLayer passes one more, which the run-time does not read.
  const ARGS = { global: 31, group: 22, item: 57 };

  // Copies n arguments, resolving the marker against the arguments of the
  // referenced call; missing arguments become empty texts.
  function take(args, n, ref) {
    var a = new Array(n), i, v;
    for (i = 0; i < n; i++) {
      v = args[i];
      if (typeof v !== 'string') {
        if (isMark(v)) v = ref ? ref[i] : '';
        v = v == null ? '' : String(v);
      }
      a[i] = v;
    }
    return a;
  }

  // A library loaded later may have taken the name _; its value still marks.
  function isMark(v) {
    return typeof v !== 'string' && (v === MARK || v != null && v === win._);
  }

  // An item's arguments, resolved on first use: its reference (and the
  // reference's own, oldest first) are resolved before it.
  function fields(it) {
    for (var chain = [], x = it; x && !x.a; x = x.ref) chain.push(x);
    while ((x = chain.pop())) {
      x.a = take(x.r, ARGS.item, x.ref && x.ref.a);
      x.r = null;
    }
    return it.a;
  }

  // The top-level bar is drawn as a sub-menu. For each sub-menu field, in the
  // order of GROUP, this holds the global field of the same name; the bar
  // leaves the others (the holes) empty.
  var BAR_FIELDS = [
    /* id, ref, popupDirection */ , , , GLOBAL.layout, /* offsetX, offsetY */ , , GLOBAL.padding, GLOBAL.spacing,
    GLOBAL.borderLeft, GLOBAL.borderRight, GLOBAL.borderTop, GLOBAL.borderBottom, GLOBAL.bgColor, GLOBAL.bgImage,
    GLOBAL.tileH, GLOBAL.tileV, /* reserved */ , GLOBAL.effect, GLOBAL.shadowType, GLOBAL.shadowColor,
    GLOBAL.shadowSize, GLOBAL.alpha
  ];

  // The calls take their caller's arguments object as it is (a large menu's
  // data script passes 57 arguments a call), never a copy of it.
  function BuildLayer(r) {
    if (cur) finish(cur);
    var g = take(r, ARGS.global), a = Array.from(BAR_FIELDS, function (k) { return k == null ? '' : g[k]; });
    var n = menus.length;
    var m = {
      n: n, g: g, items: Object.create(null), groups: Object.create(null), stack: [], open: [], pinned: [],
      click: g[GLOBAL.clickToShow],       // '' hover, '1' click + highlight, '0' click only
      showDelay: int(g[GLOBAL.showDelay]),
      hideDelay: int(g[GLOBAL.hideDelay])
    };
    m.root = { a: a, items: [], depth: 0, m: m, domId: 'qv' + n };
    m.kind = menuType(g);
    var s = from || doc.currentScript, nav = s ? s.previousElementSibling : doc.querySelector('nav.qvnav');
    if (nav && nav.matches('nav.qvnav')) {
      // the page's own markup: its list becomes the bar
      m.plain = nav.querySelector('ul');
      nav.className = 'qvhost';
      m.host = nav;
    } else {
      m.host = make('nav', 'qvhost');
      if (doc.body && doc.body.contains(s)) s.before(m.host);
      else whenBody(function () { doc.body.prepend(m.host); });
    }
    attr(m.host, 'aria-label', n ? 'Menu ' + (n + 1) : 'Menu');
    menus.push(m);
    cur = m;
  }

  // 0 static, 1 floating, 2 context menu, 3 static with stretched width.
  // The designer's preview blanks the position fields of floating and context
  // menus to show them in place; such a menu is drawn as a static one.
  function menuType(g) {
    var t = g[GLOBAL.menuType];
    if (t === '1' && (g[GLOBAL.autoScroll] || g[GLOBAL.scrollOffsetX] || g[GLOBAL.scrollOffsetY])) return 1;
    if (t === '2' && g[GLOBAL.contextMenu]) return 2;
    return t === '3' ? 3 : 0;
  }

  function SwapDiv(r) {
    var m = cur;
    if (!m) return;
    var grp = m.stack[m.stack.length - 1] || m.root, id = r[ITEM.id];
    var it = { r: r, ref: m.items[r[ITEM.ref]], grp: grp, m: m };
    id = it.id = typeof id === 'string' ? id : '';
    // the kind (item, image, separator) is needed now; the other arguments wait
    // until the item is drawn. A repeated kind is the reference's.
    it.kind = isMark(r[ITEM.itemType]) ? (it.ref ? it.ref.kind : 0) : int(r[ITEM.itemType]);
    grp.items.push(it);
    if (id) m.items[id] = it;
    m.last = it;
  }

  function FreeLayer(r) {
    var m = cur;
    if (!m) return;
    var ref = m.groups[r[GROUP.ref]];
    var a = take(r, ARGS.group, ref && ref.a), owner = m.last;
    var g = { a: a, items: [], m: m, depth: 0 };
    // A sub-menu without an item to open it is kept off the page, so that the
    // nesting of the calls that follow stays right.
    if (owner && !owner.sub && owner.kind !== 2) {
      owner.sub = g;
      g.parent = owner;
      g.depth = owner.grp.depth + 1;
      g.domId = 'qv' + m.n + '-' + (a[GROUP.id] || 'g' + m.stack.length);
    }
    if (a[GROUP.id]) m.groups[a[GROUP.id]] = g;
    m.stack.push(g);
    m.last = null;
  }

  function InitDiv() {
    if (cur && cur.stack.length) cur.stack.pop();
    if (cur) cur.last = null;
  }

  function HideDiv() {
    if (cur) finish(cur);
  }

  // -------------------------------------------------------------- drawing

  function ensureSheet() {
    if (sheet) return;
    var st = make('style');
    st.textContent = BASE_CSS;
    (doc.head || doc.documentElement).append(st);
    sheet = st.sheet;
  }

  // List items show no marker as flex boxes; their spacing is reset with
  // !important, so a page's own rules for ul, li and nav never move the menu.
  var IMP = '!important;';
  var BASE_CSS =
    '.qvhost{display:flex;flex-wrap:wrap;margin:0;padding:0}' +
    '.qvb,.qvm{display:flex;flex-direction:column;box-sizing:border-box;margin:0' + IMP + '}' +
    '.qvm{position:fixed;z-index:' + TOP_Z + ';overflow:auto;display:none}' +
    '.qvh{flex-direction:row}' +
    '.qvl,.qvs{display:flex' + IMP + 'margin:0' + IMP + 'padding:0' + IMP + 'border:0' + IMP + 'flex:none}' +
    '.qvx>.qvl{flex-grow:1}' +
    '.qvi{display:flex;flex:auto;box-sizing:border-box;margin:0;white-space:nowrap;text-decoration:none;' +
      'outline-offset:-2px;-webkit-tap-highlight-color:transparent}' +
    '.qvi>img{display:block;flex:none;border-style:solid;border-color:currentColor}' +
    '.qvc{flex:auto}' +
    // the caption keeps room for the font of the other state, so hovering never resizes an item
    '.qvg{display:grid}.qvg>*,.qvg:after{grid-area:1/1}.qvg:after{content:attr(data-g);visibility:hidden;white-space:pre}' +
    '.qvi>.qvv,.qvo>.qvn{display:none}.qvo>.qvv{display:block}' +
    '.qvi:focus-visible{outline:2px solid}' +
    '.qvt:focus-visible{outline:2px solid;outline-offset:-5px}' +
    '.qvr .qva{transform:scaleX(-1)}' +
    // the arrow drawn in the text colour where images are no help (forced colours)
    '.qvf{display:none;flex:none;align-self:center;margin-inline-start:4px}' +
    '.qvf2{rotate:90deg}.qvf8{rotate:-90deg}.qvf4,.qvr .qvf6{rotate:180deg}.qvr .qvf4{rotate:0deg}' +
    '.qvk{outline:2px dashed #E00000' + IMP + '}' +
    // the toggle button and the accordion of a folded bar; a context menu's trigger
    '.qvt{display:none;width:44px;height:44px;margin:0;padding:0;border:0;cursor:pointer}' +
    '.qvt svg{margin:auto}' +
    '.qva2>.qvt,.qvt.qvct{display:flex}' +
    '.qva2>.qvb{display:none' + IMP + '}' +
    '.qva2.qvopen>.qvb{display:flex' + IMP + 'width:100%' + IMP + 'position:static' + IMP + '}' +
    '.qva2 .qvb,.qva2 .qvh,.qva2 .qvl{flex-direction:column' + IMP + '}' +
    '.qva2 .qvm{position:static' + IMP + 'max-height:none' + IMP + 'box-shadow:none' + IMP +
      'margin-inline-start:1.5em' + IMP + '}' +
    '.qva2 .qvi{width:auto' + IMP + 'white-space:normal' + IMP + 'min-height:44px}' +
    '.qva2 .qvs{width:auto' + IMP + 'height:1px' + IMP + '}' +
    // targets on a phone are at least 24 pixels tall
    '@media (max-width:600px){.qvi{min-height:24px}}' +
    // forced colours (high contrast): system colours for the items and their
    // states, no borders drawn as frames, the drawn arrow instead of images
    '@media (forced-colors:active){' +
      '.qvi.qvi.qvi{forced-color-adjust:none;color:CanvasText' + IMP + 'background:Canvas' + IMP +
        'border-color:Canvas' + IMP + '}' +
      '.qvo.qvo.qvo.qvo{color:HighlightText' + IMP + 'background:Highlight' + IMP + 'border-color:Highlight' + IMP + '}' +
      '.qvi.qvi.qvi:focus-visible{outline-color:currentColor' + IMP + '}' +
      '.qvs{forced-color-adjust:none;background:GrayText' + IMP + '}' +
      '.qva{display:none' + IMP + '}.qvf{display:block}.qvt{border:2px solid}}';

  // A new empty rule at the end of the sheet (insertRule gives its index).
  function rule(sel) {
    return sheet.cssRules[sheet.insertRule(sel + '{}', sheet.cssRules.length)].style;
  }

  // Item rules are marked important: the page's own rules for links (a:hover,
  // nav a, ...) must not change how the menu looks.
  function set(style, name, value) {
    if (value) style.setProperty(name, value, 'important');
  }

  var VALIGN = { top: 'flex-start', middle: 'center', bottom: 'flex-end' };
  var HALIGN = { left: 'flex-start', center: 'center', right: 'flex-end' };
  var SIDES = ['left', 'right', 'top', 'bottom'];

  function fonts(s, a, k) {
    set(s, 'font-family', a[ITEM.fontFace + k] || (k ? '' : 'Arial'));
    set(s, 'font-size', a[ITEM.fontSize + k] || (k ? '' : '8pt'));
    set(s, 'font-style', a[ITEM.fontStyle + k]);
    set(s, 'font-weight', a[ITEM.fontWeight + k]);
  }

  // Items that look alike share one pair of rules (normal and hovered), so a
  // large menu adds only a handful of rules. Values go through the CSSOM and
  // can never break out of their declaration.
  function itemClass(it, a) {
    var link = a[ITEM.link] ? 1 : 0, pad = it.grp.a[GROUP.padding];
    // every field of the item's look, from its height to its alignment
    var behind = it.grp.a[GROUP.bgColor];
    var key = pad + '|' + link + '|' + behind + '|' + a.slice(ITEM.height, ITEM.hAlign + 1).join('|');
    var name = ruleCache[key];
    if (name) return name;
    name = ruleCache[key] = 'qv' + (++ruleCount);
    var g = it.m.g, n = rule('.' + name), o = rule('.' + name + '.qvo');
    set(n, 'padding', px(pad));
    set(n, 'width', size(a[ITEM.width]));
    set(n, 'height', size(a[ITEM.height]));
    set(n, 'align-items', VALIGN[a[ITEM.vAlign]] || 'flex-start');
    set(n, 'justify-content', HALIGN[a[ITEM.hAlign]] || 'flex-start');
    // left and right mean the start and end sides: a right-to-left page mirrors them
    set(n, 'text-align', { left: 'start', right: 'end' }[a[ITEM.hAlign] || 'left'] || a[ITEM.hAlign]);
    set(n, 'cursor', link ? cursor(g[GLOBAL.linkCursor], 'pointer') : cursor(g[GLOBAL.cursor], 'default'));
    // normal state at even positions, hovered state right after
    [n, o].forEach(function (s, k) {
      fonts(s, a, k);
      set(s, 'color', a[ITEM.fontColor + k] || (k ? '' : '#000000'));
      set(s, 'text-decoration', a[ITEM.textDecoration + k]);
      set(s, 'background-color', a[ITEM.bgColor + k] || 'transparent');
      set(s, 'background-image', isBlank(a[ITEM.bgImage + k]) ? 'none' : cssUrl(a[ITEM.bgImage + k]));
      set(s, 'background-repeat', repeat(a[ITEM.tileH + k], a[ITEM.tileV + k]));
      SIDES.forEach(function (side, i) { set(s, 'border-' + side, a[ITEM.borderLeft + 4 * k + i] || 'none'); });
      set(rule('.' + name + (k ? '.qvo' : '') + ':focus-visible'), 'outline-color', ring(a, behind, k));
    });
    // a centred or right-aligned caption keeps its arrow beside it; in the
    // accordion a centred item's background picture stays under its caption
    if (/^(center|right)$/.test(a[ITEM.hAlign])) set(rule('.' + name + '>.qvc'), 'flex', 'none');
    if (a[ITEM.hAlign] === 'center') set(rule('.qva2 .' + name), 'background-position', 'center');
    if (ghosted(a)) {
      fonts(rule('.' + name + ' .qvg:after'), a, 1);
      fonts(rule('.' + name + '.qvo .qvg:after'), a, 0);
    }
    return name;
  }

  // Relative luminance of a #RRGGBB colour; -1 for anything else.
  function lum(c) {
    var m = /^#(..)(..)(..)$/.exec(c), l = 0, i, v;
    for (i = 1; m && i < 4; i++) {
      v = parseInt(m[i], 16) / 255;
      l += [0, 0.2126, 0.7152, 0.0722][i] * (v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4));
    }
    return m && l === l ? l : -1;
  }

  // The focus ring is drawn inside the item, over its background in state k
  // (the box's, or white, where the item has none). Of the item's text
  // colour in that state, black and white, it takes the one that stands out most.
  function ring(a, behind, k) {
    var b = lum(a[ITEM.bgColor + k]), best = '', most = 0;
    if (b < 0) b = lum(behind);
    if (b < 0) b = 1;
    [a[ITEM.fontColor + k], '#000000', '#FFFFFF'].forEach(function (c) {
      var l = lum(c), r = (Math.max(l, b) + 0.05) / (Math.min(l, b) + 0.05);
      if (l >= 0 && r > most + 0.01) { most = r; best = c; }
    });
    return best;
  }

  // True when the hovered state uses another font than the normal one.
  function ghosted(a) {
    return a[ITEM.fontFace] !== a[ITEM.fontFaceOver] && a[ITEM.fontFaceOver] ||
      a[ITEM.fontSize] !== a[ITEM.fontSizeOver] && a[ITEM.fontSizeOver] ||
      a[ITEM.fontStyle] !== a[ITEM.fontStyleOver] && a[ITEM.fontStyleOver] ||
      a[ITEM.fontWeight] !== a[ITEM.fontWeightOver] && a[ITEM.fontWeightOver];
  }

  function img(src, w, h, border, cls, alt) {
    var e = make('img', cls);
    e.alt = alt || '';
    e.style.width = size(w);
    e.style.height = size(h);
    e.style.borderWidth = px(border);
    e.src = src;
    return e;
  }

  // Draws the normal and hovered image of one slot (icon, item image, arrow),
  // whose arguments are, from k on: normal and hovered image, height, width;
  // blank.gif draws nothing in that state.
  function imagePair(el, a, k, border, alt, cls) {
    var src = a[k], over = a[k + 1], h = a[k + 2], w = a[k + 3], bn = isBlank(src), bo = isBlank(over);
    cls = cls || '';
    if (bn && bo) return;
    if (src === over) return el.append(img(src, w, h, border, cls, alt));
    if (!bn) el.append(img(src, w, h, border, cls + ' qvn', alt));
    if (!bo) el.append(img(over, w, h, border, cls + ' qvv', alt));
  }

  // Draws an item into the page's list item li (its link or caption and the
  // list under it), or into a new one.
  function drawItem(it, horizontal, li) {
    var a = fields(it), el = li = li || make('li'), old = li.children[0], list = li.children[1];
    if (it.kind === 2) {
      // a rule for the eye only: a list holds nothing but list items
      li.className = 'qvs';
      li.textContent = '';
      attr(li, 'aria-hidden', 'true');
      if (!isBlank(a[ITEM.icon])) {
        li.append(img(a[ITEM.icon], a[ITEM.iconWidth], a[ITEM.iconHeight], 0));
        li.style.alignSelf = 'center';
      } else {
        li.style[horizontal ? 'width' : 'height'] = (int(a[ITEM.height]) || 1) + 'px';
        li.style.backgroundColor = a[ITEM.bgColor] || '#000000';
      }
    } else {
      el = make('a', 'qvi ' + itemClass(it, a));
      li.className = 'qvl';
      li.removeAttribute('aria-hidden');
      attr(el, 'data-id', it.id);
      if (a[ITEM.link]) {
        el.href = a[ITEM.link];
        if (a[ITEM.target] && a[ITEM.target] !== '_self') el.target = a[ITEM.target];
      } else {
        el.tabIndex = 0;
        if (it.sub) attr(el, 'role', 'button');
      }
      if (a[ITEM.tip]) el.title = decode(a[ITEM.tip]);
      imagePair(el, a, ITEM.icon, a[ITEM.iconBorder]);
      if (it.kind === 1) {
        imagePair(el, a, ITEM.image, a[ITEM.imageBorder], decode(a[ITEM.content]));
      } else {
        var c = make('span', 'qvc');
        if (ghosted(a)) {
          c.className = 'qvc qvg';
          attr(c, 'data-g', decode(a[ITEM.content]));
          c.innerHTML = '<span>' + a[ITEM.content] + '</span>';
        } else c.innerHTML = a[ITEM.content];
        el.append(c);
      }
      if (old) old.replaceWith(el);
      else li.append(el);
      if (it.sub) {
        imagePair(el, a, ITEM.arrow, a[ITEM.arrowBorder], '', 'qva');
        var d = it.sub.a[GROUP.popupDirection], f = make('span', 'qvf qvf' + (/^[2468]$/.test(d) ? d : horizontal ? 2 : 6));
        f.innerHTML = '<svg viewBox="0 0 8 8" width="8" height="8"><path d="M2 1l3 3-3 3" fill="none" stroke="currentColor" stroke-width="1.5"/></svg>';
        el.append(f);
        attr(el, 'aria-expanded', 'false');
        attr(el, 'aria-controls', it.sub.domId);
        // the sub-menu's list exists from the start, the page's own list with
        // its plain links where there is one; its items are drawn when it first opens
        var box = it.sub.el = list || make('ul');
        box.className = 'qvm';
        box.id = it.sub.domId;
        if (!list) li.append(box);
      } else if (list) list.remove();
    }
    el._q = it;
    it.el = el;
    return li;
  }

  // The frame of the bar or of a sub-menu: layout, spacing, borders,
  // background, shadow and opacity, and its items.
  function drawBox(g, el) {
    var a = g.a, s = el.style;
    var horizontal = a[GROUP.layout] === 'h';
    if (horizontal) el.className += ' qvh';
    var gap = px(a[GROUP.spacing]);
    s.padding = gap;
    s.gap = gap;
    SIDES.forEach(function (side, i) { s.setProperty('border-' + side, a[GROUP.borderLeft + i] || 'none'); });
    s.backgroundColor = a[GROUP.bgColor] || 'transparent';
    if (!isBlank(a[GROUP.bgImage])) {
      s.backgroundImage = cssUrl(a[GROUP.bgImage]);
      s.backgroundRepeat = repeat(a[GROUP.tileH], a[GROUP.tileV]);
    }
    s.boxShadow = shadow(a[GROUP.shadowType], a[GROUP.shadowColor], a[GROUP.shadowSize]);
    // Opacity fades the frame's background and its own items, never the
    // sub-menus nested inside it.
    var alpha = parseInt(a[GROUP.alpha], 10), fade = alpha >= 0 && alpha < 100;
    if (fade) s.backgroundColor = 'color-mix(in srgb,' + s.backgroundColor + ' ' + alpha + '%,transparent)';
    g.fx = parseEffect(a[GROUP.effect]);
    // the page's plain list items, one per item, are drawn in place; a list
    // that does not match the items (or none) gives way to new ones
    var plain = el.children.length === g.items.length ? Array.from(el.children) : [];
    if (!plain.length) el.textContent = '';
    g.items.forEach(function (it, i) {
      var li = drawItem(it, horizontal, plain[i]);
      if (!plain.length) el.append(li);
      if (fade) it.el.style.opacity = alpha / 100;
    });
    el._m = g.m;
    g.drawn = true;
    return el;
  }

  function finish(m) {
    if (m.done) return;
    m.done = true;
    if (cur === m) cur = null;
    ensureSheet();
    var root = m.root, bar = root.el = m.plain || make('ul'), s = bar.style, g = m.g, t = m.kind;
    bar.className = 'qvb';
    bar.id = root.domId;
    drawBox(root, bar);
    if (!m.plain) m.host.append(bar);
    if (t === 0 || t === 3) {
      m.host.style.justifyContent = HALIGN[g[GLOBAL.menuAlign]] || 'flex-start';
      if (t === 3) {
        s.width = /^\d+(px|%)$/.test(g[GLOBAL.stretchWidth]) ? g[GLOBAL.stretchWidth] : '100%';
        s.display = 'flex';
        if (root.a[GROUP.layout] === 'h') bar.className += ' qvx';
      }
    } else {
      s.position = t === 1 && g[GLOBAL.autoScroll] === 'xy' ? 'fixed' : 'absolute';
      s.zIndex = TOP_Z - 1;
      // at any width a floating or context menu wraps its items inside the window
      s.flexWrap = 'wrap';
      if (t === 2) {
        s.position = 'fixed';
        s.display = 'none';
        trigger(m);
      }
    }
    whenBody(function () {
      // the direction, the place of a floating menu and the fold are taken
      // before the first frame is drawn, without forcing a layout while the
      // page is still loading
      win.requestAnimationFrame(guard(function () {
        rtl(m);
        if (t === 1) follow(m);
        fit(m);
      }));
      if (t !== 2) play(root, true);
    });
    listen();
  }

  // Sub-menus open towards the start side of a right-to-left page, and
  // arrows and arrow keys are mirrored there.
  // Read when first needed, or in the first frame, so that no style is
  // computed while the page is still loading.
  function rtl(m) {
    if (m.rtl == null && m.host.isConnected) {
      m.rtl = win.getComputedStyle(m.host).direction === 'rtl';
      if (m.rtl) m.host.classList.add('qvr');
    }
    return m.rtl;
  }

  // A floating bar keeps its distance to the window's border on the axes
  // named by AutoScroll; on the other axes it scrolls with the page. It never
  // reaches past the window's right border.
  // On a right-to-left page the distance counts from the right border.
  function follow(m) {
    var g = m.g, el = m.root.el, s = el.style, fixed = s.position === 'fixed', vw = viewport().w, ax = g[GLOBAL.autoScroll];
    var x = int(g[GLOBAL.scrollOffsetX]), y = int(g[GLOBAL.scrollOffsetY]), sx = fixed ? 0 : win.scrollX;
    var sy = fixed ? 0 : win.scrollY, w;
    if (m.acc) return;
    s.maxWidth = vw + 'px';
    w = el.offsetWidth;
    x = clamp(x, vw - w);
    if (rtl(m)) x = vw - w - x;
    moveTo(el, x + (ax.indexOf('x') >= 0 ? sx : 0), y + (ax.indexOf('y') >= 0 ? sy : 0), sx, sy);
  }

  // Puts a box at x, y: on the page (scrolled by sx, sy) or, where both are
  // 0, in the window. A positioned or transformed box around it moves it:
  // that is corrected by what is measured.
  function moveTo(el, x, y, sx, sy) {
    var s = el.style, box;
    s.left = x + 'px';
    s.top = y + 'px';
    box = el.getBoundingClientRect();
    s.left = 2 * x - sx - box.left + 'px';
    s.top = 2 * y - sy - box.top + 'px';
  }

  // Folds a static bar that does not fit the window's width into the toggle
  // button, and unfolds it when it fits again. On a narrow screen a floating
  // menu, and a vertical one with sub-menus, fold too: there is no room beside
  // them for fly-outs, and a floating box would cover the page's text.
  function fit(m) {
    var host = m.host, bar = m.root.el, was = m.acc, vw = viewport().w;
    if (!bar.isConnected || m.kind === 2) return;
    if (was) host.classList.remove('qva2');
    var r = bar.getBoundingClientRect(), narrow = vw < 600 && (m.kind === 1 ||
      m.root.a[GROUP.layout] !== 'h' && m.root.items.some(function (x) { return x.sub; }));
    var acc = r.width > 0 && (narrow || r.right > vw + 1 || r.left < -1 || bar.scrollWidth > bar.clientWidth + 1);
    if (acc) host.classList.add('qva2');
    if (acc === !!was) return;
    closeAll(m);
    m.acc = acc;
    if (acc && !m.btn) button(m);
    unfold(m, false);
    if (!acc && m.kind === 1) follow(m);
  }

  // The button that opens a folded menu, or a context menu below itself,
  // drawn in the text colour (so it stays in forced colours) with the look of
  // the first item.
  function button(m) {
    var t = m.btn = make('button', 'qvt'), i = m.root.items[0], bar = m.root.el;
    t.type = 'button';
    attr(t, 'aria-label', 'Menu');
    attr(t, 'aria-controls', m.root.domId);
    attr(t, 'aria-expanded', 'false');
    t.innerHTML = '<svg viewBox="0 0 24 24" width="24" height="24"><path d="M3 5h18M3 12h18M3 19h18" stroke="currentColor" stroke-width="3"/></svg>';
    if (i && i.el && i.kind !== 2) {
      var cs = win.getComputedStyle(i.el);
      t.style.color = cs.color;
      t.style.backgroundColor = cs.backgroundColor === 'rgba(0, 0, 0, 0)' ? bar.style.backgroundColor : cs.backgroundColor;
    }
    bar.before(t);
    t.addEventListener('click', guard(function () {
      if (m.kind !== 2) return unfold(m, !m.host.classList.contains('qvopen'));
      if (m.root.shown) return closeAll(m);
      var r = t.getBoundingClientRect();
      showContext(m, r.left, r.bottom);
    }));
    return t;
  }

  // A context menu of links is a way round the site: it gets a visible button
  // in its place in the page.
  function trigger(m) {
    if (m.root.items.some(function (x) { return x.sub || fields(x)[ITEM.link]; })) button(m).className += ' qvct';
  }

  function unfold(m, on) {
    m.host.classList.toggle('qvopen', on);
    if (m.btn) attr(m.btn, 'aria-expanded', on);
    if (!on) closeFrom(m, 1);
  }

  // ------------------------------------------------------ opening, closing

  function setOver(it, on) {
    if (!it || !it.el || it.kind === 2) return;
    it.el.classList.toggle('qvo', !!on);
    // the status text goes to the window's status line where a browser shows one
    if (it.a[ITEM.status]) win.status = on ? decode(it.a[ITEM.status]) : '';
  }

  function isOpen(g) {
    return !!(g && g.shown);
  }

  function showGroup(g) {
    if (isOpen(g)) return place(g);
    var it = g.parent;
    if (!g.drawn) drawBox(g, g.el);
    g.shown = true;
    g.el.style.display = 'flex';
    attr(it.el, 'aria-expanded', 'true');
    setOver(it, true);
    place(g);
    play(g, true);
  }

  function hideGroup(g) {
    if (!isOpen(g) || g.pin) return;
    g.shown = false;
    var it = g.parent;
    attr(it.el, 'aria-expanded', 'false');
    if (under !== it || it.m.click === '0') setOver(it, false);
    // the focus never falls to the page: it goes back to the opener
    if (g.el.contains(doc.activeElement)) focusQuietly(it.el);
    play(g, false);
  }

  // Closes the open sub-menus at depth d and deeper.
  function closeFrom(m, d) {
    for (var k = m.open.length - 1; k >= d; k--) if (m.open[k]) hideGroup(m.open[k]);
    if (m.open.length > d) m.open.length = Math.max(d, 1);
  }

  // The depth below which a closing timer leaves the sub-menus open: those
  // that hold the focused item stay.
  function keep(m) {
    var it = itemOf(doc.activeElement);
    return it && it.m === m ? it.grp.depth + 1 : 1;
  }

  // Opens the sub-menu of an item, closing the other branches at its level.
  function openSub(it) {
    var g = it.sub, m = it.m, d = it.grp.depth + 1;
    if (it.grp.depth > 0 && !isOpen(it.grp)) return;
    if (m.open[d] !== g) closeFrom(m, d);
    if (!g || !g.parent) return;
    m.open[d] = g;
    showGroup(g);
  }

  function closeAll(m) {
    clearTimeout(m.showT);
    clearTimeout(m.hideT);
    closeFrom(m, 1);
    if (m.kind === 2 && m.root.shown && !m.pinned.length) {
      m.root.shown = false;
      if (m.btn) attr(m.btn, 'aria-expanded', 'false');
      // give the focus back to where it was before the context menu opened
      if (m.root.el.contains(doc.activeElement)) focusQuietly(m.back);
      play(m.root, false);
    }
  }

  // The side a sub-menu opens to: 2 down, 8 up, 6 right, 4 left; on a
  // right-to-left page left and right are swapped.
  function sideOf(g) {
    var d = g.a[GROUP.popupDirection], r = rtl(g.m);
    if (!/^[2468]$/.test(d)) d = g.parent.grp.a[GROUP.layout] === 'h' ? '2' : '6';
    return r && d === '6' ? '4' : r && d === '4' ? '6' : d;
  }

  // Places an open sub-menu beside its opener inside the window. A side that
  // lacks room flips to the other; a sub-menu taller than the room left
  // scrolls inside it and never covers its opener.
  function place(g) {
    if (g.m.acc) return;
    var el = g.el, s = el.style, it = g.parent, a = g.a, vp = viewport();
    var r = it.el.getBoundingClientRect();
    s.maxHeight = vp.h + 'px';
    s.maxWidth = vp.w + 'px';
    s.left = s.top = '0px';     // measure at full width, wherever it stood before
    var box = el.getBoundingClientRect(), w = box.width, h = box.height;
    var ox = int(a[GROUP.offsetX]), oy = int(a[GROUP.offsetY]);
    var dir = sideOf(g), x, y, room;
    if (rtl(g.m)) ox = -ox;
    if (dir === '6' || dir === '4') {
      y = clamp(r.top + oy, vp.h - h);
      x = dir === '6' ? r.right + ox : r.left - w + ox;
      // flip to the other side when this side has no room
      if (dir === '6' && x + w > vp.w && r.left - w - ox >= 0) x = r.left - w - ox;
      if (dir === '4' && x < 0 && r.right - ox + w <= vp.w) x = r.right - ox;
    } else {
      x = g.m.rtl ? r.right - w + ox : r.left + ox;
      var below = vp.h - r.bottom - oy, above = r.top + oy;
      var down = dir === '2' ? h <= below || below >= above : !(h <= above || above >= below);
      room = Math.max(0, down ? below : above);
      if (h > room) {
        h = room;
        s.maxHeight = room + 'px';
      }
      y = down ? r.bottom + oy : r.top + oy - h;
    }
    // then shift into the window
    moveTo(el, clamp(x, vp.w - w), y, 0, 0);
  }

  function showContext(m, x, y) {
    var bar = m.root.el, s = bar.style, vp = viewport();
    closeFrom(m, 1);
    if (!bar.contains(doc.activeElement)) m.back = doc.activeElement;
    s.display = 'inline-flex';
    s.maxWidth = vp.w + 'px';
    var box = bar.getBoundingClientRect();
    moveTo(bar, clamp(x, vp.w - box.width), clamp(y, vp.h - box.height), 0, 0);
    m.root.shown = true;
    if (m.btn) attr(m.btn, 'aria-expanded', 'true');
    play(m.root, true);
    var first = focusables(m.root)[0];
    focusQuietly(first && first.el);
  }

  // ------------------------------------------------------------- effects

  // Effect texts name the old visual filters, for example
  // "Filter:progid:DXImageTransform.Microsoft.Fade(overlap=.5,enabled=0,Duration=0.5) progid:...Wheel(...)":
  // the first filter shows, the second hides; "Filter:none(Duration=0.5)" means none.
  // Names, keys and values are read in lower case.
  function parseEffect(text) {
    text = String(text || '').toLowerCase();
    var fx = { ms: 500 }, d = /duration=([\d.]+)/.exec(text);
    if (d) fx.ms = Math.max(0, parseFloat(d[1]) * 1000) || 0;
    text.replace(/^\s*filter:/, '').split(/\s+/).slice(0, 2).forEach(function (part, i) {
      var f = /([a-z]+)\(([^)]*)\)\s*$/.exec(part), p;
      if (!f || f[1] === 'none') return;
      p = fx[i ? 'hide' : 'show'] = { name: f[1] };
      f[2].replace(/(?:^|,)([^,=]+)=([^,]*)/g, function (all, key, value) { p[key.trim()] = value.trim(); });
    });
    return fx;
  }

  var reduced = win.matchMedia('(prefers-reduced-motion: reduce)');

  // Shows or hides the frame of g with its effect; without an effect (or when
  // the visitor asks for reduced motion) the change is immediate.
  function play(g, show) {
    var el = g.el, fx = g.fx, f = fx && fx[show ? 'show' : 'hide'];
    var shown = g === g.m.root ? (g.m.kind === 2 ? 'inline-flex' : null) : 'flex';
    var end = function () { if (!show && shown) el.style.display = 'none'; };
    if (g.anim) { g.anim.cancel(); g.anim = null; }
    if (show && shown) el.style.display = shown;
    var frames = f && fx.ms && !g.m.acc && !reduced.matches && keyframes(f);
    if (!frames) return end();
    var an = g.anim = el.animate(frames, { duration: fx.ms, easing: 'linear', direction: show ? 'normal' : 'reverse' });
    an.onfinish = function () {
      if (g.anim === an) g.anim = null;
      end();
    };
  }

  // Clip shapes are polygons in percent of the box. Several outlines join into
  // one polygon through a path walked forth and back, which adds no area.
  function pt(p) { return +p[0].toFixed(2) + '% ' + +p[1].toFixed(2) + '%'; }
  function poly(rings, evenodd) {
    var out = [], back = [];
    rings.forEach(function (ring, i) {
      out.push.apply(out, ring.concat([ring[0]]).map(pt));
      if (i) back.unshift(pt(ring[0]));
    });
    return 'polygon(' + (evenodd ? 'evenodd,' : '') + out.concat(back.slice(1)).join(',') + ')';
  }
  function rect(x0, y0, x1, y1) { return [[x0, y0], [x1, y0], [x1, y1], [x0, y1]]; }
  // A rectangle from a0 to a1 along the effect's axis (the vertical one when
  // vert) and from b0 to b1 across it.
  function band(vert, a0, a1, b0, b1) { return vert ? rect(b0, a0, b1, a1) : rect(a0, b0, a1, b1); }
  // Bands of length w that fill up along the axis (from the far end when
  // back): the k-th band starts at k * w, for k from k0 up to k1, in each of
  // cols columns across, the odd columns shifted by shift. Clipped to 5%
  // around the box.
  function bands(vert, back, cols, w, k0, k1, shift) {
    return function (t) {
      var rings = [], c, k, lo, hi;
      for (c = 0; c < cols; c++) {
        for (k = k0; k < k1; k++) {
          lo = k * w + c % 2 * shift;
          if (back) lo = 100 - lo - w * t;
          hi = Math.min(105, lo + w * t);
          lo = Math.max(-5, lo);
          rings.push(band(vert, lo, Math.max(lo, hi), 100 * c / cols, 100 * (c + 1) / cols));
        }
      }
      return rings;
    };
  }

  // Frames of a clip: the outlines at(t) when the share t of the box is shown,
  // in n even steps (with one step the browser moves the corners in between).
  function steps(n, at, evenodd) {
    var out = [], k;
    for (k = 0; k <= n; k++) out.push({ clipPath: poly(at(k / n), evenodd) });
    return out;
  }

  var PI = Math.PI, TOP = -PI / 2;

  // The pie slice of a circle from angle a0 over the angle span.
  function wedge(cx, cy, r, a0, span) {
    var ring = [[cx, cy]], i;
    for (i = 0; i <= 8; i++) ring.push([cx + r * Math.cos(a0 + span * i / 8), cy + r * Math.sin(a0 + span * i / 8)]);
    return ring;
  }

  // Iris outlines around the centre, radius 1: the points (x, y) turned n
  // times round the centre, starting at angle a0, as [n, cover, a0, x, y, ...],
  // where cover is the scale at which the outline covers the whole box (the
  // plus must reach the corners, the cross the middles of the sides). The
  // star's inner points lie at radius 0.45, a tenth of a turn on.
  var IRIS = {
    circle: [24, 1.42, 0, 0, -1],
    star: [5, 3.2, 0, 0, -1, 0.2645, -0.3641],
    diamond: [4, 2, 0, 0, -1],
    plus: [4, 2.9, 0, -0.35, -1, 0.35, -1, 0.35, -0.35],
    cross: [4, 2.1, PI / 4, -0.35, -1, 0.35, -1, 0.35, -0.35],
    square: [4, 1, 0, -1, -1]
  };
  // The iris outline at the share t of its covering size.
  function iris(style, t) {
    var s = IRIS[style] || IRIS.square, ring = [], i, j, a, k = 50 * t * s[1];
    for (i = 0; i < s[0]; i++) {
      a = s[2] + 2 * PI * i / s[0];
      for (j = 3; j < s.length; j += 2) {
        ring.push([50 + k * (s[j] * Math.cos(a) - s[j + 1] * Math.sin(a)), 50 + k * (s[j] * Math.sin(a) + s[j + 1] * Math.cos(a))]);
      }
    }
    return [ring];
  }

  // Cells of a grid that appear one after another in the given order.
  function cells(nx, ny, order) {
    nx = Math.min(Math.max(nx, 1), 16);
    ny = Math.min(Math.max(ny, 1), 16);
    var list = [], i, j, w = 100 / nx, h = 100 / ny;
    for (j = 0; j < ny; j++) for (i = 0; i < nx; i++) list.push([i, j]);
    list = order(list, nx, ny);
    var n = list.length, K = Math.min(n, 12);
    return steps(K, function (t) {
      return list.map(function (c, idx) {
        // a cell not shown yet is an empty rectangle at its centre
        var x = c[0] * w, y = c[1] * h, e = Math.floor(idx * K / n) < Math.round(t * K) ? 0 : 0.5;
        return rect(x + w * e, y + h * e, x + w - w * e, y + h - h * e);
      });
    });
  }
  function shuffle(list) {
    for (var i = list.length - 1; i > 0; i--) {
      var j = Math.floor(Math.random() * (i + 1)), t = list[i];
      list[i] = list[j]; list[j] = t;
    }
    return list;
  }
  function spiral(list, nx, ny) {
    var out = [], x0 = 0, y0 = 0, x1 = nx - 1, y1 = ny - 1, i;
    while (x0 <= x1 && y0 <= y1) {
      for (i = x0; i <= x1; i++) out.push([i, y0]);
      for (i = y0 + 1; i <= y1; i++) out.push([x1, i]);
      if (y0 < y1) for (i = x1 - 1; i >= x0; i--) out.push([i, y1]);
      if (x0 < x1) for (i = y1 - 1; i > y0; i--) out.push([x0, i]);
      x0++; y0++; x1--; y1--;
    }
    return out;
  }
  function zigzag(list, nx) {
    return list.map(function (c) { return c[1] % 2 ? [nx - 1 - c[0], c[1]] : c; });
  }

  // Keyframes that reveal the box, played forwards to show and backwards to hide.
  function keyframes(f) {
    var n = f.name, dir = f.direction || f.motion || '', at, k = 1, inn = false;
    var num = function (key, d) { var v = parseInt(f[key], 10); return v > 0 ? v : d; };
    // blinds, checkerboard: vertical for up and down, starting at the far end for up and left
    var vert = dir === 'up' || dir === 'down', back = dir === 'up' || dir === 'left';
    switch (n) {
      case 'fade':
        return [{ opacity: 0 }, { opacity: 1 }];
      case 'pixelate':
        return [{ filter: 'blur(' + num('maxsquare', 15) / 3 + 'px)', opacity: 0 }, { filter: 'blur(0px)', opacity: 1 }];
      case 'stretch':
        var origin = f.stretchstyle === 'spin' ? '50%' : '0';
        return [{ transform: 'scaleX(0)', transformOrigin: origin }, { transform: 'scaleX(1)', transformOrigin: origin }];
      case 'slide':
        // in from the left (swap: from the top), seen only inside its own place
        var swap = f.slidestyle === 'swap';
        return [{ transform: 'translate' + (swap ? 'Y' : 'X') + '(-100%)', clipPath: swap ? 'inset(100% 0 0 0)' : 'inset(0 0 0 100%)' },
                { transform: 'none', clipPath: 'inset(0 0 0 0)' }];
      case 'iris':
        inn = f.motion === 'in';
        at = function (t) { return iris(f.irisstyle, t); };
        break;
      case 'barn':
        // the opening between two doors; horizontal: a slit across the whole width
        inn = f.motion === 'in';
        var hor = f.orientation === 'horizontal', e0 = inn ? -2 : 0;
        at = function (t) { return [band(hor, 50 - 50 * t, 50 + 50 * t, e0, 100 - e0)]; };
        break;
      case 'inset':
        at = function (t) { return [rect(0, 0, 100 * t, 100 * t)]; };
        break;
      case 'wipe':
        // one band: wipe style 1 runs down, 0 runs right; reverse runs up or left
        vert = f.wipestyle === '1';
        back = f.motion === 'reverse';
        // falls through
      case 'blinds':
        var b = n === 'wipe' ? 1 : num('bands', 8);
        at = bands(vert, back, 1, 100 / b, 0, b, 0);
        break;
      case 'checkerboard':
        // columns of squares (rows for left and right), every other one a square ahead
        var across = num(vert ? 'squaresx' : 'squaresy', 16), along = num(vert ? 'squaresy' : 'squaresx', 16);
        at = bands(vert, back, across, 200 / along, -1, along / 2 + 1, 100 / along);
        break;
      case 'strips':
        // a triangle growing from the corner the motion starts at
        var m = f.motion || 'rightdown', cx = m.indexOf('left') === 0 ? 100 : 0, cy = /up$/.test(m) ? 100 : 0;
        at = function (t) { var d = 200 * t; return [[[cx, cy], [cx + (cx ? -d : d), cy], [cx, cy + (cy ? -d : d)]]]; };
        break;
      case 'wheel':
        var sp = num('spokes', 16);
        k = 8;
        at = function (t) {
          return Array.from({ length: sp }, function (x, s) { return wedge(50, 50, 75, TOP + 2 * PI * s / sp, 2 * PI / sp * t); });
        };
        break;
      case 'radialwipe':
        // clock: round from the top; wedge: both ways from the top; radial: round the top left corner
        var st = f.wipestyle;
        k = 12;
        at = function (t) {
          return [st === 'radial' ? wedge(0, 0, 150, 0, PI / 2 * t) : wedge(50, 50, 75, TOP - (st === 'wedge' ? PI * t : 0), 2 * PI * t)];
        };
        break;
      case 'randomdissolve':
        return cells(10, 10, shuffle);
      case 'randombars':
        var bars = f.orientation === 'vertical';
        return cells(bars ? 16 : 1, bars ? 1 : 16, shuffle);
      case 'spiral':
      case 'zigzag':
        return cells(num('gridsizex', 16), num('gridsizey', 16), n === 'spiral' ? spiral : zigzag);
      default:
        return null;
    }
    // "in": the box shows outside the outline, which shrinks from covering all of it
    return steps(k, inn ? function (t) { return [rect(-1, -1, 101, 101)].concat(at(1 - t)); } : at, inn);
  }

  // -------------------------------------------------------------- events

  function boxOf(node) {
    return node && node.closest ? node.closest('.qvb,.qvm') : null;
  }
  function itemOf(node) {
    var e = node && node.closest ? node.closest('.qvi') : null;
    return e && e._q && e._q.el === e ? e._q : null;
  }

  // True when the pointer moves from the previous point towards the open
  // sub-menu g: inside the triangle spanned by that point and g's near edge.
  function aiming(g) {
    if (!lastPos || !prevPos || !isOpen(g)) return false;
    var r = g.el.getBoundingClientRect(), p = prevPos, side = sideOf(g), v = side === '2' || side === '8';
    // the edge of g nearest to p that faces its opener
    var near = v ? (Math.abs(r.top - p[1]) < Math.abs(r.bottom - p[1]) ? r.top : r.bottom)
                 : (Math.abs(r.left - p[0]) < Math.abs(r.right - p[0]) ? r.left : r.right);
    return inTriangle(lastPos, p, v ? [r.left, near] : [near, r.top], v ? [r.right, near] : [near, r.bottom]);
  }
  // Points are [x, y].
  function inTriangle(q, a, b, c) {
    var s = function (p, u, w) { return (p[0] - w[0]) * (u[1] - w[1]) - (u[0] - w[0]) * (p[1] - w[1]); };
    var d1 = s(q, a, b), d2 = s(q, b, c), d3 = s(q, c, a);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
  }

  // Pointer entering an item: highlight it and, after ShowDelay, open its
  // sub-menu and close the other branches of its level.
  function hover(it) {
    var m = it.m, d = it.grp.depth + 1, other = m.open[d];
    clearTimeout(m.hideT);
    if (m.click !== '0') setOver(it, true);
    if (m.click || m.acc) return;
    clearTimeout(m.showT);
    var seen = null;
    var run = function () {
      // wait while the pointer keeps moving towards the open sub-menu; a
      // pointer that has not moved for a quarter of a second is no longer on its way
      if (other && other !== it.sub && lastPos !== seen && under === it && aiming(other)) {
        seen = lastPos;
        m.showT = setTimeout(run, 250);
        return;
      }
      m.showT = 0;
      if (it.sub) openSub(it); else closeFrom(m, d);
    };
    if (m.showDelay || (other && other !== it.sub)) m.showT = setTimeout(run, m.showDelay);
    else run();
  }

  function onOver(e) {
    if (pointerType === 'touch') return;
    var box = boxOf(e.target);
    if (!box) return;
    var m = box._m, it = itemOf(e.target);
    clearTimeout(m.hideT);
    if (it) under = it;
    if (it && !(e.relatedTarget && it.el.contains(e.relatedTarget))) hover(it);
  }

  function onOut(e) {
    if (pointerType === 'touch') return;
    var box = boxOf(e.target);
    if (!box) return;
    var m = box._m, to = e.relatedTarget, it = itemOf(e.target), toBox = boxOf(to);
    if (it && !(to && it.el.contains(to))) {
      if (under === it) under = null;
      if (!isOpen(it.sub) || m.click === '0') setOver(it, false);
      if (!toBox) clearTimeout(m.showT);
    }
    if (!m.acc && (!toBox || toBox._m !== m)) {
      clearTimeout(m.hideT);
      // the sub-menus that hold the keyboard focus stay open
      m.hideT = setTimeout(function () { closeFrom(m, keep(m)); }, m.hideDelay);
    }
  }

  function onMove(e) {
    prevPos = lastPos;
    lastPos = [e.clientX, e.clientY];
  }

  // The context menu of the page, if there is one.
  function contextMenu() {
    return menus.find(function (m) { return m.kind === 2 && m.root.el; });
  }

  // Touch and pen taps come with emulated mouse events that must not count as
  // hovering. A long press of a finger outside the context menu opens it
  // where the finger is, as a right click does.
  var press = 0, pressAt = null, pressed = false;
  function onPointerDown(e) {
    pointerType = e.pointerType || 'mouse';
    var m = contextMenu();
    if (e.type === 'pointerdown') pressed = false;
    if (e.type !== 'pointerdown' || pointerType !== 'touch' || !m || m.host.contains(e.target)) return;
    clearTimeout(press);
    pressAt = [e.clientX, e.clientY];
    press = setTimeout(guard(function () {
      pressed = true;
      showContext(m, pressAt[0], pressAt[1]);
    }), 500);
  }

  // A finger that lifts or moves away ends the long press.
  function onPointerEnd(e) {
    if (e.type === 'pointermove' && pressAt && Math.abs(e.clientX - pressAt[0]) + Math.abs(e.clientY - pressAt[1]) < 10) return;
    clearTimeout(press);
  }

  // Clicks: open sub-menus in click mode, in the accordion and on the first
  // tap of a touch; a click outside every menu closes them.
  function onClick(e) {
    var it = itemOf(e.target);
    // the lift of a long press that opened the context menu is no click
    if (pressed) {
      pressed = false;
      e.preventDefault();
      return;
    }
    if (!it) {
      if (boxOf(e.target) || e.target.closest && e.target.closest('.qvt')) return;
      menus.forEach(function (m) { if (!m.acc) closeAll(m); });
      return;
    }
    var m = it.m, shown = isOpen(it.sub), tap = m.click || m.acc || pointerType === 'touch';
    if (it.sub && !shown && (tap || !it.a[ITEM.link])) {
      e.preventDefault();
      clearTimeout(m.showT);
      openSub(it);
      setOver(it, true);
    } else if (it.sub && shown && !it.a[ITEM.link] && tap) {
      // a second click or tap on an item without a link closes its sub-menu
      e.preventDefault();
      closeFrom(m, it.grp.depth + 1);
    } else if (it.a[ITEM.link]) {
      closeAll(m);
    }
    pointerType = 'mouse';
  }

  function onContext(e) {
    var m = contextMenu();
    if (!m) return;
    e.preventDefault();
    showContext(m, e.clientX, e.clientY);
  }

  function focusables(g) {
    return g.items.filter(function (x) { return x.kind !== 2 && x.el; });
  }
  function focusItem(it) {
    if (it && it.el) it.el.focus();
  }

  // Keyboard operation as a disclosure navigation: Tab walks the items in
  // reading order (an open sub-menu's items follow its opener), Enter or Space
  // open, arrows move within and between menus, Escape closes and gives the
  // focus back. Left and right are mirrored on a right-to-left page.
  function onKey(e) {
    var k = e.key, it = itemOf(e.target), cm = contextMenu();
    // the keyboard's context menu key, or Shift+F10, opens the context menu at the focus
    if (cm && (k === 'ContextMenu' || k === 'F10' && e.shiftKey) && !cm.root.el.contains(e.target)) {
      // below the focused element; at the window's corner when the focus is on the page itself
      var r = e.target === doc.body ? { left: 0, bottom: 0 } : e.target.getBoundingClientRect();
      e.preventDefault();
      return showContext(cm, r.left, r.bottom);
    }
    if (k === 'Escape') {
      if (it && it.grp.depth > 0) {
        closeFrom(it.m, it.grp.depth);
        focusItem(it.grp.parent);
      } else if (it && isOpen(it.sub)) {
        closeFrom(it.m, 1);
      } else {
        menus.forEach(closeAll);
      }
      return;
    }
    if (!it) return;
    var m = it.m, g = it.grp, list = focusables(g), pos = list.indexOf(it), back = rtl(m);
    var horiz = g.a[GROUP.layout] === 'h' && !m.acc, left = 'ArrowLeft', right = 'ArrowRight';
    var next = horiz ? (back ? left : right) : 'ArrowDown', prev = horiz ? (back ? right : left) : 'ArrowUp';
    var side = it.sub && sideOf(it.sub), own = g.depth && sideOf(g);
    var into = horiz ? (side === '8' ? 'ArrowUp' : 'ArrowDown') : side === '4' || (side !== '6' && back) ? left : right;
    var out = !g.depth ? '' : horiz ? 'ArrowUp' : own === '4' || (own !== '6' && back) ? right : left;
    var handled = true;
    if (k === 'Enter' || k === ' ') {
      if (it.sub && (k !== 'Enter' || !it.a[ITEM.link])) {
        if (isOpen(it.sub)) closeFrom(m, g.depth + 1); else openSub(it);
      } else if (k === ' ' && !it.a[ITEM.link]) {
        // nothing to open or follow; keep the page from scrolling
      } else handled = false;
    } else if (k === next || k === prev) {
      focusItem(list[(pos + (k === next ? 1 : list.length - 1)) % list.length]);
    } else if (k === 'Home' || k === 'End') {
      focusItem(list[k === 'Home' ? 0 : list.length - 1]);
    } else if (k === into && it.sub) {
      openSub(it);
      focusItem(focusables(it.sub)[0]);
    } else if (k === out && out) {
      closeFrom(m, g.depth);
      focusItem(g.parent);
    } else handled = false;
    if (handled) e.preventDefault();
  }

  // Focus moving to the page outside every menu closes the open sub-menus;
  // focus moving to another item closes the branches it is not in.
  function onFocusIn(e) {
    var it = itemOf(e.target), d = it && it.grp.depth + 1;
    menus.forEach(function (m) {
      if (!it || it.m !== m) {
        if (!m.acc && !m.host.contains(e.target)) closeAll(m);
      } else if (!m.acc && m.open[d] && m.open[d] !== it.sub && isOpen(m.open[d])) closeFrom(m, d);
    });
  }

  var pending = 0;
  function onScroll(e) {
    menus.forEach(function (m) {
      if (m.kind === 1 && m.root.el) follow(m);
      // every open sub-menu, and those design mode keeps open, stays beside its opener
      m.open.concat(m.pinned).forEach(function (g) { if (isOpen(g)) place(g); });
    });
    // a changed width may fold or unfold a bar; checked once per frame
    if (e && e.type === 'resize' && !pending) {
      pending = win.requestAnimationFrame(guard(function () {
        pending = 0;
        menus.forEach(fit);
      }));
    }
  }

  var listening = false;
  function listen() {
    if (listening) return;
    listening = true;
    var on = function (type, fn, target, opts) { (target || doc).addEventListener(type, guard(fn), opts || false); };
    on('mouseover', onOver);
    on('mouseout', onOut);
    on('mousemove', onMove, doc, { passive: true });
    on('pointerdown', onPointerDown, doc, true);
    on('pointerover', onPointerDown, doc, true);
    ['pointerup', 'pointercancel', 'pointermove'].forEach(function (t) { on(t, onPointerEnd, doc, { passive: true }); });
    on('click', onClick);
    on('contextmenu', onContext);
    on('keydown', onKey);
    on('focusin', onFocusIn);
    // scrolling of the page or of any box that holds a menu moves its sub-menus
    on('scroll', onScroll, doc, { passive: true, capture: true });
    on('resize', onScroll, win);
    on('load', onScroll.bind(null, { type: 'resize' }), win);
  }

  // --------------------------------------------------------- design mode

  // Marks exactly the named items and opens the sub-menus that hold them;
  // an empty list clears the marks. Unknown identifiers are ignored.
  function SysRemove(r) {
    var ids = r[0];
    HaltDown();
    ids = [].concat(ids == null ? [] : ids);
    menus.forEach(function (m) {
      if (!m.done) return;
      ids.forEach(function (id) {
        var it = typeof id === 'string' && id in m.items ? m.items[id] : null;
        if (!it) return;
        var chain = [], g = it.grp;
        while (g.parent) { chain.unshift(g); g = g.parent.grp; }
        if (g !== m.root) return;             // an item of a detached sub-menu
        if (m.kind === 2 && !m.root.shown) showContext(m, 0, 0);
        if (m.acc) unfold(m, true);
        chain.forEach(function (sub) {
          showGroup(sub);
          sub.pin = true;
          if (m.pinned.indexOf(sub) < 0) m.pinned.push(sub);
        });
        if (it.el) it.el.classList.add('qvk');
      });
    });
  }

  function HaltDown() {
    doc.querySelectorAll('.qvk').forEach(function (e) { e.classList.remove('qvk'); });
    menus.forEach(function (m) {
      var pinned = m.pinned;
      m.pinned = [];
      pinned.forEach(function (g) { g.pin = false; });
      for (var i = pinned.length - 1; i >= 0; i--) if (m.open.indexOf(pinned[i]) < 0) hideGroup(pinned[i]);
    });
  }

  // The page's plain lists of links (their own style says how) fold from the
  // start: the menu will draw them.
  doc.documentElement.classList.add('qvjs');

  // A data script that never reached HideDiv is completed once the page is parsed.
  doc.addEventListener('DOMContentLoaded', guard(function () { if (cur) finish(cur); }));

  // A page's own _ (a library loaded earlier) stays: its value marks too.
  if (win._ == null) win._ = MARK;
  var calls = { BuildLayer: BuildLayer, SwapDiv: SwapDiv, FreeLayer: FreeLayer, InitDiv: InitDiv, HideDiv: HideDiv,
    SysRemove: SysRemove, HaltDown: HaltDown };
  Object.keys(calls).forEach(function (k) {
    win[k] = function () { attempt(calls[k], arguments); };
  });
  win.QuorvaneMenu = NS;
  // the calls that arrived before this file: name, arguments and the script
  // that made it (BuildLayer's; the others' need none), one after another
  for (var q = early ? early.queue : [], i = 0; i < q.length; i += 3) {
    from = q[i + 2];
    attempt(calls[q[i]], q[i + 1]);
  }
  from = null;
})(window, document);
