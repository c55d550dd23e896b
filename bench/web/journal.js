// The journal's storage in the browser with years of play, in headless
// Chromium on the built page (a static server on 127.0.0.1): a journal of
// LINES lines (100 000 by default) appended through the page's journal
// storage, four hundred lines to an append, the page loaded again, then
//   - one jump's append, APPENDS times one after the other, each timed from
//     the call until the line is in the storage;
//   - reading the whole journal, five times, timed from the call until the
//     text is handed back.
// Prints min / median / max in milliseconds.
//
//   PLUSSZO_WEB_FOLDER=DIR/plusszo-web node bench/web/journal.js [LINES [APPENDS]]
'use strict';
const path = require('node:path');

const e2e = path.join(__dirname, '..', '..', 'tests', 'web-e2e');
const { launch } = require(path.join(e2e, 'lib', 'browser'));
const { serve } = require(path.join(e2e, 'lib', 'server'));
const { journalReady, fillJournal } = require('./journalFill');

const lines = Number(process.argv[2] || 100000);
const appends = Number(process.argv[3] || 100);
const folder = process.env.PLUSSZO_WEB_FOLDER;
if (!folder)
  throw new Error('PLUSSZO_WEB_FOLDER names the folder to serve (DIR/plusszo-web)');

function report(what, times) {
  const sorted = [...times].sort((a, b) => a - b);
  const f = (ms) => ms.toFixed(2).padStart(8);
  console.log(`${what.padEnd(40)} ${f(sorted[0])} / ${f(sorted[sorted.length >> 1])} / ${f(sorted[sorted.length - 1])} ms` +
              ` (${sorted.length} runs)`);
}

(async () => {
  const browser = await launch();
  const server = await serve(path.resolve(folder));
  try {
    const context = await browser.newContext({ viewport: { width: 800, height: 473 } });
    const page = await context.newPage();
    await page.goto(server.url + 'index.html');
    await journalReady(page);
    const filled = await fillJournal(page, lines);
    console.log(`journal of ${lines} lines appended in ${(filled / 1000).toFixed(1)} s`);

    await page.reload();
    await journalReady(page);
    const times = await page.evaluate(([count, readings]) => new Promise((resolve) => {
      const journal = window.moduleConfig.plusszoJournal;
      const start = '\ufeffIdőpont\n';
      const line = '2027-01-04T20:51:07,összeadás,7,3,20,10,helyes,számgombok,4\n';
      const appended = [];
      const read = [];
      let length = 0;
      const readOnce = () => {
        if (read.length === readings) {
          resolve({ appended, read, length });
          return;
        }
        const began = performance.now();
        journal.read((text) => { read.push(performance.now() - began); length = text.length; readOnce(); });
      };
      const appendOnce = () => {
        if (appended.length === count) {
          readOnce();
          return;
        }
        const began = performance.now();
        journal.append(start, line, () => { appended.push(performance.now() - began); appendOnce(); });
      };
      appendOnce();
    }), [appends, 5]);
    console.log(`first append after the load ${times.appended[0].toFixed(2)} ms`);
    report('append one line, the first left out', times.appended.slice(1));
    report('read the whole journal', times.read);
    console.log(`${(times.length / 1e6).toFixed(1)} M characters read`);
    await context.close();
  } finally {
    await browser.close();
    await server.close();
  }
})();
