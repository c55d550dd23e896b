/*
 * Turns a resource's name and type into its bytes in three steps. FindResource checks both and
 * yields a path under ":/assets/", LoadResource reads that file whole, and LockResource gives a
 * view of the bytes read. Nothing is cached, so each load reads again.
 */
#include "platform/Resources.h"

#include "platform/os/TextHelpers.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace platform {

namespace {
// Resource types the program carries, and the file extension each is kept under.
struct TypeFolder {
    std::string_view type;
    std::string_view extension;
};
// Types stand here in lower case, since the requested type is lowered before it is compared.
constexpr std::array<TypeFolder, 1> kTypes{{{"html", ".htm"}}};

std::string lowerCase(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), os::LowerAscii);
    return result;
}

// A name can never reach outside the resource folder.
bool isPlainName(std::string_view name)
{
    // Taking unsigned char keeps bytes above 127 from reaching isalnum as negative values, which
    // is undefined.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_' || c == '-';
    });
}
}  // namespace

std::optional<ResourceInfo> FindResource(std::string_view name, std::string_view type)
{
    if (!isPlainName(name))
        return std::nullopt;
    const std::string wantedType = lowerCase(type);
    const auto known = std::find_if(kTypes.begin(), kTypes.end(),
                                    [&](const TypeFolder& entry) { return entry.type == wantedType; });
    if (known == kTypes.end())
        return std::nullopt;
    // "Help" with "HTML" gives "help.htm"; resource paths are case-sensitive, so an asset with
    // capitals in its name is not found.
    const std::string fileName = lowerCase(name) + std::string(known->extension);
    const QString path = QStringLiteral(":/assets/") + QString::fromStdString(fileName);
    if (!QFile::exists(path))
        return std::nullopt;
    return ResourceInfo{path};
}

std::optional<QByteArray> LoadResource(const ResourceInfo& resource)
{
    QFile file(resource.path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::string_view LockResource(const QByteArray& loaded)
{
    // The view borrows the array's memory: loaded must outlive it unchanged.
    return std::string_view(loaded.constData(), static_cast<std::size_t>(loaded.size()));
}

}  // namespace platform
