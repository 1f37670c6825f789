'use strict';
// Writes the arrow images the shipped templates use: right and down
// chevrons in a dark and a light variant, as PNG drawn at twice the size the
// templates show them at, so they stay crisp on high-density screens. Each
// image leaves room on its left, between an item's label and its arrow.
// Also writes the pill shapes of the pill-bar template as SVG.
// Run: node tools/runtime/make-chevrons.js [output folder, default runtime/]
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(buf) {
  let c = 0xffffffff;
  for (const b of buf) c = CRC_TABLE[(c ^ b) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const len = Buffer.alloc(4);
  len.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([len, body, crc]);
}
// RGBA rows, no interlace, filter 0 on every row.
function png(width, height, rgba) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;   // bit depth
  header[9] = 6;   // colour type RGBA
  const raw = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; y++) {
    raw[y * (width * 4 + 1)] = 0;
    rgba.copy(raw, y * (width * 4 + 1) + 1, y * width * 4, (y + 1) * width * 4);
  }
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

function distanceToSegment(px, py, [ax, ay], [bx, by]) {
  const dx = bx - ax, dy = by - ay;
  const t = Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)));
  return Math.hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// A polyline stroked with round joins and caps, anti-aliased by 8x8 samples
// per pixel. Points and stroke width in the image's own pixels.
function stroke(width, height, points, strokeWidth, [r, g, b]) {
  const out = Buffer.alloc(width * height * 4);
  const N = 8, half = strokeWidth / 2;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      let hits = 0;
      for (let sy = 0; sy < N; sy++) {
        for (let sx = 0; sx < N; sx++) {
          const px = x + (sx + 0.5) / N, py = y + (sy + 0.5) / N;
          for (let i = 0; i + 1 < points.length; i++) {
            if (distanceToSegment(px, py, points[i], points[i + 1]) <= half) { hits++; break; }
          }
        }
      }
      const o = (y * width + x) * 4;
      out[o] = r; out[o + 1] = g; out[o + 2] = b;
      out[o + 3] = Math.round((255 * hits) / (N * N));
    }
  }
  return out;
}

const SCALE = 2;  // pixels of the file per pixel shown
const COLOURS = { dark: [0x37, 0x41, 0x51], light: [0xff, 0xff, 0xff] };
// Shown sizes and the chevron's points in shown pixels; the blank left part
// is the gap between label and arrow.
const SHAPES = {
  right: { w: 14, h: 12, points: [[8.5, 2.5], [12, 6], [8.5, 9.5]] },
  down: { w: 16, h: 10, points: [[7.5, 3.25], [11, 6.75], [14.5, 3.25]] },
};
const STROKE = 1.5;

const out = process.argv[2] || path.resolve(__dirname, '../../runtime');
for (const [shapeName, shape] of Object.entries(SHAPES)) {
  for (const [colourName, colour] of Object.entries(COLOURS)) {
    const pts = shape.points.map(([x, y]) => [x * SCALE, y * SCALE]);
    const pixels = stroke(shape.w * SCALE, shape.h * SCALE, pts, STROKE * SCALE, colour);
    fs.writeFileSync(path.join(out, `chevron-${shapeName}-${colourName}.png`), png(shape.w * SCALE, shape.h * SCALE, pixels));
  }
}

// Pill backgrounds of the pill-bar template: shown at their own size.
function pill(w, h, fill, border) {
  const r = h / 2;
  const line = border ? ` stroke="${border}" stroke-width="1"` : '';
  const inset = border ? 0.5 : 0;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">` +
    `<rect x="${inset}" y="${inset}" width="${w - 2 * inset}" height="${h - 2 * inset}" rx="${r - inset}" ` +
    `fill="${fill}"${line}/></svg>\n`;
}
fs.writeFileSync(path.join(out, 'pill-accent.svg'), pill(116, 34, '#4F46E5'));
fs.writeFileSync(path.join(out, 'pill-soft.svg'), pill(116, 34, '#EEF2FF', '#C7D2FE'));
