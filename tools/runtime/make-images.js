'use strict';
// Writes the run-time's two images: blank.gif (1x1, transparent) and
// arrow.gif (a small right-pointing triangle). Run: node tools/runtime/make-images.js
const fs = require('node:fs');
const path = require('node:path');

// A GIF with a four-colour palette whose colour 0 is transparent. Pixels are
// stored as literal LZW codes, with a clear code after every two so the
// code width stays at three bits.
function gif(width, height, pixels, rgb) {
  const bits = [];
  const put = (code) => { for (let i = 0; i < 3; i++) bits.push((code >> i) & 1); };
  for (let i = 0; i < pixels.length; i++) {
    if (i % 2 === 0) put(4);
    put(pixels[i]);
  }
  put(5);
  const data = [];
  for (let i = 0; i < bits.length; i += 8) {
    let b = 0;
    for (let j = 0; j < 8 && i + j < bits.length; j++) b |= bits[i + j] << j;
    data.push(b);
  }
  const blocks = [];
  for (let i = 0; i < data.length; i += 255) {
    const chunk = data.slice(i, i + 255);
    blocks.push(chunk.length, ...chunk);
  }
  const palette = [255, 255, 255, ...rgb, 0, 0, 0, 0, 0, 0];
  return Buffer.from([
    ...Buffer.from('GIF89a'), width & 255, width >> 8, height & 255, height >> 8, 0xf1, 0, 0, ...palette,
    0x21, 0xf9, 4, 1, 0, 0, 0, 0,                       // colour 0 is transparent
    0x2c, 0, 0, 0, 0, width & 255, width >> 8, height & 255, height >> 8, 0,
    2, ...blocks, 0, 0x3b,
  ]);
}

function arrow(w, h) {
  const px = [];
  const mid = (h - 1) / 2;
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) px.push(x <= mid - Math.abs(y - mid) ? 1 : 0);
  }
  return px;
}

const out = process.argv[2] || path.resolve(__dirname, '../../runtime');
fs.writeFileSync(path.join(out, 'blank.gif'), gif(1, 1, [0], [0, 0, 0]));
fs.writeFileSync(path.join(out, 'arrow.gif'), gif(5, 9, arrow(5, 9), [0x3a, 0x40, 0x57]));
