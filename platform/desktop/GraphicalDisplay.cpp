#include "platform/GraphicalDisplay.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

namespace {

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

constexpr const char* Prefix = "plusszo: needs a graphical display, but ";

struct HeldMessage {
    QtMsgType type;
    int line;
    QString text;
    std::string category;
    std::string file;
    std::string function;
};

QtMessageHandler& previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// Messages may come from other threads too (the font thread).
std::mutex& heldMessagesLock()
{
    static std::mutex lock;
    return lock;
}
std::vector<HeldMessage>& heldMessages()
{
    static std::vector<HeldMessage> messages;
    return messages;
}

// Whether the platform layer said, held back or in its fatal message, that
// it could not connect to the display.
bool displayUnreachable(const QString& fatalText)
{
    const auto says = [](const QString& text) {
        return text.contains(QStringLiteral("could not connect to display"), Qt::CaseInsensitive) ||
               text.contains(QStringLiteral("Failed to create wl_display"), Qt::CaseInsensitive);
    };
    if (says(fatalText))
        return true;
    const std::lock_guard<std::mutex> guard(heldMessagesLock());
    for (const HeldMessage& held : heldMessages())
        if (says(held.text))
            return true;
    return false;
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // The platform layer could not start. Only when it said that the
        // display cannot be reached is that told in one line; any other cause
        // (a platform that is not there, a plugin that does not load) is told
        // as the platform layer gave it.
        if (!displayUnreachable(text)) {
            const std::lock_guard<std::mutex> guard(heldMessagesLock());
            for (const HeldMessage& held : heldMessages())
                std::fprintf(stderr, "%s\n", held.text.toLocal8Bit().constData());
            std::fprintf(stderr, "plusszo: %s\n", text.toLocal8Bit().constData());
            std::fflush(stderr);
            std::_Exit(1);
        }
        const std::string display = variable("WAYLAND_DISPLAY").empty() ? variable("DISPLAY")
                                                                         : variable("WAYLAND_DISPLAY");
        std::fprintf(stderr, "plusszo: needs a graphical display, but cannot open the display \"%s\"\n",
                     display.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard<std::mutex> guard(heldMessagesLock());
    heldMessages().push_back({type, context.line, text, context.category ? context.category : "",
                              context.file ? context.file : "", context.function ? context.function : ""});
}

}  // namespace

std::string MissingDisplay(const std::function<std::string(const char*)>& environment)
{
#if defined(_WIN32) || defined(__APPLE__)
    (void)environment;
    return std::string();
#else
    const std::string platform = environment("QT_QPA_PLATFORM");
    const bool x11 = environment("DISPLAY").empty();
    const bool wayland = environment("WAYLAND_DISPLAY").empty();
    if (platform.rfind("xcb", 0) == 0)
        return x11 ? std::string(Prefix) + "DISPLAY is not set" : std::string();
    if (platform.rfind("wayland", 0) == 0)
        return wayland ? std::string(Prefix) + "WAYLAND_DISPLAY is not set" : std::string();
    // Any other platform (offscreen, a frame buffer, VNC) brings its own display.
    if (!platform.empty())
        return std::string();
    return x11 && wayland ? std::string(Prefix) + "neither DISPLAY nor WAYLAND_DISPLAY is set" : std::string();
#endif
}

std::string MissingDisplay() { return MissingDisplay(variable); }

DisplayOpening::DisplayOpening() { previousHandler() = qInstallMessageHandler(holdBack); }

DisplayOpening::~DisplayOpening()
{
    qInstallMessageHandler(previousHandler());
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard<std::mutex> guard(heldMessagesLock());
        messages.swap(heldMessages());
    }
    for (HeldMessage& message : messages) {
        const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                         message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
}

}  // namespace platform
