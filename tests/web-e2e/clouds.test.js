// The sky of a game shown below 100% (a desktop window smaller than the
// game): what a drifting cloud leaves behind is repainted, so no light line
// grows beside it. Judged by screen pixels in headless Chromium.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');

const { waitUntil, SCENE_HEIGHT } = require('./lib/game');
const { gameSessions } = require('./lib/session');

const sessions = gameSessions();

const CLOUDS_DOWN_TO = SCENE_HEIGHT * 2 / 3;  // px: no cloud reaches below two thirds of the scene
const DRIFT = 100;  // CSS px the clouds are watched drifting

// The sky's blue, as the browser shows it reduced (a little lighter where a
// cloud's edge is near), and a cloud's light.
const sky = ([r, g, b]) => r <= 133 && g <= 133 && b === 255;
const light = ([r, g, b]) => b === 255 && r >= 150 && g >= 150;

// The sky down to the clouds' lowest reach.
async function grabSky(game) {
  const height = Math.round(game.px(CLOUDS_DOWN_TO));
  return { picture: await game.grab(game.left, game.sceneTop, game.width, height), height };
}

// Light pixels with the sky on both sides, above and below or left and
// right, in lines of at least LINE pixels: a line one pixel thin, which no
// cloud's own picture has.
const LINE = 3;
function streaks(game, { picture, height }) {
  const thin = new Set();
  const at = (x, y) => `${x},${y}`;
  for (let y = game.sceneTop + 1; y < game.sceneTop + height - 1; y++)
    for (let x = game.left + 1; x < game.left + game.width - 1; x++) {
      if (!light(picture.pixel(x, y)))
        continue;
      if ((sky(picture.pixel(x, y - 1)) && sky(picture.pixel(x, y + 1))) ||
          (sky(picture.pixel(x - 1, y)) && sky(picture.pixel(x + 1, y))))
        thin.add(at(x, y));
    }
  const found = [];
  for (const key of thin) {
    const [x, y] = key.split(',').map(Number);
    const along = (dx, dy) => {
      let n = 1;
      while (thin.has(at(x + n * dx, y + n * dy)))
        n++;
      return n;
    };
    // The first pixel of a line, across or down, long enough.
    if ((!thin.has(at(x - 1, y)) && along(1, 0) >= LINE) || (!thin.has(at(x, y - 1)) && along(0, 1) >= LINE))
      found.push([x, y]);
  }
  return found;
}

// How many of the sky's pixels are light in each column.
function profile(game, { picture, height }) {
  const columns = [];
  for (let x = game.left; x < game.left + game.width; x++) {
    let n = 0;
    for (let y = game.sceneTop; y < game.sceneTop + height; y++)
      n += light(picture.pixel(x, y)) ? 1 : 0;
    columns.push(n);
  }
  return columns;
}

// How far right the clouds have moved since the first profile: the shift
// that best lays the first profile onto the new one.
function drift(first, now) {
  let best = 0, bestError = Infinity;
  for (let shift = 0; shift < first.length / 2; shift++) {
    let error = 0;
    for (let x = 0; x + shift < now.length; x++)
      error += Math.abs(first[x] - now[x + shift]);
    error /= now.length - shift;
    if (error < bestError) {
      best = shift;
      bestError = error;
    }
  }
  return best;
}

// Windows smaller than the game, each at a scale of its own: their pages
// are watched together, as the clouds drift.
const SIZES = [[683, 657], [700, 460], [640, 420], [560, 520], [480, 360]];

// Watches the sky of one page until its clouds have drifted DRIFT px; fails
// at the first light line.
async function watchSky(game, what) {
  assert.ok(game.scale < 1, `${what}: the game at ${game.scale}`);
  const first = profile(game, await grabSky(game));
  assert.ok(first.some((n) => n > 0), `${what}: clouds in the sky`);
  let moved = 0;
  await waitUntil(async () => {
    const sky = await grabSky(game);
    const lines = streaks(game, sky);
    assert.deepEqual(lines.slice(0, 10), [], `${what}: ${lines.length} light lines (first pixels) after ${moved} px of drift`);
    moved = drift(first, profile(game, sky));
    return moved >= DRIFT;
  }, `${what}: the clouds drifting ${DRIFT} px`, 60000);
}

test(`below 100% (${SIZES.map(([w, h]) => `${w} x ${h}`).join(', ')}): the drifting clouds leave no light line beside them`, async () => {
  const pages = await Promise.all(SIZES.map(([width, height]) =>
    sessions.open({ viewport: { width, height }, deviceScaleFactor: 1 })));
  await Promise.all(pages.map((session, i) => watchSky(session.game, SIZES[i].join(' x '))));
  for (const session of pages)
    await sessions.close(session);
});
