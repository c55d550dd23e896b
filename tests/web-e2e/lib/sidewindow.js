// A side window of the game (Súgó, Vásárlás, Névjegy) as the screen shows it.
'use strict';

const WHITE = [255, 255, 255];  // the help and purchase pages
const NAVY = [0, 0, 128];       // the About window

// The share of a row across the sky, in the game's box, that a side window
// covers with its colour.
async function overSky(game, colour) {
  const y = game.sceneTop + Math.round(game.px(100));
  const picture = await game.grab(game.left, y, game.width, 1);
  return picture.find(colour, game.left, y, game.left + game.width, y + 1).length / game.width;
}

// The close key of a side window: its red square, measured; null without one.
async function closeKey(game) {
  const picture = await game.grab(game.left, game.top, game.width, game.height);
  const red = picture.find([192, 48, 48], game.left, game.top, game.left + game.width, game.top + game.height);
  if (red.length < 100)
    return null;
  const xs = red.map(([x]) => x), ys = red.map(([, y]) => y);
  const [x0, x1, y0, y1] = [Math.min(...xs), Math.max(...xs) + 1, Math.min(...ys), Math.max(...ys) + 1];
  return { x: (x0 + x1) / 2, y: (y0 + y1) / 2, width: x1 - x0, height: y1 - y0, right: x1, bottom: y1 };
}

// Whether no side window is on the screen.
async function noSideWindow(game) {
  return (await overSky(game, WHITE)) < 0.05 && (await overSky(game, NAVY)) < 0.05 && !(await closeKey(game));
}

module.exports = { WHITE, NAVY, overSky, closeKey, noSideWindow };
