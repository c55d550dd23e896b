#include "FormPlacement.h"

#include "IniValues.h"

#include <QEvent>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QWidget>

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
std::optional<std::int32_t> storedInteger(const std::string& section, const char* key)
{
    const std::int32_t value = IniReadInteger(section, key, 0);
    if (value != IniReadInteger(section, key, 1))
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

// Until a window is shown its frame is unknown, so a stored outer width or
// height set then becomes the client's, and the window would grow by its frame
// at every start. This watcher takes the frame off once it is known and the
// window is in its normal state, unless the size was changed meanwhile. While it
// waits, the window's normal bounds still hold the stored outer sizes.
class PendingOuterSize : public QObject {
public:
    PendingOuterSize(QWidget& window, bool widthStored, bool heightStored) : QObject(&window)
    {
        if (widthStored)
            outerWidth_ = window.width();
        if (heightStored)
            outerHeight_ = window.height();
        window.installEventFilter(this);
    }

    static PendingOuterSize* Of(const QWidget& window)
    {
        for (QObject* child : window.children())
            if (auto* pending = dynamic_cast<PendingOuterSize*>(child))
                return pending;
        return nullptr;
    }

    // The outer normal bounds of a maximised or minimised window while waiting.
    QRect NormalBounds(const QWidget& window) const
    {
        QRect bounds = window.normalGeometry();
        const QSize frameExtra = frameExtraOf(window);
        if (!outerWidth_)
            bounds.setWidth(bounds.width() + frameExtra.width());
        if (!outerHeight_)
            bounds.setHeight(bounds.height() + frameExtra.height());
        return bounds;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize)
            return false;
        auto& window = static_cast<QWidget&>(*watched);
        const QSize frameExtra = frameExtraOf(window);
        if (!window.isVisible() || (window.windowState() & notNormal) || frameExtra.isNull())
            return false;
        window.removeEventFilter(this);
        setParent(nullptr);
        deleteLater();
        QSize size = window.size();
        if (outerWidth_ == size.width())
            size.rwidth() -= frameExtra.width();
        if (outerHeight_ == size.height())
            size.rheight() -= frameExtra.height();
        window.resize(size);
        return false;
    }

private:
    std::optional<int> outerWidth_;
    std::optional<int> outerHeight_;
};

}  // namespace

void LoadFormPlacement(QWidget& window)
{
    const std::string section = sectionOf(window);
    window.move(IniReadInteger(section, "Bal", defaultLeft), window.y());
    window.move(window.x(), IniReadInteger(section, "Teto", defaultTop));

    const QSize frameExtra = frameExtraOf(window);
    const std::optional<std::int32_t> width = storedInteger(section, "Szel");
    window.resize(width.value_or(window.frameGeometry().width()) - frameExtra.width(), window.height());
    const std::optional<std::int32_t> height = storedInteger(section, "Mag");
    window.resize(window.width(), height.value_or(window.frameGeometry().height()) - frameExtra.height());

    delete PendingOuterSize::Of(window);
    if (!window.isVisible() && frameExtra.isNull() && (width || height))
        new PendingOuterSize(window, width.has_value(), height.has_value());

    if (IniReadBool(section, "Maximal", false))
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void SaveFormPlacement(QWidget& window)
{
    const std::string section = sectionOf(window);
    const Qt::WindowStates state = window.windowState();
    IniWriteBool(section, "Maximal", state.testFlag(Qt::WindowMaximized));

    // The window system keeps the normal bounds of a maximised or minimised
    // window (of its client area), so the window need not leave its state to
    // tell them.
    QRect normal = window.frameGeometry();
    if (state & notNormal) {
        const PendingOuterSize* pending = PendingOuterSize::Of(window);
        normal = pending ? pending->NormalBounds(window) : window.normalGeometry().marginsAdded(frameOf(window));
    }
    IniWriteInteger(section, "Bal", normal.left());
    IniWriteInteger(section, "Teto", normal.top());
    IniWriteInteger(section, "Szel", normal.width());
    IniWriteInteger(section, "Mag", normal.height());
}
