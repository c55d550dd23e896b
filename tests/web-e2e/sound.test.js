// The page's sound (Sound.js on Web Audio): it starts at the first tap, its
// clips are fetched only once the first scene is on the screen, each channel
// plays its clips one after another in place of what it played, the two
// channels at once, and the sound sleeps while nothing plays; after the first
// visit the clips play with the server stopped. The clips are tones of the
// test's own, put into a copy of the build (PLUSSZO_WEB_FOLDER) with its
// worker written again; what plays is read by a recorder the test puts
// around Web Audio's start and stop.
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { chromium } = require('playwright-core');

const { ARGS } = require('./lib/browser');
const { Game, waitUntil } = require('./lib/game');
const { serve } = require('./lib/server');

const RATE = 22050;
// The test's clips: name -> [frequency (Hz), length (s)].
const CLIPS = { 'sounds/test_a.wav': [500, 0.3], 'voice/test_b.wav': [1200, 1.5], 'voice/test_c.wav': [2000, 0.2],
                'voice/test_d.wav': [800, 0.25] };
const LENGTHS = Object.fromEntries(Object.entries(CLIPS).map(([name, [, seconds]]) => [name, seconds]));
const IDLE_TIMEOUT = 5000;  // ms: the sound sleeps a second after the last clip

function wave(frequency, seconds) {
  const count = Math.round(seconds * RATE);
  const bytes = Buffer.alloc(44 + 2 * count);
  bytes.write('RIFF', 0); bytes.writeUInt32LE(36 + 2 * count, 4); bytes.write('WAVEfmt ', 8);
  bytes.writeUInt32LE(16, 16); bytes.writeUInt16LE(1, 20); bytes.writeUInt16LE(1, 22);
  bytes.writeUInt32LE(RATE, 24); bytes.writeUInt32LE(2 * RATE, 28); bytes.writeUInt16LE(2, 32);
  bytes.writeUInt16LE(16, 34); bytes.write('data', 36); bytes.writeUInt32LE(2 * count, 40);
  for (let i = 0; i < count; i++)
    bytes.writeInt16LE(Math.round(9000 * Math.sin(2 * Math.PI * frequency * i / RATE)), 44 + 2 * i);
  return bytes;
}

// The build with the test's clips beside its own, and its worker written again.
let site;
before(() => {
  const folder = process.env.PLUSSZO_WEB_FOLDER;
  if (!folder)
    throw new Error('PLUSSZO_WEB_FOLDER names the folder to serve (DIR/plusszo-web)');
  site = fs.mkdtempSync(path.join(os.tmpdir(), 'plusszo-sound-site-'));
  fs.cpSync(path.resolve(folder), site, { recursive: true });
  const listed = JSON.parse(fs.readFileSync(path.join(site, 'sounds.json'), 'utf8'));
  for (const [name, [frequency, seconds]] of Object.entries(CLIPS)) {
    fs.mkdirSync(path.dirname(path.join(site, name)), { recursive: true });
    fs.writeFileSync(path.join(site, name), wave(frequency, seconds));
    listed.push(name);
  }
  fs.writeFileSync(path.join(site, 'sounds.json'), JSON.stringify(listed));
  execFileSync('python3', [path.join(__dirname, '..', '..', 'scripts', 'web-worker.py'), site], { stdio: 'ignore' });
});
after(() => fs.rmSync(site, { recursive: true, force: true }));

// Put into the page before its scripts: every buffer started (its length,
// when it is to start, the context's time then) and every stop, in order.
function recorder() {
  window.plusszoHeard = [];
  const resume = AudioContext.prototype.resume;
  AudioContext.prototype.resume = function (...rest) {
    window.plusszoAudio = this;
    return resume.call(this, ...rest);
  };
  const start = AudioBufferSourceNode.prototype.start;
  const stop = AudioBufferSourceNode.prototype.stop;
  let next = 0;
  AudioBufferSourceNode.prototype.start = function (when, ...rest) {
    this.plusszoId = next++;
    window.plusszoAudio = this.context;
    window.plusszoHeard.push({ id: this.plusszoId, start: when, now: this.context.currentTime,
                               length: Math.round(this.buffer.duration * 1000) / 1000 });
    return start.call(this, when, ...rest);
  };
  AudioBufferSourceNode.prototype.stop = function (...rest) {
    window.plusszoHeard.push({ id: this.plusszoId, stop: this.context.currentTime });
    return stop.call(this, ...rest);
  };
}

function heard(page) {
  return page.evaluate(() => window.plusszoHeard);
}

function play(page, channel, names) {
  return page.evaluate(([c, n]) => window.plusszoSound.play(c, n), [channel, names]);
}

async function withProfile(use) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'plusszo-sound-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.PLUSSZO_CHROMIUM || '/usr/bin/chromium', headless: true, args: ARGS,
    viewport: { width: 800, height: 473 } });
  try {
    await context.addInitScript(recorder);
    await use(context, context.pages()[0] || await context.newPage());
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// The page's sound, which it fetches after the first scene.
function soundScript(page) {
  return waitUntil(() => page.evaluate(() => !!window.plusszoSound), 'Sound.js loaded after the first scene');
}

// The page is tapped once its sound is there; waits until the clips have come.
async function startSound(game, requested) {
  await soundScript(game.page);
  await game.page.mouse.click(game.left + game.width / 2, game.top + game.height / 2);
  await waitUntil(() => Object.keys(CLIPS).every((name) => requested.has(name)), 'the clips fetched');
}

test('the sound starts at the first tap with its clips fetched after the first scene; channels play at once, each its clips in turn, in place of what it played; it sleeps when silent', async () => {
  const server = await serve(site);
  try {
    await withProfile(async (context, page) => {
      const requested = new Set();
      let sceneShown = false;
      page.on('request', (request) => {
        const name = request.url().slice(server.url.length);
        if (/^(sounds|voice)[/.]/.test(name))
          assert.ok(sceneShown, `${name} fetched before the first scene`);
        requested.add(name);
      });
      const game = new Game(page);
      await game.open(server.url + 'index.html');
      sceneShown = true;
      // Before the first tap nothing sounds.
      await soundScript(page);
      await play(page, 0, ['sounds/test_a.wav']);
      await startSound(game, requested);
      assert.deepEqual(await heard(page), []);
      // Woken by the tap with nothing to play, the sound goes back to sleep.
      await waitUntil(() => page.evaluate(() => window.plusszoAudio && window.plusszoAudio.state === 'suspended'),
                      'the sound asleep after the first tap', IDLE_TIMEOUT);

      await play(page, 0, ['sounds/test_a.wav']);
      await play(page, 1, ['voice/test_b.wav', 'voice/test_c.wav']);
      const [a, b, c] = await waitUntil(async () => {
        const got = await heard(page);
        return got.length >= 3 && got;
      }, 'three clips started');
      assert.deepEqual([a.length, b.length, c.length], [LENGTHS['sounds/test_a.wav'], LENGTHS['voice/test_b.wav'],
                                                        LENGTHS['voice/test_c.wav']]);
      // At once: each channel's clip starts before the other's ends (a busy
      // machine may decode one of them a little later).
      assert.ok(a.start < b.start + b.length && b.start < a.start + a.length,
                `the two channels play at once: ${JSON.stringify([a, b])}`);
      assert.ok(Math.abs(c.start - (b.start + b.length)) < 0.001, 'the voice\'s clips follow one another');

      // The voice again, while its first clip plays: what it played stops,
      // the new clip starts at once.
      await play(page, 1, ['voice/test_d.wav']);
      const replaced = await waitUntil(async () => {
        const got = await heard(page);
        return got.some((event) => event.length === LENGTHS['voice/test_d.wav']) && got.slice(3);
      }, 'the new clip started');
      const stopped = replaced.filter((event) => 'stop' in event).map((event) => event.id).sort();
      assert.deepEqual(stopped, [b.id, c.id]);
      const d = replaced.find((event) => 'start' in event);
      assert.ok(d.start - d.now < 0.05, 'the new clip waits');

      await waitUntil(() => page.evaluate(() => window.plusszoAudio.state === 'suspended'), 'the sound asleep',
                      IDLE_TIMEOUT);
      assert.deepEqual(game.errors, []);
    });
  } finally {
    await server.close();
  }
});

test('after the first visit the clips play with the server stopped', async () => {
  const server = await serve(site);
  let running = true;
  try {
    await withProfile(async (context, page) => {
      const requested = new Set();
      page.on('request', (request) => requested.add(request.url().slice(server.url.length)));
      const game = new Game(page);
      await game.open(server.url + 'index.html');
      await startSound(game, requested);
      await waitUntil(() => page.evaluate(async (names) => {
        const cache = await caches.open((await caches.keys()).find((name) => name.startsWith('plusszo-')) || 'none');
        const kept = await Promise.all(names.map((name) => cache.match(name)));
        return kept.every(Boolean);
      }, Object.keys(CLIPS)), 'the clips kept by the service worker', 60000);
      await server.close();
      running = false;

      await page.reload();
      await game.waitForScene();
      await startSound(game, new Set(Object.keys(CLIPS)));
      await waitUntil(async () => {
        await play(page, 1, ['voice/test_b.wav', 'voice/test_c.wav']);
        const got = await heard(page);
        return got.length >= 2;
      }, 'the clips played');
      assert.deepEqual((await heard(page)).slice(0, 2).map((event) => event.length),
                       [LENGTHS['voice/test_b.wav'], LENGTHS['voice/test_c.wav']]);
      assert.deepEqual(game.errors, []);
    });
  } finally {
    if (running)
      await server.close();
  }
});

test('without Web Audio the game plays on in silence', async () => {
  const server = await serve(site);
  try {
    const browser = await chromium.launch({ executablePath: process.env.PLUSSZO_CHROMIUM || '/usr/bin/chromium',
                                            headless: true, args: ARGS });
    try {
      const page = await browser.newPage();
      await page.addInitScript(() => { delete window.AudioContext; delete window.webkitAudioContext; });
      const game = new Game(page);
      await game.open(server.url + 'index.html');
      await soundScript(page);
      assert.equal(await page.evaluate(() => window.plusszoSound.available()), false);
      await page.mouse.click(game.left + game.width / 2, game.top + game.height / 2);
      await play(page, 0, ['sounds/test_a.wav']);
      await game.waitForScene();
      assert.deepEqual(game.errors, []);
    } finally {
      await browser.close();
    }
  } finally {
    await server.close();
  }
});
