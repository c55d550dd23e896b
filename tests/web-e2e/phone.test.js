// Phones and tablets as families hold them: turned and turned back in the
// middle of a round, and upright with the game shown small, where the number
// pad's own line shows the round as large as a child reads it. Judged by
// screen pixels in headless Chromium, as touch.test.js.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');

const { waitUntil } = require('./lib/game');
const { gameSessions } = require('./lib/session');

const sessions = gameSessions();

const device = (width, height, ratio) => ({ viewport: { width, height }, deviceScaleFactor: ratio, isMobile: true,
                                            hasTouch: true });
const KEYS = ['pad-plus', 'pad-minus', 'pad-limit', 'pad-erase', 'pad-jump',
              ...Array.from({ length: 10 }, (_, d) => `pad-digit-${d}`)];

async function tapKey(page, id) {
  const box = await page.locator(`#${id}`).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

// An answer typed by the pad: the box emptied, then the digits.
async function typeByPad(page, text) {
  for (let i = 0; i < 6; i++)
    await tapKey(page, 'pad-erase');
  for (const digit of text)
    await tapKey(page, `pad-digit-${digit}`);
}

// What the page shows at its shape: the zoom, the pad's orientation, the
// game's box and the pad's keys' boxes.
function layout(page) {
  return page.evaluate((keys) => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    };
    return {
      zoom: visualViewport.scale, width: innerWidth, height: innerHeight,
      landscape: document.getElementById('touchpad').classList.contains('landscape'),
      game: box(document.getElementById('game')),
      pad: box(document.getElementById('touchpad')),
      keys: Object.fromEntries(keys.map((id) => [id, box(document.getElementById(id))])),
    };
  }, KEYS);
}

// The red square of a side window's close key, measured in the game's box.
async function closeKey(game) {
  const picture = await game.grab(game.left, game.top, game.width, game.height);
  const red = picture.find([192, 48, 48], game.left, game.top, game.left + game.width, game.top + game.height);
  if (red.length < 100)
    return null;
  const xs = red.map(([x]) => x), ys = red.map(([, y]) => y);
  return { x: (Math.min(...xs) + Math.max(...xs) + 1) / 2, y: (Math.min(...ys) + Math.max(...ys) + 1) / 2,
           width: Math.max(...xs) + 1 - Math.min(...xs), height: Math.max(...ys) + 1 - Math.min(...ys) };
}

// Turns the device to width x height and waits until the page has laid
// itself out for it: the pad in the new orientation, the game beside it or
// above it. Returns the layout then.
async function turn(session, width, height) {
  const { page, game } = session;
  await session.page.setViewportSize({ width, height });
  const laidOut = await waitUntil(async () => {
    const now = await layout(page);
    const game = now.game, pad = now.pad;
    const placed = now.landscape === (width > height) &&
                   (now.landscape ? pad.x >= game.x + game.width - 1 : pad.y >= game.y + game.height - 1);
    return placed && now;
  }, `the layout at ${width} x ${height}`);
  // The game's box for the pixels read from now on.
  game.left = Math.round(laidOut.game.x);
  game.top = Math.round(laidOut.game.y);
  game.width = Math.round(laidOut.game.width);
  game.height = Math.round(laidOut.game.height);
  game.scale = laidOut.game.width / 705;
  return laidOut;
}

for (const [name, width, height, ratio] of [['phone', 390, 844, 3], ['tablet', 820, 1180, 2]]) {
  test(`a ${name} turned and turned back mid-round, with a side window open, stays at 100% with its keys at their size`, async () => {
    const session = await sessions.open(device(width, height, ratio));
    const { page, game } = session;
    const upright = await layout(page);
    assert.equal(upright.zoom, 1);

    // Mid-round: an answer given, not jumped; Súgó open over the game.
    await typeByPad(page, '3');
    await waitUntil(async () => (await game.islandNumbers())[1] === 3, 'the island at 3');
    await tapKey(page, 'pad-help');
    const keyUpright = await waitUntil(() => closeKey(game), 'Súgó\'s close key');

    const landscape = await turn(session, height, width);
    assert.equal(landscape.zoom, 1, 'landscape: the zoom');
    assert.equal(landscape.width, height, 'landscape: the page\'s width');
    for (const id of KEYS) {
      const key = landscape.keys[id];
      assert.ok(key.width >= 44 && key.height >= 44, `landscape: ${id} ${JSON.stringify(key)}`);
    }

    const back = await turn(session, width, height);
    assert.equal(back.zoom, 1, 'upright again: the zoom');
    assert.equal(back.width, width, 'upright again: the page\'s width');
    assert.deepEqual(back.game, upright.game, 'upright again: the game\'s box');
    for (const id of KEYS)
      assert.deepEqual(back.keys[id], upright.keys[id], `upright again: ${id}`);
    // The side window's close key as large as before the turns, once the
    // game has drawn itself at the new size.
    const key = await waitUntil(async () => {
      const now = await closeKey(game);
      return now && Math.abs(now.width - keyUpright.width) <= 1 && now;
    }, 'the close key at its size', 8000).catch(() => closeKey(game));
    assert.ok(key && Math.abs(key.width - keyUpright.width) <= 1 && Math.abs(key.height - keyUpright.height) <= 1,
              `the close key ${JSON.stringify(key)} against ${JSON.stringify(keyUpright)}`);

    // The round goes on where it was: the window closes, the island stands at 3.
    await page.touchscreen.tap(Math.round(key.x), Math.round(key.y));
    await waitUntil(async () => !(await closeKey(game)), 'Súgó closed');
    await game.waitForScene();
    assert.equal((await game.islandNumbers())[1], 3);
    await sessions.close(session);
  });
}

// The ink of the pad's line in a colour, measured: how many pixels, and how
// high their rows reach (CSS px).
async function lineInk(game, element, colour) {
  const box = await element.boundingBox();
  const [x, y, w, h] = [Math.floor(box.x), Math.floor(box.y), Math.ceil(box.width), Math.ceil(box.height)];
  const picture = await game.grab(x, y, w, h);
  const rows = [];
  let pixels = 0;
  for (let row = y; row < y + h; row++)
    for (let column = x; column < x + w; column++)
      if (colour(picture.pixel(column, row))) {
        pixels++;
        rows.push(row);
      }
  return { pixels, height: pixels ? Math.max(...rows) - Math.min(...rows) + 1 : 0 };
}
const RED = ([r, g, b]) => r > 200 && g < 80 && b < 80;
const YELLOW = ([r, g, b]) => r > 200 && g > 200 && b < 80;
const LEAST = 20;  // CSS px, the least height of the line's text

for (const [width, height, ratio] of [[320, 568, 2], [390, 844, 3]]) {
  test(`an upright ${width} x ${height} phone: the pad's line shows the exercise, the answer and the verdict large, below the game`, async () => {
    const session = await sessions.open(device(width, height, ratio));
    const { page, game } = session;
    const line = page.locator('#padline');
    const { game: box, pad } = await layout(page);
    const lineBox = await line.boundingBox();
    assert.ok(pad.y >= box.y + box.height && lineBox.y >= box.y + box.height, 'the pad and its line below the game');

    // The exercise in red, large enough to read.
    const exercise = await page.locator('#pad-exercise').textContent();
    const [, a, sign, b] = exercise.match(/^(\d+)([+-])(\d+)=$/);
    const result = sign === '+' ? Number(a) + Number(b) : Number(a) - Number(b);
    const ink = await lineInk(game, page.locator('#pad-exercise'), RED);
    assert.ok(ink.height >= LEAST, `the exercise ${exercise}: ${JSON.stringify(ink)}`);

    // The answer as the pad types it, in red as large.
    await typeByPad(page, String(result));
    await waitUntil(async () => (await page.locator('#pad-answer').textContent()) === String(result), 'the line\'s answer');
    const answer = await lineInk(game, page.locator('#pad-answer'), RED);
    assert.ok(answer.height >= LEAST, `the answer ${result}: ${JSON.stringify(answer)}`);

    // The jump: the scene's verdict (the answer reached the game), and the
    // line's in its yellow, as large.
    await tapKey(page, 'pad-jump');
    await waitUntil(async () => (await game.verdict()) === 'right', 'the scene\'s verdict', 30000);
    const right = await waitUntil(async () => {
      const yellow = await lineInk(game, line, YELLOW);
      return yellow.height >= LEAST && (await lineInk(game, line, RED)).pixels === 0 && yellow;
    }, 'the line\'s verdict in yellow').catch(() => lineInk(game, line, YELLOW));
    assert.ok(right.height >= LEAST, `the verdict "right": ${JSON.stringify(right)}`);

    // The next exercise: the line shows it again; a wrong answer's verdict in red.
    // (The jump key draws it once the figure stands still.)
    await waitUntil(async () => {
      if ((await page.locator('#pad-jump').textContent()) === 'Új számítás')
        await tapKey(page, 'pad-jump');
      return (await lineInk(game, line, YELLOW)).pixels === 0 &&
             (await lineInk(game, page.locator('#pad-exercise'), RED)).height >= LEAST;
    }, 'the next exercise on the line');
    const next = (await page.locator('#pad-exercise').textContent()).match(/^(\d+)([+-])(\d+)=$/);
    const nextResult = next[2] === '+' ? Number(next[1]) + Number(next[3]) : Number(next[1]) - Number(next[3]);
    await typeByPad(page, String(nextResult === 0 ? 1 : nextResult - 1));
    await waitUntil(async () => (await page.locator('#pad-answer').textContent()) === String(nextResult === 0 ? 1 : nextResult - 1),
                    'the wrong answer on the line');
    await tapKey(page, 'pad-jump');
    await waitUntil(async () => (await game.verdict()) === 'wrong', 'the scene\'s verdict', 30000);
    const wrong = await waitUntil(async () => {
      const red = await lineInk(game, line, RED);
      return (await page.locator('#pad-verdict').textContent()) === `A helyes válasz: ${nextResult}` &&
             red.height >= LEAST && red;
    }, 'the line\'s verdict in red').catch(() => lineInk(game, line, RED));
    assert.ok(wrong.height >= LEAST, `the verdict "wrong": ${JSON.stringify(wrong)}`);
    assert.equal((await lineInk(game, line, YELLOW)).pixels, 0, 'no yellow in a wrong verdict');
    await sessions.close(session);
  });
}
