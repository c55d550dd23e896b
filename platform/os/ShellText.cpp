/*
 * Follows a POSIX shell's quoting one character at a time, so that a value can be put in at the
 * current place in the form that place needs. AppendText moves the quoting state and AppendValue
 * only reads it, so the two may alternate in the order of the argument. Once unsafe_ is set
 * nothing clears it, and each later value is refused.
 */
#include "platform/os/ShellText.h"

namespace os {
namespace {

// The value in single quotes, each of its own single quotes written '\''.
std::string singleQuoted(std::string_view value)
{
    std::string quoted = "'";
    for (const char c : value) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

}  // namespace

bool HoldsShellCharacters(std::string_view text)
{
    return text.find_first_of(" \t\n\"'\\><~|&;$*?#()`") != std::string_view::npos;
}

void ShellTextBuilder::AppendText(char c)
{
    const bool wasEscaped = escaped_;
    // Taken before c is added, so that the second < of << can be recognised.
    const char previous = text_.empty() ? '\0' : text_.back();
    text_ += c;
    escaped_ = false;
    if (wasEscaped)
        return;
    switch (quoting_) {
    case Quoting::single:
        if (c == '\'')
            quoting_ = Quoting::none;
        break;
    case Quoting::doubled:
        if (c == '"')
            quoting_ = Quoting::none;
        else if (c == '\\')
            escaped_ = true;
        else if (c == '$' || c == '`')
            unsafe_ = true;
        break;
    case Quoting::none:
        if (c == '\'')
            quoting_ = Quoting::single;
        else if (c == '"')
            quoting_ = Quoting::doubled;
        else if (c == '\\')
            escaped_ = true;
        else if (c == '$' || c == '`' || c == '#' || (c == '<' && previous == '<'))
            unsafe_ = true;
        break;
    }
}

bool ShellTextBuilder::AppendValue(std::string_view value)
{
    if (escaped_ || unsafe_)
        return false;
    switch (quoting_) {
    case Quoting::none: text_ += singleQuoted(value); break;
    case Quoting::single: {
        const std::string quoted = singleQuoted(value);
        // The outer quotes are already open in the text, so this pair is cut off: it's goes in as
        // it'\''s.
        text_ += quoted.substr(1, quoted.size() - 2);
        break;
    }
    case Quoting::doubled: text_ += '"' + singleQuoted(value) + '"'; break;
    }
    return true;
}

}  // namespace os
