// Accessible roles and names of the main window.
#include "game/uPlusszoAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The verdict: its text is its name, and its role tells a screen reader to
// read it out as soon as it shows.
class VerdictAccessible : public QAccessibleWidget {
public:
    explicit VerdictAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// A plain QWidget that is a top-level window reports itself as a client area;
// the main window is a window, named by its title.
QAccessibleInterface* mainWindowParts(const QString& className, QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("TfrmPlusszo"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String("TVerdictLabel"))
        return new VerdictAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

}  // namespace

void InstallMainWindowAccessibility() { QAccessible::installFactory(mainWindowParts); }
