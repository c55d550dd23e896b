// Reads the PNG pictures Chromium's screenshots are made of (8-bit RGB or
// RGBA, not interlaced) into a picture whose pixels a test can ask for.
'use strict';
const zlib = require('node:zlib');

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

class Picture {
  constructor(width, height, rgb, left = 0, top = 0) {
    this.width = width;
    this.height = height;
    this.rgb = rgb;    // 3 bytes a pixel, rows top to bottom
    this.left = left;  // page coordinates of the picture's top left
    this.top = top;
  }

  // [r, g, b] at page point (x, y).
  pixel(x, y) {
    const i = ((y - this.top) * this.width + (x - this.left)) * 3;
    return [this.rgb[i], this.rgb[i + 1], this.rgb[i + 2]];
  }

  is(x, y, colour) {
    const p = this.pixel(x, y);
    return p[0] === colour[0] && p[1] === colour[1] && p[2] === colour[2];
  }

  // Page points of exactly this colour in [x0, x1) x [y0, y1).
  find(colour, x0, y0, x1, y1) {
    const points = [];
    for (let y = y0; y < y1; y++)
      for (let x = x0; x < x1; x++)
        if (this.is(x, y, colour))
          points.push([x, y]);
    return points;
  }
}

function decodePng(buffer, left = 0, top = 0) {
  if (buffer.readUInt32BE(0) !== 0x89504e47)
    throw new Error('not a PNG picture');
  let offset = 8, width = 0, height = 0, colourType = 0;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('latin1', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      colourType = body[9];
      if (body[8] !== 8 || (colourType !== 2 && colourType !== 6) || body[12] !== 0)
        throw new Error('PNG of a kind these tests do not read');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const channels = colourType === 6 ? 4 : 3;
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = rows.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : null;
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? out[i - channels] : 0;
      const b = up ? up[i] : 0;
      const c = up && i >= channels ? up[i - channels] : 0;
      const v = line[i];
      out[i] = (filter === 0 ? v : filter === 1 ? v + a : filter === 2 ? v + b
                : filter === 3 ? v + ((a + b) >> 1) : v + paeth(a, b, c)) & 0xff;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let p = 0; p < width * height; p++) {
    rgb[p * 3] = rows[p * channels];
    rgb[p * 3 + 1] = rows[p * channels + 1];
    rgb[p * 3 + 2] = rows[p * channels + 2];
  }
  return new Picture(width, height, rgb, left, top);
}

// Runs of consecutive integers, as [first, last] pairs.
function runs(sortedValues) {
  const found = [];
  for (const v of sortedValues) {
    if (found.length && v === found[found.length - 1][1] + 1)
      found[found.length - 1][1] = v;
    else
      found.push([v, v]);
  }
  return found;
}

module.exports = { decodePng, Picture, runs };
