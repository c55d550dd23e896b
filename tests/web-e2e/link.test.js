// A teacher's link: the page's address chooses the operation (muvelet) and the
// limit (hatar) for that visit, its words read with or without accents and in
// any case; a value that is not valid is left out without a word. The
// operation a child chooses is kept for the next visit, and the address shows
// the choice in force after each change. Judged by screen pixels: the
// exercise's sign, and where the number line puts an answer.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');

const { operation, lineRunsTo } = require('./lib/choice');
const { Game, waitUntil } = require('./lib/game');
const { gameSessions } = require('./lib/session');

const site = gameSessions();

async function newPage() {
  const context = await site.browser.newContext({ viewport: { width: 800, height: 473 } });
  const page = await context.newPage();
  return { context, page, game: new Game(page) };
}

test('a link starts with the operation and the limit it names, or the usual ones for what is not valid', async () => {
  const { context, page, game } = await newPage();
  const cases = [
    ['?muvelet=kivonas&hatar=20', '-', 20],
    ['', '+', 10],                            // nothing of the last link stays
    ['?hatar=100', '+', 100],
    ['?muvelet=kivonas', '-', 10],
    ['?hatar=37', '+', 37],                   // not an entry: stands in the list as typed
    ['?hatar=30001', '+', 10],                // out of range
    ['?hatar=tiz&muvelet=szorzas', '+', 10],  // not a number, no such operation
    // The words as people write them: with accents, in any case.
    ['?muvelet=kivonás', '-', 10],
    ['?Muvelet=Kivon%C3%A1s&HATAR=50', '-', 50],
    ['?M%C5%B1velet=%C3%B6sszead%C3%A1s&Hat%C3%A1r=20', '+', 20],
  ];
  for (const [query, sign, limit] of cases) {
    await game.open(site.server.url + 'index.html' + query);
    assert.equal(await operation(game), sign, `${query || 'no link'}: the operation`);
    assert.ok(await lineRunsTo(game, limit), `${query || 'no link'}: the limit ${limit}`);
  }
  await context.close();
  assert.deepEqual(game.errors, [], 'the page logged errors');
});

test('the operation a child chose is kept for the next visit; a link does not replace it', async () => {
  const { context, page, game } = await newPage();
  await game.open(site.server.url + 'index.html');
  assert.equal(await operation(game), '+');
  // "Kivonás", the lower of the two operations in the control strip.
  await page.mouse.click(game.left + 306 + 113 + 8, game.sceneBottom + 1 + 22 + 8);
  await waitUntil(async () => (await operation(game)) === '-', 'a subtraction');
  // At the game's own address (the address now shows the choice, which a
  // reload keeps as a link's): the browser's storage remembers it.
  await game.open(site.server.url + 'index.html');
  assert.equal(await operation(game), '-', 'at the next visit');

  await game.open(site.server.url + 'index.html?muvelet=osszeadas');
  assert.equal(await operation(game), '+', 'the link, for its visit');
  await game.open(site.server.url + 'index.html');
  assert.equal(await operation(game), '-', 'the child\'s choice again after the link\'s visit');
  await context.close();
  assert.deepEqual(game.errors, [], 'the page logged errors');
});

test('after each change of the operation or the limit the address shows the choice in force, and a reload keeps it', async () => {
  const { context, page, game } = await newPage();
  await game.open(site.server.url + 'index.html?fbclid=abc');
  const search = () => page.evaluate(() => location.search);
  const length = await page.evaluate(() => history.length);
  // "Kivonás", the lower of the two operations in the control strip.
  await page.mouse.click(game.left + 306 + 113 + 8, game.sceneBottom + 1 + 22 + 8);
  await waitUntil(async () => (await search()) === '?fbclid=abc&muvelet=kivonas&hatar=10', 'Kivonás in the address');
  // A limit of one's own typed into the list's field.
  await page.mouse.click(game.left + 306 + 305 + 30, game.sceneBottom + 1 + 9 + 12);
  await page.keyboard.press('Control+A');
  await page.keyboard.type('25');
  await waitUntil(async () => (await search()) === '?fbclid=abc&muvelet=kivonas&hatar=25', 'the limit in the address');
  assert.equal(await page.evaluate(() => history.length), length, 'the address replaced, no page added');
  await page.reload();
  await game.waitForScene();
  assert.equal(await operation(game), '-', 'after the reload');
  assert.ok(await lineRunsTo(game, 25), 'the line to 25 after the reload');
  await context.close();
  assert.deepEqual(game.errors, [], 'the page logged errors');
});

test('the number pad\'s limit key shows a limit a link gives that the list has no entry for', async () => {
  const context = await site.browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                                  isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const game = new Game(page);
  await game.open(site.server.url + 'index.html?hatar=7');
  const shown = () => page.locator('#pad-limit').evaluate((select) => select.selectedOptions.length === 1 &&
                                                                      select.selectedOptions[0].text);
  await waitUntil(async () => (await shown()) === '7-ig', 'the limit key at 7-ig');
  // Picked from the list, an entry replaces it; the address shows it.
  await page.locator('#pad-limit').selectOption('20-ig');
  await waitUntil(async () => (await page.evaluate(() => location.search)) === '?muvelet=osszeadas&hatar=20',
                  'the picked limit in the address');
  assert.equal(await shown(), '20-ig');
  await context.close();
  assert.deepEqual(game.errors, [], 'the page logged errors');
});
