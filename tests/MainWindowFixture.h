// A main window created as at start-up, headless, with its settings file in a
// temporary folder and error boxes recorded instead of shown.
#pragma once

#include "Application.h"
#include "ProgramEnvironment.h"
#include "RandomRange.h"
#include "uPlusszo.h"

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
        window->rbPlusszo->setChecked(addition);
        window->rbKivon->setChecked(!addition);
        window->NewExercise();
        window->NumSmall = small;
        window->NumLarge = large;
        window->NumDiff = large - small;
        addition ? window->SetupAddition() : window->SetupSubtraction();
    }

    // Presses "Ugorj!" and ticks the jump timer until the answer is judged.
    // Returns the number of ticks it took.
    int jump()
    {
        window->spbUjClick();
        int ticks = 0;
        const int judgedBefore = window->TotalJumps;
        while (window->TotalJumps == judgedBefore && ticks < 2000) {
            window->tmrUgrasTimer();
            ++ticks;
        }
        return ticks;
    }

    QTemporaryDir folder;
    QStringList errors;
    std::unique_ptr<TfrmPlusszo> window;
};
