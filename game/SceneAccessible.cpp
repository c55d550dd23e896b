// The scene as a screen reader finds it: a frame whose last child is the
// verdict the scene paints, an alert read out as it appears.
#include "game/SceneAccessible.h"

#include "game/SceneView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

namespace {

using Part = TSceneView::ScenePart;

// The verdict, a piece the scene paints: its text is its name, its place the
// painted text's, and its role tells a screen reader to read it out as soon
// as the scene reports it shown. While there is none it is invisible.
class VerdictAccessible : public QAccessibleInterface {
public:
    explicit VerdictAccessible(TSceneView* scene) : scene_(scene) {}

    bool isValid() const override { return !scene_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return scene_ ? scene_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(scene_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && scene_ ? scene_->PartText(Part::lblValasz) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    // On the screen, as every accessible place is.
    QRect rect() const override
    {
        if (!scene_)
            return {};
        const QRect painted = scene_->PartRect(Part::lblValasz);
        return painted.isEmpty() ? QRect() : QRect(scene_->mapToGlobal(painted.topLeft()), painted.size());
    }
    QAccessible::Role role() const override { return QAccessible::AlertMessage; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !scene_ || !scene_->isVisible() || scene_->PartText(Part::lblValasz).isEmpty();
        return state;
    }

private:
    QPointer<TSceneView> scene_;
};

// The scene as Qt would show a frame, with the verdict as its last child. The
// verdict's interface lives as long as the scene's.
class SceneAccessible : public QAccessibleWidget {
public:
    explicit SceneAccessible(TSceneView* scene)
        : QAccessibleWidget(scene, QAccessible::Border), verdict_(new VerdictAccessible(scene)),
          verdictId_(QAccessible::registerAccessibleInterface(verdict_))
    {
    }
    ~SceneAccessible() override { QAccessible::deleteAccessibleInterface(verdictId_); }
    SceneAccessible(const SceneAccessible&) = delete;
    SceneAccessible& operator=(const SceneAccessible&) = delete;

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == QAccessibleWidget::childCount() ? verdict_ : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child == verdict_ ? QAccessibleWidget::childCount() : QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (!verdict_->state().invisible && verdict_->rect().contains(x, y))
            return verdict_;
        return QAccessibleWidget::childAt(x, y);
    }

private:
    VerdictAccessible* verdict_;  // owned by Qt's register of interfaces
    QAccessible::Id verdictId_;
};

QAccessibleInterface* sceneParts(const QString& className, QObject* object)
{
    if (className == QLatin1String("TSceneView") && object->isWidgetType())
        return new SceneAccessible(static_cast<TSceneView*>(object));
    return nullptr;
}

}  // namespace

void InstallSceneAccessibility() { QAccessible::installFactory(sceneParts); }

// Told shown, a screen reader reads the verdict out, and told gone, it
// forgets it. (Qt hands the news on only while assistive technology listens.)
void AnnounceVerdict(TSceneView& scene, bool shown)
{
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&scene);
    if (frame == nullptr)
        return;
    for (int i = 0; i < frame->childCount(); ++i) {
        QAccessibleInterface* child = frame->child(i);
        if (child == nullptr || child->role() != QAccessible::AlertMessage)
            continue;
        QAccessibleEvent visibility(child, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&visibility);
        if (shown) {
            QAccessibleEvent alert(child, QAccessible::Alert);
            QAccessible::updateAccessibility(&alert);
        }
    }
}
