// The results window ("Eredmények"): what the journal keeps, for the child,
// the parent and the teacher. Today's and this week's totals, the days that
// had play as a bar chart (TResultsChart), the exercises missed most often,
// the journal handed over (opened on the desktop, downloaded in the browser)
// or cleared after a question, and the switch that brings the missed
// exercises back. It reads the whole journal each time it opens and fills
// itself when the text arrives: at once on the desktop, once the browser's
// storage answers on the page.
#pragma once

#include "game/core/Results.h"
#include "windows/SideWindow.h"

#include <QDate>
#include <QMargins>

#include <functional>
#include <string>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class TResultsChart;
namespace platform {
class Journal;
}

class TfrmEredmenyek : public TSideWindow {
    Q_OBJECT
public:
    explicit TfrmEredmenyek(QWidget* parent = nullptr);

    void FormCreate();
    // Fills the window from journal (none: an empty journal) with the
    // practice's switch as it is, then shows it modal.
    void ShowResults(platform::Journal* journal, bool practising);
    // The practice's switch changed elsewhere (the menu): the box follows.
    void ShowPractice(bool practising);

    // Event handlers
    void btnMegnyitClick();
    void btnTorolClick();
    void chkGyakorolClick(bool on);
    void btnBezarClick();

    // The least pixel size of the list's texts (0: as designed), for a page
    // that shows the window small.
    int LeastTextPixels = 0;

    // The local date the results are summed up on; tests set their own.
    std::function<QDate()> Today = [] { return QDate::currentDate(); };

    QLabel* lblProblem = nullptr;   // the journal cannot be kept: why, and where it tried
    QLabel* lblToday = nullptr;
    QLabel* lblWeek = nullptr;
    QLabel* lblJumps = nullptr;
    TResultsChart* chart = nullptr;
    QLabel* lblMissedTitle = nullptr;
    QLabel* lblNoMissed = nullptr;
    QScrollArea* missedArea = nullptr;  // the list, which scrolls where the window is small
    QPushButton* btnMegnyit = nullptr;  // "Napló megnyitása", "Napló letöltése" in the browser
    QPushButton* btnTorol = nullptr;    // "Napló törlése"
    QCheckBox* chkGyakorol = nullptr;   // "Gyakorold a hibákat"
    QPushButton* btnBezar = nullptr;    // "Bezár"

    // How the window's parts stand. The desktop's: the totals on one row, the
    // chart over the list in two columns, the controls on one row. A page that
    // shows the window small, with its texts and controls set large, stands
    // them closer: the totals on two lines beside the count of jumps, the
    // switch and "Bezár" on a row of their own above the journal's buttons,
    // the list in one column beside the chart.
    struct Arrangement {
        bool compact = false;            // the totals on two lines, the count of jumps beside them
        bool controlsOnTwoRows = false;
        bool chartBesideList = false;
        int cornerRoom = 0;              // px kept free at the top row's right end (the browser's close key)
        QMargins margins{14, 10, 14, 12};  // px around the window's parts
        int spacing = 8;                 // px between them
    };
    void Arrange(const Arrangement& arrangement);
    const Arrangement& Arranged() const { return arranged_; }

signals:
    // The child switched the practice of the missed exercises in the window.
    void PracticeToggled(bool on);

private:
    // The journal's text read and shown; the generation tells a late answer
    // from an earlier opening apart, which is dropped.
    void readJournal();
    void fill(const std::string& text);
    void showMissed(const std::vector<game::MissedExercise>& missed);
    int missedPerColumn() const;
    void showProblem();

    platform::Journal* journal_ = nullptr;
    int reading_ = 0;
    QGridLayout* missedGrid_ = nullptr;
    Arrangement arranged_;
    std::vector<game::MissedExercise> missed_;  // as last shown, laid out again by Arrange
    std::vector<QLabel*> missedLabels_;
};

extern TfrmEredmenyek* frmEredmenyek;

// "2027-01-04T20:51:07" as the window writes when an exercise was last
// missed: "01.04. 20:51".
QString ShortMoment(const std::string& when);
