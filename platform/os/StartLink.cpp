#include "platform/os/StartLink.h"

#include "platform/os/TextHelpers.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::int32_t LargestLimit = 30000;  // the largest limit the limit list takes

// A whole number from 1 to the largest limit, in digits only.
std::optional<std::int32_t> limitIn(std::string_view value)
{
    if (value.empty() || value.size() > 9 ||
        !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int32_t number = 0;
    for (char c : value)
        number = number * 10 + (c - '0');
    if (number < 1 || number > LargestLimit)
        return std::nullopt;
    return number;
}

}  // namespace

std::optional<StartOperation> StartOperationNamed(std::string_view value)
{
    if (os::SameIgnoringCase(value, "osszeadas"))
        return StartOperation::Addition;
    if (os::SameIgnoringCase(value, "kivonas"))
        return StartOperation::Subtraction;
    return std::nullopt;
}

std::string_view StartOperationName(StartOperation operation)
{
    return operation == StartOperation::Subtraction ? "kivonas" : "osszeadas";
}

StartRequest ParseStartLink(std::string_view query)
{
    if (!query.empty() && query.front() == '?')
        query.remove_prefix(1);
    StartRequest request;
    bool operationSeen = false;
    bool limitSeen = false;
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        query.remove_prefix(std::min(end + 1, query.size()));
        const std::size_t equals = pair.find('=');
        const std::string_view name = pair.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        if (name == "muvelet" && !operationSeen) {
            operationSeen = true;
            request.operation = StartOperationNamed(value);
        } else if (name == "hatar" && !limitSeen) {
            limitSeen = true;
            request.limit = limitIn(value);
        }
    }
    return request;
}

}  // namespace platform
