// One headless Chromium and one static server of the built game for a test
// file: PLUSSZO_WEB_FOLDER names the folder scripts/web-build.sh laid out
// (DIR/plusszo-web). The returned object holds `browser` and `server` once
// the file's tests run.
'use strict';
const path = require('node:path');
const { after, before } = require('node:test');

const { launch } = require('./browser');
const { serve } = require('./server');

function servedSite() {
  const folder = process.env.PLUSSZO_WEB_FOLDER;
  if (!folder)
    throw new Error('PLUSSZO_WEB_FOLDER names the folder to serve (DIR/plusszo-web)');
  const site = {};
  before(async () => {
    site.browser = await launch();
    site.server = await serve(path.resolve(folder));
  });
  after(async () => {
    await site.browser.close();
    await site.server.close();
  });
  return site;
}

module.exports = { servedSite };
