/*
 * Converts between Qt's UTF-16 strings and the program's code page 1250 bytes.
 */
#include "windows/ProgramText.h"

#include "common/CodePage1250.h"

QString FromProgramText(const std::string& text)
{
    return QString::fromStdU16String(FromCodePage1250(text));
}

char FirstProgramChar(const QString& text)
{
    if (text.isEmpty())
        return '\0';
    // A surrogate pair is taken whole, since half of one is no character.
    const qsizetype length = text.front().isHighSurrogate() ? 2 : 1;
    const std::optional<std::string> bytes = ToCodePage1250(QStringView(text).left(length).toString().toStdU16String());
    return bytes && bytes->size() == 1 ? bytes->front() : '?';
}
