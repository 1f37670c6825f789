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
 * Only the top-level bar is drawn while the page loads; an item's sub-menu list
 * is there empty from the start and filled the first time it opens, and an
 * item's arguments are only resolved then, which keeps large menus cheap to
 * start. A bar that does not fit the window's width folds into a toggle button
 * that opens the menu as an accordion in the page flow.
 * Everything else lives inside one object, window.QuorvaneMenu.
 */
(function (win, doc) {
  'use strict';

  // The marker: a frozen object, so no string ever equals it.
  var MARK = Object.freeze({ toString: function () { return ''; } });
  var NS = { menus: [], version: '1.1' };
  var cur = null;          // the menu whose calls are still arriving
  var sheet = null;        // style sheet that holds the shared item rules
  var ruleCache = {};      // item look -> class name
  var ruleCount = 0;
  var pointerType = 'mouse';
  var lastPos = null, prevPos = null;  // pointer track, for aiming at sub-menus
  var under = null;                    // the item under the pointer
  var TOP_Z = 2147483000;

  // ---------------------------------------------------------------- helpers

  // Each public entry point swallows its own errors so a faulty data script
  // never stops the rest of the page.
  function guard(fn) {
    return function () {
      try { return fn.apply(null, arguments); } catch (e) {
        if (win.console) win.console.error('menu.js:', e);
      }
    };
  }

  function px(v, def) {
    var n = parseInt(v, 10);
    return (isNaN(n) ? def : n) + 'px';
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

  function make(tag, cls) {
    var e = doc.createElement(tag);
    if (cls) e.className = cls;
    return e;
  }

  // Tips and status texts arrive as HTML text (entities, <br/>); a template
  // element decodes them without running anything.
  var decoder = make('template');
  function decode(html) {
    decoder.innerHTML = String(html).replace(/<br\s*\/?>/gi, '\n');
    return decoder.content.textContent;
  }

  function repeat(h, v) {
    h = h === '1'; v = v === '1';
    return h && v ? 'repeat' : h ? 'repeat-x' : v ? 'repeat-y' : 'no-repeat';
  }

  var CURSORS = /^(default|pointer|crosshair|help|text|move|wait)$/i;
  function cursor(v, fallback) {
    if (!v) return fallback;
    return CURSORS.test(v) ? v.toLowerCase() : cssUrl(v) + ', ' + fallback;
  }

  function shadow(type, color, sz) {
    var n = parseInt(sz, 10) || 0;
    if (type !== '0' && type !== '1' || n <= 0) return '';
    color = color || '#C0C0C0';
    // simple: a hard offset copy; complex: a soft shadow fading out
    return type === '0' ? n + 'px ' + n + 'px 0 ' + color
                        : n + 'px ' + n + 'px ' + (2 * n) + 'px ' + color;
  }

  function viewport() {
    var e = doc.compatMode === 'BackCompat' && doc.body ? doc.body : doc.documentElement;
    return { w: e.clientWidth || win.innerWidth, h: e.clientHeight || win.innerHeight };
  }

  function whenBody(fn) {
    if (doc.body) fn();
    else doc.addEventListener('DOMContentLoaded', guard(fn));
  }

  // ------------------------------------------------------------ data calls

  // Copies n arguments, resolving the marker against the arguments of the
  // referenced call; missing arguments become empty texts.
  function take(args, n, ref) {
    var a = new Array(n), i, v;
    for (i = 0; i < n; i++) {
      v = args[i];
      if (typeof v !== 'string') {
        // a library loaded later may have taken the name _; its value still marks
        if (v === MARK || (v != null && v === win._)) v = ref ? ref[i] : '';
        v = v == null ? '' : String(v);
      }
      a[i] = v;
    }
    return a;
  }

  // An item's arguments, resolved on first use: its reference (and the
  // reference's own, oldest first) are resolved before it.
  function fields(it) {
    for (var chain = [], x = it; x && !x.a; x = x.ref) chain.push(x);
    while ((x = chain.pop())) {
      x.a = take(x.r, 57, x.ref && x.ref.a);
      x.r = null;
    }
    return it.a;
  }

  // The top-level bar uses the sub-menu layout at these global positions
  // (sub-menu argument index -> BuildLayer argument index).
  var BAR_FIELDS = { 3: 0, 6: 9, 7: 10, 8: 11, 9: 12, 10: 13, 11: 14, 12: 16, 13: 17,
    14: 18, 15: 19, 17: 21, 18: 22, 19: 23, 20: 24, 21: 28 };

  function BuildLayer() {
    if (cur) finish(cur);
    var g = take(arguments, 31), a = [], i;
    for (i = 0; i < 22; i++) a[i] = i in BAR_FIELDS ? g[BAR_FIELDS[i]] : '';
    var n = NS.menus.length;
    var m = {
      n: n, g: g, items: Object.create(null), groups: Object.create(null), stack: [], last: null,
      open: [], pinned: [], showT: 0, hideT: 0,
      click: g[3],                        // '' hover, '1' click + highlight, '0' click only
      showDelay: parseInt(g[4], 10) || 0,
      hideDelay: parseInt(g[5], 10) || 0
    };
    m.root = { a: a, id: '', items: [], depth: 0, m: m, parent: null, domId: 'qv' + n };
    m.type = menuType(g);
    m.host = make('nav', 'qvhost');
    m.host.setAttribute('aria-label', n ? 'Menu ' + (n + 1) : 'Menu');
    var s = doc.currentScript;
    if (m.type === 0 || m.type === 3) {
      if (s && s.parentNode && doc.body && doc.body.contains(s)) s.parentNode.insertBefore(m.host, s);
      else whenBody(function () { doc.body.insertBefore(m.host, doc.body.firstChild); });
    }
    NS.menus.push(m);
    cur = m;
  }

  // 0 static, 1 floating, 2 context menu, 3 static with stretched width.
  // The designer's preview blanks the position fields of floating and context
  // menus to show them in place; such a menu is drawn as a static one.
  function menuType(g) {
    var t = g[29];
    if (t === '1' && (g[2] || g[6] || g[7])) return 1;
    if (t === '2' && g[8]) return 2;
    return t === '3' ? 3 : 0;
  }

  function SwapDiv() {
    var m = cur;
    if (!m) return;
    var r = arguments, grp = m.stack[m.stack.length - 1] || m.root, id = r[0];
    var it = { r: r, ref: m.items[r[1]], grp: grp, m: m, sub: null };
    id = it.id = typeof id === 'string' ? id : '';
    var t = r[49];
    it.type = parseInt(typeof t === 'string' ? t : fields(it)[49], 10) || 0;
    grp.items.push(it);
    if (id) m.items[id] = it;
    m.last = it;
  }

  function FreeLayer() {
    var m = cur;
    if (!m) return;
    var ref = m.groups[arguments[1]];
    var a = take(arguments, 22, ref && ref.a), owner = m.last;
    var g = { a: a, id: a[0], items: [], m: m, parent: null, depth: 0 };
    // A sub-menu without an item to open it is kept off the page, so that the
    // nesting of the calls that follow stays right.
    if (owner && !owner.sub && owner.type !== 2) {
      owner.sub = g;
      g.parent = owner;
      g.depth = owner.grp.depth + 1;
      g.domId = 'qv' + m.n + '-' + (a[0] || 'g' + m.stack.length);
    }
    if (a[0]) m.groups[a[0]] = g;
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
    (doc.head || doc.documentElement).appendChild(st);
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
    '.qvi:focus-visible,.qvt:focus-visible{outline:2px solid #1A73E8}' +
    '.qvr .qva{transform:scaleX(-1)}' +
    '.qvk{outline:2px dashed #E00000' + IMP + '}' +
    // the toggle button and the accordion of a folded bar
    '.qvt{display:none;place-content:center;width:44px;height:44px;margin:0;padding:0;border:0;cursor:pointer}' +
    '.qvt i{width:24px;height:3px;margin:auto;background:currentColor;box-shadow:0 -7px,0 7px}' +
    '.qva2>.qvt{display:flex}' +
    '.qva2>.qvb{display:none' + IMP + '}' +
    '.qva2.qvopen>.qvb{display:flex' + IMP + 'width:100%' + IMP + '}' +
    '.qva2 .qvb,.qva2 .qvh,.qva2 .qvl{flex-direction:column' + IMP + '}' +
    '.qva2 .qvm{position:static' + IMP + 'max-height:none' + IMP + 'box-shadow:none' + IMP +
      'margin-inline-start:1.5em' + IMP + '}' +
    '.qva2 .qvi{width:auto' + IMP + 'white-space:normal' + IMP + 'min-height:44px}' +
    '.qva2 .qvs{width:auto' + IMP + 'height:1px' + IMP + '}';

  function rule(sel) {
    var i = sheet.cssRules.length;
    sheet.insertRule(sel + '{}', i);
    return sheet.cssRules[i].style;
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
    set(s, 'font-family', a[13 + k] || (k ? '' : 'Arial'));
    set(s, 'font-size', a[15 + k] || (k ? '' : '8pt'));
    set(s, 'font-style', a[17 + k]);
    set(s, 'font-weight', a[21 + k]);
  }

  // Items that look alike share one pair of rules (normal and hovered), so a
  // large menu adds only a handful of rules. Values go through the CSSOM and
  // can never break out of their declaration.
  function itemClass(it, a) {
    var link = a[43] ? 1 : 0, pad = it.grp.a[6];
    var key = pad + '|' + link + '|' + a.slice(11, 43).join('|');
    var name = ruleCache[key];
    if (name) return name;
    name = ruleCache[key] = 'qv' + (++ruleCount);
    var g = it.m.g, n = rule('.' + name), o = rule('.' + name + '.qvo'), i;
    set(n, 'padding', px(pad, 0));
    set(n, 'width', size(a[12]));
    set(n, 'height', size(a[11]));
    set(n, 'align-items', VALIGN[a[41]] || 'flex-start');
    set(n, 'justify-content', HALIGN[a[42]] || 'flex-start');
    set(n, 'text-align', a[42] || 'left');
    set(n, 'cursor', link ? cursor(g[26], 'pointer') : cursor(g[25], 'default'));
    // normal state at even positions, hovered state right after
    [[n, 0], [o, 1]].forEach(function (p) {
      var s = p[0], k = p[1];
      fonts(s, a, k);
      set(s, 'color', a[19 + k] || (k ? '' : '#000000'));
      set(s, 'text-decoration', a[23 + k]);
      set(s, 'background-color', a[25 + k] || 'transparent');
      set(s, 'background-image', isBlank(a[27 + k]) ? 'none' : cssUrl(a[27 + k]));
      set(s, 'background-repeat', repeat(a[31 + k], a[29 + k]));
      for (i = 0; i < 4; i++) set(s, 'border-' + SIDES[i], a[33 + 4 * k + i] || 'none');
    });
    if (ghosted(a)) {
      fonts(rule('.' + name + ' .qvg:after'), a, 1);
      fonts(rule('.' + name + '.qvo .qvg:after'), a, 0);
    }
    return name;
  }

  // True when the hovered state uses another font than the normal one.
  function ghosted(a) {
    return a[13] !== a[14] && a[14] || a[15] !== a[16] && a[16] || a[17] !== a[18] && a[18] || a[21] !== a[22] && a[22];
  }

  function img(src, w, h, border, cls, alt) {
    var e = make('img', cls);
    e.alt = alt || '';
    if (size(w)) e.style.width = size(w);
    if (size(h)) e.style.height = size(h);
    e.style.borderWidth = px(border, 0);
    e.src = src;
    return e;
  }

  // Draws the normal and hovered image of one slot (icon, item image, arrow);
  // blank.gif draws nothing in that state.
  function imagePair(el, src, over, w, h, border, alt, cls) {
    var bn = isBlank(src), bo = isBlank(over);
    cls = cls || '';
    if (bn && bo) return;
    if (src === over) return el.appendChild(img(src, w, h, border, cls, alt));
    if (!bn) el.appendChild(img(src, w, h, border, cls + ' qvn', alt));
    if (!bo) el.appendChild(img(over, w, h, border, cls + ' qvv', alt));
  }

  function drawSeparator(it, a, horizontal) {
    var e = make('li', 'qvs'), n = parseInt(a[11], 10) || 1;
    e.setAttribute('role', 'separator');
    e.setAttribute('aria-orientation', horizontal ? 'vertical' : 'horizontal');
    if (!isBlank(a[3])) {
      e.appendChild(img(a[3], a[6], a[5], 0));
      e.style.alignSelf = 'center';
    } else {
      e.style[horizontal ? 'width' : 'height'] = n + 'px';
      e.style.backgroundColor = a[25] || '#000000';
    }
    e._q = it;
    it.el = e;
    return e;
  }

  function drawItem(it, horizontal) {
    var a = fields(it);
    if (it.type === 2) return drawSeparator(it, a, horizontal);
    var li = make('li', 'qvl'), el = make('a', 'qvi ' + itemClass(it, a));
    el.setAttribute('data-id', it.id);
    if (a[43]) {
      el.href = a[43];
      if (a[46] && a[46] !== '_self') el.target = a[46];
    } else {
      el.tabIndex = 0;
      if (it.sub) el.setAttribute('role', 'button');
    }
    if (a[44]) el.title = decode(a[44]);
    imagePair(el, a[3], a[4], a[6], a[5], a[55]);
    if (it.type === 1) {
      imagePair(el, a[50], a[51], a[53], a[52], a[56], decode(a[2]));
    } else {
      var c = make('span', 'qvc');
      if (ghosted(a)) {
        c.className = 'qvc qvg';
        c.setAttribute('data-g', decode(a[2]));
        c.innerHTML = '<span>' + a[2] + '</span>';
      } else c.innerHTML = a[2];
      el.appendChild(c);
    }
    li.appendChild(el);
    if (it.sub) {
      imagePair(el, a[7], a[8], a[10], a[9], a[54], '', 'qva');
      el.setAttribute('aria-expanded', 'false');
      el.setAttribute('aria-controls', it.sub.domId);
      // the sub-menu's list exists from the start; its items come when it first opens
      var box = it.sub.el = make('ul', 'qvm');
      box.id = it.sub.domId;
      box._m = it.m;
      box._g = it.sub;
      li.appendChild(box);
    }
    el._q = it;
    it.el = el;
    return li;
  }

  // The frame of the bar or of a sub-menu: layout, spacing, borders,
  // background, shadow and opacity, and its items.
  function drawBox(g, el) {
    var a = g.a, s = el.style, i;
    var horizontal = a[3] === 'h';
    if (horizontal) el.className += ' qvh';
    var gap = px(a[7], 0);
    s.padding = gap;
    s.gap = gap;
    s.borderLeft = a[8] || 'none';
    s.borderRight = a[9] || 'none';
    s.borderTop = a[10] || 'none';
    s.borderBottom = a[11] || 'none';
    s.backgroundColor = a[12] || 'transparent';
    if (!isBlank(a[13])) {
      s.backgroundImage = cssUrl(a[13]);
      s.backgroundRepeat = repeat(a[14], a[15]);
    }
    s.boxShadow = shadow(a[18], a[19], a[20]);
    // Opacity fades the frame's background and its own items, never the
    // sub-menus nested inside it.
    var alpha = parseInt(a[21], 10), fade = alpha >= 0 && alpha < 100;
    if (fade) s.backgroundColor = 'color-mix(in srgb,' + s.backgroundColor + ' ' + alpha + '%,transparent)';
    g.fx = parseEffect(a[17]);
    var frag = doc.createDocumentFragment(), e;
    for (i = 0; i < g.items.length; i++) {
      e = frag.appendChild(drawItem(g.items[i], horizontal));
      if (fade) g.items[i].el.style.opacity = alpha / 100;
    }
    el.appendChild(frag);
    el._m = g.m;
    el._g = g;
    g.drawn = true;
    return el;
  }

  function finish(m) {
    if (m.done) return;
    m.done = true;
    if (cur === m) cur = null;
    ensureSheet();
    var root = m.root, bar = root.el = make('ul', 'qvb'), g = m.g, t = m.type;
    bar.id = root.domId;
    drawBox(root, bar);
    m.host.appendChild(bar);
    if (t === 0 || t === 3) {
      m.host.style.justifyContent = HALIGN[g[15]] || 'flex-start';
      if (t === 3) {
        bar.style.width = /^\d+(px|%)$/.test(g[27]) ? g[27] : '100%';
        bar.style.display = 'flex';
        if (root.a[3] === 'h') bar.className += ' qvx';
      }
      whenBody(function () { play(root, true); });
      // the fold is checked before the first frame is drawn, without forcing
      // a layout while the page is still loading
      win.requestAnimationFrame(guard(function () {
        rtl(m);
        fit(m);
      }));
    } else {
      bar.style.position = t === 1 && g[2] === 'xy' ? 'fixed' : 'absolute';
      bar.style.zIndex = TOP_Z - 1;
      // at any width a floating or context menu wraps its items inside the window
      bar.style.flexWrap = 'wrap';
      if (t === 2) {
        bar.style.position = 'fixed';
        bar.style.display = 'none';
      }
      whenBody(function () {
        doc.body.appendChild(m.host);
        rtl(m);
        if (t === 1) {
          follow(m);
          play(root, true);
        }
      });
    }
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
  function follow(m) {
    var g = m.g, s = m.root.el.style, fixed = s.position === 'fixed', vw = viewport().w;
    var x = parseInt(g[6], 10) || 0, y = parseInt(g[7], 10) || 0;
    s.maxWidth = vw + 'px';
    x = Math.max(0, Math.min(x, vw - m.root.el.offsetWidth));
    s.left = x + (!fixed && g[2].indexOf('x') >= 0 ? win.pageXOffset : 0) + 'px';
    s.top = y + (!fixed && g[2].indexOf('y') >= 0 ? win.pageYOffset : 0) + 'px';
  }

  // Folds a static bar that does not fit the window's width into the toggle
  // button, and unfolds it when it fits again.
  function fit(m) {
    var host = m.host, bar = m.root.el, was = m.acc;
    if (!bar.isConnected || m.type === 1 || m.type === 2) return;
    if (was) host.classList.remove('qva2');
    var r = bar.getBoundingClientRect(), vw = viewport().w;
    var acc = r.width > 0 && (r.right > vw + 1 || r.left < -1 || bar.scrollWidth > bar.clientWidth + 1);
    if (acc) host.classList.add('qva2');
    if (acc === !!was) return;
    closeAll(m);
    m.acc = acc;
    if (acc && !m.toggle) {
      var t = m.toggle = make('button', 'qvt'), i = m.root.items[0];
      t.type = 'button';
      t.setAttribute('aria-label', 'Menu');
      t.setAttribute('aria-controls', m.root.domId);
      t.appendChild(make('i'));
      // the button takes the look of the first item
      if (i && i.el && i.type !== 2) {
        var cs = win.getComputedStyle(i.el);
        t.style.color = cs.color;
        t.style.backgroundColor = cs.backgroundColor === 'rgba(0, 0, 0, 0)' ? bar.style.backgroundColor : cs.backgroundColor;
      }
      t.addEventListener('click', guard(function () { unfold(m, !host.classList.contains('qvopen')); }));
      host.insertBefore(t, bar);
    }
    unfold(m, false);
  }

  function unfold(m, on) {
    m.host.classList.toggle('qvopen', on);
    if (m.toggle) m.toggle.setAttribute('aria-expanded', on ? 'true' : 'false');
    if (!on) closeFrom(m, 1);
  }

  // ------------------------------------------------------ opening, closing

  function setOver(it, on) {
    if (!it || !it.el || it.type === 2) return;
    it.el.classList.toggle('qvo', !!on);
    // the status text goes to the window's status line where a browser shows one
    if (it.a[45]) win.status = on ? decode(it.a[45]) : '';
  }

  function isOpen(g) {
    return !!(g && g.el && g.shown);
  }

  function showGroup(g) {
    if (isOpen(g)) return place(g);
    var it = g.parent;
    if (!g.drawn) drawBox(g, g.el);
    g.shown = true;
    g.el.style.display = 'flex';
    it.el.setAttribute('aria-expanded', 'true');
    setOver(it, true);
    place(g);
    play(g, true);
  }

  function hideGroup(g) {
    if (!isOpen(g) || g.pin) return;
    g.shown = false;
    var it = g.parent;
    it.el.setAttribute('aria-expanded', 'false');
    if (under !== it || it.m.click === '0') setOver(it, false);
    // the focus never falls to the page: it goes back to the opener
    if (g.el.contains(doc.activeElement)) it.el.focus({ preventScroll: true });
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
    if (m.type === 2 && m.root.el && m.root.shown && !m.pinned.length) {
      m.root.shown = false;
      // give the focus back to where it was before the context menu opened
      if (m.root.el.contains(doc.activeElement) && m.before && m.before.focus) m.before.focus({ preventScroll: true });
      play(m.root, false);
    }
  }

  // The side a sub-menu opens to: 2 down, 8 up, 6 right, 4 left; on a
  // right-to-left page left and right are swapped.
  function sideOf(g) {
    var d = g.a[2], r = rtl(g.m);
    if (!/^[2468]$/.test(d)) d = g.parent.grp.a[3] === 'h' ? '2' : '6';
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
    var ox = parseInt(a[4], 10) || 0, oy = parseInt(a[5], 10) || 0;
    var dir = sideOf(g), x, y, room;
    if (rtl(g.m)) ox = -ox;
    if (dir === '6' || dir === '4') {
      y = Math.max(0, Math.min(r.top + oy, vp.h - h));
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
    x = Math.max(0, Math.min(x, vp.w - w));
    s.left = x + 'px';
    s.top = y + 'px';
    // a transformed ancestor moves fixed boxes: correct by what was measured
    box = el.getBoundingClientRect();
    if (Math.abs(box.left - x) > 1 || Math.abs(box.top - y) > 1) {
      s.left = 2 * x - box.left + 'px';
      s.top = 2 * y - box.top + 'px';
    }
  }

  function showContext(m, x, y) {
    var bar = m.root.el, s = bar.style, vp = viewport();
    closeFrom(m, 1);
    if (!bar.contains(doc.activeElement)) m.before = doc.activeElement;
    s.display = 'inline-flex';
    s.maxWidth = vp.w + 'px';
    var box = bar.getBoundingClientRect(), w = box.width, h = box.height;
    s.left = Math.max(0, Math.min(x, vp.w - w)) + 'px';
    s.top = Math.max(0, Math.min(y, vp.h - h)) + 'px';
    m.root.shown = true;
    play(m.root, true);
    var first = focusables(m.root)[0];
    if (first) first.el.focus({ preventScroll: true });
  }

  // ------------------------------------------------------------- effects

  // Effect texts name the old visual filters, for example
  // "Filter:progid:DXImageTransform.Microsoft.Fade(overlap=.5,enabled=0,Duration=0.5) progid:...Wheel(...)":
  // the first filter shows, the second hides; "Filter:none(Duration=0.5)" means none.
  function parseEffect(text) {
    var fx = { show: null, hide: null, ms: 500 }, parts, i;
    text = String(text || '');
    var d = /Duration=([\d.]+)/i.exec(text);
    if (d) fx.ms = Math.max(0, parseFloat(d[1]) * 1000) || 0;
    parts = text.replace(/^\s*Filter:/i, '').split(/\s+/);
    for (i = 0; i < 2 && i < parts.length; i++) {
      var f = /([A-Za-z]+)\(([^)]*)\)\s*$/.exec(parts[i]);
      if (!f || /^none$/i.test(f[1])) continue;
      var p = { name: f[1].toLowerCase() };
      f[2].split(',').forEach(function (kv) {
        var e = kv.indexOf('=');
        if (e > 0) p[kv.slice(0, e).trim().toLowerCase()] = kv.slice(e + 1).trim().toLowerCase();
      });
      fx[i ? 'hide' : 'show'] = p;
    }
    return fx;
  }

  var reduced = win.matchMedia ? win.matchMedia('(prefers-reduced-motion: reduce)') : null;

  // Shows or hides the frame of g with its effect; without an effect (or when
  // the visitor asks for reduced motion) the change is immediate.
  function play(g, show) {
    var el = g.el, fx = g.fx, f = fx && fx[show ? 'show' : 'hide'];
    var shown = g === g.m.root ? (g.m.type === 2 ? 'inline-flex' : null) : 'flex';
    var end = function () { if (!show && shown) el.style.display = 'none'; };
    if (g.anim) { g.anim.cancel(); g.anim = null; }
    if (show && shown) el.style.display = shown;
    var frames = f && fx.ms && el.animate && !g.m.acc && !(reduced && reduced.matches) && keyframes(f, 1);
    if (!frames) return end();
    var an = g.anim = el.animate(frames, { duration: fx.ms, easing: 'linear', direction: show ? 'normal' : 'reverse' });
    an.onfinish = function () {
      if (g.anim === an) g.anim = null;
      end();
    };
  }

  // Clip shapes are polygons in percent of the box. Several outlines join into
  // one polygon through a path walked forth and back, which adds no area.
  function pt(x, y) { return +x.toFixed(2) + '% ' + +y.toFixed(2) + '%'; }
  function poly(rings, evenodd) {
    var out = [], back = [], i, j;
    for (i = 0; i < rings.length; i++) {
      for (j = 0; j < rings[i].length; j++) out.push(pt(rings[i][j][0], rings[i][j][1]));
      out.push(pt(rings[i][0][0], rings[i][0][1]));
      if (i) back.unshift(pt(rings[i][0][0], rings[i][0][1]));
    }
    return 'polygon(' + (evenodd ? 'evenodd,' : '') + out.concat(back.slice(1)).join(',') + ')';
  }
  function rect(x0, y0, x1, y1) { return [[x0, y0], [x1, y0], [x1, y1], [x0, y1]]; }

  // Frames of a clip that changes non-linearly: one polygon per step.
  function steps(n, fn) {
    var out = [], k;
    for (k = 0; k <= n; k++) out.push({ clipPath: fn(k / n), offset: k / n });
    return out;
  }
  function clip(from, to) { return [{ clipPath: from }, { clipPath: to }]; }

  // Outlines of the iris shapes around the centre, radius 1, and the scale at
  // which each covers the whole box.
  function shape(style) {
    var p = [], i, n, r;
    if (style === 'circle' || style === 'star') {
      n = style === 'circle' ? 24 : 10;
      for (i = 0; i < n; i++) {
        r = style === 'star' && i % 2 ? 0.45 : 1;
        p.push([r * Math.sin(2 * Math.PI * i / n), -r * Math.cos(2 * Math.PI * i / n)]);
      }
      return { p: p, cover: style === 'star' ? 3.2 : 1.42 };
    }
    if (style === 'diamond') return { p: [[0, -1], [1, 0], [0, 1], [-1, 0]], cover: 2 };
    if (style === 'plus' || style === 'cross') {
      var q = 0.35, c = style === 'cross' ? Math.SQRT1_2 : 1, s = style === 'cross' ? Math.SQRT1_2 : 0;
      [[-q, -1], [q, -1], [q, -q], [1, -q], [1, q], [q, q], [q, 1], [-q, 1], [-q, q], [-1, q], [-1, -q], [-q, -q]]
        .forEach(function (v) { p.push([v[0] * c - v[1] * s, v[0] * s + v[1] * c]); });
      // the plus must reach the corners, the cross the middles of the sides
      return { p: p, cover: style === 'cross' ? 2.1 : 2.9 };
    }
    return { p: [[-1, -1], [1, -1], [1, 1], [-1, 1]], cover: 1 };
  }
  function scaled(sh, k) {
    return sh.p.map(function (v) { return [50 + 50 * k * v[0], 50 + 50 * k * v[1]]; });
  }

  function wedge(cx, cy, r, a0, a1) {
    var ring = [[cx, cy]], i;
    for (i = 0; i <= 8; i++) {
      var a = a0 + (a1 - a0) * i / 8;
      ring.push([cx + r * Math.cos(a), cy + r * Math.sin(a)]);
    }
    return ring;
  }

  // Cells of a grid that appear one after another in the given order.
  function cells(nx, ny, order) {
    nx = Math.min(Math.max(nx, 1), 16);
    ny = Math.min(Math.max(ny, 1), 16);
    var list = [], i, j, n;
    for (j = 0; j < ny; j++) for (i = 0; i < nx; i++) list.push([i, j]);
    list = order(list, nx, ny);
    n = list.length;
    var K = Math.min(n, 12);
    return steps(K, function (t) {
      var k = Math.round(t * K);
      return poly(list.map(function (c, idx) {
        var w = 100 / nx, h = 100 / ny, x = c[0] * w, y = c[1] * h;
        var on = Math.floor(idx * K / n) < k;
        return on ? rect(x, y, x + w, y + h) : rect(x + w / 2, y + h / 2, x + w / 2, y + h / 2);
      }));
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
  function keyframes(f, opacity) {
    var n = f.name, dir = f.direction || f.motion || '', i;
    var num = function (k, d) { var v = parseInt(f[k], 10); return v > 0 ? v : d; };
    switch (n) {
      case 'fade':
        return [{ opacity: 0 }, { opacity: opacity }];
      case 'iris':
        var sh = shape(f.irisstyle);
        if (f.motion === 'in') {
          var outer = rect(-1, -1, 101, 101);
          return clip(poly([outer, scaled(sh, sh.cover)], 1), poly([outer, scaled(sh, 0)], 1));
        }
        return clip(poly([scaled(sh, 0)]), poly([scaled(sh, sh.cover)]));
      case 'wipe':
        var v = f.wipestyle === '1', rev = f.motion === 'reverse';
        return clip(v ? (rev ? 'inset(100% 0 0 0)' : 'inset(0 0 100% 0)')
                      : (rev ? 'inset(0 0 0 100%)' : 'inset(0 100% 0 0)'), 'inset(0 0 0 0)');
      case 'blinds':
        var b = num('bands', 8), vert = dir === 'up' || dir === 'down', back = dir === 'up' || dir === 'left';
        var bl = function (t) {
          var rings = [], k, w = 100 / b;
          for (k = 0; k < b; k++) {
            var s0 = back ? (k + 1) * w - w * t : k * w, s1 = s0 + w * t;
            rings.push(vert ? rect(0, s0, 100, s1) : rect(s0, 0, s1, 100));
          }
          return poly(rings);
        };
        return clip(bl(0), bl(1));
      case 'checkerboard':
        var sx = num('squaresx', 16), sy = num('squaresy', 16);
        var ck = function (t) {
          var rings = [], c, k, across = dir === 'up' || dir === 'down' ? sx : sy,
            along = across === sx ? sy : sx, cw = 100 / across, ch = 100 / along;
          for (c = 0; c < across; c++) {
            for (k = -1; k < along / 2 + 1; k++) {
              var s0 = 2 * k * ch + (c % 2) * ch, s1 = s0 + 2 * ch * t;
              if (dir === 'up' || dir === 'left') { s0 = 100 - s0; s1 = 100 - s1; }
              var lo = Math.max(-5, Math.min(s0, s1)), hi = Math.min(105, Math.max(s0, s1));
              if (hi < lo) hi = lo;
              rings.push(across === sx ? rect(c * cw, lo, c * cw + cw, hi) : rect(lo, c * cw, hi, c * cw + cw));
            }
          }
          return poly(rings);
        };
        return clip(ck(0), ck(1));
      case 'randomdissolve':
        return cells(10, 10, shuffle);
      case 'randombars':
        return f.orientation === 'vertical' ? cells(16, 1, shuffle) : cells(1, 16, shuffle);
      case 'barn':
        var hor = f.orientation === 'horizontal';
        if (f.motion === 'in') {
          var o2 = rect(-1, -1, 101, 101);
          return clip(poly([o2, hor ? rect(-2, 0, 102, 100) : rect(0, -2, 100, 102)], 1),
                      poly([o2, hor ? rect(-2, 50, 102, 50) : rect(50, -2, 50, 102)], 1));
        }
        return clip(hor ? 'inset(50% 0 50% 0)' : 'inset(0 50% 0 50%)', 'inset(0 0 0 0)');
      case 'strips':
        var m = f.motion || 'rightdown', cx = m.indexOf('left') === 0 ? 100 : 0, cy = /up$/.test(m) ? 100 : 0;
        var sxs = cx ? -1 : 1, sys = cy ? -1 : 1;
        var tri = function (t) { return poly([[[cx, cy], [cx + sxs * 200 * t, cy], [cx, cy + sys * 200 * t]]]); };
        return clip(tri(0), tri(1));
      case 'wheel':
        var sp = num('spokes', 16);
        return steps(8, function (t) {
          var rings = [];
          for (i = 0; i < sp; i++) {
            var a0 = 2 * Math.PI * i / sp - Math.PI / 2;
            rings.push(wedge(50, 50, 75, a0, a0 + 2 * Math.PI / sp * t));
          }
          return poly(rings);
        });
      case 'radialwipe':
        var st = f.wipestyle, top = -Math.PI / 2;
        return steps(12, function (t) {
          if (st === 'wedge') return poly([wedge(50, 50, 75, top - Math.PI * t, top + Math.PI * t)]);
          if (st === 'radial') return poly([wedge(0, 0, 150, 0, Math.PI / 2 * t)]);
          return poly([wedge(50, 50, 75, top, top + 2 * Math.PI * t)]);
        });
      case 'slide':
        return f.slidestyle === 'swap'
          ? [{ transform: 'translateY(-100%)', clipPath: 'inset(100% 0 0 0)' }, { transform: 'none', clipPath: 'inset(0 0 0 0)' }]
          : [{ transform: 'translateX(-100%)', clipPath: 'inset(0 0 0 100%)' }, { transform: 'none', clipPath: 'inset(0 0 0 0)' }];
      case 'inset':
        return clip('inset(0 100% 100% 0)', 'inset(0 0 0 0)');
      case 'pixelate':
        return [{ filter: 'blur(' + num('maxsquare', 15) / 3 + 'px)', opacity: 0 },
                { filter: 'blur(0px)', opacity: opacity }];
      case 'stretch':
        return [{ transform: 'scaleX(0)', transformOrigin: f.stretchstyle === 'spin' ? '50% 50%' : '0 50%' },
                { transform: 'scaleX(1)', transformOrigin: f.stretchstyle === 'spin' ? '50% 50%' : '0 50%' }];
      case 'spiral':
        return cells(num('gridsizex', 16), num('gridsizey', 16), spiral);
      case 'zigzag':
        return cells(num('gridsizex', 16), num('gridsizey', 16), zigzag);
    }
    return null;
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
    var r = g.el.getBoundingClientRect(), p = prevPos, q = lastPos, side = sideOf(g);
    var nearX = Math.abs(r.left - p.x) < Math.abs(r.right - p.x) ? r.left : r.right;
    var nearY = Math.abs(r.top - p.y) < Math.abs(r.bottom - p.y) ? r.top : r.bottom;
    var corners = side === '2' || side === '8' ? [[r.left, nearY], [r.right, nearY]] : [[nearX, r.top], [nearX, r.bottom]];
    return inTriangle(q, p, corners[0], corners[1]);
  }
  function inTriangle(q, a, b, c) {
    var s = function (p1, p2, p3) { return (p1.x - p3[0]) * (p2[1] - p3[1]) - (p2[0] - p3[0]) * (p1.y - p3[1]); };
    var A = [a.x, a.y], d1 = s(q, A, b), d2 = s(q, b, c), d3 = s(q, c, A);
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
    lastPos = { x: e.clientX, y: e.clientY };
  }

  // Touch and pen taps come with emulated mouse events that must not count as hovering.
  function onPointerDown(e) {
    pointerType = e.pointerType || 'mouse';
  }

  // Clicks: open sub-menus in click mode, in the accordion and on the first
  // tap of a touch; a click outside every menu closes them.
  function onClick(e) {
    var it = itemOf(e.target), i;
    if (!it) {
      if (boxOf(e.target) || e.target.closest && e.target.closest('.qvt')) return;
      for (i = 0; i < NS.menus.length; i++) if (!NS.menus[i].acc) closeAll(NS.menus[i]);
      return;
    }
    var m = it.m, shown = isOpen(it.sub), tap = m.click || m.acc || pointerType === 'touch';
    if (it.sub && !shown && (tap || !it.a[43])) {
      e.preventDefault();
      clearTimeout(m.showT);
      openSub(it);
      setOver(it, true);
    } else if (it.sub && shown && !it.a[43] && tap) {
      // a second click or tap on an item without a link closes its sub-menu
      e.preventDefault();
      closeFrom(m, it.grp.depth + 1);
    } else if (it.a[43]) {
      closeAll(m);
    }
    pointerType = 'mouse';
  }

  function onContext(e) {
    for (var i = 0; i < NS.menus.length; i++) {
      var m = NS.menus[i];
      if (m.type === 2 && m.root.el) {
        e.preventDefault();
        showContext(m, e.clientX, e.clientY);
        return;
      }
    }
  }

  function focusables(g) {
    return g.items.filter(function (x) { return x.type !== 2 && x.el; });
  }
  function focusItem(it) {
    if (it && it.el) it.el.focus();
  }

  // Keyboard operation as a disclosure navigation: Tab walks the items in
  // reading order (an open sub-menu's items follow its opener), Enter or Space
  // open, arrows move within and between menus, Escape closes and gives the
  // focus back. Left and right are mirrored on a right-to-left page.
  function onKey(e) {
    var k = e.key, it = itemOf(e.target), i;
    if (k === 'Escape' || k === 'Esc') {
      if (it && it.grp.depth > 0) {
        closeFrom(it.m, it.grp.depth);
        focusItem(it.grp.parent);
      } else if (it && isOpen(it.sub)) {
        closeFrom(it.m, 1);
      } else {
        for (i = 0; i < NS.menus.length; i++) closeAll(NS.menus[i]);
      }
      return;
    }
    if (!it) return;
    var m = it.m, g = it.grp, list = focusables(g), pos = list.indexOf(it), back = rtl(m);
    var horiz = g.a[3] === 'h' && !m.acc, left = 'ArrowLeft', right = 'ArrowRight';
    var next = horiz ? (back ? left : right) : 'ArrowDown', prev = horiz ? (back ? right : left) : 'ArrowUp';
    var side = it.sub && sideOf(it.sub), own = g.depth && sideOf(g);
    var into = horiz ? (side === '8' ? 'ArrowUp' : 'ArrowDown') : side === '4' || (side !== '6' && back) ? left : right;
    var out = !g.depth ? '' : horiz ? 'ArrowUp' : own === '4' || (own !== '6' && back) ? right : left;
    var handled = true;
    if (k === 'Enter' || k === ' ' || k === 'Spacebar') {
      if (it.sub && (k !== 'Enter' || !it.a[43])) {
        if (isOpen(it.sub)) closeFrom(m, g.depth + 1); else openSub(it);
      } else if (k === ' ' && !it.a[43]) {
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
    var it = itemOf(e.target), i, m, d;
    for (i = 0; i < NS.menus.length; i++) {
      m = NS.menus[i];
      if (!it || it.m !== m) {
        if (!m.acc && !(m.host.contains(e.target))) closeAll(m);
        continue;
      }
      d = it.grp.depth + 1;
      if (!m.acc && m.open[d] && m.open[d] !== it.sub && isOpen(m.open[d])) closeFrom(m, d);
    }
  }

  var pending = 0;
  function onScroll(e) {
    for (var i = 0; i < NS.menus.length; i++) {
      var m = NS.menus[i], k;
      if (m.type === 1 && m.root.el) follow(m);
      for (k = 1; k < m.open.length; k++) if (isOpen(m.open[k])) place(m.open[k]);
      m.pinned.forEach(function (g) { if (isOpen(g)) place(g); });
    }
    // a changed width may fold or unfold a bar; checked once per frame
    if (e && e.type === 'resize' && !pending) {
      pending = win.requestAnimationFrame(guard(function () {
        pending = 0;
        NS.menus.forEach(fit);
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
  function SysRemove(ids) {
    HaltDown();
    ids = [].concat(ids == null ? [] : ids);
    NS.menus.forEach(function (m) {
      if (!m.done) return;
      ids.forEach(function (id) {
        var it = typeof id === 'string' && Object.prototype.hasOwnProperty.call(m.items, id) ? m.items[id] : null;
        if (!it) return;
        var chain = [], g = it.grp;
        while (g.parent) { chain.unshift(g); g = g.parent.grp; }
        if (g !== m.root) return;             // an item of a detached sub-menu
        if (m.type === 2 && !m.root.shown) showContext(m, 0, 0);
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
    NS.menus.forEach(function (m) {
      var marked = m.root.el ? doc.querySelectorAll('.qvk') : [];
      Array.prototype.forEach.call(marked, function (e) { e.classList.remove('qvk'); });
      var pinned = m.pinned;
      m.pinned = [];
      pinned.forEach(function (g) { g.pin = false; });
      for (var i = pinned.length - 1; i >= 0; i--) if (m.open.indexOf(pinned[i]) < 0) hideGroup(pinned[i]);
    });
  }

  // A data script that never reached HideDiv is completed once the page is parsed.
  doc.addEventListener('DOMContentLoaded', guard(function () { if (cur) finish(cur); }));

  win._ = MARK;
  win.BuildLayer = guard(BuildLayer);
  win.SwapDiv = guard(SwapDiv);
  win.FreeLayer = guard(FreeLayer);
  win.InitDiv = guard(InitDiv);
  win.HideDiv = guard(HideDiv);
  win.SysRemove = guard(SysRemove);
  win.HaltDown = guard(HaltDown);
  win.QuorvaneMenu = NS;
})(window, document);
