// The journal's storage in the page (BrowserJournal.js), driven through the
// page's own script as the program drives it: lines appended, read back after
// a reload, cleared, downloaded; asked before the storage opened, and without
// storage at all.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');

const { waitUntil } = require('./lib/game');
const { gameSessions } = require('./lib/session');

const sessions = gameSessions();
const AT_100 = { viewport: { width: 800, height: 473 } };

const START = '\ufeffIdőpont,Művelet,Első szám,Második szám,Határ,Válasz,Eredmény,Hogyan,Másodperc\n';
const line = (n) => `2027-01-04T20:51:${String(n % 60).padStart(2, '0')},kivonás,10,3,20,${n},hibás,húzás,${n}\n`;
const lines = (from, to) => Array.from({ length: to - from + 1 }, (_, i) => line(from + i)).join('');

// The page's journal storage, once the module has set it up.
const journal = (page) => waitUntil(() => page.evaluate(() => Boolean((window.moduleConfig || {}).plusszoJournal)),
                                     'the journal storage in the page');
const append = (page, from, to) => page.evaluate(([start, text]) => {
  for (const one of text.split(/(?<=\n)/))
    window.moduleConfig.plusszoJournal.append(start, one);
}, [START, lines(from, to)]);
const readAll = (page) => page.evaluate(() => new Promise((resolve) => window.moduleConfig.plusszoJournal.read(resolve)));
// The storage's pieces, as the browser keeps them.
const pieces = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  const opening = indexedDB.open('plusszo-naplo');
  opening.onerror = () => reject(opening.error);
  opening.onsuccess = () => {
    const all = opening.result.transaction('pieces').objectStore('pieces').getAll();
    all.onsuccess = () => { opening.result.close(); resolve(all.result.length); };
  };
}));

test('lines asked for before the storage opened are kept in order, across pieces and a reload; a clear empties it', async () => {
  const context = await sessions.browser.newContext(AT_100);
  // On the first visit, the journal's storage answers only when the test lets it.
  await context.addInitScript(() => {
    const open = indexedDB.open.bind(indexedDB);
    indexedDB.open = (name, ...rest) => {
      const request = open(name, ...rest);
      if (name !== 'plusszo-naplo' || sessionStorage.getItem('journal held'))
        return request;
      sessionStorage.setItem('journal held', 'yes');
      let handler = null;
      let arrived = false;
      let released = false;
      Object.defineProperty(request, 'onsuccess', { get: () => handler, set: (h) => { handler = h; } });
      request.addEventListener('success', (event) => { arrived = true; if (released) handler(event); });
      window.releaseJournal = () => { released = true; if (arrived) handler(); };
      return request;
    };
  });
  const page = await context.newPage();
  await page.goto(sessions.server.url + 'index.html');
  await journal(page);
  await append(page, 1, 3);
  const read = readAll(page);
  await page.evaluate(() => window.moduleConfig.plusszoJournal.clear());
  await append(page, 4, 5);
  await page.evaluate(() => window.releaseJournal());
  // The read came between the appends and the clear.
  assert.equal(await read, START + lines(1, 3));
  assert.equal(await readAll(page), START + lines(4, 5));

  // Lines enough for several pieces: each append puts back the last one only.
  await append(page, 6, 1500);
  assert.equal(await readAll(page), START + lines(4, 1500));
  assert.ok(await pieces(page) >= 3, 'the journal is kept in pieces');

  await page.reload();
  await journal(page);
  await append(page, 1501, 1502);
  assert.equal(await readAll(page), START + lines(4, 1502));

  await page.evaluate(() => window.moduleConfig.plusszoJournal.clear());
  await page.reload();
  await journal(page);
  assert.equal(await readAll(page), '');
  assert.equal(await page.evaluate(() => window.moduleConfig.plusszoJournal.problem()), '');
  await context.close();
});

test('the download is the journal as its file, with the byte-order mark, header and lines', async () => {
  const context = await sessions.browser.newContext({ ...AT_100, acceptDownloads: true });
  const page = await context.newPage();
  await page.goto(sessions.server.url + 'index.html');
  await journal(page);
  await append(page, 1, 2);
  const [download] = await Promise.all([
    page.waitForEvent('download'),
    page.evaluate(() => window.moduleConfig.plusszoJournal.download('Plusszo-naplo.csv')),
  ]);
  assert.equal(download.suggestedFilename(), 'Plusszo-naplo.csv');
  const chunks = [];
  for await (const chunk of await download.createReadStream())
    chunks.push(chunk);
  const bytes = Buffer.concat(chunks);
  assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
  assert.equal(bytes.toString('utf8'), START + lines(1, 2));
  await context.close();
});

test('without storage the lines are kept for the visit, and the program is told it cannot keep them', async () => {
  const context = await sessions.browser.newContext(AT_100);
  await context.addInitScript(() => {
    Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('blocked', 'SecurityError'); } });
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(sessions.server.url + 'index.html');
  await journal(page);
  await append(page, 1, 2);
  assert.equal(await readAll(page), START + lines(1, 2));
  assert.equal(await page.evaluate(() => window.moduleConfig.plusszoJournal.problem()), 'none');
  assert.deepEqual(errors, []);
  await context.close();
});
