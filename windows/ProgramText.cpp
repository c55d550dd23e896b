#include "ProgramText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr const char* kCodePage = "windows-1250";
}

QString FromProgramText(const std::string& text)
{
    QStringDecoder decoder(kCodePage);
    if (!decoder.isValid())
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

char FirstProgramChar(const QString& text)
{
    if (text.isEmpty())
        return '\0';
    const qsizetype length = text.front().isHighSurrogate() ? 2 : 1;
    QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return text.front().unicode() < 0x80 ? static_cast<char>(text.front().unicode()) : '?';
    const QByteArray bytes = encoder.encode(text.left(length));
    return (encoder.hasError() || bytes.size() != 1) ? '?' : bytes.front();
}
