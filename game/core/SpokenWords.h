// What the game says, as the voice pieces that say it: the numbers 0 to 30000
// in Hungarian, the exercise and the verdict. A piece is the name of a clip
// of the voice (":/voice/<piece>.wav"), in ASCII with the accents folded:
// "két" is "ket", "négy" "negy", "húsz" "husz", "mínusz" "minusz".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The pieces that say n, in order, with Hungarian's own forms: "kettő" at the
// end of a number and "két" before "száz" and "ezer"; "tíz" and "húsz" alone
// but "tizen-" and "huszon-" before a unit; "száz" and "ezer" without "egy".
// 2222 is {"ket", "ezer", "ket", "szaz", "huszon", "ketto"} (kétezer-kétszázhuszonkettő).
// A number outside 0 to 30000 gives no pieces.
std::vector<std::string> NumberWords(std::int32_t n);

// The exercise as it is read out: "hét plusz három" is {"het", "plusz", "harom"},
// "tíz mínusz négy" {"tiz", "minusz", "negy"}.
std::vector<std::string> ExerciseWords(std::int32_t first, bool addition, std::int32_t second);

// The verdict as it is written: "A válasz helyes!" is {"a_valasz_helyes"};
// "A helyes válasz: tíz" is {"a_helyes_valasz", "tiz"}.
std::vector<std::string> VerdictWords(bool right, std::int32_t result);

}  // namespace game
