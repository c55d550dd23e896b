#include "FontPreload.h"

#include <QFontDatabase>
#include <QStringList>

#ifdef PLUSSZO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace platform {

FontPreload::FontPreload()
{
    thread_ = std::thread([created = applicationCreated_.get_future()]() mutable {
#ifdef PLUSSZO_HAVE_FONTCONFIG
        // Qt asks fontconfig for the same configuration later and then finds it
        // ready. Should Qt ask while this is still reading, fontconfig reads a
        // second copy and keeps one: slower, never wrong.
        FcInit();
#endif
        if (created.get())
            QFontDatabase::families();
    });
}

FontPreload::~FontPreload() { Wait(); }

void FontPreload::ApplicationCreated()
{
    if (announced_)
        return;
    announced_ = true;
    applicationCreated_.set_value(true);
}

void FontPreload::Wait()
{
    if (!announced_) {
        announced_ = true;
        applicationCreated_.set_value(false);
    }
    if (thread_.joinable())
        thread_.join();
}

}  // namespace platform
