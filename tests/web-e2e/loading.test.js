// The loading page on an upright phone: over a slow network (throttled as
// DevTools throttles) it stands above the number pad and counts the module's
// share even from a server that compresses; the pad's keys wait for the game;
// a module that cannot be fetched leaves the same page, saying so in Hungarian.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const { after, before, test } = require('node:test');

const { launch } = require('./lib/browser');
const { Game, waitUntil } = require('./lib/game');
const { serve } = require('./lib/server');

const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const BYTES_PER_SECOND = 1000 * 1000;  // the throttled network: 8 Mbit/s

let browser, server;
before(async () => {
  browser = await launch();
  // A server that compresses what it sends, as most do.
  server = await serve(path.resolve(process.env.PLUSSZO_WEB_FOLDER), { gzip: true });
});
after(async () => {
  await browser.close();
  await server.close();
});

// What the page shows where the loading text and a key of the pad stand:
// whether the loading page is on top at its text, and whether a touch on the
// key would reach a live key; null before the page has both.
function shown(page) {
  return page.evaluate(() => {
    const status = document.getElementById('status');
    const message = document.getElementById('message');
    const key = document.getElementById('pad-digit-5');
    if (!status || !key || document.readyState === 'loading')
      return null;
    const middle = (element) => {
      const r = element.getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2];
    };
    const atStatus = status.offsetParent && document.elementFromPoint(...middle(status));
    const atKey = key && !key.closest('[hidden]') ? document.elementFromPoint(...middle(key)) : null;
    return {
      text: status.textContent,
      messageOnTop: Boolean(atStatus && message.contains(atStatus)),
      keyLive: Boolean(atKey === key && !key.closest('[inert]')),
      padShown: Boolean(key && !key.closest('[hidden]')),
    };
  });
}

test('an upright phone on a slow network: the loading page above the pad counts a share of a compressed module; the keys live once the game is', async () => {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40, downloadThroughput: BYTES_PER_SECOND,
                                                      uploadThroughput: BYTES_PER_SECOND });
  const game = new Game(page);
  // What the page asks for, in order: the scripts it needs only once the game
  // plays come after the whole module.
  const asked = [];
  page.on('request', (request) => asked.push(`asked ${request.url().slice(server.url.length)}`));
  page.on('requestfinished', (request) => asked.push(`got ${request.url().slice(server.url.length)}`));
  await page.goto(server.url + 'index.html', { waitUntil: 'commit' });
  // Watched until the game's canvas takes the page.
  const seen = [];
  await waitUntil(async () => {
    const now = await shown(page);
    if (now)
      seen.push(now);
    return now && !now.messageOnTop && now.keyLive;
  }, 'the game', 120000);
  const loading = seen.filter((s) => s.messageOnTop);
  const shares = loading.map((s) => s.text.match(/(\d+)%$/)).filter(Boolean).map((m) => Number(m[1]));
  assert.ok(loading.length >= 3, `the loading page seen ${loading.length} times: ${JSON.stringify(seen.slice(0, 3))}`);
  assert.ok(seen.every((s) => s.messageOnTop || s.keyLive), 'the loading page on top until the keys are live');
  assert.ok(loading.every((s) => !s.keyLive), 'no live key while the loading page shows');
  assert.ok(shares.some((share) => share > 0 && share < 100), `shares of the module: ${shares.join(', ')}`);
  assert.deepEqual(shares, [...shares].sort((a, b) => a - b), 'shares that only grow');
  const later = await waitUntil(() => ['Sound.js', 'TeachersPage.js'].every((name) => asked.includes(`asked ${name}`)) &&
                                      asked, 'the later scripts asked for');
  for (const name of ['Sound.js', 'TeachersPage.js'])
    assert.ok(later.indexOf(`asked ${name}`) > later.indexOf('got plusszo.wasm'), `${name} asked for after the module: ${later.join(', ')}`);
  assert.ok(loading.every((s) => /^A játék (betöltése…( \d+%)?|indul…)$/.test(s.text)),
            `the loading texts: ${[...new Set(loading.map((s) => s.text))].join(' | ')}`);
  // The game then plays: its first scene is drawn.
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1,
                                                      uploadThroughput: -1 });
  await game.waitForScene();
  await context.close();
});

test('an upright phone whose module cannot be fetched: the loading page says so in Hungarian, above the pad', async () => {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.route('**/plusszo.wasm', (route) => route.abort('connectionfailed'));
  await page.goto(server.url + 'index.html', { waitUntil: 'commit' });
  const failed = 'A játékot nem sikerült betölteni. Töltsd újra az oldalt.';
  await waitUntil(async () => (await shown(page))?.text === failed, 'the failure\'s text');
  const now = await shown(page);
  assert.ok(now.messageOnTop, 'the loading page on top');
  assert.ok(!now.keyLive, 'the pad\'s keys dead');
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'hu');
  assert.ok(await page.locator('#message img').isVisible(), 'the game\'s icon on the page');
  await context.close();
});
