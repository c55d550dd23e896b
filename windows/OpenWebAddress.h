// Opening a web address in the user's web browser, from the About window and
// from the links of the pages.
#pragma once

#include <QString>

#include <functional>
#include <string>

// How an address is handed to a program: OpenWithProgram's shape.
using AddressOpener = std::function<void(const std::string& kind, const std::string& argument, std::string& result)>;

// Opens argument with the web-page program (OpenWithProgram); when that
// program is not registered or does not start, hands a web address to the
// system's shell, which opens it as it does for the user (the protocol's own
// association). result is "OK" when either started something, else the web-page
// program's word.
void OpenWithProgramOrShell(const std::string& kind, const std::string& argument, std::string& result);

// What the user is told when no program could be started for address.
QString CannotOpenAddressText(const QString& address);

// Opens address with the web-page program (opener, for tests). When no
// program could be started, the user is told so in the error box instead of
// the click doing nothing.
void OpenWebAddress(const std::string& address, const AddressOpener& opener);
