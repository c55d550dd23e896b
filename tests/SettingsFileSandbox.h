// A fresh temporary folder whose "plusszo.ini" is the program's settings file
// while the sandbox lives.
#pragma once

#include "common/ProgramEnvironment.h"

#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <string>

// Points the current program environment at a temporary folder and puts the previous one back on
// destruction. The folder starts without a settings file, which appears through Write or a save by
// the code under test. Files are read and written as raw bytes, so tests can compare line ends
// exactly.
class SettingsFileSandbox {
public:
    SettingsFileSandbox() : previous_(CurrentProgramEnvironment()) { SetProgramEnvironment(Path(), Folder()); }
    // This body runs before the members are destroyed, so the environment stops pointing at the
    // folder before it is deleted.
    ~SettingsFileSandbox() { SetProgramEnvironment(previous_); }
    SettingsFileSandbox(const SettingsFileSandbox&) = delete;
    SettingsFileSandbox& operator=(const SettingsFileSandbox&) = delete;

    std::string Folder() const { return folder_.path().toStdString() + "/"; }
    std::string Path() const { return Folder() + "plusszo.ini"; }

    static void WriteFile(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // text as a new settings file holds it: with Windows' line ends on Windows.
    static std::string NewFileText(std::string text)
    {
#ifdef _WIN32
        // Inserting moves the line feed to at + 1, so the search resumes at at + 2; starting
        // earlier would find the same one again.
        for (std::string::size_type at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
            text.insert(at, 1, '\r');
#endif
        return text;
    }
    void Write(const std::string& bytes) const { WriteFile(Path(), bytes); }
    std::string Read() const { return ReadFile(Path()); }

private:
    ProgramEnvironment previous_;
    QTemporaryDir folder_;
};
