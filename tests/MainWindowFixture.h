// A main window created as at start-up, headless, with its settings file in a
// temporary folder and error boxes recorded instead of shown.
#pragma once

#include "common/ProgramEnvironment.h"
#include "game/core/RandomRange.h"
#include "game/uPlusszo.h"
#include "platform/Application.h"
#include "tests/MainWindowTestAccess.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        SetProgramEnvironment((folder.path() + "/plusszo.ini").toStdString(), (folder.path() + "/").toStdString());
        platform::SetErrorPresenter([this](const QString&, const QString& text) { errors << text; });
        ProgramRandom().Seed(42);
        window = std::make_unique<TfrmPlusszo>();
        frmPlusszo = window.get();
        window->FormCreate();
    }

    void TearDown() override
    {
        frmPlusszo = nullptr;
        window.reset();
        platform::SetErrorPresenter({});
    }

    // Sets the exercise pair and prepares the scene for it.
    void exercise(bool addition, std::int32_t small, std::int32_t large)
    {
        MainWindowTestAccess::Exercise(*window, addition, small, large);
    }

    // The window's widgets and the scene's pieces, by their design names.
    MainWindowTestAccess ui() const { return MainWindowTestAccess(*window); }
    TSceneView& scene() const { return *ui().pnlFo(); }
    SceneViewTestAccess parts() const { return SceneViewTestAccess(scene()); }
    using Part = TSceneView::ScenePart;
    QRect part(Part piece) const { return scene().PartRect(piece); }
    // A number's left edge across the water strip.
    int onWater(Part number) const { return part(number).x() - part(Part::pnlViz).x(); }
    // Whether any pixel of a piece's place, as the scene paints it now, is in
    // the colour.
    bool drawnIn(Part piece, const QColor& colour) const
    {
        const QImage shown = scene().grab().toImage();
        const QRect place = part(piece) & shown.rect();
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                if (shown.pixelColor(x, y) == colour)
                    return true;
        return false;
    }
    // The one colour a piece's whole place is painted in; invalid when it
    // shows more than one.
    QColor filledWith(Part piece) const
    {
        const QImage shown = scene().grab().toImage();
        const QRect place = part(piece);
        const QColor first = shown.pixelColor(place.topLeft());
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                if (shown.pixelColor(x, y) != first)
                    return {};
        return first;
    }

    // Presses "Ugorj!" and ticks the jump timer until the answer is judged.
    // Returns the number of ticks it took.
    int jump()
    {
        window->spbUjClick();
        int ticks = 0;
        const int judgedBefore = state().TotalJumps();
        while (state().TotalJumps() == judgedBefore && ticks < 2000) {
            window->tmrUgrasTimer();
            ++ticks;
        }
        return ticks;
    }

    const game::GameState& state() const { return window->State(); }

    QTemporaryDir folder;
    QStringList errors;
    std::unique_ptr<TfrmPlusszo> window;
};

// The main window shown and active, so that keys go where the focus is, as
// the window system delivers them.
class ActiveMainWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        window->show();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
    }

    QWidget* keyTarget() const
    {
        return QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window.get();
    }

    // A key pressed where the keyboard focus is; released unless asked not to.
    void press(int code, const QString& text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               bool release = true)
    {
        QKeyEvent down(QEvent::KeyPress, code, modifiers, text);
        QApplication::sendEvent(keyTarget(), &down);
        if (!release)
            return;
        QKeyEvent up(QEvent::KeyRelease, code, modifiers, text);
        QApplication::sendEvent(keyTarget(), &up);
        // No repeat follows: the release counts now rather than after its wait.
        MainWindowTestAccess::NoRepeatFollows(*window);
    }

    // Handles events until the condition holds, at most five seconds.
    template <class Condition>
    bool waitUntil(Condition condition)
    {
        QElapsedTimer waited;
        waited.start();
        while (!condition() && waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        return condition();
    }

    void type(const QString& text)
    {
        for (const QChar c : text)
            press(c.isDigit() ? Qt::Key_0 + c.digitValue() : (c.isLetter() ? Qt::Key_A + (c.toLower().unicode() - 'a') : Qt::Key_unknown),
                  QString(c));
    }

    // Ticks the jump until the controls it locked are unlocked.
    void finishJump()
    {
        for (int i = 0; i < 2000 && !ui().spbUj()->isEnabled(); ++i)
            window->tmrUgrasTimer();
    }
};
