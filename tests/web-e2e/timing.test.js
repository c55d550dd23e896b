// The game's clock in the browser: a jump takes its nominal time on a slow
// device, and a hidden page sleeps (no timer steps, no frames) and goes on
// where it was when shown again. Judged by screen pixels; the frames' times
// come from Chromium's screencast, the steps from the game's own count.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');

const { Game, waitUntil, BLACK, DESIGN_WIDTH, RED, SHORE_WIDTH, YELLOW } = require('./lib/game');

const VERDICT_ABOVE = 150;  // px from the verdict's top to the islands' top
const { gameSessions } = require('./lib/session');

const site = gameSessions();

// The jump's steps, as the game counts them: four steps of 100 ms (two
// crouches, the rise, the take-off), then flight steps of 10 ms.
const SLOW_STEPS = 4, SLOW_MS = 100, FLIGHT_MS = 10;
const GRAVITY = 0.08;          // px per step per step
const FIGURE_HEIGHT = 62;      // px: a figure that misses falls this far below its standing level
const SPEED = Math.floor(DESIGN_WIDTH / 300);  // px per flight step sideways

// The nominal time of a jump of `units` numbers on the line to `limit` with a
// wrong answer (the figure falls into the water there): the steps played out
// as the game plays them.
function nominalMissMs(units, limit) {
  const steps = ((DESIGN_WIDTH - SHORE_WIDTH - 30) / limit) * units / SPEED;
  let velocity = -GRAVITY * steps / 2, y = 0, top = 0, flight = 0;
  for (;;) {
    flight++;
    if (top >= FIGURE_HEIGHT)
      return SLOW_STEPS * SLOW_MS + flight * FLIGHT_MS;
    y += velocity;
    top = Math.round(y);
    velocity += GRAVITY;
  }
}

// How long into the flight the figure rises past AIRBORNE px (ms).
function airborneAfterMs(units, limit) {
  const steps = ((DESIGN_WIDTH - SHORE_WIDTH - 30) / limit) * units / SPEED;
  let velocity = -GRAVITY * steps / 2, y = 0, flight = 0;
  while (-y < AIRBORNE) {
    flight++;
    y += velocity;
    velocity += GRAVITY;
  }
  return flight * FLIGHT_MS;
}

// After a miss: how many numbers the figure flew, from the black island to
// where it stands in the water.
async function unitsFlown(game, start) {
  const sunk = await waitUntil(async () => {
    const pixels = await game.sunkFigure();
    return pixels.length > 10 && pixels;
  }, 'the figure in the water');
  const middle = sunk.reduce((sum, [x]) => sum + x, 0) / sunk.length;
  return game.numberAt(middle) - start;
}

// A page of the game that counts the animation frames it asks for, and can
// watch a rectangle of the game's canvas for colours (window.plusszoWatch):
// read right after each frame is drawn, before the browser shows it, so the
// time of the first frame that shows them is known to the frame. A watch may
// hide the page at that frame.
async function openGame() {
  const context = await site.browser.newContext({ viewport: { width: 800, height: 473 } });
  await context.addInitScript(() => {
    const request = window.requestAnimationFrame.bind(window);
    window.plusszoFramesAsked = 0;
    // As the browser hides a tab behind another: the document's visibility
    // and its visibilitychange event. (Headless Chromium keeps every page
    // visible, and freezing a page stops its scripts as well, another thing.)
    window.plusszoSetHidden = (hidden) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    };
    window.plusszoCounts = () => {
      const module = window.moduleConfig || {};
      return { frames: window.plusszoFramesAsked,
               steps: typeof module.plusszoTimerSteps === 'function' ? module.plusszoTimerSteps() : null };
    };
    // How many pixels of the colours a rectangle of the canvas holds.
    const count = ({ x, y, width, height, colours }) => {
      const canvas = document.getElementById('qtcanvas');
      const gl = canvas.getContext('webgl2') || canvas.getContext('webgl');
      const pixels = new Uint8Array(width * height * 4);
      gl.readPixels(x, gl.drawingBufferHeight - y - height, width, height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
      let found = 0;
      for (let i = 0; i < pixels.length; i += 4)
        if (colours.some(([r, g, b]) => pixels[i] === r && pixels[i + 1] === g && pixels[i + 2] === b))
          found++;
      return found;
    };
    const look = () => {
      const watch = window.plusszoWatch;
      if (!watch || watch.seenAt !== undefined)
        return;
      // A change in another rectangle first (the figure's first crouch): its time.
      if (watch.change && watch.changedAt === undefined) {
        const now = count(watch.change);
        if (watch.pressedAt === undefined)
          watch.change.before = now;
        else if (now !== watch.change.before)
          watch.changedAt = performance.now();
      }
      if (count(watch) < watch.least)
        return;
      watch.seenAt = performance.now();
      if (watch.hide) {
        window.plusszoSetHidden(true);
        watch.counts = window.plusszoCounts();
      }
    };
    window.requestAnimationFrame = (callback) => {
      window.plusszoFramesAsked++;
      return request((time) => {
        callback(time);
        look();
      });
    };
    window.addEventListener('keydown', (event) => {
      const watch = window.plusszoWatch;
      if (watch && event.key === 'Enter' && watch.pressedAt === undefined)
        watch.pressedAt = performance.now();
    }, true);
  });
  const page = await context.newPage();
  const game = new Game(page);
  await game.open(site.server.url + 'index.html');
  const cdp = await context.newCDPSession(page);
  return { context, page, game, cdp };
}

// Watches the canvas from now on (see openGame); page pixels of the game.
function watch(page, game, { top, height, colours, least, hide = false, change }) {
  const rectangle = (top, height, colours) => ({ x: 0, y: top - game.top, width: DESIGN_WIDTH, height, colours });
  return page.evaluate((w) => { window.plusszoWatch = w; },
                       { ...rectangle(top, height, colours), least, hide,
                         change: change && rectangle(change.top, change.height, change.colours) });
}

async function closeGame({ context, game }) {
  await context.close();
  assert.deepEqual(game.errors, [], 'the page logged errors');
}

// A short line makes long jumps: on a line to 3 every number is 200 px, so a
// flight takes at least a second and rises far above the islands. The limit
// is typed into the limit list, as a child could; typed again, it draws a new
// exercise, until one starts right of 0 (at 0 the green island hides the black).
const LIMIT = 3;
async function longJumps(game, page) {
  game.limit = LIMIT;
  return waitUntil(async () => {
    await page.mouse.click(game.left + 306 + 305 + 20, game.sceneBottom + 1 + 9 + 12);
    await page.keyboard.press('Control+A');
    await page.keyboard.type(String(LIMIT));
    const start = await waitUntil(async () => {
      const [black, green] = await game.islandNumbers();
      return green === 0 && black !== null && black <= LIMIT && [black];
    }, 'the exercise on the line', 5000).catch(() => [0]);
    return start[0] >= 1 && start[0];
  }, `an exercise on the line to ${LIMIT} that starts right of 0`);
}

const ATTEMPTS = 8;  // exercises tried for one with a flight (a jump of 0 numbers only falls)

const MEASURED_JUMPS = 3;  // jumps measured at most for one within 10 % of its nominal time

test('with the processor slowed fourfold a jump takes its nominal time', async (t) => {
  const session = await openGame();
  const { game, page, cdp } = session;
  const measured = [];
  for (let attempt = 1; ; attempt++) {
    const start = await longJumps(game, page);
    const [x, y] = await game.answerBox();
    await page.mouse.click(x, y);
    // From the first crouch (the figure's black changes where it stands) to
    // the verdict's colours, yellow or red, at its place: both seen in the
    // frames that show them, so the frames' own lateness cancels out.
    const standingTop = game.islandTop - FIGURE_HEIGHT;
    await watch(page, game, { top: game.islandTop - VERDICT_ABOVE, height: 45, colours: [YELLOW, RED], least: 40,
                              change: { top: standingTop - 5, height: FIGURE_HEIGHT + 5, colours: [BLACK] } });
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await page.keyboard.press('Enter');
    const took = await waitUntil(() => page.evaluate(() => {
      const watch = window.plusszoWatch;
      return watch.seenAt !== undefined && watch.changedAt !== undefined && watch.seenAt - watch.changedAt;
    }), 'the verdict drawn', 60000);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    assert.equal(await game.verdict(), 'wrong');
    const units = await unitsFlown(game, start);
    if (units < 1 && attempt < ATTEMPTS)
      continue;
    const nominal = nominalMissMs(units, LIMIT) - SLOW_MS;  // the first crouch comes one slow step in
    t.diagnostic(`a jump of ${units}: ${Math.round(took)} ms for ${nominal} ms nominal`);
    measured.push(`the jump of ${units} from ${start} took ${Math.round(took)} ms for ${nominal} ms nominal`);
    if (took >= 0.9 * nominal && took <= 1.1 * nominal)
      break;
    // A busy machine can stall the browser for longer than the timers make
    // up: another jump is measured. A game whose timers do not follow the
    // clock misses every time, and by far.
    assert.ok(measured.length < MEASURED_JUMPS, measured.join('; '));
  }
  await closeGame(session);
});

const HIDDEN_MS = 5000;  // how long the page stays hidden
const AIRBORNE = 30;     // px above its standing place: the figure is in mid-flight

test('a page hidden in mid-jump runs no steps and asks for no frames; shown again, the jump goes on from where it was', async () => {
  const session = await openGame();
  const { game, page } = session;
  // The page hides itself at the first frame that shows the figure in the air.
  const standingTop = game.islandTop - FIGURE_HEIGHT;
  let start, atHide;
  for (let attempt = 1; !atHide; attempt++) {
    assert.ok(attempt <= ATTEMPTS, 'an exercise with a flight');
    start = await longJumps(game, page);
    const [x, y] = await game.answerBox();
    await page.mouse.click(x, y);
    await watch(page, game, { top: game.sceneTop, height: standingTop - AIRBORNE - game.sceneTop, colours: [BLACK],
                              least: 1, hide: true });
    await page.keyboard.press('Enter');
    atHide = await waitUntil(async () => (await page.evaluate(() => window.plusszoWatch.counts)) ||
                                         ((await game.verdict()) !== null && 'fell without a flight'),
                             'the figure in the air');
    if (atHide === 'fell without a flight') {
      atHide = undefined;
      // The watch may still fire at a later frame (the fall, the verdict):
      // it goes, and the page shows, before the next exercise is drawn.
      await page.evaluate(() => {
        window.plusszoWatch = null;
        if (document.hidden)
          window.plusszoSetHidden(false);
      });
    }
  }
  await new Promise((r) => setTimeout(r, HIDDEN_MS / 5));
  const early = await game.grabScene();
  const atEarly = await page.evaluate(() => window.plusszoCounts());
  await new Promise((r) => setTimeout(r, HIDDEN_MS * 4 / 5));
  const late = await game.grabScene();
  const atShow = await page.evaluate(() => {
    const counts = window.plusszoCounts();
    window.plusszoSetHidden(false);
    return counts;
  });
  const shownAt = Date.now();

  // At most the one frame already due when the page hid, then none.
  assert.ok(atEarly.frames - atHide.frames <= 1, 'frames asked for just after hiding');
  assert.equal(atShow.frames, atEarly.frames, 'no animation frames asked for while hidden');
  assert.equal(await game.verdict(late), null, 'the jump did not end while hidden');
  assert.deepEqual(game.figure(late), game.figure(early), 'the figure stood still in the air');
  assert.notEqual(atHide.steps, null, 'the page reads the game\'s timer steps');
  assert.equal(atShow.steps, atHide.steps, 'no timer steps while hidden');

  // Shown again, the rest of the flight is played, not skipped: it had at
  // least the time from the figure's rise past AIRBORNE px to its fall back there.
  assert.equal(await waitUntil(() => game.verdict(), 'the verdict after the page shows', 60000), 'wrong');
  const judgedAt = Date.now();
  const units = await unitsFlown(game, start);
  const left = nominalMissMs(units, LIMIT) - SLOW_STEPS * SLOW_MS - 2 * airborneAfterMs(units, LIMIT);
  assert.ok(judgedAt - shownAt >= left / 2,
            `the jump ended ${judgedAt - shownAt} ms after the page showed; at least ${Math.round(left)} ms of it were left`);
  const now = await page.evaluate(() => window.plusszoCounts());
  assert.ok(now.steps > atShow.steps && now.frames > atShow.frames, 'the game runs again');
  await closeGame(session);
});

test('a hidden page asks for no frames while the answer box has the keyboard, and its cursor blinks again when shown', async () => {
  const session = await openGame();
  const { game, page } = session;
  await page.mouse.click(...await game.answerBox());
  const frames = async () => (await page.evaluate(() => window.plusszoCounts())).frames;
  // Shown, the waves and the blinking cursor ask for frames.
  const shown = await frames();
  await waitUntil(async () => (await frames()) > shown + 2, 'frames while shown');

  await page.evaluate(() => window.plusszoSetHidden(true));
  await new Promise((r) => setTimeout(r, 200));  // the one frame already due
  const atHide = await frames();
  await new Promise((r) => setTimeout(r, 2000));
  assert.equal(await frames(), atHide, 'no frames asked for while hidden');

  await page.evaluate(() => window.plusszoSetHidden(false));
  await waitUntil(async () => (await frames()) > atHide + 2, 'frames again when shown');
  await closeGame(session);
});
