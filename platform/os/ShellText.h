// A value put into a text that a POSIX shell may read (the command of
// "sh -c", written as one argument of a desktop entry's Exec line), so that
// the shell takes it as one literal word whatever it holds: no command,
// expansion or split can come out of it.
#pragma once

#include <string>
#include <string_view>

namespace os {

// True when text holds one of the characters the desktop entry format
// reserves, the ones a shell gives a meaning: blanks, quotes, backslash,
// $ ` ; & | < > ( ) * ? # ~. An argument with them is taken for shell text.
bool HoldsShellCharacters(std::string_view text);

// Builds a shell text from the argument's own characters and the values put
// into it, following the shell's quoting as it goes.
class ShellTextBuilder {
public:
    // One character of the argument as written.
    void AppendText(char c);

    // The value, quoted for the place it goes: in single quotes outside any
    // quotes, with its single quotes escaped inside single quotes, and closing
    // and reopening double quotes around that inside double quotes. False,
    // with nothing added, where the shell's reading of the place is not plain
    // quoting: after a backslash, after a $ or ` (an expansion or a command
    // inside the text), after a comment's # or a here-document's <<.
    bool AppendValue(std::string_view value);

    const std::string& Text() const { return text_; }

private:
    enum class Quoting { none, single, doubled };

    std::string text_;
    Quoting quoting_ = Quoting::none;
    bool escaped_ = false;  // the last character was an escaping backslash
    bool unsafe_ = false;   // something before makes the shell read further text otherwise
};

}  // namespace os
