// The browser build played in headless Chromium, judged by screen pixels.
// PLUSSZO_WEB_FOLDER names the folder scripts/web-build.sh laid out
// (DIR/plusszo-web); a static server on 127.0.0.1 serves it for each test.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');

const { Game, waitUntil, SKY, SHORE, WATER, DESIGN_WIDTH, SCENE_HEIGHT, STRIP_HEIGHT } = require('./lib/game');
const { decodePng, runs } = require('./lib/png');
const { gameSessions } = require('./lib/session');

const sessions = gameSessions();

// A page of the game. The window is as high as the game at 100%, with room
// beside it.
const AT_100 = { width: 800, height: 473 };
const openGame = (contextOptions = {}) => sessions.open({ viewport: AT_100, ...contextOptions });
const closeGame = (session) => sessions.close(session);

test('the first frame shows the scene at its design places, at 100%, without scroll bars', async () => {
  const session = await openGame();
  const { game, page } = session;
  const picture = await game.grabScene();
  const s = (x, y) => picture.pixel(game.left + x, game.sceneTop + y);
  assert.deepEqual(s(10, 340), SHORE);
  assert.deepEqual(s(400, SCENE_HEIGHT - 2), WATER);
  // The scene is 705 px wide, the page's own background beside it.
  assert.deepEqual(s(DESIGN_WIDTH - 1, 290), SKY);
  const outside = await game.grab(game.left + DESIGN_WIDTH + 2, game.sceneTop + 290, 1, 1);
  assert.notDeepEqual(outside.pixel(game.left + DESIGN_WIDTH + 2, game.sceneTop + 290), SKY);
  // Below the clouds and beside the figure the sky is bare.
  const [black, green] = await game.islands(picture);
  const bare = [];
  for (let x = 0; x < DESIGN_WIDTH; x += 20)
    if (Math.abs(game.left + x - black) > 30)
      bare.push(s(x, 290).join(','));
  assert.deepEqual([...new Set(bare)], [SKY.join(',')]);
  // The green island at 0, the black one under the figure at the first number.
  assert.equal(game.numberAt(green), 0);
  assert.equal(green, game.numberX(0));
  assert.ok(game.numberAt(black) >= 1 && game.numberAt(black) <= 9);
  const figure = game.figure(picture).map(([x]) => x);
  assert.ok(Math.min(...figure) < black && Math.max(...figure) > black, 'the figure stands on the black island');
  // The control and score strips under the scene, no scroll bars.
  assert.deepEqual(s(2, SCENE_HEIGHT + 2 * STRIP_HEIGHT - 2), SHORE);
  const scrolls = await page.evaluate(() => [document.documentElement.scrollWidth > innerWidth,
                                             document.documentElement.scrollHeight > innerHeight]);
  assert.deepEqual(scrolls, [false, false]);
  assert.equal(await page.title(), 'Kavrin Plusszo');
  await closeGame(session);
});

test('a typed answer moves the green island; the box takes digits only', async () => {
  const session = await openGame();
  const { game } = session;
  for (const [typed, number] of [['7', 7], ['a2,b', 2], ['abc', 0], ['40000', null]]) {
    await game.typeAnswer(typed);
    await waitUntil(async () => (await game.islandNumbers())[1] === number, `the island at ${number}`);
  }
  await closeGame(session);
});

test('Enter jumps and judges a right and a wrong answer, and the score line counts them', async () => {
  const session = await openGame();
  const { game, page } = session;
  const enterInBox = async () => {
    const [x, y] = await game.answerBox();
    await page.mouse.click(x, y);
    return game.jump();
  };
  const changed = (before, after) => before.map((text, i) => text !== after[i]);

  let [, answer] = await game.findAnswer();
  let score = await game.scorePictures();
  await game.typeAnswer(String(answer));
  await waitUntil(async () => (await game.islandNumbers())[1] === answer, 'the typed answer');
  assert.equal(await enterInBox(), 'right');
  let now = await waitUntil(async () => {
    const pictures = await game.scorePictures();
    return pictures[0] !== score[0] && pictures;
  }, 'the score line after the jump');
  assert.deepEqual(changed(score, now), [true, true, false]);

  // Enter again (taken once the landing is over): the next exercise, the
  // verdict gone, the green island at 0.
  await waitUntil(async () => {
    await page.keyboard.press('Enter');
    return (await game.verdict()) === null && (await game.islandNumbers())[1] === 0;
  }, 'the next exercise');

  [, answer] = await game.findAnswer();
  const wrong = answer + 1 <= game.limit ? answer + 1 : answer - 1;
  score = now;
  await game.typeAnswer(String(wrong));
  await waitUntil(async () => (await game.islandNumbers())[1] === wrong, 'the typed wrong answer');
  assert.equal(await enterInBox(), 'wrong');
  // The figure sinks at the right result's place.
  const head = await waitUntil(() => game.sunkFigure().then((points) => points.length && points),
                               'the figure in the water');
  const xs = head.map(([x]) => x);
  assert.equal(game.numberAt((Math.min(...xs) + Math.max(...xs)) / 2), answer);
  now = await waitUntil(async () => {
    const pictures = await game.scorePictures();
    return pictures[0] !== score[0] && pictures;
  }, 'the score line after the second jump');
  assert.deepEqual(changed(score, now), [true, false, true]);
  await closeGame(session);
});

// Drags the green island from 0 to the number target in steps, through a
// third of a unit first (which moves nothing); input is 'mouse' or 'touch'.
async function dragIsland(game, page, input, target) {
  const [, green] = await game.islands();
  const y = game.islandTop + 8;
  const to = (n) => Math.round(green + game.unit() * n);
  if (input === 'mouse') {
    await page.mouse.move(green, y);
    await page.mouse.down();
    await page.mouse.move(green + game.unit() / 3, y);
    for (let step = 1; step <= 10; step++)
      await page.mouse.move(to(target * step / 10), y);
    await page.mouse.up();
    return;
  }
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, x) => cdp.send('Input.dispatchTouchEvent',
                                      { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
  await touch('touchStart', green);
  await touch('touchMove', green + game.unit() / 3);
  for (let step = 1; step <= 10; step++)
    await touch('touchMove', to(target * step / 10));
  await touch('touchEnd', to(target));
}

for (const input of ['mouse', 'touch']) {
  test(`the green island is dragged with the ${input} by whole units`, async () => {
    const session = await openGame(input === 'touch' ? { hasTouch: true } : {});
    const { game, page } = session;
    await dragIsland(game, page, input, 6);
    await waitUntil(async () => (await game.islandNumbers())[1] === 6, 'the dragged island at 6');
    const [, moved] = await game.islands();
    assert.ok(Math.abs(moved - game.numberX(6)) <= 1);
    await closeGame(session);
  });
}

test('the chosen limit is kept across a reload, read through the storage the page opened early', async () => {
  const context = await sessions.browser.newContext({ viewport: AT_100 });
  // Counts the openings of the settings storage: the page's early one is the
  // only one when the game reads through it.
  await context.addInitScript(() => {
    const open = indexedDB.open.bind(indexedDB);
    window.settingsOpenings = 0;
    indexedDB.open = (name, ...rest) => {
      if (name === '/home/web_user/.config/plusszo')
        window.settingsOpenings++;
      return open(name, ...rest);
    };
  });
  const page = await context.newPage();
  const game = new Game(page);
  await game.open(sessions.server.url + 'index.html');
  const session = { context, page, game };
  assert.equal(await page.evaluate(() => window.settingsOpenings), 1, 'openings of the new storage');
  // The limit list, right of the operations in the control strip: Down chooses "20-ig".
  const list = [game.left + 306 + 305 + 20, game.sceneBottom + 1 + 9 + 12];
  await page.mouse.click(...list);
  await page.keyboard.press('ArrowDown');
  game.limit = 20;
  await game.typeAnswer('15');
  // 15 is beyond the limit 10: the island shows it only on the line to 20.
  const atFifteen = async () => {
    const [, green] = await game.islands();
    return green !== null && Math.abs(green - game.numberX(15)) <= 1;
  };
  await waitUntil(atFifteen, 'the island at 15 of 20');
  // Saved, and the save written to the browser's storage.
  await waitUntil(() => page.evaluate(() => (window.moduleConfig || {}).plusszoSettingsStored > 0),
                  'the settings in the browser storage');
  // Opened again at its own address: the address now shows the limit chosen,
  // which a reload would keep as a link's, storage or not.
  await game.open(sessions.server.url + 'index.html');
  assert.equal(await page.evaluate(() => window.settingsOpenings), 1, 'openings of the kept storage');
  await game.typeAnswer('15');
  await waitUntil(atFifteen, 'the island at 15 of 20 after the reload');
  await closeGame(session);
});

test('without the browser storage (blocked, private) the game plays with the defaults and logs no error', async () => {
  const context = await sessions.browser.newContext({ viewport: AT_100 });
  await context.addInitScript(() => {
    Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('blocked', 'SecurityError'); } });
  });
  const page = await context.newPage();
  const game = new Game(page);
  await game.open(sessions.server.url + 'index.html');
  // The limit list, Down: "20-ig", saved in memory only; the line goes to 20.
  await page.mouse.click(game.left + 306 + 305 + 20, game.sceneBottom + 1 + 9 + 12);
  await page.keyboard.press('ArrowDown');
  game.limit = 20;
  await game.typeAnswer('15');
  await waitUntil(async () => (await game.islandNumbers())[1] === 15, 'the island at 15 of 20');
  // Opened again at its own address (the address now shows the choice made,
  // which a reload would keep as a link's).
  await game.open(sessions.server.url + 'index.html');
  game.limit = 10;
  await game.typeAnswer('7');
  await waitUntil(async () => (await game.islandNumbers())[1] === 7, 'the island at 7 of 10 when opened again');
  await closeGame({ context, game });
});

test('the help page opens, and a link of the purchase page opens in a new tab', async () => {
  const session = await openGame();
  const { game, page, context } = session;
  await context.route('https://www.kavrin.example/**', (route) => route.fulfill({ body: 'Kavrin', contentType: 'text/plain' }));
  const menuY = Math.round((game.top + game.sceneTop) / 2);
  const white = async () => {
    const picture = await game.grab(game.left, game.sceneTop, DESIGN_WIDTH, SCENE_HEIGHT);
    return picture.find([255, 255, 255], game.left, game.sceneTop + 100, game.left + DESIGN_WIDTH, game.sceneTop + 101).length;
  };
  // "Súgó", the first entry of the menu bar: the page window covers the sky with its white page.
  await page.mouse.click(game.left + 18, menuY);
  await waitUntil(async () => (await white()) > 300, 'the help page');
  await page.keyboard.press('Escape');
  await waitUntil(async () => (await white()) < 50, 'the help page closed');

  // "Vásárlás": its page has links (underlined, in the page's blue), further
  // down the page; the first one in view opens a tab.
  await page.mouse.click(game.left + 70, menuY);
  await waitUntil(async () => (await white()) > 300, 'the purchase page');
  await page.mouse.move(game.left + 350, game.top + 300);
  const link = await waitUntil(async () => {
    const picture = await game.grab(game.left, game.top + 60, DESIGN_WIDTH, 400);
    for (let y = game.top + 60; y < game.top + 460; y++) {
      const blue = [];
      for (let x = game.left; x < game.left + DESIGN_WIDTH; x++) {
        const [r, g, b] = picture.pixel(x, y);
        if (b - r > 80 && b - g > 40 && r < 120)
          blue.push(x);
      }
      const underline = runs(blue).find(([a, b]) => b - a >= 80);
      if (underline)
        return [Math.round((underline[0] + underline[1]) / 2), y - 5];
    }
    await page.mouse.wheel(0, 120);
    return null;
  }, 'a link on the purchase page');
  const opened = context.waitForEvent('page');
  await page.mouse.click(link[0], link[1]);
  const tab = await opened;
  await waitUntil(() => tab.url().startsWith('https://www.kavrin.example/'), 'the new tab at the address');
  await tab.close();
  await closeGame(session);
});

test('a phone (390 x 844) shows the whole game scaled down, sharp at its pixel ratio', async () => {
  const session = await openGame({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true,
                                   hasTouch: true });
  const { page } = session;
  const box = await page.evaluate(() => {
    const r = document.getElementById('game').getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom,
             scrolls: document.documentElement.scrollWidth > innerWidth || document.documentElement.scrollHeight > innerHeight };
  });
  assert.ok(box.left >= 0 && box.right <= 390 && box.top >= 0 && box.bottom <= 844, JSON.stringify(box));
  assert.ok(box.right - box.left >= 385, 'as wide as the phone allows');
  assert.equal(box.scrolls, false);
  // The whole scene in its proportions: sky at the top left and right, the
  // shore and the water at the bottom, the strips below, all inside the page.
  const scale = (box.right - box.left) / DESIGN_WIDTH;
  const picture = await session.game.grab(0, 0, 390, 844);
  const at = (x, y) => picture.pixel(Math.round(box.left + x * scale), Math.round(session.game.sceneTop + y * scale));
  assert.deepEqual(at(3, 290), SKY);
  assert.deepEqual(at(DESIGN_WIDTH - 3, 290), SKY);
  assert.deepEqual(at(10, 340), SHORE);
  assert.deepEqual(at(400, SCENE_HEIGHT - 3), WATER);
  assert.deepEqual(at(3, SCENE_HEIGHT + 2 * STRIP_HEIGHT - 4), SHORE);
  // Drawn at the device's pixels: the canvas has three pixels for each CSS
  // pixel, and the shore's top edge against the sky is sharp in them.
  const backing = await page.evaluate(() => {
    const canvas = document.querySelector('#game canvas');
    const r = canvas.getBoundingClientRect();
    return [canvas.width, canvas.height, r.width * devicePixelRatio, r.height * devicePixelRatio];
  });
  assert.ok(Math.abs(backing[0] - backing[2]) <= 3 && Math.abs(backing[1] - backing[3]) <= 3, String(backing));
  const dense = decodePng(await page.screenshot({ scale: 'device' }));
  const x = Math.round((box.left + 30 * scale) * 3);
  const column = [];
  for (let y = Math.round((session.game.sceneTop + 300 * scale) * 3); y < Math.round((session.game.sceneTop + 340 * scale) * 3); y++)
    column.push(dense.pixel(x, y).join(','));
  const between = column.filter((p) => p !== SKY.join(',') && p !== SHORE.join(','));
  assert.ok(column.includes(SKY.join(',')) && column.includes(SHORE.join(',')), 'sky above the shore');
  assert.ok(between.length <= 2, `a blurred edge: ${between.join(' ')}`);
  await closeGame(session);
});

// Turns the phone: the page's window takes the new size. Headless Chromium
// keeps taking touches only inside the browser window's former height after
// its window is resized; a window larger than the page's (which stays as
// emulated) lets touches land anywhere on the page, as on a phone.
async function turn(page, width, height) {
  await page.setViewportSize({ width, height });
  const cdp = await page.context().newCDPSession(page);
  const { windowId } = await cdp.send('Browser.getWindowForTarget');
  await cdp.send('Browser.setWindowBounds', { windowId, bounds: { width: width + 200, height: height + 200 } });
  await cdp.detach();
}

test('a phone turned from portrait to landscape refits the whole game, sharp, and the game goes on where it was', async () => {
  const phone = { deviceScaleFactor: 3, isMobile: true, hasTouch: true };
  // The score line of a game that has not jumped yet, opened landscape.
  const fresh = await openGame({ viewport: { width: 844, height: 390 }, ...phone });
  const freshScore = await fresh.game.scorePictures();
  await closeGame(fresh);

  const session = await openGame({ viewport: { width: 390, height: 844 }, ...phone });
  const { game, page } = session;
  // Upright: a jump (its verdict whichever it is), the next exercise, a typed answer.
  await game.typeAnswer('1');
  await waitUntil(async () => (await game.islandNumbers())[1] === 1, 'the island at 1');
  const [x, y] = await game.answerBox();
  await page.mouse.click(x, y);
  const firstVerdict = await game.jump();
  await waitUntil(async () => {
    await page.keyboard.press('Enter');
    return (await game.verdict()) === null && (await game.islandNumbers())[1] === 0;
  }, 'the next exercise');
  await game.typeAnswer('2');
  await waitUntil(async () => (await game.islandNumbers())[1] === 2, 'the island at 2');
  const [start] = await game.islandNumbers();
  const portrait = game.scale;

  // Turned: the whole game fits the landscape window, larger than upright.
  await turn(page, 844, 390);
  const design = (dx, dy) => [Math.round(game.left + game.px(dx)), Math.round(game.sceneTop + game.px(dy))];
  const places = [[3, 290, SKY], [DESIGN_WIDTH - 3, 290, SKY], [10, 340, SHORE], [400, SCENE_HEIGHT - 3, WATER],
                  [3, SCENE_HEIGHT + 2 * STRIP_HEIGHT - 4, SHORE]];
  await waitUntil(async () => {
    await game.waitForScene();
    const picture = await game.grab(0, 0, 844, 390);
    return game.scale > portrait &&
           places.every(([dx, dy, colour]) => picture.is(...design(dx, dy), colour)) &&
           !picture.is(...design(DESIGN_WIDTH + 3, 290), SKY);
  }, 'the game refitted to the landscape window');
  const box = await page.evaluate(() => {
    const r = document.getElementById('game').getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom,
             scrolls: document.documentElement.scrollWidth > innerWidth || document.documentElement.scrollHeight > innerHeight };
  });
  assert.ok(box.left >= 0 && box.right <= 844 && box.top >= 0 && box.bottom <= 390, JSON.stringify(box));
  assert.ok(box.bottom - box.top >= 388, `as high as the window allows: ${JSON.stringify(box)}`);
  assert.equal(box.scrolls, false);
  // Drawn at the device's pixels: the shore's top edge against the sky is sharp.
  const dense = decodePng(await page.screenshot({ scale: 'device' }));
  const column = [];
  const [edgeX, edgeTop] = design(30, 300);
  for (let dy = edgeTop * 3; dy < design(30, 340)[1] * 3; dy++)
    column.push(dense.pixel(edgeX * 3, dy).join(','));
  assert.ok(column.includes(SKY.join(',')) && column.includes(SHORE.join(',')), 'sky above the shore');
  const between = column.filter((p) => p !== SKY.join(',') && p !== SHORE.join(','));
  assert.ok(between.length <= 2, `a blurred edge: ${between.join(' ')}`);

  // The same exercise and answer; the score still counts the upright jump
  // (against the game that has not jumped).
  assert.deepEqual(await game.islandNumbers(), [start, 2]);
  const score = await game.scorePictures();
  assert.deepEqual(score.map((text, i) => text !== freshScore[i]),
                   [true, firstVerdict === 'right', firstVerdict === 'wrong']);

  // Input lands where the player sees it: a tap on the up arrow steps the
  // answer; the right answer typed and Enter give the right verdict.
  await page.touchscreen.tap(...await game.upArrow());
  await waitUntil(async () => (await game.islandNumbers())[1] === 3, 'the island stepped to 3');
  const [, answer] = await game.findAnswer();
  await game.typeAnswer(String(answer));
  await waitUntil(async () => (await game.islandNumbers())[1] === answer, 'the typed answer');
  await page.mouse.click(...await game.answerBox());
  assert.equal(await game.jump(), 'right');
  const after = await waitUntil(async () => {
    const pictures = await game.scorePictures();
    return pictures[0] !== score[0] && pictures;
  }, 'the score line after the jump');
  assert.deepEqual(after.map((text, i) => text !== score[i]), [true, true, false]);
  await closeGame(session);
});
