// The journal in the browser: rounds played are shown in the results
// window's bars (the verdict's yellow and red, judged by screen pixels), and
// kept in the page's storage over a reload and over a start without the
// network; "Napló letöltése" gives the CSV file; on a phone the pad's
// "Eredmények" key opens the window, which a finger closes; a teacher's link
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

// The menu bar's items, left to right, as the page x of each one's middle:
// runs of dark text columns, words of one item a few pixels apart.
async function menuItems(game) {
  const top = game.top, height = game.sceneTop - game.top;
  const picture = await game.grab(game.left, top, game.width, height);
  const items = [];
  for (let x = game.left; x < game.left + game.width; x++) {
    let dark = false;
    for (let y = top; y < top + height - 1 && !dark; y++) {
      const [r, g, b] = picture.pixel(x, y);
      dark = r + g + b < 300;
    }
    if (!dark)
      continue;
    if (items.length && x - items[items.length - 1][1] <= game.px(8))
      items[items.length - 1][1] = x;
    else
      items.push([x, x]);
  }
  return { y: Math.round(top + height / 2), items: items.map(([a, b]) => [a, b]) };
}

async function openResults(game) {
  const { y, items } = await waitUntil(async () => {
    const bar = await menuItems(game);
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

// Where the menu bar's text ends on the right: "Gyakorold a hibákat: be" is
// its last item while the practice is on.
async function menuEnd(session) {
  const { items } = await waitUntil(async () => {
    const bar = await menuItems(session.game);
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
