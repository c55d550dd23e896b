#include "common/qt/FormPlacement.h"

#include "settings/SettingsSession.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// Default place of a window without stored settings.
constexpr int defaultLeft = 100;
constexpr int defaultTop = 100;

constexpr Qt::WindowStates notNormal = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;

std::string sectionOf(const QWidget& window) { return window.objectName().toStdString(); }

// A stored, readable integer: the only one that reads the same whatever the default.
std::optional<std::int32_t> storedInteger(const SettingsSession& settings, const std::string& section, const char* key)
{
    const std::int32_t value = settings.ReadInteger(section, key, 0);
    if (value != settings.ReadInteger(section, key, 1))
        return std::nullopt;
    return value;
}

// The frame the window system draws around the client area: zero before the
// window is shown or without a window manager.
QMargins frameOf(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QSize frameExtraOf(const QWidget& window) { return window.frameGeometry().size() - window.geometry().size(); }

bool inNormalState(const QWidget& window) { return !(window.windowState() & notNormal); }

// Whether the window still covers its screen's free area, as it does while
// maximised: a window manager tells a restore before the bounds that go with it.
bool looksMaximised(const QWidget& window)
{
    const QScreen* screen = window.screen();
    return screen != nullptr && window.frameGeometry().contains(screen->availableGeometry());
}

// How much of [begin, begin + length) lies in [lowest, lowest + extent), in 64 bits.
std::int64_t sharedLength(std::int64_t begin, std::int64_t length, std::int64_t lowest, std::int64_t extent)
{
    return std::max<std::int64_t>(0, std::min(begin + length, lowest + extent) - std::max(begin, lowest));
}

std::int64_t sharedArea(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height, const QRect& screen)
{
    return sharedLength(left, width, screen.left(), screen.width()) *
           sharedLength(top, height, screen.top(), screen.height());
}

// Places [begin, begin + length) inside [lowest, lowest + extent), at its start
// when it is longer.
std::int64_t inside(std::int64_t begin, std::int64_t length, std::int64_t lowest, std::int64_t extent)
{
    return std::max<std::int64_t>(lowest, std::min(begin, lowest + extent - length));
}

std::vector<QRect> availableScreenAreas()
{
    std::vector<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        areas.push_back(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas.push_back(screen->availableGeometry());
    return areas;
}

// The outer bounds a window has in its normal state, kept up to date while it
// is in that state, so that a maximised or minimised window can still tell
// them: the window system's own record of them leaves out the frame, which is
// not the same in the maximised state. Until a window is shown its frame is
// unknown, so a stored outer width or height set then becomes the client's;
// the frame is taken off again once it is known and the window is in its
// normal state, unless the size was changed meanwhile.
class NormalBounds : public QObject {
public:
    NormalBounds(QWidget& window, QRect outer, bool widthKnown, bool heightKnown, bool frameToTakeOff)
        : QObject(&window), outer_(outer), widthKnown_(widthKnown), heightKnown_(heightKnown)
    {
        outerTarget_ = window.size();
        if (frameToTakeOff && widthKnown)
            clientWidthToShrink_ = window.width();
        if (frameToTakeOff && heightKnown)
            clientHeightToShrink_ = window.height();
        window.installEventFilter(this);
    }

    static NormalBounds* Of(const QWidget& window)
    {
        for (QObject* child : window.children())
            if (auto* bounds = dynamic_cast<NormalBounds*>(child))
                return bounds;
        return nullptr;
    }

    // The window shows itself maximised before it was ever shown in its
    // normal state: the window manager never learnt its normal place and may
    // restore it to a place of its own choosing (Wine under a window manager
    // centres it). Its first restore puts it at the stored place.
    void PlaceAtFirstRestore() { placeAtFirstRestore_ = true; }

    QRect Outer() const { return outer_; }
    bool WidthKnown() const { return widthKnown_; }
    bool HeightKnown() const { return heightKnown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto& window = static_cast<QWidget&>(*watched);
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ActivationChange:
            if (window.isVisible() && inNormalState(window))
                takeNormalBounds(window);
            else if (window.isVisible() && window.windowState().testFlag(Qt::WindowMaximized))
                maximisedSize_ = window.size();
            break;
        case QEvent::UpdateRequest:
            // The window manager may change the frame without moving the
            // window: the stored outer size is checked again until it holds.
            if ((clientWidthToShrink_ || clientHeightToShrink_) && window.isVisible() && inNormalState(window))
                takeNormalBounds(window);
            break;
        case QEvent::WindowStateChange:
            // A window manager may report the maximised bounds before the
            // state, even in steps (Wine: first the size at the old place,
            // then the place): bounds as large as the screen's free area were
            // not the normal ones then.
            if (!inNormalState(window) && window.screen() != nullptr) {
                const QSize screen = window.screen()->availableGeometry().size();
                while (!earlierOuter_.empty() && outer_.width() >= screen.width() &&
                       outer_.height() >= screen.height()) {
                    outer_ = earlierOuter_.back();
                    earlierOuter_.pop_back();
                }
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void takeNormalBounds(QWidget& window)
    {
        if (placeAtFirstRestore_ && !looksMaximised(window) && window.size() != maximisedSize_) {
            placeAtFirstRestore_ = false;
            if (window.frameGeometry().topLeft() != outer_.topLeft()) {
                window.move(outer_.topLeft());  // comes back here as a Move
                return;
            }
        }
        const QSize frameExtra = frameExtraOf(window);
        // Restored, but the window manager has not yet given the normal bounds
        // and frame (it may move the window first, still at its maximised
        // size): the frame of the maximised state would be taken off.
        if ((clientWidthToShrink_ || clientHeightToShrink_) && window.size() != outerTarget_ &&
            (looksMaximised(window) || window.size() == maximisedSize_))
            return;
        if ((clientWidthToShrink_ || clientHeightToShrink_) && !frameExtra.isNull()) {
            // The stored outer size with the frame as it is now; the frame of
            // the maximised state may still be reported for a moment after a
            // restore, so the size is set again when the frame changes, a few
            // times at most.
            QSize size = window.size();
            if (clientWidthToShrink_)
                size.setWidth(outerTarget_.width() - frameExtra.width());
            if (clientHeightToShrink_)
                size.setHeight(outerTarget_.height() - frameExtra.height());
            if (size == window.size() || ++corrections_ > 5) {
                clientWidthToShrink_.reset();
                clientHeightToShrink_.reset();
            } else {
                window.resize(size);  // comes back here as a Resize
                return;
            }
        }
        const QRect outer = window.frameGeometry();
        if (outer != outer_) {
            if (earlierOuter_.size() == kEarlierKept)
                earlierOuter_.erase(earlierOuter_.begin());
            earlierOuter_.push_back(outer_);
            outer_ = outer;
        }
        widthKnown_ = heightKnown_ = true;
    }

    // The normal bounds before the last few changes, the latest last: those
    // a maximise reported in steps before its state are taken back.
    static constexpr std::size_t kEarlierKept = 4;
    QRect outer_;
    std::vector<QRect> earlierOuter_;
    bool widthKnown_;
    bool heightKnown_;
    std::optional<int> clientWidthToShrink_;
    std::optional<int> clientHeightToShrink_;
    QSize outerTarget_;   // the stored outer size while the frame is taken off
    QSize maximisedSize_;  // the client size the window last had maximised
    int corrections_ = 0;
    bool placeAtFirstRestore_ = false;
};

}  // namespace

QRect PlaceOnScreens(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height, QSize minimum,
                     const std::vector<QRect>& screens)
{
    width = std::max<std::int64_t>(width, minimum.width());
    height = std::max<std::int64_t>(height, minimum.height());
    if (screens.empty()) {
        // Nothing to measure against: the stored values within the range a
        // window system can place.
        constexpr std::int64_t limit = 32767;
        return QRect(static_cast<int>(std::clamp(left, -limit, limit)), static_cast<int>(std::clamp(top, -limit, limit)),
                     static_cast<int>(std::min(width, limit)), static_cast<int>(std::min(height, limit)));
    }

    const QRect* home = &screens.front();
    std::int64_t largest = 0;
    for (const QRect& screen : screens) {
        const std::int64_t area = sharedArea(left, top, width, height, screen);
        if (area > largest) {
            largest = area;
            home = &screen;
        }
    }
    width = std::max<std::int64_t>(std::min<std::int64_t>(width, home->width()), minimum.width());
    height = std::max<std::int64_t>(std::min<std::int64_t>(height, home->height()), minimum.height());

    const bool seen = std::any_of(screens.begin(), screens.end(), [&](const QRect& screen) {
        return sharedArea(left, top, width, height, screen) > 0;
    });
    if (!seen) {
        const QRect& primary = screens.front();
        left = inside(left, width, primary.left(), primary.width());
        top = inside(top, height, primary.top(), primary.height());
    }
    return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(width), static_cast<int>(height));
}

void LoadFormPlacement(QWidget& window, const SettingsSession& settings)
{
    const std::string section = sectionOf(window);
    const std::int64_t left = settings.ReadInteger(section, "Bal", defaultLeft);
    const std::int64_t top = settings.ReadInteger(section, "Teto", defaultTop);
    const std::optional<std::int32_t> width = storedInteger(settings, section, "Szel");
    const std::optional<std::int32_t> height = storedInteger(settings, section, "Mag");

    // Sizes are outer sizes; before the window is shown its frame is not known
    // and counts as none.
    const QSize frameExtra = frameExtraOf(window);
    const QRect outer =
        PlaceOnScreens(left, top, width.value_or(window.frameGeometry().width()),
                       height.value_or(window.frameGeometry().height()), window.minimumSize() + frameExtra,
                       availableScreenAreas());
    window.move(outer.topLeft());
    window.resize(outer.size() - frameExtra);

    const bool frameKnown = window.isVisible() || !frameExtra.isNull();
    delete NormalBounds::Of(window);
    auto* bounds = new NormalBounds(window, window.frameGeometry(), width || frameKnown, height || frameKnown,
                                    !frameKnown && (width || height));

    if (settings.ReadBool(section, "Maximal", false)) {
        if (!window.isVisible())
            bounds->PlaceAtFirstRestore();
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    }
}

void SaveFormPlacement(QWidget& window, SettingsSession& settings)
{
    const std::string section = sectionOf(window);
    const Qt::WindowStates state = window.windowState();
    settings.WriteBool(section, "Maximal", state.testFlag(Qt::WindowMaximized));

    // A window in its normal state shows its normal bounds; otherwise they are
    // those it last had in that state.
    QRect normal = window.frameGeometry();
    bool widthKnown = true;
    bool heightKnown = true;
    if (state & notNormal) {
        if (const NormalBounds* bounds = NormalBounds::Of(window)) {
            normal = bounds->Outer();
            widthKnown = bounds->WidthKnown();
            heightKnown = bounds->HeightKnown();
        } else {
            normal = window.normalGeometry().marginsAdded(frameOf(window));
        }
    }
    settings.WriteInteger(section, "Bal", normal.left());
    settings.WriteInteger(section, "Teto", normal.top());
    if (widthKnown)
        settings.WriteInteger(section, "Szel", normal.width());
    if (heightKnown)
        settings.WriteInteger(section, "Mag", normal.height());
}
