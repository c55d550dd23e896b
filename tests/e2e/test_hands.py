"""The game played as a child at the keyboard plays it, under a window manager
(openbox): the limit text edited back to an entry, Enter for the button, Esc
for the side windows."""

import time
import unittest

from desktop import Desktop
from game import RED, Game, same_picture
from xsession import wait_until


class HandsTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.game = Game(session=self.desktop)
        self.addCleanup(self.game.stop)
        self.game.start()

    def exercise(self):
        return wait_until(lambda: self.game.strip_pictures()[0], what="the exercise")

    def settled_exercise(self):
        """The exercise once the keys sent so far have been handled: typing into
        the answer box and seeing the island follow comes after them."""
        game = self.game
        number = 1 if game.island_numbers()[1] != 1 else 2
        game.type_answer(str(number))
        wait_until(lambda: game.island_numbers()[1] == number, what="the island at %d" % number)
        return self.exercise()


class LimitEdit(HandsTest):
    def edit_limit_back_to_ten(self):
        """Deletes the "g" of "10-ig" and types it again: two edits, two exercises."""
        game = self.game
        game.x.click(*game.limit_field())
        game.x.key("End", "BackSpace")
        game.x.type("g")
        return self.settled_exercise()

    def test_leaving_the_field_or_enter_or_the_jump_keeps_the_exercise(self):
        game = self.game
        seen = self.edit_limit_back_to_ten()
        game.x.click(*game.limit_field())
        game.x.key("End", "Return")
        after = self.settled_exercise()  # the click into the answer box leaves the field too
        self.assertTrue(same_picture(after, seen), "Enter or leaving the field drew a new exercise")

        seen = self.edit_limit_back_to_ten()
        game.x.click(*game.limit_field())
        game.x.key("End")
        game.press_jump()
        # In the air: the exercise stays and a second press does nothing.
        game.press_jump()
        wait_until(game.verdict, what="the verdict")
        self.assertTrue(same_picture(self.exercise(), seen), "the jump drew a new exercise")
        self.assertEqual(game.verdict(), "wrong")


class Keyboard(HandsTest):
    def test_enter_jumps_and_enter_again_draws_the_next_exercise(self):
        game = self.game
        for enter in ("Return", "KP_Enter"):
            answer = game.find_answer(True)
            game.type_answer(str(answer), leave=False)
            wait_until(lambda: game.island_numbers()[1] == answer, what="the typed answer")
            game.x.key(enter)
            wait_until(lambda: game.verdict() == "right", what="the right verdict after %s" % enter)
            # The button reads "Új számítás" from the figure's first gesture on.
            landed = game.figure()
            wait_until(lambda: game.figure() != landed, what="a gesture")
            game.x.key(enter)
            wait_until(lambda: game.verdict() is None and game.island_numbers()[1] == 0, what="the next exercise")

    def test_the_answer_box_takes_a_whole_number_only(self):
        game = self.game
        game.type_answer("x-7.", leave=False)
        game.x.key("Home")
        game.x.type("-")
        game.x.key("End")
        game.x.type("3")
        # "-73" reads as a negative number, which counts as 0; the box keeps it.
        wait_until(lambda: game.island_numbers()[1] == 0, what="the island at 0")
        game.type_answer("a5b")
        wait_until(lambda: game.island_numbers()[1] == 5, what="the island at 5")

    def test_escape_closes_the_side_windows(self):
        game = self.game
        for item, title in ((0, "Kavrin Plusszo"), (2, "Névjegy")):
            # A click that comes while the window closed before still blocks the
            # main window is lost; it is given again.
            def opened():
                found = [w for w in game.x.windows(title) if w != game.window]
                if not found:
                    game.x.click(*game.menu_items()[item])
                return found

            window = wait_until(opened, interval=1, what=title)[0]
            wait_until(lambda: int(game.x.xdotool("getwindowfocus")) == window, what="%s focused" % title)
            game.x.key("Escape")
            wait_until(lambda: window not in game.x.windows(title), what="%s closed by Esc" % title)
        self.assertIsNone(game.process.poll())

    def selected_menu_item(self, items):
        """Which of the menu bar's items is drawn in the selection's blue (None: none is)."""
        game = self.game
        image = game.x.grab(game.left, game.top, game.width, game.scene_top - game.top)
        blue = [x for x in range(game.left, game.left + game.width)
                if any(image.pixel(x, y)[2] - image.pixel(x, y)[0] > 80 for y in range(game.top, game.scene_top))]
        if not blue:
            return None
        return next((i for i, (x, _) in enumerate(items) if min(blue) < x < max(blue)), None)

    def test_alt_walks_the_menu_in_sight_and_the_keyboard_comes_back_to_the_answer(self):
        game = self.game
        items = game.menu_items()
        # Súgó, Vásárlás, Névjegy, the sound's switch Hang, Eredmények and Gyakorold a hibákat.
        self.assertEqual(len(items), 6)
        # Alt selects the first item, Right the next: each is seen selected.
        game.x.key("alt")
        wait_until(lambda: self.selected_menu_item(items) == 0, what="Súgó selected by Alt")
        game.x.key("Right", "Right")
        wait_until(lambda: self.selected_menu_item(items) == 2, what="Névjegy selected by Right")
        game.x.key("Return")
        window = wait_until(lambda: game.x.windows("Névjegy"), what="Névjegy opened from the keyboard")[0]
        wait_until(lambda: int(game.x.xdotool("getwindowfocus")) == window, what="Névjegy focused")
        game.x.key("Escape")
        wait_until(lambda: not game.x.windows("Névjegy"), what="Névjegy closed by Esc")
        # Alt and Esc leave the bar unselected; a digit then goes to the answer.
        game.x.key("alt", "Escape")
        wait_until(lambda: self.selected_menu_item(items) is None, what="the bar left")
        game.x.type("4")
        wait_until(lambda: game.island_numbers()[1] == 4, what="the island at 4")

    def test_after_a_jump_enter_goes_on_past_a_side_window_opened_from_the_keyboard(self):
        game = self.game
        items = game.menu_items()
        for item, title in ((0, "Kavrin Plusszo"), (1, "Kavrin Plusszo"), (2, "Névjegy")):
            # A jump with the answer at 0, which is never right.
            game.x.key("Return")
            wait_until(lambda: game.verdict() == "wrong", what="the wrong verdict")
            game.x.key("alt")
            wait_until(lambda: self.selected_menu_item(items) == 0, what="Súgó selected by Alt")
            game.x.key(*["Right"] * item, "Return")
            window = wait_until(lambda: [w for w in game.x.windows(title) if w != game.window],
                                what="menu item %d opened from the keyboard" % item)[0]
            wait_until(lambda: int(game.x.xdotool("getwindowfocus")) == window, what="the side window focused")
            game.x.key("Escape")
            wait_until(lambda: window not in game.x.windows(title), what="the side window closed by Esc")
            # The keyboard is back where the round goes on: Enter is "Új számítás".
            game.x.key("Return")
            wait_until(lambda: game.verdict() is None, what="the next exercise by Enter after menu item %d" % item)



class RealDisplay(HandsTest):
    """What only a real display shows: the window system's own key repeat, and
    a window manager that maximises the window."""

    def test_a_held_down_key_moves_the_island_only_at_its_release(self):
        game = self.game
        game.type_answer("9", leave=False)
        wait_until(lambda: game.island_numbers()[1] == 9, what="the island at 9")
        # Held past the window system's repeat delay, the key repeats: the box
        # counts down with it, while the island stays until the key comes up.
        game.x.xdotool("keydown", "Down")
        try:
            held_until = time.monotonic() + 1.2
            while time.monotonic() < held_until:
                self.assertEqual(game.island_numbers()[1], 9, "the island moved while the key was held")
        finally:
            game.x.xdotool("keyup", "Down")
        moved = wait_until(lambda: game.island_numbers()[1] != 9, what="the island after the release")
        self.assertTrue(moved)
        self.assertLess(game.island_numbers()[1], 8, "the key was not repeated while held")

    def test_after_a_wrong_answer_the_maximised_window_keeps_the_figure_in_the_water(self):
        game = self.game
        answer = game.find_answer(True)  # at least 5; the answer box is left at 0
        game.press_jump()
        wait_until(lambda: game.verdict() == "wrong", what="the wrong verdict")
        self.desktop.set_maximised(game.window, True)
        game.measure()

        def sunk_at_the_answer():
            image = game.grab_scene()
            head = game.sunk_figure(image)
            if not head or game.figure(image):
                return None
            xs = [x for x, _ in head]
            return game.number_at((min(xs) + max(xs)) / 2) == answer

        self.assertTrue(wait_until(sunk_at_the_answer, what="the figure in the water at %d after maximising" % answer))

    def verdict_seen(self):
        """The verdict's text as the scene shows it, read wherever it stands: its
        pixels in the verdict's red, relative to their top left, whether it is
        centred in the scene, and its top from the islands' top."""
        game = self.game
        game.measure()
        image = game.grab_scene()
        red = image.find(RED, game.left, game.scene_top, game.left + game.width, game.scene_bottom)
        if not red:
            return None
        left, top = min(x for x, _ in red), min(y for _, y in red)
        right = max(x for x, _ in red)
        centred = abs((left + right + 1) / 2 - (game.left + game.width / 2)) <= 1
        return frozenset((x - left, y - top) for x, y in red), centred, top - game.island_top

    def test_the_verdict_stays_whole_above_the_islands_however_the_window_changes(self):
        game, desktop = self.game, self.desktop

        def resize(width, height):
            game.x.xdotool("windowsize", game.window, width, height)
            wait_until(lambda: desktop.geometry(game.window)[2:] == (width, height),
                       what="the window at %d x %d" % (width, height))

        resize(1000, 700)
        game.measure()
        game.press_jump()  # the answer at 0, which is never right
        wait_until(lambda: game.verdict() == "wrong", what="the wrong verdict")
        seen = self.verdict_seen()
        self.assertTrue(seen[1], "the verdict is not centred")
        for change, what in ((lambda: resize(640, 453), "shrunk"),
                             (lambda: desktop.set_maximised(game.window, True), "maximised"),
                             (lambda: desktop.set_maximised(game.window, False), "restored")):
            change()
            # Whole, centred, above the islands: not under the water strip or
            # its numbers, nor cut at an edge.
            wait_until(lambda: self.verdict_seen() == seen, what="the whole verdict in its place, %s" % what)


if __name__ == "__main__":
    unittest.main()
