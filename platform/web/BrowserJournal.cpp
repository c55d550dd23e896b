// The journal in the browser: the page's journal storage (BrowserJournal.js,
// linked into the module), which keeps the lines in IndexedDB. Appends and
// clears go on in the background, in the order asked; a read is answered
// once the storage has, from the browser's callback, and handed to the
// program through its event loop.
#include "platform/Journal.h"

#include <QCoreApplication>
#include <QTimer>

#include <emscripten.h>
#include <emscripten/bind.h>

#include <map>
#include <utility>

namespace {

// The start's byte-order mark is kept: the browser's text decoding, through
// which UTF8ToString reads, takes one at the beginning away.
EM_JS(void, plusszoJournalAppend, (const char* start, const char* line), {
    var begin = UTF8ToString(start);
    if (HEAPU8[start] === 0xEF && HEAPU8[start + 1] === 0xBB && HEAPU8[start + 2] === 0xBF && begin.charCodeAt(0) !== 0xFEFF)
        begin = '\uFEFF' + begin;
    Module['plusszoJournal'].append(begin, UTF8ToString(line));
});

// The text comes back through plusszoJournalText with the read's number.
EM_JS(void, plusszoJournalRead, (int read), {
    Module['plusszoJournal'].read(function (text) { Module['plusszoJournalText'](read, text); });
});

EM_JS(void, plusszoJournalClear, (), {
    Module['plusszoJournal'].clear();
});

EM_JS(void, plusszoJournalDownload, (const char* name), {
    Module['plusszoJournal'].download(UTF8ToString(name));
});

// What went wrong last: 0 nothing, 1 no storage, 2 storage full, 3 anything else.
EM_JS(int, plusszoJournalProblem, (), {
    var problem = Module['plusszoJournal'].problem();
    return problem === '' ? 0 : problem === 'none' ? 1 : problem === 'full' ? 2 : 3;
});

// The reads the storage has not answered yet, by number.
std::map<int, std::function<void(std::string)>>& readsUnderWay()
{
    static std::map<int, std::function<void(std::string)>> reads;
    return reads;
}

// The storage's answer to a read: handed over from the event loop, as any
// other event the program gets.
void journalText(int read, std::string text)
{
    auto found = readsUnderWay().find(read);
    if (found == readsUnderWay().end())
        return;
    auto done = std::move(found->second);
    readsUnderWay().erase(found);
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [done = std::move(done), text = std::move(text)]() mutable { done(std::move(text)); });
}

class BrowserJournal final : public platform::Journal {
public:
    void Append(const std::string& start, const std::string& line) override
    {
        plusszoJournalAppend(start.c_str(), line.c_str());
    }

    void ReadAll(std::function<void(std::string text)> done) override
    {
        static int reads = 0;
        const int read = ++reads;
        readsUnderWay()[read] = std::move(done);
        plusszoJournalRead(read);
    }

    void Clear() override { plusszoJournalClear(); }

    QString Place() const override { return QStringLiteral("a böngésző tárhelye"); }

    QString Problem() const override
    {
        switch (plusszoJournalProblem()) {
        case 0: return QString();
        case 1:
            return QStringLiteral("A napló nem menthető: ez a böngésző most nem enged tárhelyet "
                                  "(például privát ablakban). Az eredmények csak az oldal bezárásáig maradnak meg.");
        case 2: return QStringLiteral("A napló nem menthető: megtelt a böngésző tárhelye.");
        default: return QStringLiteral("A napló nem menthető a böngésző tárhelyére.");
        }
    }

    // The download's name is the program's own, whatever the settings file is called in the page.
    bool HandOver() override
    {
        plusszoJournalDownload("Plusszo-naplo.csv");
        return true;
    }
};

}  // namespace

EMSCRIPTEN_BINDINGS(plusszo_journal)
{
    emscripten::function("plusszoJournalText", &journalText);
}

namespace platform {

std::unique_ptr<Journal> MakeJournal(const std::string& /*filePath*/) { return std::make_unique<BrowserJournal>(); }

}  // namespace platform
