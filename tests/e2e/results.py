"""Rounds played for the journal, and the results window as the screen shows
it: its bars found by the verdict's colours. Shared by the Linux and the Wine
end-to-end tests."""

import collections

from game import RED, YELLOW
from xsession import wait_until

RESULTS_TITLE = "Eredmények"
RESULTS_MENU_ITEM = 4          # Súgó, Vásárlás, Névjegy, Hang, Eredmények, Gyakorold a hibákat
PROBLEM_BACKGROUND = (128, 24, 24)  # the banner that says the journal cannot be kept
BAR_LEAST_WIDTH = 12           # px; a text's strokes in these colours are far narrower
RUN_LEAST = 3                  # px; a column belongs to a bar when its colour runs this far


def play_rounds(game, pattern, timeout=30):
    """Plays one round for each letter of pattern, an addition at the limit 10:
    'R' answered right (found as the Linux tests find it), 'W' answered 0, which
    no addition here gives. Returns how often each exercise ("3+5") was missed,
    read from the right result the sunk figure shows."""
    missed = collections.Counter()
    for outcome in pattern:
        start, _ = wait_until(lambda: (lambda n: n if n[0] is not None else None)(game.island_numbers()),
                              what="the exercise's islands")
        answer = game.find_answer(True) if outcome == "R" else 0
        game.type_answer(str(answer))
        wait_until(lambda: game.island_numbers()[1] == answer, what="the answer %d" % answer)
        game.press_jump()
        verdict = wait_until(game.verdict, timeout=timeout, what="the verdict")
        assert verdict == ("right" if outcome == "R" else "wrong"), (outcome, verdict)
        if outcome == "W":
            head = wait_until(game.sunk_figure, what="the figure in the water")
            xs = [x for x, _ in head]
            right = game.number_at((min(xs) + max(xs)) / 2)
            missed["%d+%d" % (start, right - start)] += 1
        wait_until(lambda: game.press_jump() or game.verdict() is None and game.island_numbers()[1] == 0,
                   interval=0.3, timeout=timeout, what="a new exercise")
    return missed


def open_results(game, items=None):
    """Opens the results window from the menu; its window."""
    items = items or game.menu_items()
    game.x.click(*items[RESULTS_MENU_ITEM])
    return wait_until(lambda: next(iter(game.x.windows(RESULTS_TITLE)), None), what="the results window")


def _longest_runs(points):
    """For each column, the longest unbroken vertical run of the points in it."""
    by_column = collections.defaultdict(list)
    for x, y in points:
        by_column[x].append(y)
    runs = {}
    for x, ys in by_column.items():
        ys.sort()
        best = run = 1
        for a, b in zip(ys, ys[1:]):
            run = run + 1 if b == a + 1 else 1
            best = max(best, run)
        runs[x] = best
    return runs


def bars(game, window):
    """The chart's bars, left to right, as (right part's height, wrong part's
    height) in px: runs of adjacent columns where the verdict's yellow or red
    runs down unbroken, at least BAR_LEAST_WIDTH wide."""
    left, top, width, height = game.x.geometry(window)
    image = game.x.grab(left, top, width, height)
    area = (left, top, left + width, top + height)
    yellow = _longest_runs(image.find(YELLOW, *area))
    red = _longest_runs(image.find(RED, *area))
    found, current = [], []
    for x in range(left, left + width + 1):
        column = (yellow.get(x, 0), red.get(x, 0))
        if max(column) >= RUN_LEAST:
            current.append(column)
            continue
        if len(current) >= BAR_LEAST_WIDTH:
            found.append((max(c[0] for c in current), max(c[1] for c in current)))
        current = []
    return found


def right_share(bar):
    """Of a bar's jumps, the share answered right, by its parts' heights."""
    right, wrong = bar
    return right / float(right + wrong)


def shows_problem(game, window):
    """Whether the window shows the banner that the journal cannot be kept."""
    left, top, width, height = game.x.geometry(window)
    image = game.x.grab(left, top, width, height)
    return len(image.find(PROBLEM_BACKGROUND, left, top, left + width, top + height)) > 500
