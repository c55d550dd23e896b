// A side window (Súgó, Vásárlás, Névjegy) holds the input while it is open,
// as the desktop's modal windows do: the number pad's keys do nothing under
// it. The browser's Back closes it as in an app, and the game goes on with
// its score; from the game itself Back leaves the page. Judged by screen
// pixels and the page's address.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');

const { Game, waitUntil } = require('./lib/game');
const { gameSessions } = require('./lib/session');
const { WHITE, NAVY, overSky, closeKey, noSideWindow } = require('./lib/sidewindow');

const sessions = gameSessions();
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const DESKTOP = { viewport: { width: 800, height: 473 } };

async function tapKey(page, id) {
  const box = await page.locator(`#${id}`).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

test('while Súgó is open the pad\'s keys change nothing: no digit, jump, operation, limit or second window', async () => {
  const session = await sessions.open(PHONE);
  const { game, page } = session;
  await waitUntil(async () => (await game.islandNumbers())[1] === 0, 'the green island at 0');
  const score = await game.scorePictures();

  await tapKey(page, 'pad-help');
  await waitUntil(async () => (await overSky(game, WHITE)) > 0.2, 'the Súgó window');
  for (const id of ['pad-digit-5', 'pad-digit-3', 'pad-jump', 'pad-minus', 'pad-about', 'pad-reset', 'pad-erase'])
    await tapKey(page, id);
  await page.locator('#pad-limit').selectOption('20-ig');
  assert.equal(await page.locator('#pad-limit').evaluate((select) => select.selectedOptions[0].text), '10-ig',
               'the limit key shows the limit in force again');

  // Its own close key closes it, and no other window stood under it.
  const key = await waitUntil(() => closeKey(game), 'the close key');
  await page.touchscreen.tap(Math.round(key.x), Math.round(key.y));
  await waitUntil(() => noSideWindow(game), 'no side window');
  assert.equal((await game.islandNumbers())[1], 0, 'the answer');
  assert.deepEqual(await game.scorePictures(), score, 'the score');
  assert.equal(await page.locator('#pad-minus').getAttribute('aria-pressed'), 'false', 'the operation');
  // The pad works the game again: the answer is still open (no jump was made).
  await tapKey(page, 'pad-digit-2');
  await waitUntil(async () => (await game.islandNumbers())[1] === 2, 'the island at 2');
  await sessions.close(session);
});

test('Back closes the side window that is open and the game goes on with its score; from the game Back leaves', async () => {
  const context = await sessions.browser.newContext({ ...DESKTOP, serviceWorkers: 'block' });
  const page = await context.newPage();
  const game = new Game(page);
  const before = sessions.server.url + 'LiberationSans-LICENSE.txt';
  await page.goto(before);
  const address = sessions.server.url + 'index.html?muvelet=osszeadas';
  await game.open(address);
  await page.mouse.click(...await game.answerBox());
  await game.jump();
  const score = await game.scorePictures();
  const menu = (x) => page.mouse.click(Math.round(game.left + game.px(x)), Math.round((game.top + game.sceneTop) / 2));

  for (const [entry, x, colour] of [['Súgó', 20, WHITE], ['Vásárlás', 70, WHITE], ['Névjegy', 145, NAVY]]) {
    await menu(x);
    await waitUntil(async () => (await overSky(game, colour)) > 0.2, `the ${entry} window`);
    await page.goBack();
    await waitUntil(() => noSideWindow(game), `${entry} closed by Back`);
    assert.equal(page.url(), address, `${entry}: still the game`);
    assert.deepEqual(await game.scorePictures(), score, `${entry}: the score kept`);
  }

  // Closed by its own key, a window leaves nothing behind for Back: Back leaves the game.
  await menu(20);
  const key = await waitUntil(() => closeKey(game), 'the Súgó window\'s close key');
  await page.mouse.click(Math.round(key.x), Math.round(key.y));
  await waitUntil(() => noSideWindow(game), 'Súgó closed by its key');
  await waitUntil(() => page.evaluate(() => history.state === null), 'the game\'s own entry again');
  await page.goBack();
  assert.equal(page.url(), before, 'Back from the game leaves it');
  await context.close();
  // The plain page Back leads to has no icon of its own: the browser may ask
  // the server for /favicon.ico, which it has not (the game's page names its
  // icon, so the game never asks for that one).
  assert.deepEqual(game.errors.filter((error) => !error.endsWith('/favicon.ico)')), [], 'the page logged errors');
});
