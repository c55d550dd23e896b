#include "windows/OpenWebAddress.h"

#include "common/Launch.h"
#include "platform/Application.h"
#include "platform/os/ProgramStart.h"

void OpenWithProgramOrShell(const std::string& kind, const std::string& argument, std::string& result)
{
    OpenWithProgram(kind, argument, result);
    // The registered web-page program is often missing on today's Windows, or
    // names a browser that was removed since.
    if (result != "OK" && os::OpenWithShell(argument))
        result = "OK";
}

QString CannotOpenAddressText(const QString& address)
{
    return QStringLiteral("Nem sikerült megnyitni ezt a címet:\n%1\n\n"
                          "Nem találtam olyan programot, amely weboldalakat nyit meg. "
                          "Telepíts egy webböngészőt, vagy írd be a címet egy böngészőbe.")
        .arg(address);
}

void OpenWebAddress(const std::string& address, const AddressOpener& opener)
{
    std::string result;
    opener("INTERNET", address, result);
    // "OK" is the one word of a program that started.
    if (result != "OK")
        platform::ShowErrorBox(CannotOpenAddressText(QString::fromStdString(address)));
}
