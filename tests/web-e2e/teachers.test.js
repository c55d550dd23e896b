// The page for teachers and parents: reached from the help window and from
// the number pad's menu, used by mouse, keyboard and touch (44 CSS px
// targets), closed back to the game by its key, Esc or Back; its link maker's
// link starts the game with the choice made there.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');

const { operation, lineRunsTo } = require('./lib/choice');
const { Game, waitUntil } = require('./lib/game');
const { gameSessions } = require('./lib/session');
const { WHITE, overSky, noSideWindow } = require('./lib/sidewindow');

const sessions = gameSessions();
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const DESKTOP = { viewport: { width: 800, height: 473 } };

const isOpen = (page) => page.evaluate(() => {
  const dialog = document.getElementById('teachers');
  return !!dialog && dialog.open;
});

async function assertFingerSized(page, selectors) {
  for (const selector of selectors) {
    const box = await page.locator(selector).boundingBox();
    assert.ok(box && box.width >= 44 && box.height >= 44, `${selector}: ${JSON.stringify(box)}`);
  }
}

// The help window's key to the page: the strip of its light blue under the page.
async function teachersKey(game) {
  const picture = await game.grab(game.left, game.top, game.width, game.height);
  const blue = picture.find([238, 243, 251], game.left, game.top, game.left + game.width, game.top + game.height);
  if (blue.length < 500)
    return null;
  const xs = blue.map(([x]) => x), ys = blue.map(([, y]) => y);
  return { x: (Math.min(...xs) + Math.max(...xs)) / 2, y: (Math.min(...ys) + Math.max(...ys)) / 2,
           height: Math.max(...ys) - Math.min(...ys) + 1 };
}

test('from Súgó by mouse, worked by keyboard: the link maker\'s link, copied, starts the game with its choice', async () => {
  const context = await sessions.browser.newContext(DESKTOP);
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const page = await context.newPage();
  const game = new Game(page);
  await game.open(sessions.server.url + 'index.html?muvelet=kivon%C3%A1s');
  await page.mouse.click(Math.round(game.left + game.px(20)), Math.round((game.top + game.sceneTop) / 2));
  await waitUntil(async () => (await overSky(game, WHITE)) > 0.2, 'the Súgó window');
  const key = await waitUntil(() => teachersKey(game), 'the key to the page for teachers and parents');
  assert.ok(key.height >= 44, `the key's height: ${key.height}`);
  await page.mouse.click(Math.round(key.x), Math.round(key.y));
  await waitUntil(() => isOpen(page), 'the page for teachers and parents');
  await assertFingerSized(page, ['#teachers-close', 'label:has(#teachers-operation-kivonas)', '#teachers-limit',
                                 '#teachers-link', '#teachers-copy']);

  // The link maker starts from the choice the game plays with.
  const link = sessions.server.url + 'index.html?muvelet=kivonas&hatar=20';
  assert.equal(await page.locator('#teachers-link').inputValue(),
               sessions.server.url + 'index.html?muvelet=kivonas&hatar=10');
  // By keyboard: from the close key to the operation, the limit and the copy key.
  await page.keyboard.press('Tab');
  await page.keyboard.press('ArrowLeft');
  assert.ok(await page.locator('#teachers-operation-osszeadas').isChecked(), 'Összeadás by the arrow key');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Tab');
  await page.keyboard.press('ArrowDown');
  assert.equal(await page.locator('#teachers-link').inputValue(), link);
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  await waitUntil(() => page.evaluate(() => navigator.clipboard.readText()).then((text) => text === link),
                  'the link on the clipboard');

  // Esc: back to the game, with the help window gone.
  await page.keyboard.press('Escape');
  await waitUntil(async () => !(await isOpen(page)), 'the page closed');
  await waitUntil(() => noSideWindow(game), 'the game, no window over it');

  await game.open(link);
  assert.equal(await operation(game), '-', 'the link\'s operation');
  assert.ok(await lineRunsTo(game, 20), 'the link\'s limit');
  await context.close();
  assert.deepEqual(game.errors, [], 'the page logged errors');
});

test('from the pad\'s menu by touch; its close key and Back both close it back to the game', async () => {
  const session = await sessions.open(PHONE);
  const { game, page } = session;
  const tap = async (selector) => {
    const box = await page.locator(selector).boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  };
  await assertFingerSized(page, ['#pad-teachers']);
  const address = page.url();

  await tap('#pad-teachers');
  await waitUntil(() => isOpen(page), 'the page for teachers and parents');
  await tap('#teachers-operation-kivonas');
  await tap('#teachers-close');
  await waitUntil(async () => !(await isOpen(page)), 'closed by its key');

  await tap('#pad-teachers');
  await waitUntil(() => isOpen(page), 'the page again');
  await page.goBack();
  await waitUntil(async () => !(await isOpen(page)), 'closed by Back');
  assert.equal(page.url(), address, 'still the game');
  // The game takes the pad's keys again.
  await tap('#pad-digit-2');
  await waitUntil(async () => (await game.islandNumbers())[1] === 2, 'the island at 2');
  await sessions.close(session);
});
