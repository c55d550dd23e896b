"""A round of the Windows program heard under Wine, through Wine's PulseAudio
driver on a server of the test's own: the Linux program's round tests
(tests/e2e/test_game_sound.py) as they are, with the Windows program. The
prefix is ready and Wine's services run (test_wine_sound's module set-up, or
the stage before it)."""

import unittest

# wine_game puts the Linux end-to-end tests' folder on the module path.
from wine_game import use_wine_game

import test_game_sound  # noqa: E402
import test_wine_sound  # noqa: E402

use_wine_game(test_game_sound)


def setUpModule():
    test_wine_sound.setUpModule()


class HeardRound(test_game_sound.HeardRound):
    pass


if __name__ == "__main__":
    unittest.main()
