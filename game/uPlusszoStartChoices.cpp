// What this start asks for (a teacher's link; in the browser also the
// operation the child chose last time), applied over the settings just loaded,
// and the child's choice of operation handed on for the next start.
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
    platform::ProgramStartChoices().RememberOperation(subtraction ? platform::StartOperation::Subtraction
                                                                  : platform::StartOperation::Addition);
}
