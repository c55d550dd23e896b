// What a screen reader finds in the main window.
#include "tests/MainWindowFixture.h"

#include <QAccessible>


namespace {

// Roles of the controls a player works; each needs a name of its own.
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::PushButton:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::MenuItem:
    case QAccessible::MenuBar:
        return true;
    default:
        return false;
    }
}

// The names of the controls below an interface, "?" for an unnamed one.
void controlNames(QAccessibleInterface* node, QStringList& names)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr || child->state().invisible)
            continue;
        if (isControl(child->role()))
            names << (child->text(QAccessible::Name).isEmpty() ? QStringLiteral("?") : child->text(QAccessible::Name));
        controlNames(child, names);
    }
}

}  // namespace

// The window is a window named by its title; every control has a Hungarian
// name, the answer box the exercise's.
TEST_F(MainWindowTest, EveryControlHasAName)
{
    window->show();
    QAccessibleInterface* main = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->role(), QAccessible::Window);
    EXPECT_EQ(main->text(QAccessible::Name), "Kavrin Plusszo");

    exercise(true, 3, 8);
    QStringList names;
    controlNames(main, names);
    EXPECT_FALSE(names.contains("?")) << names.join(" | ").toStdString();
    for (const char* name : {"3+5= válasz", "Eggyel több", "Eggyel kevesebb", "Számolás határa", "Ugorj!",
                             "Összeadás", "Kivonás", "Nullázás", "Súgó", "Névjegy"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name << " in " << names.join(" | ").toStdString();
    // The limit list's value is its text (Qt on Linux also names it by that
    // value; on Windows by its own name).
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ui().cobMax())->text(QAccessible::Value), "10-ig");
    exercise(false, 3, 8);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ui().edtEredm())->text(QAccessible::Name), "8-5= válasz");

    // The limit list is read as its value, labelled by "Számolás" beside it.
    const auto labels = QAccessible::queryAccessibleInterface(ui().cobMax())->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Számolás");
}

// The verdict, painted by the scene, is the scene's accessible child: an
// alert with its text as its name and the painted text's place, which a
// screen reader reads out when the scene reports it shown (the end-to-end
// test listens for that report on the desktop bus).
TEST_F(MainWindowTest, VerdictIsAnAlertNamedByItsText)
{
    window->show();
    exercise(true, 3, 8);
    QAccessibleInterface* sceneNode = QAccessible::queryAccessibleInterface(&scene());
    ASSERT_NE(sceneNode, nullptr);
    QAccessibleInterface* verdict = nullptr;
    for (int i = 0; i < sceneNode->childCount(); ++i)
        if (sceneNode->child(i)->role() == QAccessible::AlertMessage)
            verdict = sceneNode->child(i);
    ASSERT_NE(verdict, nullptr);
    EXPECT_EQ(verdict->parent(), sceneNode);
    EXPECT_EQ(sceneNode->indexOfChild(verdict), sceneNode->childCount() - 1);
    EXPECT_TRUE(verdict->state().invisible);
    jump();
    EXPECT_FALSE(verdict->state().invisible);
    EXPECT_EQ(verdict->text(QAccessible::Name), "A helyes válasz: 8");
    const QRect painted = part(Part::lblValasz);
    EXPECT_EQ(verdict->rect(), QRect(scene().mapToGlobal(painted.topLeft()), painted.size()));
    EXPECT_EQ(sceneNode->childAt(verdict->rect().center().x(), verdict->rect().center().y()), verdict);
}
