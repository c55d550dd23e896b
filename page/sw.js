// The game's service worker: keeps every file of one build in a cache named
// by that build, so that after the first visit the game starts with no
// network, and serves each start wholly from one build.
//
// scripts/web-worker.py writes the build's id and its files (each with the
// SHA-256 of its bytes) into the copy of this file beside them.
//
// A new build installs beside the old one: its files are fetched (checked
// with the server) and each is compared with its digest, so that its cache
// holds exactly its own files, never a stale copy of another build's. It then
// waits, and takes over once no page of the game is open: a game in progress,
// or a page still starting, is never switched to another build's files.
'use strict';

const BUILD = '@BUILD@';
const FILES = '@FILES@';  // file name (relative to the scope) -> SHA-256, hex
// The files the page fetches only after the game's first scene (its later
// scripts, the sound's clips): a first visit keeps each as the page fetches it, not at install,
// which comes before that scene; a later build takes those it shares with
// the build before from that build's cache.
const LATER = '@LATER@';
const PREFIX = 'plusszo-';
const CACHE = PREFIX + BUILD;

function address(name) {
  return new URL(name, self.registration.scope).href;
}

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

async function fetchChecked(name, digest, mode) {
  const response = await fetch(address(name), { cache: mode });
  if (!response.ok)
    throw new Error(`${name}: ${response.status}`);
  const bytes = await response.arrayBuffer();
  const matches = hex(await crypto.subtle.digest('SHA-256', bytes)) === digest;
  return { response, bytes, matches };
}

// One file into the cache, unless an earlier, interrupted install kept it.
// First checked with the server (the browser's copy when it is still current:
// the module a first visit has just fetched is not fetched again); a copy of
// another build (a server whose dates cannot tell the two apart) is fetched
// again past the browser's cache.
async function keep(cache, name, digest) {
  if (await cache.match(address(name)))
    return;
  let got = await fetchChecked(name, digest, 'no-cache');
  if (!got.matches)
    got = await fetchChecked(name, digest, 'reload');
  if (!got.matches)
    throw new Error(`${name} is not of build ${BUILD}`);
  // Only the type goes with it (the module is compiled as it streams only
  // when it is application/wasm); the body is already unpacked.
  const headers = { 'Content-Type': got.response.headers.get('Content-Type') || 'application/octet-stream' };
  await cache.put(address(name), new Response(got.bytes, { status: 200, headers }));
}

// A later file another build has kept, with the same bytes, into this build's cache.
async function keepFromEarlier(cache, name, digest) {
  if (await cache.match(address(name)))
    return;
  for (const other of await caches.keys()) {
    if (!other.startsWith(PREFIX) || other === CACHE)
      continue;
    const kept = await (await caches.open(other)).match(address(name));
    if (!kept)
      continue;
    const bytes = await kept.arrayBuffer();
    if (hex(await crypto.subtle.digest('SHA-256', bytes)) === digest) {
      const headers = { 'Content-Type': kept.headers.get('Content-Type') || 'application/octet-stream' };
      await cache.put(address(name), new Response(bytes, { status: 200, headers }));
      return;
    }
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all([
    ...Object.entries(FILES).map(([name, digest]) => keep(cache, name, digest)),
    ...Object.entries(LATER).map(([name, digest]) => keepFromEarlier(cache, name, digest))])));
});

// Active: the caches of other builds go (no page uses them any more).
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith(PREFIX) && name !== CACHE).map((name) => caches.delete(name)))));
});

// Every file of the build from the cache; the page itself for the scope's
// own address and for any query (a teacher's link). Anything else goes to
// the network as it would without this worker.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope))
    return;
  let name = new URL(request.url).pathname.slice(new URL(self.registration.scope).pathname.length);
  if (request.mode === 'navigate' && name === '')
    name = 'index.html';
  if (Object.prototype.hasOwnProperty.call(LATER, name)) {
    // Kept on first use (checked against its digest); a file that cannot be
    // kept is fetched as it would be without this worker.
    event.respondWith(caches.open(CACHE)
      .then((cache) => keep(cache, name, LATER[name]).then(() => cache.match(address(name))))
      .catch(() => undefined)
      .then((kept) => kept || fetch(request)));
    return;
  }
  if (!Object.prototype.hasOwnProperty.call(FILES, name))
    return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(address(name)))
    .then((kept) => kept || fetch(request)));
});

// Pages of earlier builds asked a waiting build to take over before they
// started the game, and waited for its answer: the answer is to stay on the
// build they have, which a new build takes over from once they are closed.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over' && event.source)
    event.source.postMessage('stay');
  // A page has fetched the files that come after the first scene: this build
  // keeps them (a first visit's page fetched them past the worker).
  if (event.data === 'keep-later') {
    event.waitUntil(caches.open(CACHE).then((cache) =>
      Promise.all(Object.entries(LATER).map(([name, digest]) => keep(cache, name, digest)))).catch((error) => {
      console.info(`plusszo: the files fetched after the first scene are not kept offline: ${error}`);
    }));
  }
});
