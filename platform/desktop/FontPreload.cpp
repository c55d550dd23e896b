#include "platform/FontPreload.h"

#include <QFontDatabase>
#include <QStringList>

#ifdef PLUSSZO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace platform {

FontPreload::FontPreload()
{
    thread_ = std::thread([this, created = applicationCreated_.get_future()]() mutable {
#ifdef PLUSSZO_HAVE_FONTCONFIG
        // Qt asks fontconfig for the same configuration later and then finds it
        // ready. Should Qt ask while this is still reading, fontconfig reads a
        // second copy and keeps one: slower, never wrong.
        FcInit();
#endif
        if (created.get())
            facesRead_ = !QFontDatabase::families().isEmpty();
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

bool FontPreload::Wait()
{
    if (!announced_) {
        announced_ = true;
        applicationCreated_.set_value(false);
    }
    if (thread_.joinable())
        thread_.join();
    return facesRead_;
}

}  // namespace platform
