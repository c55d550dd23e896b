// What this start asks for (a teacher's link; in the browser also the
// operation the child chose last time), applied over the settings just loaded;
// the child's choice of operation handed on for the next start, and each
// change of the operation or the limit handed on as the choice in force (the
// browser's address shows it as a link).
#include "game/uPlusszo.h"

#include "platform/StartChoices.h"

#include <QSignalBlocker>

void TfrmPlusszo::followStartChoices()
{
    const platform::StartRequest asked = platform::ProgramStartChoices().Asked();
    if (asked.operation)
        state_.ChooseOperation(*asked.operation == platform::StartOperation::Addition);
    if (asked.limit) {
        // An entry's number picks that entry; another number stands in the
        // list as if a child had typed it. FormCreate takes the limit from the
        // list's text afterwards; nothing is stored for a link's choice.
        const QString number = QString::number(*asked.limit);
        const int entry = cobMax->findText(number + QStringLiteral("-ig"), Qt::MatchFixedString | Qt::MatchCaseSensitive);
        const QSignalBlocker quiet(cobMax);
        cobMax->setCurrentIndex(entry);
        if (entry < 0)
            cobMax->setEditText(number);
    }
    connect(rbKivon, &QRadioButton::toggled, this, &TfrmPlusszo::operationChosen, Qt::UniqueConnection);
}

void TfrmPlusszo::operationChosen(bool subtraction)
{
    const auto operation = subtraction ? platform::StartOperation::Subtraction : platform::StartOperation::Addition;
    platform::ProgramStartChoices().RememberOperation(operation);
    platform::ProgramStartChoices().ShowChoice(operation, state_.Limit());
}

// A limit the child picked or typed, applied by the list's change handler;
// a text that is no limit leaves the one in force, which is shown again.
void TfrmPlusszo::limitChosen()
{
    cobMaxChange();
    platform::ProgramStartChoices().ShowChoice(
        state_.AdditionChosen() ? platform::StartOperation::Addition : platform::StartOperation::Subtraction,
        state_.Limit());
}
