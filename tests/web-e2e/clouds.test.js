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

// Light lines one or two pixels thin with the sky on both sides, across or
// down, at least LINE pixels long: what a row or a column of the canvas
// left with a cloud's last frame looks like, reduced to the page. No cloud's
// own picture has such lines. Returns each line's first pixel.
const THIN = 2, LINE = 3;
function streaks(game, { picture, height }) {
  const x0 = game.left, y0 = game.sceneTop, x1 = game.left + game.width, y1 = game.sceneTop + height;
  // across: lines along x (thin in y); down: along y (thin in x)
  const lines = [];
  for (const across of [true, false]) {
    const at = across ? (along, over) => picture.pixel(along, over) : (along, over) => picture.pixel(over, along);
    const [a0, a1, o0, o1] = across ? [x0, x1, y0, y1] : [y0, y1, x0, x1];
    const thin = new Set();
    for (let along = a0; along < a1; along++) {
      for (let over = o0 + 1; over < o1 - 1; over++) {
        if (!light(at(along, over)) || !sky(at(along, over - 1)))
          continue;
        let n = 1;
        while (n <= THIN && over + n < o1 && light(at(along, over + n)))
          n++;
        if (n <= THIN && over + n < o1 && sky(at(along, over + n)))
          for (let k = 0; k < n; k++)
            thin.add(`${along},${over + k}`);
        over += n - 1;
      }
    }
    for (const key of thin) {
      const [along, over] = key.split(',').map(Number);
      if (thin.has(`${along - 1},${over}`))
        continue;
      let n = 1;
      while (thin.has(`${along + n},${over}`))
        n++;
      if (n >= LINE)
        lines.push(across ? [along, over] : [over, along]);
    }
  }
  return lines;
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

// The figure's dark lines in the sky farther than this from the middle of
// them all: a piece of it left behind along its flight.
const FIGURE_REACH = 30;  // px
function leftBehind(game, { picture, height }) {
  const dark = [];
  for (let y = game.sceneTop; y < game.sceneTop + height; y++)
    for (let x = game.left; x < game.left + game.width; x++) {
      const [r, g, b] = picture.pixel(x, y);
      if (r < 100 && g < 100 && b < 200)
        dark.push([x, y]);
    }
  if (!dark.length)
    return [];
  const xs = dark.map(([x]) => x).sort((a, b) => a - b);
  const middle = xs[Math.floor(xs.length / 2)];
  return dark.filter(([x]) => Math.abs(x - middle) > game.px(FIGURE_REACH));
}

// The sky down to the islands, where the figure flies.
async function grabFlight(game) {
  const height = game.islandTop - 2 - game.sceneTop;
  return { picture: await game.grab(game.left, game.sceneTop, game.width, height), height };
}

for (const [width, height] of [[683, 657], [700, 460]]) {
  test(`${width} x ${height} (the game below 100%): drifting clouds and a jumping figure leave nothing behind in the sky`, async () => {
    const session = await sessions.open({ viewport: { width, height }, deviceScaleFactor: 1 });
    const { game, page } = session;
    assert.ok(game.scale < 1, `the game at ${game.scale}`);
    const first = profile(game, await grabSky(game));
    assert.ok(first.some((n) => n > 0), 'clouds in the sky');
    // The figure's jumps move a piece through the sky with every tick, beside
    // the clouds' own steps.
    const [x, y] = await game.answerBox();
    await page.mouse.click(x, y);
    // Each jump's traces, counted once the figure stands: light lines beside
    // the clouds, and pixels of the figure left along its flight.
    const traces = [];
    let moved = 0;
    for (let jump = 1; moved < DRIFT; jump++) {
      await game.jump();
      traces.push({ jump, lines: streaks(game, await grabSky(game)).length,
                    figure: leftBehind(game, await grabFlight(game)).length });
      moved = drift(first, profile(game, await grabSky(game)));
      // The next exercise (the same key, once the figure stands still).
      await waitUntil(async () => {
        await page.keyboard.press('Enter');
        return (await game.verdict()) === null;
      }, 'the next exercise');
    }
    assert.ok(traces.every((t) => t.lines === 0 && t.figure === 0),
              `after ${moved} px of drift: ${JSON.stringify(traces)}`);
    await sessions.close(session);
  });
}
