// The program's own embedded resources, found by name and type, loaded and
// read in three steps as Windows offers them.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

namespace platform {

// A resource that exists: where the program keeps it.
struct ResourceInfo {
    QString path;
};

// The resource of that name and type among the program's own (type "HTML" for
// the help and purchase pages). Letter case does not matter in either. Nothing
// when there is no such resource, the type is unknown or the name is not a
// plain name (letters, digits, '_' and '-').
std::optional<ResourceInfo> FindResource(std::string_view name, std::string_view type);

// The resource's data in memory; nothing when it cannot be read.
std::optional<QByteArray> LoadResource(const ResourceInfo& resource);

// The loaded data as bytes: all of them and no more (no terminator counted).
std::string_view LockResource(const QByteArray& loaded);

}  // namespace platform
