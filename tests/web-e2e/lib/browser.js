// Debian's Chromium, headless, driven by Playwright (no browser download):
// one browser for a test file, a fresh context (its own storage) per test.
'use strict';
const { chromium } = require('playwright-core');

const ARGS = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync'];

function launch() {
  return chromium.launch({ executablePath: process.env.PLUSSZO_CHROMIUM || '/usr/bin/chromium', headless: true,
                           args: ARGS });
}

module.exports = { launch, ARGS };
