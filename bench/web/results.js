// The results window opened with years of play, in headless Chromium on the
// built page (a static server on 127.0.0.1), beside a page whose journal
// storage is empty: a journal of LINES lines (100 000 by default) put into the
// page's storage first (bench/web/journalFill.js), then STARTS times for each
// page, alternately:
//   - the page loaded again, timed from the navigation to the first drawn
//     scene (the sky in a column of the scene): the start does not read the
//     journal, so both are alike but for noise;
//   - the menu's "Eredmények" clicked (found in the menu bar the program draws
//     in its canvas), timed from the click until the window's navy and until
//     the chart's bars' yellow are in a screenshot of a strip across the
//     chart (none with an empty journal); then Esc, and OPENINGS more times.
// The screenshots are the browser's own (CDP, a strip of 640 x 20 px), taken
// one after the other; one takes a few milliseconds, which bounds the figures'
// resolution (printed too). Prints min / median / max in milliseconds.
//
//   PLUSSZO_WEB_FOLDER=DIR/plusszo-web node bench/web/results.js [LINES [STARTS [OPENINGS]]]
'use strict';
const path = require('node:path');

const e2e = path.join(__dirname, '..', '..', 'tests', 'web-e2e');
const { launch } = require(path.join(e2e, 'lib', 'browser'));
const { serve } = require(path.join(e2e, 'lib', 'server'));
const { Game, waitUntil } = require(path.join(e2e, 'lib', 'game'));
const { decodePng } = require(path.join(e2e, 'lib', 'png'));
const { installFrameProbe } = require('./frameProbe');
const { journalReady, fillJournal } = require('./journalFill');

const lines = Number(process.argv[2] || 100000);
const starts = Number(process.argv[3] || 5);
const openings = Number(process.argv[4] || 4);
const folder = process.env.PLUSSZO_WEB_FOLDER;
if (!folder)
  throw new Error('PLUSSZO_WEB_FOLDER names the folder to serve (DIR/plusszo-web)');

const SKY = [125, 125, 255];
const NAVY = [0, 0, 128];      // the results window's background
const YELLOW = [255, 255, 0];  // the right answers' part of a bar
const RESULTS_ITEM = 4;        // Súgó, Vásárlás, Névjegy, Hang, Eredmények
// At this page size (the game at its design size) the strip lies across the
// chart's bars, below the totals (whose counts are yellow too), in the
// game's box, where the game itself shows only sky and clouds.
const VIEWPORT = { width: 800, height: 473 };
const STRIP = { x: 30, y: 195, width: 640, height: 20 };

function report(what, times) {
  const sorted = [...times].sort((a, b) => a - b);
  const f = (ms) => ms.toFixed(1).padStart(7);
  console.log(`${what.padEnd(66)} ${f(sorted[0])} / ${f(sorted[(sorted.length - 1) >> 1])} / ` +
              `${f(sorted[sorted.length - 1])} ms (${sorted.length})`);
}

// The page x and y of the middle of the menu bar's "Eredmények".
async function resultsEntry(game) {
  const { y, items } = await game.menuItems();
  if (items.length <= RESULTS_ITEM)
    return null;
  const [a, b] = items[RESULTS_ITEM];
  return [Math.round((a + b) / 2), y];
}

// Which of the colours the strip shows now, and how long the screenshot took.
async function stripShows(cdp, game, colours) {
  const began = performance.now();
  const shot = await cdp.send('Page.captureScreenshot', {
    format: 'png', clip: { x: game.left + STRIP.x, y: game.top + STRIP.y, width: STRIP.width, height: STRIP.height, scale: 1 } });
  const took = performance.now() - began;
  const picture = decodePng(Buffer.from(shot.data, 'base64'));
  const shows = colours.map((colour) => {
    for (let y = 0; y < picture.height; y++)
      for (let x = 0; x < picture.width; x++)
        if (picture.is(x, y, colour))
          return true;
    return false;
  });
  return { shows, took };
}

// Milliseconds from the navigation to the first screenshot with the sky in
// the column 400 px into the game's box (known from the first load: the page
// keeps its size), and the screenshots' session for the page now loaded (a
// navigation elsewhere ends the one before).
async function firstScene(page, url, game) {
  const began = performance.now();
  await page.goto(url, { waitUntil: 'commit' });
  const cdp = await page.context().newCDPSession(page);
  for (;;) {
    if (performance.now() - began > 60000)
      throw new Error('no scene within a minute');
    const shot = await cdp.send('Page.captureScreenshot', {
      format: 'png', clip: { x: game.left + 400, y: game.top, width: 1, height: game.height, scale: 1 } });
    const picture = decodePng(Buffer.from(shot.data, 'base64'));
    for (let y = 0; y < picture.height; y++)
      if (picture.is(0, y, SKY))
        return { ms: performance.now() - began, cdp };
  }
}

// One opening: the click, then screenshots until the window (navy) and, with
// bars, their yellow are there; the milliseconds of each from the click, by
// the screenshots and by the page's frame probe (from the press to the frame
// drawn with the colour).
async function openResults(cdp, game, entry, bars, shots) {
  await game.page.evaluate(([strip, colours]) => {
    const probe = window.plusszoBenchFrames;
    probe.seen = {};
    probe.pressed = null;
    probe.watch = { ...strip, colours };
    // The moment the storage hands the journal's text back to the program.
    const journal = window.moduleConfig.plusszoJournal;
    if (!journal.benchRead) {
      journal.benchRead = journal.read;
      journal.read = (done) => journal.benchRead((text) => {
        probe.seen.read = performance.now();
        done(text);
      });
    }
  }, [{ x: game.left + STRIP.x, y: game.top + STRIP.y, width: STRIP.width, height: STRIP.height },
      { navy: NAVY, yellow: YELLOW }]);
  const began = performance.now();
  await game.page.mouse.click(...entry);
  let navy = null, yellow = null;
  while (navy === null || (bars && yellow === null)) {
    if (performance.now() - began > 30000)
      throw new Error('no results window within half a minute');
    const { shows, took } = await stripShows(cdp, game, [NAVY, YELLOW]);
    shots.push(took);
    const now = performance.now() - began;
    if (shows[0] && navy === null)
      navy = now;
    if (shows[1] && yellow === null)
      yellow = now;
  }
  const drawn = await game.page.evaluate(() => {
    const probe = window.plusszoBenchFrames;
    probe.watch = null;
    const since = (name) => (name in probe.seen ? probe.seen[name] - probe.pressed : null);
    return { navy: since('navy'), yellow: since('yellow'), read: since('read') };
  });
  return { navy, yellow, drawn };
}

async function closeResults(cdp, game) {
  await game.page.keyboard.press('Escape');
  await waitUntil(async () => !(await stripShows(cdp, game, [NAVY])).shows[0], 'the results window closed');
}

// Figures by name, in the order first given.
class Figures {
  constructor() { this.series = new Map(); }
  add(name, value) {
    if (value === null)
      return;
    if (!this.series.has(name))
      this.series.set(name, []);
    this.series.get(name).push(value);
  }
  report() {
    for (const [name, values] of this.series)
      report(name, values);
  }
}

const load = () => require('node:os').loadavg().map((l) => l.toFixed(2)).join(' ');

(async () => {
  const browser = await launch();
  const server = await serve(path.resolve(folder));
  const url = server.url + 'index.html';
  try {
    const kinds = [];
    for (const kind of ['empty', `${lines} lines`]) {
      const context = await browser.newContext({ viewport: VIEWPORT });
      await context.addInitScript(installFrameProbe);
      const page = await context.newPage();
      const game = new Game(page);
      await game.open(url);
      await journalReady(page);
      if (kind !== 'empty') {
        const filled = await fillJournal(page, lines);
        console.log(`journal of ${lines} lines appended in ${(filled / 1000).toFixed(1)} s`);
      }
      kinds.push({ kind, bars: kind !== 'empty', context, page, game, figures: new Figures() });
      await page.goto('about:blank');  // stands still while the other is measured
    }

    const shots = [];
    console.log(`load before: ${load()}`);
    for (let start = 0; start < starts; start++) {
      for (const k of kinds) {
        const { ms, cdp } = await firstScene(k.page, url, k.game);
        k.figures.add(`first scene, journal ${k.kind}`, ms);
        await k.game.waitForScene();
        const entry = await waitUntil(() => resultsEntry(k.game), 'the menu bar\'s items');
        for (let n = 0; n <= openings; n++) {
          const when = n === 0 ? 'first after the load' : 'later';
          const { navy, yellow, drawn } = await openResults(cdp, k.game, entry, k.bars, shots);
          k.figures.add(`window drawn, journal ${k.kind}, ${when}`, drawn.navy);
          // Opened again, the window shows the bars of the reading before
          // until the new one fills it: only the first opening's are new.
          k.figures.add(`bars drawn, journal ${k.kind}, ${when}`, k.bars && n === 0 ? drawn.yellow : null);
          k.figures.add(`journal's text handed back, journal ${k.kind}, ${when}`, drawn.read);
          k.figures.add(`window in a screenshot, journal ${k.kind}, ${when}`, navy);
          k.figures.add(`bars in a screenshot, journal ${k.kind}, ${when}`, k.bars && n === 0 ? yellow : null);
          await closeResults(cdp, k.game);
        }
        await k.page.goto('about:blank');
      }
    }
    console.log(`load after: ${load()}`);
    for (const k of kinds)
      k.figures.report();
    report('one screenshot of the strip', shots);
    for (const k of kinds)
      await k.context.close();
  } finally {
    await browser.close();
    await server.close();
  }
})();
