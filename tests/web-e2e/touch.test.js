// The browser build on phones, tablets and windows of every size, played by
// touch alone: judged by screen pixels in headless Chromium, as game.test.js.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');

const { Game, waitUntil, DESIGN_WIDTH, DESIGN_HEIGHT, SCENE_HEIGHT, STRIP_HEIGHT } = require('./lib/game');
const { gameSessions } = require('./lib/session');
const { overSky, closeKey, WHITE, NAVY } = require('./lib/sidewindow');

const sessions = gameSessions();
const openGame = (contextOptions, GameKind) => sessions.open(contextOptions, GameKind);
const closeGame = (session) => sessions.close(session);

const PAD_KEYS = ['pad-plus', 'pad-minus', 'pad-limit', 'pad-erase', 'pad-jump',
                  'pad-help', 'pad-buy', 'pad-about', 'pad-reset',
                  ...Array.from({ length: 10 }, (_, d) => `pad-digit-${d}`)];
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const TABLET = { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// One tap in the middle of a key of the pad.
async function tapKey(page, id) {
  const box = await page.locator(`#${id}`).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

// The game played with the page's number pad: an answer is typed by tapping
// its keys (erase first, as often as the box may hold digits).
class TouchGame extends Game {
  constructor(page) {
    super(page);
    this.shown = '0';
  }

  async tap(id) {
    await tapKey(this.page, id);
  }

  async typeAnswer(text) {
    for (let i = 0; i < Math.max(1, this.shown.length); i++)
      await this.tap('pad-erase');
    for (const digit of text)
      await this.tap(`pad-digit-${digit}`);
    this.shown = text;
  }

  // The pad's jump key; the verdict once the figure lands.
  async jump() {
    await this.tap('pad-jump');
    this.shown = '0';
    return waitUntil(() => this.verdict(), 'the verdict', 30000);
  }
}

// Pixels of a picture in a rectangle of the game's design pixels (from the
// scene's top left) for which test holds.
function count(game, picture, [x0, y0, x1, y1], test) {
  let n = 0;
  const left = game.left, top = game.sceneTop;
  for (let y = Math.round(top + game.px(y0)); y < Math.round(top + game.px(y1)); y++)
    for (let x = Math.round(left + game.px(x0)); x < Math.round(left + game.px(x1)); x++)
      n += test(picture.pixel(x, y)) ? 1 : 0;
  return n;
}

// What must be drawn for the game to be whole: the figure, the number labels
// on the line, the exercise and its answer, the jump button's caption and
// the three texts of the score line. Read with room for the blending of a
// game shown smaller than its pixels.
async function assertWhole(game, what) {
  const picture = await game.grabScene();
  const f = game.scale * game.scale;  // screen pixels of a design pixel
  const strip = SCENE_HEIGHT;
  // The figure: dark lines over the sky, above the islands.
  const figure = count(game, picture, [0, 0, DESIGN_WIDTH, SCENE_HEIGHT - 49],
                       ([r, g, b]) => r < 80 && g < 80 && b < 170);
  assert.ok(figure > 20 * f, `${what}: the figure (${figure})`);
  // The line's numbers: navy over the cyan water (the islands' numbers are green and black).
  const labels = count(game, picture, [0, SCENE_HEIGHT - 35, DESIGN_WIDTH, SCENE_HEIGHT],
                       ([r, g, b]) => r < 40 && b - g > 40);
  assert.ok(labels > 5 * f, `${what}: the number labels (${labels})`);
  const [exercise] = await game.stripPictures(picture);
  assert.ok(exercise, `${what}: the exercise`);
  // The answer box beside it: its frame and its number, on the strip's grey.
  const boxLeft = (exercise.x1 - game.left) / game.scale + 4;
  const notStrip = ([r, g, b]) => Math.abs(r - 60) + Math.abs(g - 60) + Math.abs(b - 60) > 60;
  const box = count(game, picture, [boxLeft, strip + 9, boxLeft + 60, strip + 31], notStrip);
  assert.ok(box > 60 * f, `${what}: the answer (${box})`);
  // The jump button's caption: pixels unlike the button's face, inside its frame.
  const lights = [];
  count(game, picture, [318, strip + 14, 392, strip + 30], ([r, g, b]) => lights.push(r + g + b));
  lights.sort((a, b) => a - b);
  const face = lights[Math.floor(lights.length / 2)];
  const caption = lights.filter((l) => Math.abs(l - face) > 75).length;
  assert.ok(Math.abs(face - 180) > 30 && caption > 10 * f, `${what}: the jump button (${face}, ${caption})`);
  const score = await game.scorePictures();
  assert.ok(score.every((line) => line.includes('#')), `${what}: the score line`);
}

// Windows and pixel ratios: desktop windows with a mouse, phones and a
// tablet with a finger (the pad beside the game). 'above' marks a window
// with room for the game at more than 100%.
const SIZES = [
  [320, 568, 2, true, false], [568, 320, 2, true, false], [360, 740, 1.5, true, false],
  [390, 844, 3, true, false], [844, 390, 3, true, false], [640, 720, 1, false, false],
  [700, 800, 1, false, false], [768, 1024, 2, true, true], [1280, 450, 1, false, false],
  [1280, 800, 1, false, true], [2560, 1440, 1, false, true],
];
for (const [width, height, ratio, touch, above] of SIZES) {
  test(`${width} x ${height} at pixel ratio ${ratio}${touch ? ', touch' : ''}: the whole game is drawn`, async () => {
    const session = await openGame({ viewport: { width, height }, deviceScaleFactor: ratio,
                                     ...(touch ? { isMobile: true, hasTouch: true } : {}) });
    const { game, page } = session;
    // The scene is drawn piece by piece as the game starts: judged once whole,
    // or, failing that, with what is missing named.
    const what = `${width}x${height}@${ratio}`;
    await waitUntil(() => assertWhole(game, what).then(() => true, () => false), 'the whole game', 8000)
      .catch(() => {});
    await assertWhole(game, what);
    const box = await page.evaluate(() => {
      const r = document.getElementById('game').getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom,
               scrolls: document.documentElement.scrollWidth > innerWidth ||
                        document.documentElement.scrollHeight > innerHeight };
    });
    assert.ok(box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height, JSON.stringify(box));
    assert.equal(box.scrolls, false);
    if (above)
      assert.ok(game.scale > 1.05, `larger than 100%: ${game.scale}`);
    if (!touch) {
      // As large as the window allows.
      const fits = Math.min(width / DESIGN_WIDTH, height / DESIGN_HEIGHT);
      assert.ok(game.scale >= fits - 0.01, `${game.scale} against ${fits}`);
    } else {
      // The game and the pad leave at most a third of the screen empty.
      const pad = await page.locator('#touchpad').boundingBox();
      const used = (box.right - box.left) * (box.bottom - box.top) + pad.width * pad.height;
      assert.ok(used >= width * height * 2 / 3, `${Math.round(100 * used / (width * height))}% used`);
    }
    await closeGame(session);
  });
}

// The number pad's keys and the controls it offers, each at least a finger's size.
async function assertFingerSized(page, keys = PAD_KEYS) {
  for (const id of keys) {
    const box = await page.locator(`#${id}`).boundingBox();
    const least = id === 'pad-limit' || id === 'pad-plus' || id === 'pad-minus' ? 44 : 48;
    assert.ok(box && box.width >= least && box.height >= least, `${id}: ${JSON.stringify(box)}`);
  }
}

// Two touches of CDP: a drag from (x, y) by dx, in steps.
async function touchDrag(page, x, y, dx) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, at) => cdp.send('Input.dispatchTouchEvent',
                                       { type, touchPoints: type === 'touchEnd' ? [] : [{ x: at, y, id: 1 }] });
  await touch('touchStart', x);
  for (let step = 1; step <= 10; step++)
    await touch('touchMove', Math.round(x + dx * step / 10));
  await touch('touchEnd', x + dx);
  await cdp.detach();
}

for (const [name, device] of [['phone', PHONE], ['tablet', TABLET]]) {
  test(`a ${name} is played by touch alone with the number pad`, async () => {
    const session = await openGame(device, TouchGame);
    const { game, page } = session;
    await assertFingerSized(page);
    const changed = (before, now) => before.map((text, i) => text !== now[i]);

    // The right answer by the pad's digits: the island follows; the jump key jumps.
    let score = await game.scorePictures();
    const noScore = score;
    let [, answer] = await game.findAnswer();
    await game.typeAnswer(String(answer));
    await waitUntil(async () => (await game.islandNumbers())[1] === answer, 'the island at the typed answer');
    assert.equal(await game.jump(), 'right');
    let now = await waitUntil(async () => {
      const pictures = await game.scorePictures();
      return pictures[0] !== score[0] && pictures;
    }, 'the score line after the right answer');
    assert.deepEqual(changed(score, now), [true, true, false]);
    await waitUntil(async () => (await page.locator('#pad-jump').textContent()) === 'Új számítás', 'the pad\'s caption');

    // The jump key now draws the next exercise.
    await waitUntil(async () => {
      await game.tap('pad-jump');
      return (await game.verdict()) === null && (await game.islandNumbers())[1] === 0;
    }, 'the next exercise');
    assert.equal(await page.locator('#pad-jump').textContent(), 'Ugorj!');

    [, answer] = await game.findAnswer();
    const wrong = answer + 1 <= game.limit ? answer + 1 : answer - 1;
    await game.typeAnswer(String(wrong));
    await waitUntil(async () => (await game.islandNumbers())[1] === wrong, 'the island at the wrong answer');
    score = now;
    assert.equal(await game.jump(), 'wrong');
    now = await waitUntil(async () => {
      const pictures = await game.scorePictures();
      return pictures[0] !== score[0] && pictures;
    }, 'the score line after the wrong answer');
    assert.deepEqual(changed(score, now), [true, false, true]);
    await waitUntil(async () => {
      await game.tap('pad-jump');
      return (await game.verdict()) === null;
    }, 'the next exercise');

    // Kivonás by finger: the game's own radio button takes it.
    const radios = async () => (await game.grab(game.left + Math.round(game.px(306 + 113)), game.sceneBottom,
                                                Math.round(game.px(16)), Math.round(game.px(STRIP_HEIGHT)))).rgb.join(',');
    const added = await radios();
    await game.tap('pad-minus');
    await waitUntil(async () => (await radios()) !== added, 'Kivonás chosen');
    assert.equal(await page.locator('#pad-minus').getAttribute('aria-pressed'), 'true');
    await game.tap('pad-plus');
    await waitUntil(async () => (await radios()) === added, 'Összeadás chosen again');

    // A new limit by finger: 15 stands on the line to 20.
    await game.tap('pad-limit');
    await page.locator('#pad-limit').selectOption('20-ig');
    game.limit = 20;
    await game.typeAnswer('15');
    await waitUntil(async () => {
      const [, green] = await game.islands();
      return green !== null && Math.abs(green - game.numberX(15)) <= 1;
    }, 'the island at 15 of 20');

    // The island dragged by a touch that starts 20 CSS px right of it: by 3 units.
    await game.typeAnswer('0');
    await waitUntil(async () => (await game.islandNumbers())[1] === 0, 'the island at 0');
    const [, green] = await game.islands();
    await touchDrag(page, Math.round(green + game.px(8) + 20), game.islandTop + Math.round(game.px(8)), game.unit() * 3);
    await waitUntil(async () => (await game.islandNumbers())[1] === 3, 'the island dragged to 3');

    // Nullázás by finger: the score line counts nothing again.
    await game.tap('pad-reset');
    await waitUntil(async () => (await game.scorePictures()).every((text, i) => text === noScore[i]), 'the score reset');
    await closeGame(session);
  });
}

// A pinch of two other fingers that starts and ends while one finger drags
// the green island: the island goes on following the dragging finger and
// stays where it lifts, and the answer box says the same (its up arrow then
// moves the island one further).
test('a pinch while a finger drags the island leaves the island where that finger lifts', async () => {
  const session = await openGame(PHONE);
  const { game, page } = session;
  const [, green] = await waitUntil(async () => {
    const islands = await game.islands();
    return islands[1] !== null && islands;
  }, 'the green island');
  const cdp = await page.context().newCDPSession(page);
  const y = game.islandTop + Math.round(game.px(8));
  const x = Math.round(green), dx = game.unit() * 3;
  const sky = Math.round(game.sceneTop + game.px(120)), middle = Math.round(game.left + game.width / 2);
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const dragging = (step) => ({ x: Math.round(x + dx * step / 12), y, id: 1 });
  const pinch = (spread) => [{ x: middle - spread, y: sky, id: 2 }, { x: middle + spread, y: sky, id: 3 }];
  await send('touchStart', [dragging(0)]);
  for (let step = 1; step <= 4; step++)
    await send('touchMove', [dragging(step)]);
  await send('touchStart', [dragging(4), ...pinch(20)]);
  for (let step = 5; step <= 8; step++)
    await send('touchMove', [dragging(step), ...pinch(20 + 15 * (step - 4))]);
  await send('touchMove', [dragging(8)]);  // the pinch's fingers lift
  for (let step = 9; step <= 12; step++)
    await send('touchMove', [dragging(step)]);
  await send('touchEnd', []);
  await cdp.detach();
  await waitUntil(async () => (await game.islandNumbers())[1] === 3, 'the island where the dragging finger lifted');
  await page.touchscreen.tap(...await game.upArrow());
  await waitUntil(async () => (await game.islandNumbers())[1] === 4, 'the island one further by the up arrow');
  await closeGame(session);
});

// The share of pixels unlike the face of the browser window's toolbar where
// its address line would stand: right of the green back and forward arrows,
// on their level (the field's white is only a little lighter than the face).
// Null while no arrows are drawn in the game's upper half.
async function addressPlace(game) {
  const height = Math.round(game.px(240));
  const picture = await game.grab(game.left, game.top, game.width, height);
  const green = [];
  for (let y = game.top; y < game.top + height; y++)
    for (let x = game.left; x < game.left + game.width; x++) {
      const [r, g, b] = picture.pixel(x, y);
      if (g - r > 60 && g - b > 60)
        green.push([x, y]);
    }
  // The arrows are the topmost green (the page below has green headings).
  const arrows = green.length ? green.filter(([, y]) => y < green[0][1] + game.px(20)) : [];
  if (arrows.length < 20)
    return null;
  const left = Math.min(...arrows.map(([x]) => x));
  const middle = Math.round((Math.min(...arrows.map(([, y]) => y)) + Math.max(...arrows.map(([, y]) => y))) / 2);
  const face = picture.pixel(left - Math.round(game.px(4)), middle);
  let unlike = 0, all = 0;
  for (let y = middle - Math.round(game.px(8)); y <= middle + Math.round(game.px(8)); y++)
    for (let x = left + Math.round(game.px(80)); x < left + Math.round(game.px(480)); x++, all++) {
      const pixel = picture.pixel(x, y);
      unlike += pixel.some((c, i) => Math.abs(c - face[i]) > 10) ? 1 : 0;
    }
  return { unlike: unlike / all };
}

for (const [orientation, viewport] of [['portrait', { width: 390, height: 844 }], ['landscape', { width: 844, height: 390 }]]) {
  test(`on a phone in ${orientation}, each side window opens and closes with one tap; the help page scrolls by a swipe; no file's path is shown`, async () => {
    const session = await openGame({ ...PHONE, viewport });
    const { game, page } = session;
    const menuY = Math.round((game.top + game.sceneTop) / 2);
    // Súgó and Névjegy from the pad (in landscape behind its Menü key),
    // Vásárlás from the game's own menu.
    const fromPad = async (id) => {
      if (orientation === 'landscape') {
        await tapKey(page, 'pad-menu');
        await waitUntil(async () => (await page.locator(`#${id}`).boundingBox()) !== null, 'the pad\'s menu');
        await assertFingerSized(page, [id, 'pad-back']);
      }
      await tapKey(page, id);
    };
    for (const [entry, open, colour] of [['Súgó', () => fromPad('pad-help'), WHITE],
                                          ['Vásárlás', () => page.touchscreen.tap(Math.round(game.left + game.px(70)), menuY), WHITE],
                                          ['Névjegy', () => fromPad('pad-about'), NAVY]]) {
      await open();
      await waitUntil(async () => (await overSky(game, colour)) > 0.2, `the ${entry} window`);
      const key = await waitUntil(() => closeKey(game), `the ${entry} window's close key`);
      assert.ok(key.width >= 44 && key.height >= 44, `${entry}: ${JSON.stringify(key)}`);
      assert.ok(key.right <= game.left + game.width && key.bottom <= game.top + game.height, 'inside the screen');
      if (entry === 'Súgó') {
        // A swipe up moves the page's text up.
        const text = async () => (await game.grab(game.left, game.sceneTop + Math.round(game.px(120)),
                                                  game.width, Math.round(game.px(150)))).rgb.join(',');
        const before = await text();
        const cdp = await page.context().newCDPSession(page);
        const x = Math.round(game.left + game.width / 2), y0 = Math.round(game.sceneTop + game.px(300));
        const touch = (type, y) => cdp.send('Input.dispatchTouchEvent',
                                            { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
        await touch('touchStart', y0);
        for (let step = 1; step <= 10; step++)
          await touch('touchMove', Math.round(y0 - game.px(200) * step / 10));
        await touch('touchEnd', Math.round(y0 - game.px(200)));
        await cdp.detach();
        await waitUntil(async () => (await text()) !== before, 'the help page scrolled');
      }
      if (entry === 'Névjegy') {
        // Beside the key, across its height, the About window shows no text:
        // its heading stands below the key. A light line or two is the
        // panel's raised edge; a heading's letters would light many rows.
        const x0 = Math.max(game.left, Math.round(key.right - key.width - game.px(180)));
        const y0 = Math.round(key.bottom - key.height);
        const band = await game.grab(x0, y0, Math.round(key.right - key.width) - x0, key.height);
        let litRows = 0;
        for (let y = y0; y < y0 + key.height; y++) {
          let lit = false;
          for (let x = x0; x < key.right - key.width && !lit; x++)
            lit = band.pixel(x, y).reduce((sum, c) => sum + c, 0) > 400;
          litRows += lit ? 1 : 0;
        }
        assert.ok(litRows <= 3, `${litRows} rows beside the close key hold text`);
      }
      if (entry === 'Vásárlás') {
        // The toolbar keeps its arrows, but no address line (a white field
        // with the page's file path in it) stands beside them.
        const { unlike } = await waitUntil(() => addressPlace(game), 'the browser window\'s toolbar');
        assert.ok(unlike < 0.02, `the address line's place: ${unlike} unlike the toolbar`);
      }
      await page.touchscreen.tap(Math.round(key.x), Math.round(key.y));
      await waitUntil(async () => (await overSky(game, colour)) < 0.05 && !(await closeKey(game)),
                      `the ${entry} window closed`);
    }
    await closeGame(session);
  });
}

test('text an on-screen keyboard sends (key code 229, then input) reaches the answer box', async () => {
  const session = await openGame(PHONE);
  const { game, page } = session;
  await page.touchscreen.tap(...await game.answerBox());
  const cdp = await page.context().newCDPSession(page);
  const keyboard = async (text) => {
    await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', windowsVirtualKeyCode: 229, key: 'Unidentified' });
    await cdp.send('Input.insertText', { text });
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', windowsVirtualKeyCode: 229, key: 'Unidentified' });
  };
  await keyboard('7');
  await waitUntil(async () => (await game.islandNumbers())[1] === 7, 'the island at 7');
  // A keyboard's own keys still reach the game as they did: Backspace empties the box.
  await page.keyboard.press('Backspace');
  await waitUntil(async () => (await game.islandNumbers())[1] === 0, 'the island at 0');
  // Text with no key event at all, as some keyboards send it.
  await cdp.send('Input.insertText', { text: '4' });
  await waitUntil(async () => (await game.islandNumbers())[1] === 4, 'the island at 4');
  await cdp.detach();
  await closeGame(session);
});
