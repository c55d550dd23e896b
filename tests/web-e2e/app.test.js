// The browser build as an app: kept by its service worker for starts with no
// network, replaced by a newer build on a later visit without ever mixing
// files of two builds in one start, and installable by Chromium's own check.
// Each test has a browser profile of its own on disk (service workers live
// there). PLUSSZO_WEB_FOLDER names the folder scripts/web-build.sh laid out.
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { chromium } = require('playwright-core');

const { ARGS } = require('./lib/browser');
const { Game, waitUntil } = require('./lib/game');
const { serve } = require('./lib/server');

const folder = process.env.PLUSSZO_WEB_FOLDER;
if (!folder)
  throw new Error('PLUSSZO_WEB_FOLDER names the folder to serve (DIR/plusszo-web)');
const INSTALL_TIMEOUT = 60000;  // ms: a worker keeps the whole build (10 MB, checked) before it is ready
// ms: Chromium starts the check for a newer build that a page asks for only
// about a minute after that page's start (seen every time here, whether the
// page or Chromium itself asks), and the new build's install follows.
const UPDATE_TIMEOUT = 180000;

async function withProfile(use) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'plusszo-app-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.PLUSSZO_CHROMIUM || '/usr/bin/chromium', headless: true, args: ARGS,
    viewport: { width: 800, height: 473 } });
  try {
    await use(context, context.pages()[0] || await context.newPage());
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// Waits until the page's worker is active and has kept the build.
function workerActive(page) {
  return waitUntil(() => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return Boolean(registration && registration.active && registration.active.state === 'activated');
  }), 'the service worker active', INSTALL_TIMEOUT);
}

// One round: an answer typed, Enter, a verdict shown.
async function playRound(game) {
  await game.typeAnswer('1');
  await waitUntil(async () => (await game.islandNumbers())[1] === 1, 'the island at 1');
  await game.page.mouse.click(...await game.answerBox());
  assert.ok(['right', 'wrong'].includes(await game.jump()));
}

test('after the first visit the game starts with the server stopped, and plays a round', async () => {
  const server = await serve(path.resolve(folder));
  let running = true;
  try {
    await withProfile(async (context, page) => {
      const game = new Game(page);
      await game.open(server.url + 'index.html');
      await workerActive(page);
      // The sounds come after the first scene (a few seconds, or the first
      // tap) and are kept then: a first visit that long keeps them too.
      await page.mouse.click(game.left + 300, game.sceneTop + 60);
      // Every one of them: the worker keeps them side by side, in no order.
      await waitUntil(() => page.evaluate(async () => {
        const listed = await (await fetch('sounds.json')).json();
        const names = ['sounds.json', 'Sound.js', 'TeachersPage.js', ...listed];
        for (const key of await caches.keys()) {
          const cache = await caches.open(key);
          const found = await Promise.all(names.map((name) => cache.match(new URL(name, location.href).href)));
          if (found.every(Boolean))
            return true;
        }
        return false;
      }), 'the sounds kept for starts with no network');
      await server.close();
      running = false;

      await page.reload();
      await game.waitForScene();
      await playRound(game);
      // The scope's own address too, as an installed app opens it.
      await game.open(server.url);
      assert.deepEqual(game.errors, []);
    });
  } finally {
    if (running)
      await server.close();
  }
});

// The files two builds lay out differently: their digests, per build.
function sha256(bytes) {
  return crypto.createHash('sha256').update(bytes).digest('hex');
}

// A copy of the build made into a second one: the page and the program's
// script changed, the worker written anew (a new build id and digests).
function secondBuild(first, into) {
  fs.cpSync(first, into, { recursive: true });
  fs.appendFileSync(path.join(into, 'index.html'), '<!-- the second build -->\n');
  fs.appendFileSync(path.join(into, 'plusszo.js'), '\n// the second build\n');
  execFileSync('python3', [path.join(__dirname, '..', '..', 'scripts', 'web-worker.py'), into]);
  // Dated as put up a minute after the first, as a server's dates would say.
  const later = new Date(Date.now() + 60000);
  for (const name of fs.readdirSync(into, { recursive: true }))
    fs.utimesSync(path.join(into, name), later, later);
}

// Records, per start of the page (a document), which build each of the
// differing files it received came from.
function recordStarts(page, builds) {
  const starts = [];
  page.on('response', async (response) => {
    const request = response.request();
    if (request.isNavigationRequest() && request.frame() === page.mainFrame())
      starts.push({ url: response.url(), files: [] });
    const name = new URL(response.url()).pathname.split('/').pop() || 'index.html';
    if (!(name in builds.first) || !starts.length)
      return;
    const current = starts[starts.length - 1];
    const entry = { name, build: null };
    current.files.push(entry);
    const digest = sha256(await response.body().catch(() => Buffer.alloc(0)));
    entry.build = digest === builds.first[name] ? 'first' : digest === builds.second[name] ? 'second' : 'neither';
  });
  return starts;
}

function buildsOf(starts) {
  return starts.map((start) => [...new Set(start.files.map((f) => f.build))]);
}

test('a second build served in place of the first: later visits end up on it, and no start mixes the two', async () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'plusszo-builds-'));
  const first = path.join(work, 'first'), second = path.join(work, 'second'), live = path.join(work, 'live');
  fs.cpSync(path.resolve(folder), first, { recursive: true });
  secondBuild(first, second);
  const builds = { first: {}, second: {} };
  for (const name of ['index.html', 'plusszo.js']) {
    builds.first[name] = sha256(fs.readFileSync(path.join(first, name)));
    builds.second[name] = sha256(fs.readFileSync(path.join(second, name)));
  }
  fs.symlinkSync(first, live);
  const server = await serve(live);
  try {
    await withProfile(async (context, page) => {
      const starts = recordStarts(page, builds);
      const game = new Game(page);
      await game.open(server.url + 'index.html');
      await workerActive(page);

      // The second build goes up. The next visit still plays the first (kept),
      // while the second installs beside it.
      fs.rmSync(live);
      fs.symlinkSync(second, live);
      await page.reload();
      await game.waitForScene();
      // The page looks for a newer build a while after its start and then
      // every half hour; the test asks for that look at once.
      await waitUntil(() => page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        if (!registration.waiting && !registration.installing)
          await registration.update().catch(() => {});
        return Boolean(registration.waiting);
      }), 'the second build installed', UPDATE_TIMEOUT);
      // A page of an earlier build asks the waiting build to take over before
      // it starts its game, and waits for the answer: to stay.
      assert.equal(await page.evaluate(() => new Promise((resolve) => {
        navigator.serviceWorker.addEventListener('message', (event) => resolve(event.data), { once: true });
        setTimeout(() => resolve('no answer in 10 s'), 10000);
        navigator.serviceWorker.startMessages();
        navigator.serviceWorker.getRegistration().then((registration) => registration.waiting.postMessage('take-over'));
      })), 'stay');

      // A game in progress is not switched: while this page plays, a second
      // page of the game starts on the first build too.
      await playRound(game);
      const other = await context.newPage();
      const otherStarts = recordStarts(other, builds);
      await new Game(other).open(server.url + 'index.html');
      assert.deepEqual(buildsOf(otherStarts), [['first']]);
      await other.close();
      assert.equal(starts.length, 2, 'the playing page was not reloaded');

      // Once every page of the game is left, a later visit ends up on the
      // second build, and stays there.
      await page.goto('about:blank');
      await waitUntil(async () => {
        await game.open(server.url + 'index.html');
        if (buildsOf(starts).pop()[0] === 'second')
          return true;
        await page.goto('about:blank');
        return false;
      }, 'a visit on the second build', INSTALL_TIMEOUT);
      await page.goto('about:blank');
      await game.open(server.url + 'index.html');
      const seen = buildsOf(starts);
      assert.ok(seen.every((kinds) => kinds.length === 1), `a start mixed builds: ${JSON.stringify(starts)}`);
      assert.deepEqual(seen.slice(0, 2), [['first'], ['first']]);
      assert.deepEqual(seen[seen.length - 1], ['second']);
      assert.deepEqual(seen[seen.length - 2], ['second']);
      // Only the second build is kept.
      assert.equal((await page.evaluate(() => caches.keys())).length, 1);
      assert.deepEqual(game.errors, []);
    });
  } finally {
    await server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
});

test("Chromium's installability check finds nothing missing, and the manifest's icons load", async () => {
  const server = await serve(path.resolve(folder));
  try {
    await withProfile(async (context, page) => {
      const game = new Game(page);
      await game.open(server.url + 'index.html');
      await workerActive(page);
      const cdp = await context.newCDPSession(page);
      assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
      const { url, errors, data } = await cdp.send('Page.getAppManifest');
      assert.deepEqual(errors, []);
      const manifest = JSON.parse(data);
      assert.equal(manifest.lang, 'hu');
      assert.ok(['standalone', 'fullscreen'].includes(manifest.display));
      assert.ok(manifest.icons.some((icon) => icon.purpose === 'maskable'));
      const sizes = await page.evaluate((icons) => Promise.all(icons.map((src) => new Promise((resolve) => {
        const image = new Image();
        image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}`);
        image.onerror = () => resolve('not loaded');
        image.src = src;
      }))), [...manifest.icons.map((icon) => new URL(icon.src, url).href),
             new URL(await page.getAttribute('link[rel=apple-touch-icon]', 'href'), url).href]);
      assert.deepEqual(sizes, [...manifest.icons.map((icon) => icon.sizes), '180x180']);
      assert.deepEqual(game.errors, []);
    });
  } finally {
    await server.close();
  }
});
