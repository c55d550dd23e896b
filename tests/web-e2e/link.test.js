// A teacher's link: the page's address chooses the operation (muvelet) and the
// limit (hatar) for that visit; a value that is not valid is left out without
// a word. The operation a child chooses is kept for the next visit. Judged by
// screen pixels: the exercise's sign, and where the number line puts an answer.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');

const { Game, waitUntil } = require('./lib/game');
const { runs } = require('./lib/png');
const { gameSessions } = require('./lib/session');

const site = gameSessions();

// The exercise's operation, by its sign: of the exercise's marks before the
// '=', a minus is the only one a few rows high ('+' and the digits are tall).
async function operation(game) {
  const exercise = await waitUntil(async () => (await game.stripPictures())[0], 'the exercise');
  const columns = [];
  for (let x = 0; x < exercise.x1 - exercise.x0; x++)
    if (exercise.rows.some((row) => row[x] > 0.5))
      columns.push(x);
  const marks = runs(columns).slice(0, -1);  // the last is '='
  const height = ([a, b]) => exercise.rows.filter((row) => row.slice(a, b + 1).some((v) => v > 0.5)).length;
  return Math.min(...marks.map(height)) <= 4 ? '-' : '+';
}

// Whether the number line runs to `limit`: an answer typed in stands where
// the line to that limit puts it.
async function lineRunsTo(game, limit) {
  game.limit = limit;
  const answer = Math.max(1, Math.floor(limit * 0.7));
  await game.typeAnswer(String(answer));
  return waitUntil(async () => {
    const [, green] = await game.islands();
    return green !== null && Math.abs(green - game.numberX(answer)) <= 1;
  }, `the island at ${answer} on the line to ${limit}`, 10000).catch(() => false);
}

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
  ];
  for (const [query, sign, limit] of cases) {
    await game.open(site.server.url + 'index.html' + query);
    assert.equal(await operation(game), sign, `${query || 'no link'}: the operation`);
    assert.ok(await lineRunsTo(game, limit), `${query || 'no link'}: the limit ${limit}`);
  }
  await context.close();
  assert.deepEqual(game.errors, [], 'the page logged errors');
});

test('the operation a child chose is kept across a reload; a link does not replace it', async () => {
  const { context, page, game } = await newPage();
  await game.open(site.server.url + 'index.html');
  assert.equal(await operation(game), '+');
  // "Kivonás", the lower of the two operations in the control strip.
  await page.mouse.click(game.left + 306 + 113 + 8, game.sceneBottom + 1 + 22 + 8);
  await waitUntil(async () => (await operation(game)) === '-', 'a subtraction');
  await page.reload();
  await game.waitForScene();
  assert.equal(await operation(game), '-', 'after the reload');

  await game.open(site.server.url + 'index.html?muvelet=osszeadas');
  assert.equal(await operation(game), '+', 'the link, for its visit');
  await game.open(site.server.url + 'index.html');
  assert.equal(await operation(game), '-', 'the child\'s choice again after the link\'s visit');
  await context.close();
  assert.deepEqual(game.errors, [], 'the page logged errors');
});
