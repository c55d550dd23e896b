// The game played by mouse in a desktop browser's window of the sizes
// laptops and screens have, where the page shows the game above 100 % (and
// at 113 %, just above): every control a round needs, the
// limit's list, dragging the island, a wheel in a side window, and closing
// each side window with its close key.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');

const { waitUntil } = require('./lib/game');
const { overSky, closeKey, WHITE, NAVY } = require('./lib/sidewindow');
const { gameSessions } = require('./lib/session');

const sessions = gameSessions();

const WINDOWS = [
  { width: 1280, height: 800, ratio: 1 }, { width: 1366, height: 768, ratio: 1 }, { width: 1920, height: 1080, ratio: 1 },
  { width: 1280, height: 800, ratio: 2 }, { width: 1366, height: 768, ratio: 2 }, { width: 1920, height: 1080, ratio: 2 },
  { width: 1536, height: 730, ratio: 1.25 }, { width: 800, height: 600, ratio: 1 },
];

// Places in the control strip under the scene, in the design's pixels from
// the strip's top left corner: the strip's right panel starts 306 px in.
const PANEL = [306, 1];
const JUMP_KEY = [PANEL[0] + 1 + 48, PANEL[1] + 7 + 14];     // "Ugorj!" / "Új számítás"
const ADDITION = [PANEL[0] + 113 + 7, PANEL[1] + 5 + 8];     // the radio buttons' marks
const SUBTRACTION = [PANEL[0] + 113 + 7, PANEL[1] + 22 + 8];
const LIMIT_ARROW = [PANEL[0] + 305 + 81 - 9, PANEL[1] + 9 + 12];
const DOWN_ARROW_BELOW_UP = 13;  // px from the up-down's up arrow to its down arrow
const SELECTED_ROW = [48, 140, 198];  // the list's highlight, about
const MENU = { 'Súgó': 18, 'Vásárlás': 70, 'Névjegy': 140 };  // px from the game's left edge

function stripPoint(game, [x, y]) {
  return [Math.round(game.left + game.px(x)), Math.round(game.sceneBottom + game.px(y))];
}

// How light a radio button's mark is at its middle: the chosen one shows a
// light dot there.
async function markLight(game, place) {
  const [x, y] = stripPoint(game, place);
  const r = Math.max(1, Math.round(game.px(2)));
  const picture = await game.grab(x - r, y - r, 2 * r + 1, 2 * r + 1);
  let lightest = 0;
  for (let dy = -r; dy <= r; dy++)
    for (let dx = -r; dx <= r; dx++)
      lightest = Math.max(lightest, picture.pixel(x + dx, y + dy).reduce((a, b) => a + b, 0) / 3);
  return lightest;
}

async function click(page, [x, y]) {
  await page.mouse.click(x, y);
}

// The middle of the row below the list's highlighted one, once the list is
// open: it opens over the limit's box, right of the answer box (whose
// selected text has the same highlight).
async function rowBelowSelected(game) {
  const left = Math.round(game.left + game.px(LIMIT_ARROW[0] - 90));
  const picture = await game.grab(left, game.top, game.left + game.width - left, game.height);
  const near = ([r, g, b]) => Math.abs(r - SELECTED_ROW[0]) < 40 && Math.abs(g - SELECTED_ROW[1]) < 40 &&
                              Math.abs(b - SELECTED_ROW[2]) < 40 && b > r + 80;
  // The highlight is a band of full rows (the focused box's frame, of the
  // same colour, is a line): the first band of rows that are mostly highlight.
  const rows = [];
  for (let y = game.top; y < game.top + game.height; y++) {
    const xs = [];
    for (let x = left; x < game.left + game.width; x++)
      if (near(picture.pixel(x, y)))
        xs.push(x);
    if (xs.length >= game.px(50))
      rows.push([y, Math.min(...xs), Math.max(...xs)]);
  }
  if (rows.length < game.px(10))
    return null;
  let last = 0;
  while (last + 1 < rows.length && rows[last + 1][0] === rows[last][0] + 1)
    last++;
  const [top, x0, x1] = rows[0], bottom = rows[last][0] + 1;
  return [Math.round((x0 + x1) / 2), Math.round(bottom + (bottom - top) / 2)];
}

// Each side window from the menu bar, closed by a click on its close key;
// the help page scrolls under the wheel.
async function closeEachSideWindow(game, page) {
  const menuY = Math.round((game.top + game.sceneTop) / 2);
  for (const [entry, colour] of [['Súgó', WHITE], ['Vásárlás', WHITE], ['Névjegy', NAVY]]) {
    await click(page, [Math.round(game.left + game.px(MENU[entry])), menuY]);
    await waitUntil(async () => (await overSky(game, colour)) > 0.2, `the ${entry} window`);
    const key = await waitUntil(() => closeKey(game), `the ${entry} window's close key`);
    if (entry === 'Súgó') {
      const text = async () => (await game.grab(game.left, game.sceneTop + Math.round(game.px(120)),
                                                game.width, Math.round(game.px(150)))).rgb.join(',');
      const before = await text();
      await page.mouse.move(Math.round(game.left + game.width / 2), Math.round(game.sceneTop + game.px(200)));
      await waitUntil(async () => {
        await page.mouse.wheel(0, 120);
        return (await text()) !== before;
      }, 'the help page scrolled by the wheel');
    }
    await click(page, [Math.round(key.x), Math.round(key.y)]);
    await waitUntil(async () => (await overSky(game, colour)) < 0.05 && !(await closeKey(game)),
                    `the ${entry} window closed by its close key`);
  }
}

// Kivonás and back: the mark moves to the clicked radio button each time.
async function chooseSubtractionAndBack(game, page) {
  const unchosen = await markLight(game, SUBTRACTION), chosen = await markLight(game, ADDITION);
  assert.ok(chosen > unchosen + 40, `marks ${chosen} and ${unchosen}`);
  await click(page, stripPoint(game, SUBTRACTION));
  await waitUntil(async () => (await markLight(game, SUBTRACTION)) > unchosen + 40 &&
                              (await markLight(game, ADDITION)) < chosen - 40, 'Kivonás chosen');
  await click(page, stripPoint(game, ADDITION));
  await waitUntil(async () => (await markLight(game, ADDITION)) > unchosen + 40, 'Összeadás chosen again');
}

// The exercise's first number, where the black island stands, once two
// readings in a row agree (a new exercise may be on its way to the screen).
async function blackIsland(game) {
  let last = null;
  return waitUntil(async () => {
    const [black] = await game.islandNumbers();
    const steady = black !== null && black === last;
    last = black;
    return steady && black;
  }, 'the black island');
}

for (const { width, height, ratio } of WINDOWS) {
  test(`by mouse in a ${width} x ${height} window at pixel ratio ${ratio}: a whole round, the limit, and the side windows`, async () => {
    const session = await sessions.open({ viewport: { width, height }, deviceScaleFactor: ratio });
    const { game, page } = session;
    assert.ok(Math.abs(game.scale - Math.min(width / 705, height / 473)) < 0.01, `the game at ${game.scale}`);

    // The up-down's arrows step the answer; the island is dragged by whole
    // units. The green island is read only where it leaves the black one
    // (under the figure, at the exercise's first number) in view.
    let start = await blackIsland(game);
    const from = start >= 5 ? 1 : 6;
    await game.typeAnswer(String(from));
    await waitUntil(async () => (await game.islandNumbers())[1] === from, `the island at ${from}`);
    const up = await game.upArrow();
    await click(page, up);
    await waitUntil(async () => (await game.islandNumbers())[1] === from + 1, 'the island stepped up');
    await click(page, [up[0], Math.round(up[1] + game.px(DOWN_ARROW_BELOW_UP))]);
    await waitUntil(async () => (await game.islandNumbers())[1] === from, 'the island stepped down');
    const [, green] = await game.islands();
    const y = game.islandTop + Math.round(game.px(8));
    await page.mouse.move(green, y);
    await page.mouse.down();
    for (let step = 1; step <= 10; step++)
      await page.mouse.move(Math.round(green + game.unit() * 3 * step / 10), y);
    await page.mouse.up();
    await waitUntil(async () => (await game.islandNumbers())[1] === from + 3, 'the dragged island 3 further');

    // Ugorj! judges the answer given; pressed again ("Új számítás") it draws the next exercise.
    const [, answer] = await game.findAnswer();
    await game.typeAnswer(String(answer));
    await waitUntil(async () => (await game.islandNumbers())[1] === answer, 'the typed answer');
    await click(page, stripPoint(game, JUMP_KEY));
    assert.equal(await waitUntil(() => game.verdict(), 'the verdict', 30000), 'right');
    await waitUntil(async () => {
      await click(page, stripPoint(game, JUMP_KEY));
      return (await game.verdict()) === null && (await game.islandNumbers())[1] === 0;
    }, 'the next exercise');

    // The limit's list opened by its arrow; the row under "10-ig" is "20-ig":
    // 15 is then on the line.
    await click(page, stripPoint(game, LIMIT_ARROW));
    const row = await waitUntil(() => rowBelowSelected(game), 'the open list of limits');
    await click(page, row);
    game.limit = 20;
    start = await blackIsland(game);
    const beyondTen = start >= 15 ? 12 : 17;  // on the line to 20 only, two from the black island at least
    await game.typeAnswer(String(beyondTen));
    await waitUntil(async () => (await game.islandNumbers())[1] === beyondTen, `the island at ${beyondTen} of 20`);

    await closeEachSideWindow(game, page);
    // The game takes the mouse again: the up arrow steps the answer on.
    await click(page, await game.upArrow());
    await waitUntil(async () => (await game.islandNumbers())[1] === beyondTen + 1, 'the island stepped on after the windows');

    await chooseSubtractionAndBack(game, page);
    await sessions.close(session);
  });
}

test('by mouse in a window too small for the game (below 100 %): the operation, the limit and the side windows', async () => {
  const session = await sessions.open({ viewport: { width: 683, height: 400 } });
  const { game, page } = session;
  assert.ok(game.scale < 0.9, `the game at ${game.scale}`);
  await chooseSubtractionAndBack(game, page);
  await click(page, stripPoint(game, LIMIT_ARROW));
  await click(page, await waitUntil(() => rowBelowSelected(game), 'the open list of limits'));
  await waitUntil(async () => !(await rowBelowSelected(game)), 'the list closed');
  await closeEachSideWindow(game, page);
  await sessions.close(session);
});
