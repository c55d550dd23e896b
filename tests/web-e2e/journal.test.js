// The journal in the browser: rounds played are shown in the results
// window's bars (the verdict's yellow and red, judged by screen pixels), and
// kept in the page's storage over a reload and over a start without the
// network; "Napló letöltése" gives the CSV file; on a phone the pad's
// "Eredmények" key opens the window, which a finger closes; on phones and
// tablets, upright and turned, each of the window's controls stands whole in
// the game's area, a finger's size, and takes a tap; a teacher's link
// with gyakorol=igen switches the practice on.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const { waitUntil, YELLOW, RED } = require('./lib/game');
const { gameSessions } = require('./lib/session');
const { NAVY, overSky, closeKey, noSideWindow } = require('./lib/sidewindow');
const { serve } = require('./lib/server');

const sessions = gameSessions();
const DESKTOP = { viewport: { width: 800, height: 473 }, acceptDownloads: true };
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const HEADER = 'Időpont,Művelet,Első szám,Második szám,Határ,Válasz,Eredmény,Hogyan,Másodperc';
const RESULTS_ITEM = 4;  // Súgó, Vásárlás, Névjegy, Hang, Eredmények, Gyakorold a hibákat

async function openResults(game) {
  const { y, items } = await waitUntil(async () => {
    const bar = await game.menuItems();
    return bar.items.length > RESULTS_ITEM && bar;
  }, 'the menu bar\'s items');
  const [a, b] = items[RESULTS_ITEM];
  await game.page.mouse.click(Math.round((a + b) / 2), y);
  await waitUntil(async () => (await overSky(game, NAVY)) > 0.2, 'the results window');
}

// The chart's bars in the game's box, as [right part's height, wrong part's
// height] in page px: runs of adjacent columns where the verdict's yellow or
// red runs down unbroken, wider than a text's strokes.
async function bars(game) {
  const picture = await game.grab(game.left, game.top, game.width, game.height);
  const same = ([r, g, b], [R, G, B]) => Math.abs(r - R) + Math.abs(g - G) + Math.abs(b - B) < 30;
  const longest = (x, colour) => {
    let best = 0, run = 0;
    for (let y = game.top; y < game.top + game.height; y++) {
      run = same(picture.pixel(x, y), colour) ? run + 1 : 0;
      best = Math.max(best, run);
    }
    return best;
  };
  const found = [];
  let current = [];
  for (let x = game.left; x <= game.left + game.width; x++) {
    const column = x < game.left + game.width ? [longest(x, YELLOW), longest(x, RED)] : [0, 0];
    if (Math.max(...column) >= 3) {
      current.push(column);
      continue;
    }
    if (current.length >= game.px(12))
      found.push([Math.max(...current.map((c) => c[0])), Math.max(...current.map((c) => c[1]))]);
    current = [];
  }
  return found;
}

// Plays rounds of addition, one for each letter: 'R' answered right, 'W'
// answered 0, which no addition at the limit 10 gives.
async function playRounds(game, pattern) {
  for (const outcome of pattern) {
    const answer = outcome === 'R' ? (await game.findAnswer())[1] : 0;
    await game.typeAnswer(String(answer));
    await waitUntil(async () => (await game.islandNumbers())[1] === answer, `the answer ${answer}`);
    await game.page.mouse.click(...await game.answerBox());
    assert.equal(await game.jump(), outcome === 'R' ? 'right' : 'wrong');
    // "Új számítás" by Enter, taken once the figure has landed: the next exercise.
    await waitUntil(async () => {
      await game.page.keyboard.press('Enter');
      await new Promise((r) => setTimeout(r, 300));
      return !(await game.verdict()) && (await game.islandNumbers())[1] === 0;
    }, 'a new exercise');
  }
}

// The one bar of today, with three of its four jumps right.
async function showsThreeOfFourRight(game, what) {
  await openResults(game);
  const drawn = await waitUntil(async () => {
    const now = await bars(game);
    return now.length ? now : null;
  }, `the chart's bars ${what}`);
  assert.equal(drawn.length, 1, `one day's bar ${what}: ${JSON.stringify(drawn)}`);
  const [right, wrong] = drawn[0];
  assert.ok(Math.abs(4 * right / (right + wrong) - 3) < 0.2, `three of four right ${what}: ${JSON.stringify(drawn)}`);
  await game.page.keyboard.press('Escape');
  await waitUntil(() => noSideWindow(game), `the results window closed ${what}`);
}

test('rounds fill the results window, which a reload and a start without the network keep; the download is the CSV', async () => {
  const server = await serve(path.resolve(process.env.PLUSSZO_WEB_FOLDER));
  let running = true;
  const context = await sessions.browser.newContext(DESKTOP);
  try {
    const page = await context.newPage();
    const { Game } = require('./lib/game');
    const game = new Game(page);
    await game.open(server.url + 'index.html');
    await playRounds(game, 'RWRR');
    await showsThreeOfFourRight(game, 'after the rounds');

    // "Napló letöltése" saves the journal as the file a spreadsheet opens.
    await openResults(game);
    const download = page.waitForEvent('download');
    await page.keyboard.press('Tab');  // from "Bezár" to "Napló letöltése"
    await page.keyboard.press('Enter');
    const file = await download;
    assert.equal(file.suggestedFilename(), 'Plusszo-naplo.csv');
    const bytes = fs.readFileSync(await file.path());
    assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf], 'the byte-order mark');
    const lines = bytes.subarray(3).toString('utf8').split('\n');
    assert.equal(lines[0], HEADER);
    assert.deepEqual(lines.slice(1, 5).map((line) => line.split(',')[6]), ['helyes', 'hibás', 'helyes', 'helyes']);
    assert.deepEqual(lines.slice(1, 5).map((line) => line.split(',').length), [9, 9, 9, 9]);
    assert.equal(lines[5], '', 'one line per jump, each ended');
    await page.keyboard.press('Escape');
    await waitUntil(() => noSideWindow(game), 'the results window closed');

    await page.reload();
    await game.waitForScene();
    await showsThreeOfFourRight(game, 'after a reload');

    await waitUntil(() => page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return Boolean(registration && registration.active && registration.active.state === 'activated');
    }), 'the service worker active', 60000);
    await server.close();
    running = false;
    await page.reload();
    await game.waitForScene();
    await showsThreeOfFourRight(game, 'after a start without the network');
    assert.deepEqual(game.errors, []);
  } finally {
    await context.close();
    if (running)
      await server.close();
  }
});

async function tapKey(page, id) {
  const box = await page.locator(`#${id}`).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

test('on a phone the pad\'s Eredmények key opens the results window; the pad is refused under it and a finger closes it', async () => {
  const session = await sessions.open(PHONE);
  const { game, page } = session;
  await waitUntil(async () => (await game.islandNumbers())[1] === 0, 'the green island at 0');
  const box = await page.locator('#pad-results').boundingBox();
  assert.ok(box.width >= 44 && box.height >= 44, `the key's size: ${JSON.stringify(box)}`);

  await tapKey(page, 'pad-results');
  await waitUntil(async () => (await overSky(game, NAVY)) > 0.2, 'the results window');
  await tapKey(page, 'pad-digit-5');
  const key = await waitUntil(() => closeKey(game), 'the close key');
  assert.ok(key.width >= 44 && key.height >= 44, `the close key's size: ${JSON.stringify(key)}`);
  if (process.env.PLUSSZO_SCREENSHOTS)
    await page.screenshot({ path: path.join(process.env.PLUSSZO_SCREENSHOTS, 'results-phone.png') });
  await page.touchscreen.tap(Math.round(key.x), Math.round(key.y));
  await waitUntil(() => noSideWindow(game), 'no side window');
  assert.equal((await game.islandNumbers())[1], 0, 'the pad typed nothing under the window');

  // Back closes it as well, as it closes the other side windows.
  await tapKey(page, 'pad-results');
  await waitUntil(async () => (await overSky(game, NAVY)) > 0.2, 'the results window again');
  await page.goBack();
  await waitUntil(() => noSideWindow(game), 'the results window closed by Back');
  await sessions.close(session);
});

// A round played on the pad: the exercise read from the pad's line, answered
// right or with the result plus one.
async function playByPad(game, right) {
  const { page } = game;
  const [, a, sign, b] = (await page.locator('#pad-exercise').textContent()).match(/^(\d+)([+-])(\d+)=$/);
  const answer = (sign === '+' ? Number(a) + Number(b) : Number(a) - Number(b)) + (right ? 0 : 1);
  for (let i = 0; i < 6; i++)
    await tapKey(page, 'pad-erase');
  for (const digit of String(answer))
    await tapKey(page, `pad-digit-${digit}`);
  await waitUntil(async () => (await page.locator('#pad-answer').textContent()) === String(answer), 'the answer');
  await tapKey(page, 'pad-jump');
  await waitUntil(async () => (await game.verdict()) === (right ? 'right' : 'wrong'), 'the verdict', 30000);
  await waitUntil(async () => {
    if ((await page.locator('#pad-jump').textContent()) === 'Új számítás')
      await tapKey(page, 'pad-jump');
    return !(await game.verdict());
  }, 'the next exercise');
}

// The results window's controls as the screen shows them, in page px: the
// window (its navy), the buttons (light faces, filled, at least a finger's
// width) and the switch's box (the narrowest filled light square), from
// connected runs of light grey or white pixels; texts' strokes and the close
// key's cross fill too little of their boxes to count.
async function resultsControls(game) {
  const { left, top, width, height } = game;
  const picture = await game.grab(left, top, width, height);
  const light = (x, y) => {
    const [r, g, b] = picture.pixel(x, y);
    return Math.min(r, g, b) > 190 && Math.max(r, g, b) - Math.min(r, g, b) < 24;
  };
  const window = { x0: Infinity, y0: Infinity, x1: -Infinity, y1: -Infinity };
  for (const [x, y] of picture.find(NAVY, left, top, left + width, top + height))
    Object.assign(window, { x0: Math.min(window.x0, x), y0: Math.min(window.y0, y),
                            x1: Math.max(window.x1, x + 1), y1: Math.max(window.y1, y + 1) });
  const seen = new Uint8Array(width * height);
  const parts = [];
  for (let y = top; y < top + height; y++) {
    for (let x = left; x < left + width; x++) {
      if (seen[(y - top) * width + x - left] || !light(x, y))
        continue;
      const part = { x0: x, y0: y, x1: x + 1, y1: y + 1, pixels: 0 };
      const stack = [[x, y]];
      seen[(y - top) * width + x - left] = 1;
      while (stack.length) {
        const [px, py] = stack.pop();
        part.pixels++;
        part.x0 = Math.min(part.x0, px); part.x1 = Math.max(part.x1, px + 1);
        part.y0 = Math.min(part.y0, py); part.y1 = Math.max(part.y1, py + 1);
        for (const [nx, ny] of [[px + 1, py], [px - 1, py], [px, py + 1], [px, py - 1]]) {
          if (nx < left || ny < top || nx >= left + width || ny >= top + height)
            continue;
          const i = (ny - top) * width + nx - left;
          if (!seen[i] && light(nx, ny)) {
            seen[i] = 1;
            stack.push([nx, ny]);
          }
        }
      }
      const [w, h] = [part.x1 - part.x0, part.y1 - part.y0];
      if (w >= 14 && h >= 14 && part.pixels >= 0.6 * w * h)
        parts.push(part);
    }
  }
  const inWindow = parts.filter((p) => p.x0 >= window.x0 && p.x1 <= window.x1 && p.y0 >= window.y0 && p.y1 <= window.y1);
  inWindow.sort((a, b) => (a.x1 - a.x0) - (b.x1 - b.x0));
  const [box, ...buttons] = inWindow;
  return { window, box, buttons, picture };
}

// Whether the switch's box shows its check mark: dark pixels inside it.
async function checked(game, box) {
  const picture = await game.grab(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
  for (let y = box.y0 + 3; y < box.y1 - 3; y++)
    for (let x = box.x0 + 3; x < box.x1 - 3; x++)
      if (picture.pixel(x, y).reduce((a, b) => a + b) < 250)
        return true;
  return false;
}

// Light pixels in the game's box: a question box over the window adds its face.
async function lightPixels(game) {
  const picture = await game.grab(game.left, game.top, game.width, game.height);
  let count = 0;
  for (let y = game.top; y < game.top + game.height; y++)
    for (let x = game.left; x < game.left + game.width; x++) {
      const [r, g, b] = picture.pixel(x, y);
      if (Math.min(r, g, b) > 190)
        count++;
    }
  return count;
}

const tap = (page, x, y) => page.touchscreen.tap(Math.round(x), Math.round(y));

for (const [name, width, height] of [['an upright phone', 390, 844], ['a phone turned', 844, 390],
                                     ['an upright tablet', 768, 1024], ['a tablet turned', 1024, 768]]) {
  test(`on ${name} (${width} x ${height}) the results window's controls stand whole in the game's area, a finger's size, and each takes a tap`, async () => {
    const session = await sessions.open({ ...PHONE, viewport: { width, height }, acceptDownloads: true });
    const { game, page } = session;
    await playByPad(game, true);
    await playByPad(game, false);

    if (width > height)
      await tapKey(page, 'pad-menu');
    await tapKey(page, 'pad-results');
    await waitUntil(async () => (await overSky(game, NAVY)) > 0.2, 'the results window');
    await waitUntil(async () => (await bars(game)).length === 1, 'the chart\'s bar');
    const key = await waitUntil(() => closeKey(game), 'the close key');
    if (process.env.PLUSSZO_SCREENSHOTS)
      await page.screenshot({ path: path.join(process.env.PLUSSZO_SCREENSHOTS, `results-${width}x${height}.png`) });

    const found = await resultsControls(game);
    const { window, box, buttons } = found;
    const where = `${JSON.stringify({ game: [game.left, game.top, game.width, game.height], window, box, buttons: buttons.map(({ x0, y0, x1, y1 }) => [x0, y0, x1, y1]) })}`;
    assert.equal(buttons.length, 3, `three buttons and the switch's box: ${where}`);
    const inside = (r, outer, what) => assert.ok(r.x0 > outer.x0 && r.y0 > outer.y0 && r.x1 < outer.x1 && r.y1 < outer.y1,
                                                 `${what} whole inside: ${where}`);
    const area = { x0: game.left - 1, y0: game.top - 1, x1: game.left + game.width + 1, y1: game.top + game.height + 1 };
    inside(window, area, 'the window');
    for (const control of [box, ...buttons]) {
      inside(control, window, 'a control');
      inside(control, area, 'a control');
    }
    for (const button of buttons)
      assert.ok(button.y1 - button.y0 >= 44, `a button 44 px high: ${where}`);
    assert.ok(key.width >= 44 && key.height >= 44 && key.right <= game.left + game.width && key.bottom <= game.top + game.height,
              `the close key: ${JSON.stringify(key)}`);

    // "Bezár" stands on the switch's row, rightmost; the journal's two
    // buttons are the others, left to right.
    const onRow = (b) => b.y0 < box.y1 && b.y1 > box.y0;
    const close = buttons.filter(onRow).sort((a, b) => b.x0 - a.x0)[0];
    assert.ok(close, `"Bezár" on the switch's row: ${where}`);
    const [download, clear] = buttons.filter((b) => b !== close).sort((a, b) => a.x0 - b.x0);
    const middle = (r) => [(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2];

    // The switch takes a finger anywhere across its 44 px: above its box and below.
    const [bx, by] = middle(box);
    await tap(page, bx, by - 20);
    await waitUntil(() => checked(game, box), 'the switch on');
    await tap(page, bx, by + 20);
    await waitUntil(async () => !(await checked(game, box)), 'the switch off');

    const file = page.waitForEvent('download');
    await tap(page, ...middle(download));
    assert.equal((await file).suggestedFilename(), 'Plusszo-naplo.csv');

    // "Napló törlése" asks first; Esc answers no, and the journal stays.
    const before = await lightPixels(game);
    await tap(page, ...middle(clear));
    await waitUntil(async () => (await lightPixels(game)) > before + 0.05 * game.width * game.height, 'the question');
    await page.keyboard.press('Escape');
    await waitUntil(async () => Math.abs((await lightPixels(game)) - before) < 0.02 * game.width * game.height,
                    'the question answered');
    assert.ok((await overSky(game, NAVY)) > 0.2, 'the results window still open');
    assert.equal((await bars(game)).length, 1, 'the journal kept');

    await tap(page, ...middle(close));
    await waitUntil(() => noSideWindow(game), 'the results window closed by "Bezár"');
    await sessions.close(session);
  });
}

// Where the menu bar's text ends on the right: "Gyakorold a hibákat: be" is
// its last item while the practice is on.
async function menuEnd(session) {
  const { items } = await waitUntil(async () => {
    const bar = await session.game.menuItems();
    return bar.items.length > RESULTS_ITEM + 1 && bar;
  }, 'the menu bar\'s items');
  return items[items.length - 1][1] - items[items.length - 1][0];
}

test('a link with gyakorol=igen starts with the practice of the missed exercises on', async () => {
  const plain = await sessions.open({ viewport: DESKTOP.viewport });
  const off = await menuEnd(plain);
  await sessions.close(plain);

  const context = await sessions.browser.newContext({ viewport: DESKTOP.viewport });
  const page = await context.newPage();
  const { Game } = require('./lib/game');
  const game = new Game(page);
  await game.open(sessions.server.url + 'index.html?gyakorol=igen');
  const on = await menuEnd({ game });
  assert.ok(on > off + game.px(15), `the entry says ": be" (${off} -> ${on} px wide)`);
  await context.close();
  assert.deepEqual(game.errors, []);
});
