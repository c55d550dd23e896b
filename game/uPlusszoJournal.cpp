// The journal of the sitting's jumps: each jump the state judged, taken from
// it in Refresh and appended with the local time and the whole seconds from
// the exercise on show to the jump; the results window ("Eredmények") opened
// over the game; and "Gyakorold a hibákat", the switch that brings the
// missed exercises back, in the menu and in the results window alike.
#include "game/uPlusszo.h"

#include "game/core/Journal.h"
#include "platform/Application.h"
#include "platform/Journal.h"
#include "windows/uEredmenyek.h"

#include <QDateTime>
#include <QSignalBlocker>

#include <utility>

void TfrmPlusszo::SetJournal(std::unique_ptr<platform::Journal> journal) { journal_ = std::move(journal); }

// The jump is taken even without a journal, so that none waits for the next verdict.
void TfrmPlusszo::keepJudgedJump()
{
    const std::optional<game::GameState::JudgedJump> jump = state_.TakeJudgedJump();
    if (!jump || !journal_)
        return;
    game::JournalEntry entry;
    entry.when = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString();
    entry.addition = jump->addition;
    entry.first = jump->first;
    entry.second = jump->second;
    entry.limit = jump->limit;
    entry.answer = jump->answer;
    entry.right = jump->right;
    entry.way = jump->way;
    entry.seconds = exerciseOnShow_.isValid() ? static_cast<std::int32_t>(exerciseOnShow_.elapsed() / 1000) : 0;
    // A journal that cannot be kept says so in the results window; the game plays on.
    journal_->Append(game::JournalFileStart(), game::FormatJournalLine(entry));
}

void TfrmPlusszo::Eredmenyek1Click()
{
    followSideWindows();
    if (frmEredmenyek == nullptr)
        return;
    // The window's switch is the menu's (its click handler runs guarded).
    connect(frmEredmenyek, &TfrmEredmenyek::PracticeToggled, this, &TfrmPlusszo::Gyakorol1Click, Qt::UniqueConnection);
    frmEredmenyek->ShowResults(journal_.get(), state_.PracticeMissed());
}

void TfrmPlusszo::Gyakorol1Click(bool on) { setPracticeMissed(on); }

void TfrmPlusszo::setPracticeMissed(bool on)
{
    state_.SetPracticeMissed(on);
    if (frmEredmenyek != nullptr)
        frmEredmenyek->ShowPractice(on);
    Refresh();
}

// As "Hang" does: a menu bar draws no check mark of its own, so the entry
// says while the switch is on; a screen reader hears its checked state.
void TfrmPlusszo::showPracticeSwitch()
{
    if (Gyakorol1 == nullptr)
        return;
    const bool on = state_.PracticeMissed();
    if (Gyakorol1->isChecked() != on) {
        const QSignalBlocker quiet(Gyakorol1);
        Gyakorol1->setChecked(on);
    }
    const QString text = on ? QStringLiteral("Gyakorold a hibákat: be") : QStringLiteral("Gyakorold a hibákat");
    if (Gyakorol1->text() != text)
        Gyakorol1->setText(text);
}
