/*
 * Splits a command line in one pass over its characters, and builds Windows command lines by
 * quoting each argument. The two directions follow different rules: the splitter keeps backslashes
 * as plain characters, so it does not undo the escapes the quoting adds.
 */
#include "platform/os/CommandLine.h"

namespace os {

std::vector<std::string> SplitCommandLine(const std::string& commandLine)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (const char c : commandLine) {
        if (c == '"') {
            quoted = !quoted;
            // A quote starts a word even with nothing inside, so "" gives an empty word.
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // An unclosed quote is no failure: the rest of the line, blanks included, ends up in the last
    // word.
    if (inWord)
        words.push_back(word);
    return words;
}

std::string QuoteWindowsArgument(const std::string& argument)
{
    // An empty argument needs its quotes, or it would vanish from the line.
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos)
        return argument;

    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            // Held back until the next character decides: one backslash before a quote becomes
            // three, before a letter it stays one.
            ++backslashes;
            continue;
        }
        // Backslashes count as escapes only right before a quote.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        quoted += c;
        backslashes = 0;
    }
    // The closing quote follows: double the backslashes before it.
    quoted.append(2 * backslashes, '\\');
    quoted += '"';
    return quoted;
}

std::string WindowsCommandLine(const std::string& program, const std::vector<std::string>& arguments)
{
    std::string commandLine = "\"" + program + "\"";
    for (const std::string& argument : arguments)
        commandLine.append(" ").append(QuoteWindowsArgument(argument));
    return commandLine;
}

}  // namespace os
