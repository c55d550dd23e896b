// A round of the real game heard in the browser: once a click has started the
// sound, a right jump plays the spring, a note over the numbers, the chime and
// "A válasz helyes!", a wrong one the splash and "A helyes válasz: ...", and
// the next exercise is read out; with ?hang=ki nothing plays. What plays is
// read by a recorder put around Web Audio's start calls; the clips are told
// apart by their lengths (tools/make_sounds.py, tools/make_voice.py).
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');

const { Game, waitUntil } = require('./lib/game');
const { gameSessions } = require('./lib/session');

const sessions = gameSessions();

const SPRING = 0.3, NOTE = 0.12, CHIME = 0.62, SPLASH = 0.5;  // s
const RIGHT = 0.86, RIGHT_RESULT = 0.911;  // "A válasz helyes!", "A helyes válasz:"

function recorder() {
  window.plusszoHeard = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (when, ...rest) {
    window.plusszoHeard.push({ at: Math.max(when || 0, this.context.currentTime),
                               length: Math.round(this.buffer.duration * 1000) / 1000 });
    return start.call(this, when, ...rest);
  };
}

const near = (a, b) => Math.abs(a - b) < 0.006;

async function openHeard(query = '') {
  const context = await sessions.browser.newContext({ viewport: { width: 800, height: 473 } });
  await context.addInitScript(recorder);
  const page = await context.newPage();
  const game = new Game(page);
  await game.open(sessions.server.url + 'index.html' + query);
  // A click on the sky starts the page's sound, as browsers ask.
  await page.mouse.click(game.left + 300, game.sceneTop + 60);
  return { context, page, game };
}

const heardSince = (page, count) => page.evaluate((n) => window.plusszoHeard.slice(n), count);

async function jumpWith(game, page, answer) {
  await game.typeAnswer(String(answer));
  await waitUntil(async () => (await game.islandNumbers())[1] === answer, `the island at ${answer}`);
  const before = (await page.evaluate(() => window.plusszoHeard.length));
  const [x, y] = await game.answerBox();
  await page.mouse.click(x, y);
  const verdict = await game.jump();
  return { before, verdict };
}

test('a round heard in the browser: spring, notes, chime and the verdict said; the splash and the right result; the next exercise read out', async () => {
  const session = await openHeard();
  const { game, page } = session;
  const [start, answer] = await game.findAnswer();
  let { before, verdict } = await jumpWith(game, page, answer);
  assert.equal(verdict, 'right');
  let heard = await waitUntil(async () => {
    const got = await heardSince(page, before);
    return got.some((clip) => near(clip.length, RIGHT)) && got;
  }, 'the verdict said');
  // When each of the round's clips starts (the first of its length): the
  // spring, the notes, then the chime and the verdict, which sound together
  // on their two channels (either start call may come first).
  const when = (length) => (heard.find((clip) => near(clip.length, length)) || {}).at;
  const notes = heard.filter((clip) => near(clip.length, NOTE)).length;
  assert.ok(when(SPRING) !== undefined && when(CHIME) !== undefined, JSON.stringify(heard));
  // A note over each number passed, ten at most when they stand close.
  assert.ok(answer > start ? notes >= 1 && notes <= Math.max(10, answer - start) : notes === 0, `${notes} notes`);
  assert.ok(when(SPRING) < when(CHIME) && when(CHIME) <= when(RIGHT) + 0.001, JSON.stringify(heard));
  if (notes > 0)
    assert.ok(when(SPRING) < when(NOTE) && when(NOTE) < when(CHIME), JSON.stringify(heard));

  // Új számítás: the next exercise read out (number words and "plusz").
  const beforeNext = await page.evaluate(() => window.plusszoHeard.length);
  await waitUntil(async () => {
    await page.keyboard.press('Enter');
    return (await game.verdict()) === null;
  }, 'the next exercise');
  await waitUntil(async () => (await heardSince(page, beforeNext)).length >= 3, 'the exercise read out');

  // A wrong answer: the splash, then the right result said.
  const [, next] = await game.findAnswer();
  ({ before, verdict } = await jumpWith(game, page, next === game.limit ? next - 1 : next + 1));
  assert.equal(verdict, 'wrong');
  heard = await waitUntil(async () => {
    const got = await heardSince(page, before);
    return got.some((clip) => near(clip.length, RIGHT_RESULT)) && got;
  }, 'the right result said');
  assert.ok(heard.some((clip) => near(clip.length, SPLASH)), JSON.stringify(heard));
  assert.ok(!heard.some((clip) => near(clip.length, CHIME)), 'no chime for a wrong answer');
  await sessions.close(session);
});

test('a link with hang=ki starts silent: a whole round plays nothing', async () => {
  const session = await openHeard('?hang=ki');
  const { game, page } = session;
  const { verdict } = await jumpWith(game, page, 0);
  assert.equal(verdict, 'wrong');
  // The figure has sunk and the verdict is there: every cue of the round is past.
  await waitUntil(() => game.sunkFigure().then((points) => points.length > 0), 'the figure in the water');
  assert.deepEqual(await page.evaluate(() => window.plusszoHeard), []);
  await sessions.close(session);
});
