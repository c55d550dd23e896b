// What a link to the game asks for: a teacher hands out an address such as
// "...?muvelet=kivonas&hatar=20" so that every child starts on the same level.
//
//   muvelet   the operation: "osszeadas" (addition) or "kivonas" (subtraction)
//   hatar     the limit of the numbers: a whole number from 1 to 30000
//   hang      the sound: "ki" (off, a silent start, as for a class) or "be" (on)
//   gyakorol  practising the missed exercises: "be" (on) or "ki" (off)
//
// Names and words are read as a person writes them: with or without the
// accents ("kivonás", "Művelet"), in any case, percent-encoded as a browser
// sends them or not. A value that is not one of these is left out, as if it
// were not there; the game starts as usual for it, without a word.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class StartOperation { Addition, Subtraction };

struct StartRequest {
    std::optional<StartOperation> operation = {};
    std::optional<std::int32_t> limit = {};
    std::optional<bool> sound = {};
    std::optional<bool> practice = {};  // "Gyakorold a hibákat"

    bool operator==(const StartRequest&) const = default;
};

// A word of a link as the game compares it: percent-encoding undone, the
// Hungarian accented letters (and the ô, õ, û that stand in for ő and ű where
// a keyboard lacks them) without their accents, A to Z in lower case. Other
// bytes stay as they are.
std::string FoldLinkWord(std::string_view word);

// The operation a link's value names ("osszeadas", "kivonas", as folded).
std::optional<StartOperation> StartOperationNamed(std::string_view value);
// The name a link, or the browser's storage, gives an operation.
std::string_view StartOperationName(StartOperation operation);

// Whether a link's value switches a switch (the sound, the practice of the
// missed exercises) on ("be", "1", "igen") or off ("ki", "0", "nem"), as
// folded; nothing for any other.
std::optional<bool> SwitchNamed(std::string_view value);

// Reads a page address's query part ("muvelet=kivonas&hatar=20", with or
// without its leading '?'). A name given twice counts the first time, as the
// browser's own reading of an address does.
StartRequest ParseStartLink(std::string_view query);

// The query part of the link for a choice ("?muvelet=kivonas&hatar=20"), made
// from an address's query: its other parameters stay as they are, in their
// order; the game's own, however written, give way to the choice, which comes
// last. Empty when nothing is left.
std::string StartLinkFor(std::string_view query, const StartRequest& choice);

}  // namespace platform
