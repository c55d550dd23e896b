// The browser build against the floor (bench/floor.cpp built with the same
// Qt for WebAssembly), side by side in one run in the same headless Chromium,
// each served by a plain static server on 127.0.0.1:
//   - navigation to the first drawn scene (the sky at a bare point), with a
//     cold cache (a new browser profile), then warm: from the network with
//     the browser's HTTP cache (service workers blocked), and from the
//     service worker's cache (the worker kept the build at the first visit);
//   - bytes the page transfers on a cold start, as the files are and with gzip -9;
//   - CPU of all the browser's processes while the page stands (the scenery
//     moves; the page tapped once on the sky first, which starts the game's
//     sound, as a child's first tap does), while it is hidden (the browser's window minimised, or where
//     the browser keeps that page visible, the page told it is hidden), for a
//     blank page as the reference, and, for the game, while the figure jumps
//     again and again.
//
//   node bench/web/run.js BUILD_DIR [STARTS]
//
// With PLUSSZO_BENCH_RAW=FILE, each start's figures are also written to FILE
// (JSON).
//
// BUILD_DIR is where scripts/web-build.sh built (build-web): the game's
// folder is BUILD_DIR/out/plusszo-web (made by the test command, or give
// PLUSSZO_WEB_FOLDER), the floor is taken from BUILD_DIR/bench.
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const e2e = path.join(__dirname, '..', '..', 'tests', 'web-e2e');
const { chromium } = require(path.join(e2e, 'node_modules', 'playwright-core'));
const { ARGS } = require(path.join(e2e, 'lib', 'browser'));
const { decodePng } = require(path.join(e2e, 'lib', 'png'));
const { serve } = require(path.join(e2e, 'lib', 'server'));

const build = path.resolve(process.argv[2] || 'build-web');
const starts = Number(process.argv[3] || 7);
const SKY = [125, 125, 255];

// The floor's folder: its module beside a copy of the game's page and other
// files that loads it, with a service worker of its own that keeps them.
function floorSite(gameSite) {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'plusszo-floor-'));
  fs.cpSync(gameSite, site, { recursive: true,
                              filter: (from) => !/[\\/](plusszo\.js|plusszo\.wasm|sw\.js)$/.test(from) });
  for (const name of ['plusszo_floor.js', 'plusszo_floor.wasm'])
    fs.copyFileSync(path.join(build, 'bench', name), path.join(site, name));
  const page = fs.readFileSync(path.join(gameSite, 'index.html'), 'utf8')
    .replace("loadEmscriptenModule('plusszo')", "loadEmscriptenModule('plusszo_floor')")
    .replace(/"plusszo\.(wasm|js)"/g, '"plusszo_floor.$1"')
    .replace('var designHeight = 453 + 20;', 'var designHeight = 453;');
  fs.writeFileSync(path.join(site, 'index.html'), page);
  execFileSync('python3', [path.join(__dirname, '..', '..', 'scripts', 'web-worker.py'), site]);
  return site;
}

// CPU seconds used so far by every process whose command line names profile.
function cpuSeconds(profile) {
  let ticks = 0;
  for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      if (!fs.readFileSync(`/proc/${pid}/cmdline`, 'latin1').includes(profile))
        continue;
      const fields = fs.readFileSync(`/proc/${pid}/stat`, 'latin1').split(') ')[1].split(' ');
      ticks += Number(fields[11]) + Number(fields[12]);  // utime, stime
    } catch (e) {
      // The process ended meanwhile.
    }
  }
  return ticks / 100;  // USER_HZ
}

// Milliseconds from navigation to the first frame that shows the sky in the
// column 400 px into the scene. The game's box is read from the page once its
// script has laid it out (the window keeps its size); after that only
// screenshots are taken, which do not wait for the page's own script to be
// free.
async function firstScene(page, url) {
  const cdp = await page.context().newCDPSession(page);
  const started = Date.now();
  await page.goto(url, { waitUntil: 'commit' });
  let box = [0, 0, 0];
  for (;;) {
    if (box[2] === 0) {
      box = await page.evaluate(() => {
        const game = document.getElementById('game');
        const r = game ? game.getBoundingClientRect() : { left: 0, top: 0, height: 0 };
        return [Math.round(r.left), Math.round(r.top), Math.round(r.height)];
      }).catch(() => [0, 0, 0]);
    }
    if (Date.now() - started > 60000)
      throw new Error('no scene within a minute');
    if (box[2] === 0)
      continue;  // the page's own script has not laid it out yet
    const shot = await cdp.send('Page.captureScreenshot',
                                { format: 'png', clip: { x: box[0] + 400, y: box[1], width: 1, height: box[2], scale: 1 } });
    const picture = decodePng(Buffer.from(shot.data, 'base64'));
    for (let y = 0; y < picture.height; y++)
      if (picture.is(0, y, SKY))
        return Date.now() - started;
  }
}

// Tells the page it is hidden, or shown again, as the browser tells a tab
// put behind another: its visibility and the visibilitychange event.
function tellHidden(page, hidden) {
  return page.evaluate((isHidden) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => isHidden });
    Object.defineProperty(document, 'visibilityState', { configurable: true,
                                                         get: () => (isHidden ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

async function withProfile(use, serviceWorkers = 'allow') {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'plusszo-bench-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.PLUSSZO_CHROMIUM || '/usr/bin/chromium', headless: true, args: ARGS,
    viewport: { width: 1024, height: 768 }, serviceWorkers });
  try {
    return await use(context, context.pages()[0] || await context.newPage(), profile);
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return [sorted[0], sorted[Math.floor(sorted.length / 2)], sorted[sorted.length - 1]];
}

const fmt = (values, digits = 0) => values.map((v) => v.toFixed(digits)).join(' / ');

async function main() {
  const gameSite = path.resolve(process.env.PLUSSZO_WEB_FOLDER || path.join(build, 'out', 'plusszo-web'));
  const sites = { floor: floorSite(gameSite), plusszo: gameSite };
  const results = {};
  for (const name of Object.keys(sites))
    results[name] = { cold: [], warm: [], kept: [], raw: 0, gzip: 0, idle: [], hidden: [], jumping: [] };

  // Starts, the two programs alternately: each with a new profile (cold),
  // then again in the same profile, warm from the network (the HTTP cache;
  // no worker) or from the worker's cache.
  for (let run = 0; run < starts; run++) {
    for (const name of Object.keys(sites)) {
      for (const kind of ['raw', 'gzip', 'kept']) {
        const server = await serve(sites[name], { gzip: kind === 'gzip' });
        await withProfile(async (context, page) => {
          const cold = await firstScene(page, server.url + 'index.html');
          if (kind === 'gzip') {
            results[name].gzip = server.stats.bytes;
          } else if (kind === 'raw') {
            results[name].raw = server.stats.bytes;
            results[name].cold.push(cold);
            await page.goto('about:blank');
            results[name].warm.push(await firstScene(page, server.url + 'index.html'));
          } else {
            await page.waitForFunction(async () => {
              const registration = await navigator.serviceWorker.getRegistration();
              return registration && registration.active && registration.active.state === 'activated';
            }, null, { timeout: 60000, polling: 100 });
            await page.goto('about:blank');
            results[name].kept.push(await firstScene(page, server.url + 'index.html'));
          }
        }, kind === 'kept' ? 'allow' : 'block');
        await server.close();
      }
    }
  }

  let hiddenHow = '';
  const share = async (profile, seconds, during) => {
    const c0 = cpuSeconds(profile), t0 = Date.now();
    await during(seconds * 1000);
    return (cpuSeconds(profile) - c0) / ((Date.now() - t0) / 1000) * 100;
  };
  // A blank page: what the browser itself costs.
  const blank = await withProfile(async (context, page, profile) => {
    await page.goto('about:blank');
    await page.waitForTimeout(2000);
    return share(profile, 10, (ms) => page.waitForTimeout(ms));
  });

  // CPU over ten seconds standing, ten seconds with the window minimised
  // (the page hidden), then (the game) ten seconds of jumps.
  for (const name of Object.keys(sites)) {
    const server = await serve(sites[name]);
    await withProfile(async (context, page, profile) => {
      await firstScene(page, server.url + 'index.html');
      await page.waitForTimeout(1000);
      await page.mouse.click(...await page.evaluate(() => {
        const r = document.getElementById('game').getBoundingClientRect();
        return [r.left + 400, r.top + 60];
      }));
      await page.waitForTimeout(2000);
      results[name].idle.push(await share(profile, 10, (ms) => page.waitForTimeout(ms)));
      const cdp = await context.newCDPSession(page);
      const { windowId } = await cdp.send('Browser.getWindowForTarget');
      await cdp.send('Browser.setWindowBounds', { windowId, bounds: { windowState: 'minimized' } });
      const hidden = await page.waitForFunction(() => document.visibilityState === 'hidden', null, { timeout: 10000 })
        .then(() => true, () => false);
      // A browser that keeps a minimised page visible (headless Chromium
      // does) is made to tell the page it is hidden, with the event a hidden
      // tab gets: the program then sleeps as in a hidden tab, while the
      // browser still composes the page as a visible one (which a blank page
      // costs too).
      if (!hidden)
        await tellHidden(page, true);
      hiddenHow = hidden ? 'window minimised' : 'page told it is hidden';
      await page.waitForTimeout(2000);
      results[name].hidden.push(await share(profile, 10, (ms) => page.waitForTimeout(ms)));
      if (!hidden)
        await tellHidden(page, false);
      await cdp.send('Browser.setWindowBounds', { windowId, bounds: { windowState: 'normal' } });
      await page.waitForTimeout(1000);
      if (name === 'plusszo') {
        // Enter jumps, Enter again draws the next exercise: a jump always in the air.
        await page.mouse.click(...await page.evaluate(() => {
          const r = document.getElementById('game').getBoundingClientRect();
          return [r.left + 150, r.top + 21 + 371 + 20];
        }));
        results[name].jumping.push(await share(profile, 10, async (ms) => {
          const end = Date.now() + ms;
          while (Date.now() < end) {
            await page.keyboard.press('Enter');
            await page.waitForTimeout(1200);
          }
        }));
      }
    });
    await server.close();
  }

  const f = results.floor, p = results.plusszo;
  const ratio = (a, b) => summary(a).map((v, i) => v / summary(b)[i]);
  const mb = (bytes) => (bytes / 1e6).toFixed(2);
  const hiddenShare = (r) => r.hidden[0].toFixed(1);
  const lines = [
    '| figure | floor | plusszo | plusszo / floor | target |',
    '|---|---|---|---|---|',
    `| first scene, cold cache, ${starts} starts (ms) | ${fmt(summary(f.cold))} | ${fmt(summary(p.cold))} | ${fmt(ratio(p.cold, f.cold), 2)} | <= 1.3 |`,
    `| first scene, warm from the network's HTTP cache (ms) | ${fmt(summary(f.warm))} | ${fmt(summary(p.warm))} | ${fmt(ratio(p.warm, f.warm), 2)} | |`,
    `| first scene, warm from the service worker's cache (ms) | ${fmt(summary(f.kept))} | ${fmt(summary(p.kept))} | ${fmt(ratio(p.kept, f.kept), 2)} | <= 1.2 |`,
    `| transferred, as the files are (MB) | ${mb(f.raw)} | ${mb(p.raw)} | ${(p.raw / f.raw).toFixed(2)} | |`,
    `| transferred with gzip -9 (MB) | ${mb(f.gzip)} | ${mb(p.gzip)} | ${(p.gzip / f.gzip).toFixed(2)} | <= 4.0 MB |`,
    `| CPU standing, scenery moving (% of one core) | ${f.idle[0].toFixed(1)} | ${p.idle[0].toFixed(1)} | ${(p.idle[0] / f.idle[0]).toFixed(2)} | |`,
    `| CPU hidden, ${hiddenHow} (% of one core; blank page ${blank.toFixed(1)}) | ${hiddenShare(f)} | ${hiddenShare(p)} | | within 2 % of the blank page |`,
    `| CPU while jumping (% of one core) | | ${p.jumping[0].toFixed(1)} | | |`,
  ];
  console.log(lines.join('\n'));
  // Each start's figures, for a closer look at how the series move.
  if (process.env.PLUSSZO_BENCH_RAW)
    fs.writeFileSync(process.env.PLUSSZO_BENCH_RAW, JSON.stringify(results, null, 1));
  fs.rmSync(sites.floor, { recursive: true, force: true });
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
