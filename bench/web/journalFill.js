// A journal of years of play put into the page's journal storage, as the
// journal benchmarks start from: LINES lines appended through the page's own
// journal storage (window.moduleConfig.plusszoJournal), four hundred lines to
// an append.
'use strict';
const path = require('node:path');

const { waitUntil } = require(path.join(__dirname, '..', '..', 'tests', 'web-e2e', 'lib', 'game'));

// Waits until the page's journal storage is there to be called.
async function journalReady(page) {
  await waitUntil(() => page.evaluate(() => Boolean((window.moduleConfig || {}).plusszoJournal)), 'the journal storage', 60000);
}

// Appends count lines of additions to 20 over the days of 2026 to the
// journal of the page (loaded, its storage ready); the milliseconds it took.
function fillJournal(page, count) {
  return page.evaluate((lines) => new Promise((resolve) => {
    const journal = window.moduleConfig.plusszoJournal;
    const start = '\ufeffIdőpont,Művelet,Első szám,Második szám,Határ,Válasz,Eredmény,Hogyan,Másodperc\n';
    const began = performance.now();
    // Four hundred lines to an append, one after the other: the pieces are
    // then about as full as a child's jumps one by one would leave them.
    let n = 0;
    const next = () => {
      if (n >= lines) {
        resolve(performance.now() - began);
        return;
      }
      let batch = '';
      for (const end = Math.min(lines, n + 400); n < end; n++)
        batch += `2026-${String(1 + (n >> 13) % 12).padStart(2, '0')}-${String(1 + (n >> 8) % 28).padStart(2, '0')}` +
                 `T17:${String(n % 60).padStart(2, '0')}:00,összeadás,${n % 11},${n % 7},20,${n % 11 + n % 7},` +
                 `helyes,számgombok,${n % 9}\n`;
      journal.append(start, batch, next);
    };
    next();
  }), count);
}

module.exports = { journalReady, fillJournal };
