// The program's 8-bit texts (code page 1250) and Qt's strings.
#pragma once

#include <QString>

#include <string>

QString FromProgramText(const std::string& text);

// The first character of text as one 8-bit character; '\0' for an empty text
// and '?' for a character the code page does not have.
char FirstProgramChar(const QString& text);
