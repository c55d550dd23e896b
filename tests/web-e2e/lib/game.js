// The game in a browser page as a player sees it: its scene and strips read
// from screen pixels (Chromium's screenshots), driven by real mouse, touch
// and keyboard input. The same readings as the desktop's end-to-end tests,
// at the scale the page shows the game at (the design's pixels times the
// scale are the page's).
'use strict';
const { decodePng, runs } = require('./png');

const SKY = [125, 125, 255];
const SHORE = [60, 60, 60];
const WATER = [0, 255, 255];
const BLACK = [0, 0, 0];
const GREEN = [0, 128, 0];
const YELLOW = [255, 255, 0];
const RED = [255, 0, 0];

const DESIGN_WIDTH = 705;  // px, the main window's client area
const DESIGN_HEIGHT = 453 + 20;  // px, with the menu bar
const SCENE_HEIGHT = 371;  // px
const STRIP_HEIGHT = 41;   // px, each of the two strips under the scene
const SHORE_WIDTH = 73;    // px
const SHORE_HEIGHT = 49;   // px; the islands' tops are level with the shore's top
const ISLAND_WIDTH = 16;   // px
const VERDICT_ABOVE = 150; // px from the verdict's top to the islands' top
// The up-down (15 px wide) sits right of the answer box (73 px), which
// follows the exercise: the middle of its up arrow is this far right of the
// exercise's last ink, and 13 px below the scene.
const UP_ARROW_RIGHT_OF_EXERCISE = 84;  // px
const UP_ARROW_BELOW_SCENE = 13;        // px

const TIMEOUT = 20000;     // ms a condition may take before a test fails

// Polls check until it gives a truthy value; fails after timeout.
async function waitUntil(check, what, timeout = TIMEOUT) {
  const deadline = Date.now() + timeout;
  let last;
  for (;;) {
    last = await check();
    if (last)
      return last;
    if (Date.now() > deadline)
      throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// How red a pixel of the control strip is: red text blended over the strip's grey.
function ink([r, g, b]) {
  return Math.max(0, Math.min(255, r - Math.max(g, b))) / 255;
}

class Game {
  constructor(page) {
    this.page = page;
    this.limit = 10;  // the limit in force, which the number line's scale follows
    this.errors = [];
    page.on('pageerror', (error) => this.errors.push(String(error)));
    // With the address a message is about, such as the file a failed load asked for.
    page.on('console', (message) => {
      if (message.type() !== 'error')
        return;
      const at = message.location().url;
      this.errors.push(at ? `${message.text()} (${at})` : message.text());
    });
  }

  // Page pixels for a length in the design's pixels.
  px(length) { return length * this.scale; }

  // Opens the page and waits for the first drawn scene; learns where it is.
  async open(url) {
    await this.page.goto(url);
    await this.waitForScene();
  }

  // Learns where the game is on the page and at what scale (its box's
  // width against the design's), and waits for the scene drawn there.
  async waitForScene() {
    const box = await waitUntil(() => this.page.evaluate(() => {
      const game = document.getElementById('game');
      const r = game && game.getBoundingClientRect();
      return r && r.width > 0 ? { left: r.left, top: r.top, width: r.width, height: r.height } : null;
    }), 'the game on the page');
    this.left = Math.round(box.left);
    this.top = Math.round(box.top);
    this.height = Math.round(box.height);
    this.scale = box.width / DESIGN_WIDTH;
    this.width = Math.round(this.px(DESIGN_WIDTH));
    // The scene starts below the menu bar: the first sky-blue row (clouds are blue too).
    this.sceneTop = await waitUntil(async () => {
      const picture = await this.grab(this.left, this.top, 4, this.height);
      for (let y = this.top; y < this.top + this.height; y++) {
        const [r, g, b] = picture.pixel(this.left + 2, y);
        if (b === 255 && r >= 125 && g >= 125)
          return y;
      }
      return null;
    }, 'the first drawn scene');
    this.sceneBottom = this.sceneTop + Math.round(this.px(SCENE_HEIGHT));
    this.islandTop = this.sceneBottom - Math.round(this.px(SHORE_HEIGHT));
  }

  // Screen pixels of the page in a rectangle of CSS pixels: one to a CSS
  // pixel, or the screen's own (`ratio` to a CSS pixel, the page's pixel ratio).
  async grab(x, y, width, height, ratio = 1) {
    const png = await this.page.screenshot({ clip: { x, y, width, height }, scale: ratio === 1 ? 'css' : 'device',
                                             animations: 'allow' });
    return decodePng(png, x * ratio, y * ratio);
  }

  grabScene() {
    return this.grab(this.left, this.sceneTop, this.width, Math.round(this.px(SCENE_HEIGHT + 2 * STRIP_HEIGHT)));
  }

  unit() { return this.px(DESIGN_WIDTH - SHORE_WIDTH - 30) / this.limit; }
  numberX(n) { return this.left + this.unit() * n + this.px(SHORE_WIDTH + 7); }
  numberAt(x) { return Math.round((x - this.left - this.px(SHORE_WIDTH + 7)) / this.unit()); }

  // Page x of the black and the green island's centres (null when not in
  // view), read on a row the islands cover in front of the water strip.
  async islands(picture) {
    picture = picture || await this.grabScene();
    const y = this.islandTop + Math.round(this.px(ISLAND_WIDTH - 1));
    return [BLACK, GREEN].map((colour) => {
      const xs = picture.find(colour, this.left, y, this.left + this.width, y + 1).map(([x]) => x);
      // An edge of the island may blend into the water at a scale that is not whole.
      const wide = runs(xs).filter(([a, b]) => b - a >= Math.floor(this.px(ISLAND_WIDTH)) - 2);
      return wide.length ? (wide[0][0] + wide[0][1] + 1) / 2 : null;
    });
  }

  async islandNumbers(picture) {
    const [black, green] = await this.islands(picture);
    return [black === null ? null : this.numberAt(black), green === null ? null : this.numberAt(green)];
  }

  // The black pixels of the figure above the islands' level.
  figure(picture) {
    return picture.find(BLACK, this.left, this.sceneTop, this.left + this.width, this.islandTop);
  }

  // The black pixels of a figure standing in the water, beside the islands.
  async sunkFigure(picture) {
    picture = picture || await this.grabScene();
    const covered = (await this.islands(picture)).filter((c) => c !== null);
    return picture.find(BLACK, this.left, this.islandTop, this.left + this.width, this.islandTop + Math.round(this.px(8)))
      .filter(([x]) => covered.every((c) => Math.abs(x - c) > this.px(ISLAND_WIDTH / 2)));
  }

  // 'right', 'wrong' or null, by the colour of the text above the islands.
  async verdict(picture) {
    picture = picture || await this.grabScene();
    const top = this.islandTop - Math.round(this.px(VERDICT_ABOVE));
    const area = [this.left, top, this.left + this.width, top + Math.round(this.px(45))];
    const yellow = picture.find(YELLOW, ...area).length;
    const red = picture.find(RED, ...area).length;
    const enough = this.px(this.px(40));  // pixels of the text's colour
    if (yellow > enough && red === 0)
      return 'right';
    if (red > enough && yellow === 0)
      return 'wrong';
    return null;
  }

  // The red text of the exercise and of the answer box, each as columns x0..x1
  // and rows of ink (the box's null when it shows no red text). The picture's
  // pixels are the page's CSS pixels, or `ratio` screen pixels to each.
  async stripPictures(picture, ratio = 1) {
    picture = picture || await this.grabScene();
    const px = (length) => this.px(length) * ratio;
    const left = this.left * ratio, sceneBottom = this.sceneBottom * ratio;
    const x0 = left + Math.round(px(8)), x1 = left + Math.round(px(320));
    const y0 = sceneBottom + Math.round(px(3)), y1 = sceneBottom + Math.round(px(STRIP_HEIGHT - 3));
    const columns = [];
    for (let x = x0; x < x1; x++) {
      for (let y = y0; y < y1; y++) {
        if (ink(picture.pixel(x, y)) > 0.5) {
          columns.push(x);
          break;
        }
      }
    }
    const found = runs(columns).filter(([a, b]) => b - a + 1 > ratio);  // a run one page pixel wide is the text cursor
    if (!found.length)
      return [null, null];
    let split = found.length;
    for (let i = 0; i + 1 < found.length; i++) {
      if (found[i + 1][0] - found[i][1] > px(5)) {
        split = i + 1;
        break;
      }
    }
    const glyph = (first, last) => {
      const rows = [];
      for (let y = y0; y < y1; y++) {
        const row = [];
        for (let x = first; x <= last; x++)
          row.push(ink(picture.pixel(x, y)));
        rows.push(row);
      }
      const inked = rows.map((row, i) => (Math.max(...row) > 0.2 ? i : -1)).filter((i) => i >= 0);
      return { x0: first, x1: last + 1, rows: rows.slice(inked[0], inked[inked.length - 1] + 1) };
    };
    const box = split < found.length ? glyph(found[split][0], found[found.length - 1][1]) : null;
    return [glyph(found[0][0], found[split - 1][1]), box];
  }

  // The exercise and the answer box's number as stripPictures gives them, in
  // the screen's own pixels (the third value: how many to a page pixel): on a
  // small phone the page's pixels blur the narrow gaps between the
  // exercise's glyphs, which the screen still shows.
  async sharpStripPictures() {
    const ratio = await this.screenRatio();
    const picture = await this.grab(this.left, this.sceneBottom, Math.round(this.px(320)),
                                    Math.round(this.px(STRIP_HEIGHT)), ratio);
    return [...await this.stripPictures(picture, ratio), ratio];
  }

  // The screen's own pixels to a page pixel, as its screenshots have them (the
  // page reports a rounded pixel ratio of its own to the game).
  async screenRatio() {
    if (this.ratio === undefined) {
      const png = await this.page.screenshot({ clip: { x: 0, y: 0, width: 100, height: 1 }, scale: 'device' });
      this.ratio = decodePng(png).width / 100;
    }
    return this.ratio;
  }

  // A page point inside the answer box, which follows the exercise.
  async answerBox() {
    const exercise = await waitUntil(async () => (await this.stripPictures())[0], 'the exercise');
    return [exercise.x1 + Math.round(this.px(30)), this.sceneBottom + Math.floor(this.px(STRIP_HEIGHT / 2))];
  }

  // A page point on the up arrow of the up-down beside the answer box.
  async upArrow() {
    const exercise = await waitUntil(async () => (await this.stripPictures())[0], 'the exercise');
    return [exercise.x1 + Math.round(this.px(UP_ARROW_RIGHT_OF_EXERCISE)), this.sceneBottom + Math.round(this.px(UP_ARROW_BELOW_SCENE))];
  }

  async typeAnswer(text) {
    const [x, y] = await this.answerBox();
    await this.page.mouse.click(x, y);
    await this.page.keyboard.press('Control+A');
    await this.page.keyboard.type(text);
    // Away from the box, so that its text cursor does not touch the digits.
    await this.page.keyboard.press('Tab');
  }

  // How unlike the answer box's number is to the exercise's second number
  // (between the sign and the '='), at the best place and fraction of a pixel.
  async secondNumberMismatch() {
    const [exercise, box, ratio] = await this.sharpStripPictures();
    if (!box || !exercise)
      return null;
    const width = box.x1 - box.x0;
    const inked = [];
    for (let x = 0; x < exercise.x1 - exercise.x0; x++)
      if (exercise.rows.some((row) => row[x] > 0.5))
        inked.push(x);
    const parts = runs(inked);
    if (parts.length < 3)
      return null;
    const equals = parts[parts.length - 1][0];
    // Round digits reach a row further than flat ones: the two pictures may
    // differ in height by a page pixel or two, and are compared at each overlap.
    const heightDifference = exercise.rows.length - box.rows.length;
    if (Math.abs(heightDifference) > 2 * ratio)
      return null;
    const height = Math.max(exercise.rows.length, box.rows.length);
    let best = null;
    for (let dy = Math.min(0, heightDifference); dy <= Math.max(0, heightDifference); dy++) {
      for (let offset = Math.max(parts[0][1] + 1, equals - width - 4 * ratio); offset <= equals - width; offset++) {
        for (let eighth = 0; eighth < 8; eighth++) {
          const f = eighth / 8;
          let error = 0;
          for (let y = 0; y < height; y++) {
            const row = exercise.rows[y] || [], glyph = box.rows[y - dy] || [];
            for (let x = 0; x <= width; x++) {
              const shifted = (1 - f) * (x < width ? glyph[x] || 0 : 0) + f * (x > 0 ? glyph[x - 1] || 0 : 0);
              error += Math.abs((row[offset + x] || 0) - shifted);
            }
          }
          error /= (width + 1) * height;
          best = best === null ? error : Math.min(best, error);
        }
      }
    }
    return best;
  }

  // The exercise's result (addition), read from the screen: the black island
  // gives the first number; each possible second number is written into the
  // answer box, and the one most like the exercise's is taken. Leaves the box at 0.
  // The box is set to 0 first: a green island standing on the first number
  // covers the black one, which then cannot be read.
  async findAnswer() {
    await this.typeAnswer('0');
    const [start] = await waitUntil(async () => {
      const numbers = await this.islandNumbers();
      return numbers[1] === 0 && numbers[0] !== null && numbers;
    }, 'the black island beside the green one at 0');
    const scored = [];
    for (let second = 0; start + second <= this.limit; second++) {
      if (start + second < Math.max(start, Math.floor(this.limit / 2)))
        continue;
      await this.typeAnswer(String(second));
      await waitUntil(async () => (await this.islandNumbers())[1] === second, `the island at ${second}`);
      const mismatch = await this.secondNumberMismatch();
      if (mismatch !== null)
        scored.push([mismatch, start + second]);
    }
    await this.typeAnswer('0');
    await waitUntil(async () => (await this.islandNumbers())[1] === 0, 'the island back at 0');
    if (!scored.length)
      throw new Error('no second number matches the exercise on the screen');
    scored.sort((a, b) => a[0] - b[0]);
    return [start, scored[0][1]];
  }

  // The three texts of the score line, as pictures to compare: all jumps,
  // right answers, wrong answers.
  // The menu bar's items, left to right, as the page x of each one's first
  // and last dark column (runs of dark text columns, the words of one item a
  // few pixels apart), and the page y of the bar's middle.
  async menuItems() {
    const top = this.top, height = this.sceneTop - this.top;
    const picture = await this.grab(this.left, top, this.width, height);
    const items = [];
    for (let x = this.left; x < this.left + this.width; x++) {
      let dark = false;
      for (let y = top; y < top + height - 1 && !dark; y++) {
        const [r, g, b] = picture.pixel(x, y);
        dark = r + g + b < 300;
      }
      if (!dark)
        continue;
      if (items.length && x - items[items.length - 1][1] <= this.px(8))
        items[items.length - 1][1] = x;
      else
        items.push([x, x]);
    }
    return { y: Math.round(top + height / 2), items };
  }

  async scorePictures() {
    const y0 = this.sceneBottom + Math.round(this.px(STRIP_HEIGHT + 6)), y1 = y0 + Math.round(this.px(28));
    const picture = await this.grab(this.left, y0, this.width, y1 - y0);
    return [[16, 184], [184, 344], [344, 700]].map(([a, b]) => {
      let text = '';
      for (let y = y0; y < y1; y++)
        for (let x = this.left + Math.round(this.px(a)); x < this.left + Math.round(this.px(b)); x++)
          text += picture.pixel(x, y)[0] > 128 ? '#' : '.';
      return text;
    });
  }

  // Presses Enter in the answer box and watches until the verdict shows.
  async jump() {
    await this.page.keyboard.press('Enter');
    return waitUntil(() => this.verdict(), 'the verdict', 30000);
  }
}

module.exports = {
  Game, waitUntil, SKY, SHORE, WATER, BLACK, GREEN, YELLOW, RED,
  DESIGN_WIDTH, DESIGN_HEIGHT, SCENE_HEIGHT, STRIP_HEIGHT, SHORE_WIDTH, ISLAND_WIDTH,
};
