// The desktop has no number pad of its own: the keyboard and the mouse are
// its inputs, so nothing is shown and nothing is ever pressed here.
#include "platform/TouchPanel.h"

namespace platform {

TouchPanel::TouchPanel(QObject* parent) : QObject(parent) {}

TouchPanel::~TouchPanel() = default;

void TouchPanel::Show(const QString& /*jumpCaption*/, bool /*addition*/, const QStringList& /*limits*/, int /*limit*/)
{
}

void TouchPanel::ShowRound(const QString& /*exercise*/, const QString& /*answer*/, const QString& /*verdict*/,
                           bool /*right*/)
{
}

}  // namespace platform
