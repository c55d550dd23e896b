// What each test file of the browser build shares: one headless browser and
// one static server of the built folder (PLUSSZO_WEB_FOLDER, the folder
// scripts/web-build.sh laid out, DIR/plusszo-web) for the file, and pages of
// the game, each in a context of its own (fresh storage), on a sub-path of
// the server, since the page uses relative addresses only.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const { after, before } = require('node:test');

const { launch } = require('./browser');
const { Game } = require('./game');
const { serve } = require('./server');

// Sets up the browser and the server for the test file that calls it.
function gameSessions() {
  const folder = process.env.PLUSSZO_WEB_FOLDER;
  if (!folder)
    throw new Error('PLUSSZO_WEB_FOLDER names the folder to serve (DIR/plusszo-web)');
  const shared = {};
  before(async () => {
    shared.browser = await launch();
    shared.server = await serve(path.resolve(folder));
  });
  after(async () => {
    await shared.browser.close();
    await shared.server.close();
  });
  return {
    get browser() { return shared.browser; },
    get server() { return shared.server; },
    // A page of the game, opened and its first scene drawn.
    async open(contextOptions, GameKind = Game) {
      const context = await shared.browser.newContext(contextOptions);
      const page = await context.newPage();
      const game = new GameKind(page);
      await game.open(shared.server.url + 'index.html');
      return { context, page, game };
    },
    async close({ context, game }) {
      await context.close();
      assert.deepEqual(game.errors, [], 'the page logged errors');
    },
  };
}

module.exports = { gameSessions };
