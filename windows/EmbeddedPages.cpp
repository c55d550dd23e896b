#include "windows/EmbeddedPages.h"

#include "common/FileOutput.h"
#include "common/ProgramEnvironment.h"
#include "platform/Application.h"
#include "platform/Resources.h"
#include "platform/os/UserFolders.h"
#include "settings/SettingsPlace.h"
#include "windows/uBongesz.h"

#include <QFile>

std::string PageFilePath(const std::string& fileName)
{
    return ChoosePagePlace(ProgramDir(), fileName, InstalledCopy(), os::UserDataDir("plusszo"), RealFileChecks());
}

void ShowEmbeddedPage(const EmbeddedPage& page)
{
    const auto resource = platform::FindResource(page.resourceName, "HTML");
    if (!resource)
        return;
    const auto loaded = platform::LoadResource(*resource);
    if (!loaded)
        return;
    const std::string path = PageFilePath(page.fileName);
    // A page that cannot be written (a full disk, no folder to write to) is
    // shown from the program's own copy, so the help is never blank or cut.
    const bool written = !path.empty() && SaveTextToFile(path, std::string(platform::LockResource(*loaded)));
    const QString address = written ? QFile::decodeName(QByteArray::fromStdString(path))
                                    : QStringLiteral("qrc") + resource->path;
    platform::Application::CreateWaitingWindows();
    if (frmBongesz != nullptr)
        frmBongesz->ShowPage(address, true, page.showToolbar);
}
