// Opening a web address the way the system opens it for the user: on Windows
// through the shell, which follows the address's own association (the http or
// https protocol's open command), whatever browser the user has chosen.
#pragma once

#include <string>

namespace os {

// Whether address is a web address (http or https, any letter case): the only
// kind handed to the shell, which would otherwise open a file or start a
// program named in it.
bool IsShellWebAddress(const std::string& address);

// Hands a web address to the shell as one document. True when the shell
// started something for it. False for any other text, when the shell knows no
// program for it, and where the system has no such shell call (the desktop's
// own choice is already what the web-page program is read from there).
bool OpenWithShell(const std::string& address);

}  // namespace os
