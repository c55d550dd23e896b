// Where the journal's lines are kept: a file beside the settings on the
// desktop, the browser's own storage in the browser. Lines are appended one
// by one and never rewritten; an append never waits for more than its own
// line, and a journal that cannot be kept (a full disk, a folder that cannot
// be written, no storage) leaves the game playing, with the reason kept for
// the results window to tell.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>

namespace platform {

class Journal {
public:
    virtual ~Journal() = default;

    // Appends one whole line ("\n" at its end); the file begins with start
    // (the byte-order mark and the header line) when it is new or empty. A
    // line cut short by an earlier append that did not finish is ended first,
    // so the new line never joins it.
    virtual void Append(const std::string& start, const std::string& line) = 0;
    // The journal's whole text, handed to done: at once on the desktop, once
    // the storage answers in the browser. Empty when there is none.
    virtual void ReadAll(std::function<void(std::string text)> done) = 0;
    // Clears the journal (nothing of it is kept).
    virtual void Clear() = 0;

    // Where the journal is kept, as the results window names it: the file's path, or the browser's storage.
    virtual QString Place() const = 0;
    // Why the last append or clear failed, in plain Hungarian; empty while all went well.
    virtual QString Problem() const = 0;

    // Hands the journal over to the child's parent: opens the file with the
    // system's program for it on the desktop, downloads it in the browser.
    // False when that could not be done.
    virtual bool HandOver() = 0;
};

// The target's journal: on the desktop the file at filePath, in the browser its storage (filePath names the download).
std::unique_ptr<Journal> MakeJournal(const std::string& filePath);

}  // namespace platform
