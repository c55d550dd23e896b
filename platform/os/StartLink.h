// What a link to the game asks for: a teacher hands out an address such as
// "...?muvelet=kivonas&hatar=20" so that every child starts on the same level.
//
//   muvelet   the operation: "osszeadas" (addition) or "kivonas" (subtraction)
//   hatar     the limit of the numbers: a whole number from 1 to 30000
//
// A value that is not one of these is left out, as if it were not there; the
// game starts as usual for it, without a word.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

enum class StartOperation { Addition, Subtraction };

struct StartRequest {
    std::optional<StartOperation> operation;
    std::optional<std::int32_t> limit;

    bool operator==(const StartRequest&) const = default;
};

// The operation a link's value names ("osszeadas", "kivonas", in any case).
std::optional<StartOperation> StartOperationNamed(std::string_view value);
// The name a link, or the browser's storage, gives an operation.
std::string_view StartOperationName(StartOperation operation);

// Reads a page address's query part ("muvelet=kivonas&hatar=20", with or
// without its leading '?'). A name given twice counts the first time, as the
// browser's own reading of an address does.
StartRequest ParseStartLink(std::string_view query);

}  // namespace platform
