#include "UserFolders.h"

// Placeholder until the per-user folders are in.
namespace os {
std::string UserConfigDir(const std::string&) { return std::string(); }
std::string UserDataDir(const std::string&) { return std::string(); }
bool CanWriteFile(const std::string&) { return true; }
bool EnsureDir(const std::string&) { return true; }
}  // namespace os
