#include "FormPlacement.h"

#include "IniValues.h"

#include <QEvent>
#include <QMargins>
#include <QRect>
#include <QWidget>

#include <string>

namespace {

// Default place of a window without stored settings.
constexpr int defaultLeft = 100;
constexpr int defaultTop = 100;

constexpr Qt::WindowStates notNormal = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;

std::string sectionOf(const QWidget& window) { return window.objectName().toStdString(); }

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

// Until a window is shown its frame is unknown, so an outer size restored then
// becomes the client size, and the window would grow by its frame at every
// start. This watcher shrinks the window by its frame once the frame is known
// and the window is in its normal state, unless the size was changed meanwhile.
// While it waits, the window's normal bounds are still the restored outer ones.
class PendingOuterSize : public QObject {
public:
    static constexpr const char* name = "PendingOuterSize";

    explicit PendingOuterSize(QWidget& window) : QObject(&window), outerSize_(window.size())
    {
        setObjectName(QString::fromLatin1(name));
        window.installEventFilter(this);
    }

    static bool IsWaiting(const QWidget& window)
    {
        return window.findChild<QObject*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly) != nullptr;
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
        if (window.size() == outerSize_)
            window.resize(outerSize_ - frameExtra);
        return false;
    }

private:
    QSize outerSize_;
};

}  // namespace

void LoadFormPlacement(QWidget& window)
{
    const std::string section = sectionOf(window);
    window.move(IniReadInteger(section, "Bal", defaultLeft), window.y());
    window.move(window.x(), IniReadInteger(section, "Teto", defaultTop));

    const QSize frameExtra = frameExtraOf(window);
    const int width = IniReadInteger(section, "Szel", window.frameGeometry().width());
    window.resize(width - frameExtra.width(), window.height());
    const int height = IniReadInteger(section, "Mag", window.frameGeometry().height());
    window.resize(window.width(), height - frameExtra.height());

    delete window.findChild<QObject*>(QString::fromLatin1(PendingOuterSize::name), Qt::FindDirectChildrenOnly);
    if (!window.isVisible() && frameExtra.isNull())
        new PendingOuterSize(window);

    if (IniReadBool(section, "Maximal", false))
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void SaveFormPlacement(QWidget& window)
{
    const std::string section = sectionOf(window);
    const Qt::WindowStates state = window.windowState();
    IniWriteBool(section, "Maximal", state.testFlag(Qt::WindowMaximized));

    // The window system keeps the normal bounds of a maximised or minimised
    // window, so the window need not leave its state to tell them. They are the
    // client area's, except while the restored outer bounds still wait for the
    // frame.
    QRect normal = window.frameGeometry();
    if (state & notNormal) {
        normal = window.normalGeometry();
        if (!PendingOuterSize::IsWaiting(window))
            normal = normal.marginsAdded(frameOf(window));
    }
    IniWriteInteger(section, "Bal", normal.left());
    IniWriteInteger(section, "Teto", normal.top());
    IniWriteInteger(section, "Szel", normal.width());
    IniWriteInteger(section, "Mag", normal.height());
}
