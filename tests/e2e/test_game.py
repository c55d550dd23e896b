"""The game played on a virtual X display with real mouse and keyboard input,
judged by the pixels on the screen and the files the program writes."""

import os
import time
import unittest

from game import SHORE, SKY, WATER, Game, same_picture
from xsession import wait_until


def bounds(points):
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    return min(xs), min(ys), max(xs), max(ys)


def shape(points):
    """The points moved to the origin of their bounding box."""
    x0, y0, _, _ = bounds(points)
    return {(x - x0, y - y0) for x, y in points}


def mirrored(points):
    width = max(x for x, _ in points)
    return {(width - x, y) for x, y in points}


class GameTest(unittest.TestCase):
    def setUp(self):
        self.game = Game()
        self.addCleanup(self.game.stop)
        self.game.start()

    def standing_figure(self):
        """The figure's pixels once it stands still on the islands' level."""
        game = self.game
        return wait_until(lambda: (lambda f: f if f and bounds(f)[3] == game.island_top - 1 else None)(game.figure()),
                          what="the figure standing")

    def exercise_with_a_jump(self, add_mode, least_distance=2):
        """Draws exercises until one needs a jump of at least least_distance units; its answer."""
        game = self.game
        for _ in range(20):
            answer = game.find_answer(add_mode)
            start, _ = game.island_numbers()
            if abs(answer - start) >= least_distance:
                return start, answer
            # Switching the operation twice draws a new exercise.
            game.choose_operation(not add_mode)
            game.choose_operation(add_mode)
            wait_until(lambda: game.island_numbers()[1] == 0, what="a new exercise")
        self.fail("no exercise with a jump")

    def jump_and_watch(self, launch=None):
        """Presses "Ugorj!" (or does launch) and records the figure's bounds
        until the verdict shows."""
        game = self.game
        frames = []
        (launch or game.press_jump)()
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            image = game.grab_scene()
            figure = game.figure(image)
            frames.append(bounds(figure) if figure else None)
            verdict = game.verdict(image)
            if verdict:
                return verdict, frames, image
        self.fail("the jump was not judged")


class FirstStart(GameTest):
    def test_window_and_scene_at_their_design_places(self):
        game = self.game
        self.assertEqual((game.left, game.top, game.width), (100, 100, 705))
        self.assertEqual(game.scene_height, 371)
        image = game.grab_scene()
        s = lambda x, y: image.pixel(game.left + x, game.scene_top + y)  # noqa: E731, scene coordinates
        self.assertEqual(s(10, 340), SHORE)
        self.assertEqual(s(400, 369), WATER)
        # Below the clouds and beside the figure the sky is bare.
        black, green = game.islands(image)
        bare = [x for x in range(0, 705, 20) if abs(game.left + x - black) > 30]
        self.assertEqual({s(x, 290) for x in bare}, {SKY})
        # The green island at 0, the black one under the figure at the first number.
        self.assertEqual(game.number_at(green), 0)
        self.assertEqual(game.islands(image)[1], game.number_x(0))
        self.assertIn(game.number_at(black), range(1, 10))
        figure = bounds(self.standing_figure())
        self.assertLess(figure[0], black)
        self.assertGreater(figure[2], black)
        # Closing writes the settings file beside the program.
        self.assertEqual(game.close(), 0)
        self.assertTrue(os.path.exists(game.ini))


class AnswerInput(GameTest):
    def test_typing_moves_the_green_island_at_the_key_release(self):
        game = self.game
        # The box takes digits only: "a2,b" shows 2.
        for typed, number in (("7", 7), ("a2,b", 2), ("abc", 0), ("40000", None)):
            game.type_answer(typed)
            wait_until(lambda: game.island_numbers()[1] == number, what="the island at %s" % number)

    def test_dragging_moves_the_island_by_whole_units_and_the_box_follows(self):
        game = self.game
        start, answer = self.exercise_with_a_jump(True)
        # The box's picture of the number, to compare with after the drag.
        game.type_answer(str(answer))
        wait_until(lambda: game.island_numbers()[1] == answer, what="the typed answer")
        typed = game.box_picture()
        game.type_answer("0")
        wait_until(lambda: game.island_numbers()[1] == 0, what="the island back at 0")

        _, green = game.islands()
        y = game.island_top + 8
        game.x.xdotool("mousemove", int(green), y, "mousedown", 1)
        # Through a third of a unit, which moves nothing, to the answer's place.
        game.x.xdotool("mousemove", int(green + game.unit() / 3), y)
        self.assertEqual(game.island_numbers()[1], 0)
        for step in range(1, 11):
            game.x.xdotool("mousemove", round(green + game.unit() * answer * step / 10), y)
        game.x.xdotool("mouseup", 1)
        wait_until(lambda: game.island_numbers()[1] == answer, what="the dragged island at the answer")
        _, moved = game.islands()
        self.assertLessEqual(abs(moved - game.number_x(answer)), 1)
        # The box shows the number selected; a click in it and leaving it shows it plain.
        game.x.click(*game.answer_box())
        game.x.key("Tab")
        wait_until(lambda: same_picture(game.box_picture(), typed), what="the dragged number in the box")

        verdict, _, _ = self.jump_and_watch()
        self.assertEqual(verdict, "right")


class Jump(GameTest):
    def test_right_answer_crouches_flies_and_lands_in_yellow(self):
        game = self.game
        start, answer = self.exercise_with_a_jump(True, least_distance=3)
        standing = bounds(self.standing_figure())
        game.type_answer(str(answer))
        wait_until(lambda: game.island_numbers()[1] == answer, what="the typed answer")

        verdict, frames, image = self.jump_and_watch()
        self.assertEqual(verdict, "right")
        seen = [f for f in frames if f]
        start_x, target_x = game.number_x(start), game.number_x(answer)
        # Crouching on the islands' level, before the take-off or at the landing.
        crouched = [f for f in seen if f[3] == standing[3] and f[1] >= standing[1] + 8]
        flying = [f for f in seen if start_x + 20 < (f[0] + f[2]) / 2 < target_x - 20 and f[1] < standing[1] - 5]
        self.assertTrue(crouched, "no crouch among %s" % seen)
        self.assertTrue(flying, "no flight among %s" % seen)
        landed = bounds(game.figure(image))
        self.assertEqual(landed[3], game.island_top - 1)
        self.assertLess(abs((landed[0] + landed[2]) / 2 - target_x), 12)

        # "Új számítás" (usable from the first gesture after the landing) clears
        # the verdict and puts the green island back at 0.
        wait_until(lambda: game.press_jump() or game.verdict() is None and game.island_numbers()[1] == 0,
                   interval=0.3, what="a new exercise")

    def test_wrong_answer_sinks_at_the_right_place_in_red(self):
        game = self.game
        start, answer = self.exercise_with_a_jump(True, least_distance=1)
        # The start number: the green island stands in front of the black one.
        wrong = start
        game.type_answer(str(wrong))
        wait_until(lambda: game.island_numbers()[1] == wrong, what="the typed answer")
        verdict, _, _ = self.jump_and_watch()
        self.assertEqual(verdict, "wrong")
        # Only the head shows above the water, at the right result's place.
        head = wait_until(game.sunk_figure, what="the figure in the water")
        self.assertFalse(game.figure())
        centre = (bounds(head)[0] + bounds(head)[2]) / 2
        self.assertEqual(game.number_at(centre), answer)

    def test_subtraction_mirrors_the_figure(self):
        game = self.game
        adding = shape(self.standing_figure())
        self.assertNotEqual(adding, mirrored(adding))
        game.choose_operation(False)
        wait_until(lambda: shape(self.standing_figure()) == mirrored(adding), what="the mirrored figure")
        # The black island carries the larger number now; the answer lies to its left.
        start, answer = self.exercise_with_a_jump(False, least_distance=1)
        self.assertLess(answer, start)
        game.type_answer(str(answer))
        wait_until(lambda: game.island_numbers()[1] == answer, what="the typed answer")
        verdict, _, image = self.jump_and_watch()
        self.assertEqual(verdict, "right")
        landed = bounds(game.figure(image))
        self.assertLess(abs((landed[0] + landed[2]) / 2 - game.number_x(answer)), 12)

    def test_after_a_click_on_kivonas_the_typed_answer_and_enter_jump(self):
        """The keyboard follows the child: a click on an operation leaves it in
        the answer box, so digits typed next and Enter make the jump."""
        game = self.game
        game.choose_operation(False)
        start, answer = self.exercise_with_a_jump(False, least_distance=1)
        # Already chosen: the click draws no new exercise, but it lands on the button.
        game.choose_operation(False)
        self.assertEqual(game.island_numbers(), (start, 0))

        verdict, _, _ = self.jump_and_watch(lambda: (game.x.type(str(answer)), game.x.key("Return")))
        self.assertEqual(verdict, "right")


if __name__ == "__main__":
    unittest.main()
