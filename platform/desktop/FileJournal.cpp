// The journal on the desktop: a file beside the settings, appended to line by
// line (os::AppendToFile), read whole when the results are shown, and opened
// with the program the system has for it when it is handed over.
#include "platform/Journal.h"

#include "platform/os/JournalFile.h"
#include "platform/os/ProgramStart.h"
#include "platform/os/UserFolders.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace platform {

namespace {

// The path as the results window names it (the program's paths are in the
// system's own encoding: UTF-8 on Linux, the ANSI code page on Windows).
QString pathText(const std::string& path) { return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())); }

// Opens the file with the system's program for it; true when one was started.
bool openWithSystem(const std::string& path)
{
#ifdef _WIN32
    const int size = MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring document(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), document.data(), size);
    const auto code =
        reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", document.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return code > 32;
#else
    // The desktop's own choice of program for the file's type.
    return os::StartProgram("xdg-open", {path}) == os::StartOutcome::Started;
#endif
}

class FileJournal final : public Journal {
public:
    explicit FileJournal(std::string path) : path_(std::move(path)) {}

    void Append(const std::string& start, const std::string& line) override
    {
        std::string reason;
        if (os::AppendToFile(path_, start, line, reason))
            problem_.clear();
        else
            problem_ = QStringLiteral("A napló nem menthető ide: %1 (%2)").arg(Place(), QString::fromLocal8Bit(reason.c_str()));
    }

    void ReadAll(std::function<void(std::string text)> done) override { done(os::ReadWholeFileAt(path_)); }

    void Clear() override
    {
        std::string reason;
        if (os::EmptyFile(path_, reason))
            problem_.clear();
        else
            problem_ = QStringLiteral("A napló nem törölhető itt: %1 (%2)").arg(Place(), QString::fromLocal8Bit(reason.c_str()));
    }

    QString Place() const override { return pathText(path_); }
    QString Problem() const override { return problem_; }

    // A journal with no line yet has no file to open.
    bool HandOver() override
    {
        return os::CanReadFile(path_) && openWithSystem(path_);
    }

private:
    std::string path_;
    QString problem_;
};

}  // namespace

std::unique_ptr<Journal> MakeJournal(const std::string& filePath) { return std::make_unique<FileJournal>(filePath); }

}  // namespace platform
