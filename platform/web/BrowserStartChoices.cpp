// A start in the browser: the page's address may carry a teacher's link
// (platform/os/StartLink.h); without an operation of its own, the one the
// child chose last is taken from the browser's storage (localStorage, beside
// the settings folder that BrowserStorage.js keeps). Without storage (private
// browsing, storage blocked) nothing is remembered and the game starts as usual.
// Once the child changes the operation or the limit, the address shows the
// choice in force (replaced in place: no new page, no reload), so that a
// teacher can copy the link from the address bar and a reload keeps it.
#include "platform/StartChoices.h"

#include <emscripten.h>
#include <emscripten/val.h>

#include <string>

namespace {

// The stored operation, by the names StartOperationName gives: 0 nothing
// stored, 1 addition, 2 subtraction.
EM_JS(int, plusszoStoredOperation, (), {
    try {
        var stored = window.localStorage.getItem('plusszo.muvelet');
        return stored === 'kivonas' ? 2 : stored === 'osszeadas' ? 1 : 0;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, plusszoStoreOperation, (const char* name), {
    try {
        window.localStorage.setItem('plusszo.muvelet', UTF8ToString(name));
    } catch (e) {
    }
});

// The page's address with query in place of its own (query "" for none).
EM_JS(void, plusszoShowQuery, (const char* query), {
    try {
        history.replaceState(history.state, '', location.pathname + UTF8ToString(query) + location.hash);
    } catch (e) {
    }
});

std::string pageQuery()
{
    const emscripten::val search = emscripten::val::global("location")["search"];
    return search.isString() ? search.as<std::string>() : std::string();
}

class BrowserStartChoices final : public platform::StartChoices {
public:
    platform::StartRequest Asked() override
    {
        platform::StartRequest asked = platform::ParseStartLink(pageQuery());
        if (!asked.operation) {
            if (const int stored = plusszoStoredOperation(); stored != 0)
                asked.operation = stored == 2 ? platform::StartOperation::Subtraction : platform::StartOperation::Addition;
        }
        return asked;
    }

    void RememberOperation(platform::StartOperation operation) override
    {
        plusszoStoreOperation(std::string(platform::StartOperationName(operation)).c_str());
    }

    void ShowChoice(platform::StartOperation operation, std::int32_t limit) override
    {
        plusszoShowQuery(platform::StartLinkFor(pageQuery(), {operation, limit}).c_str());
    }
};

}  // namespace

namespace platform {

StartChoices& TargetStartChoices()
{
    static BrowserStartChoices choices;
    return choices;
}

}  // namespace platform
