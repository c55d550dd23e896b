// The choice the game plays with, read from the screen: the exercise's
// operation by its sign, and the limit by where the number line puts an answer.
'use strict';
const { waitUntil } = require('./game');
const { runs } = require('./png');

// The exercise's operation, by its sign: of the exercise's marks before the
// '=', a minus is the only one a few rows high ('+' and the digits are tall).
async function operation(game) {
  const exercise = await waitUntil(async () => (await game.stripPictures())[0], 'the exercise');
  const columns = [];
  for (let x = 0; x < exercise.x1 - exercise.x0; x++)
    if (exercise.rows.some((row) => row[x] > 0.5))
      columns.push(x);
  const marks = runs(columns).slice(0, -1);  // the last is '='
  const height = ([a, b]) => exercise.rows.filter((row) => row.slice(a, b + 1).some((v) => v > 0.5)).length;
  return Math.min(...marks.map(height)) <= 4 ? '-' : '+';
}

// Whether the number line runs to `limit`: an answer typed in stands where
// the line to that limit puts it.
async function lineRunsTo(game, limit) {
  game.limit = limit;
  const answer = Math.max(1, Math.floor(limit * 0.7));
  await game.typeAnswer(String(answer));
  return waitUntil(async () => {
    const [, green] = await game.islands();
    return green !== null && Math.abs(green - game.numberX(answer)) <= 1;
  }, `the island at ${answer} on the line to ${limit}`, 10000).catch(() => false);
}

module.exports = { operation, lineRunsTo };
