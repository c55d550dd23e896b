/*
 * Sums up the journal's text and shows it as totals, a bar chart and a list of missed exercises,
 * beside buttons that act on the journal. ShowResults notes the journal, asks for its text and
 * opens the window modal; the text reaches fill at once or later, and fill passes the sums on to
 * the labels, the chart and showMissed. The constructor makes the lasting widgets and Arrange
 * merely places them, so it can be called again at any time after that. The list's labels are made
 * anew whenever the list is shown, from the copy kept in missed_.
 */
#include "windows/uEredmenyek.h"

#include "game/core/Journal.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/Journal.h"
#include "windows/FormLook.h"
#include "windows/JournalHandOver.h"
#include "windows/ResultsChart.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TfrmEredmenyek* frmEredmenyek = nullptr;

namespace {

constexpr int ClientWidth = 680;
constexpr int ClientHeight = 430;  // over the game's scene and strips, as the other side windows
constexpr int MissedShown = 10;     // the exercises missed most often, at most
constexpr int MissedPerColumn = 5;  // two columns of five side by side, as the desktop shows them
constexpr int ButtonHeight = 40;    // px: large enough for a child's finger and eye

const QColor TextColour(230, 236, 255);

QLabel* makeLabel(QWidget* parent, const QString& text, int size, bool bold, TColor colour = LightBlue)
{
    auto* label = new QLabel(text, parent);
    label->setFont(platform::DesignFont(size, bold));
    look::SetTextColor(label, colour);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setFont(platform::DesignFont(15, true));
    button->setMinimumHeight(ButtonHeight);
    button->setAutoDefault(true);  // Enter presses the button the keyboard is on
    look::SetTextColor(button, clBlack);
    return button;
}

// "7 helyes, 3 hibás", the counts in the bars' colours.
QString countsText(const game::DayResult& totals)
{
    return QStringLiteral("<span style=\"color:#ffff00\">%1 helyes</span>, "
                          "<span style=\"color:#ff6060\">%2 hibás</span>")
        .arg(totals.right)
        .arg(totals.wrong);
}

}  // namespace

QString ShortMoment(const std::string& when)
{
    // "2027-01-04T20:51:07" -> "01.04. 20:51"
    if (when.size() < 16)
        return QString::fromStdString(when);
    // Sixteen characters are the least that reach the end of the minutes: month at 5, day at 8,
    // hours and minutes at 11 to 15. A shorter text, an empty one included, has been returned as
    // it is, since substr throws when it starts past the end.
    return QString::fromStdString(when.substr(5, 2) + "." + when.substr(8, 2) + ". " + when.substr(11, 5));
}

// The Esc action reaches btnBezar through this, so it may run only once the button has been made
// further down.
TfrmEredmenyek::TfrmEredmenyek(QWidget* parent)
    // Esc closes the window as "Bezár" does.
    : TSideWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
                  [this] { btnBezar->click(); })
{
    setObjectName(QStringLiteral("frmEredmenyek"));
    setWindowTitle(QStringLiteral("Eredmények"));
    setFont(platform::DesignFont(13));
    look::SetBackground(this, clNavy);
    resize(ClientWidth, ClientHeight);

    lblProblem = makeLabel(this, QString(), 14, true, clYellow);
    // The message carries the journal's own words and a path; as plain text, a "<" in them is not
    // taken for markup.
    lblProblem->setTextFormat(Qt::PlainText);
    lblProblem->setWordWrap(true);
    lblProblem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblProblem->setStyleSheet(QStringLiteral("QLabel { background: #801818; border-radius: 6px; padding: 6px; }"));
    lblProblem->hide();

    // Today's and this week's totals, and how many jumps the journal holds.
    lblToday = makeLabel(this, QString(), 17, true, clWhite);
    lblWeek = makeLabel(this, QString(), 17, true, clWhite);
    for (QLabel* totals : {lblToday, lblWeek})
        totals->setTextFormat(Qt::RichText);
    lblJumps = makeLabel(this, QString(), 14, false);

    chart = new TResultsChart(this);

    // The exercises missed most often: the exercise, how often, when last.
    lblMissedTitle = makeLabel(this, QStringLiteral("Amit a legtöbbször elvétettél"), 17, true, clWhite);
    missedArea = new QScrollArea(this);
    missedArea->setFrameShape(QFrame::NoFrame);
    // The page inside takes the viewport's width, which gives the grid's stretching columns room
    // to share out.
    missedArea->setWidgetResizable(true);
    missedArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    missedArea->setAccessibleName(QStringLiteral("Elvétett feladatok"));
    look::SetBackground(missedArea->viewport(), clNavy);
    auto* missedPage = new QWidget(missedArea);
    look::SetBackground(missedPage, clNavy);
    missedGrid_ = new QGridLayout(missedPage);
    missedGrid_->setContentsMargins(0, 0, 0, 0);
    missedGrid_->setHorizontalSpacing(14);
    // Arrange counts this gap when it works out the height of five rows; change both together.
    missedGrid_->setVerticalSpacing(2);
    lblNoMissed = makeLabel(missedPage, QStringLiteral("Még nincs elvétett feladat. Ügyes vagy!"), 15, false);
    // Row 0 is kept for this label and the exercises start at row 1, so the two do not share a
    // cell. The label stays for the window's life, and showMissed finds the page through it.
    missedGrid_->addWidget(lblNoMissed, 0, 0, 1, 7);
    missedArea->setWidget(missedPage);

    // What a parent or teacher does with the journal, the switch, the way out.
    btnMegnyit = makeButton(this, JournalHandOverCaption());
    btnTorol = makeButton(this, QStringLiteral("Napló törlése"));
    chkGyakorol = new QCheckBox(QStringLiteral("Gyakorold a hibákat"), this);
    chkGyakorol->setFont(platform::DesignFont(15, true));
    chkGyakorol->setMinimumHeight(ButtonHeight);
    look::SetTextColor(chkGyakorol, clWhite);
    // The caption white on the navy, the check mark black in the white box:
    // the style draws the mark in the text colour.
    QPalette mark = chkGyakorol->palette();
    mark.setColor(QPalette::Text, Qt::black);
    chkGyakorol->setPalette(mark);
    btnBezar = makeButton(this, QStringLiteral("Bezár"));
    btnBezar->setDefault(true);
    // Tab goes on from "Bezár", which has the focus when the window opens, to the journal's
    // buttons and then the switch.
    setTabOrder(btnBezar, btnMegnyit);
    setTabOrder(btnMegnyit, btnTorol);
    setTabOrder(btnTorol, chkGyakorol);

    // Needs the widgets above to exist: it places them and ends by laying out the list, still
    // empty here.
    Arrange(Arrangement{});

    connect(btnMegnyit, &QPushButton::clicked, this, platform::Guard([this] { btnMegnyitClick(); }));
    connect(btnTorol, &QPushButton::clicked, this, platform::Guard([this] { btnTorolClick(); }));
    // clicked comes from the user alone, not from setChecked. With toggled, a change made by
    // ShowPractice would go back out as PracticeToggled.
    connect(chkGyakorol, &QCheckBox::clicked, this, platform::Guard([this](bool on) { chkGyakorolClick(on); }));
    connect(btnBezar, &QPushButton::clicked, this, platform::Guard([this] { btnBezarClick(); }));
    // An empty journal gives the labels and the chart their contents before the first reading.
    fill(std::string());
}

void TfrmEredmenyek::Arrange(const Arrangement& arrangement)
{
    // Stored first, because showMissed at the end asks missedPerColumn, which reads it.
    arranged_ = arrangement;
    delete layout();  // its rows go with it; the widgets stay the window's
    // Qt does not install a second layout on a widget that still has one, so the old one has to be
    // gone by now. On the constructor's call there was none, and deleting null does nothing.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(arrangement.margins);
    page->setSpacing(arrangement.spacing);
    page->addWidget(lblProblem);
    // When shown, the problem is the topmost part, so it keeps clear of the corner as the top row
    // does.
    lblProblem->setContentsMargins(0, 0, arrangement.cornerRoom, 0);

    // lblJumps goes into one row or the other: this one when compact, otherwise the one with the
    // list's title.
    auto* topRow = new QHBoxLayout;
    if (arrangement.compact) {
        auto* totals = new QVBoxLayout;
        totals->setSpacing(0);
        totals->addWidget(lblToday);
        totals->addWidget(lblWeek);
        topRow->setSpacing(arrangement.spacing);
        topRow->addLayout(totals);
        topRow->addStretch(1);
        topRow->addWidget(lblJumps, 0, Qt::AlignBottom);
    } else {
        topRow->setSpacing(24);
        topRow->addWidget(lblToday);
        topRow->addWidget(lblWeek);
        topRow->addStretch(1);
    }
    if (arrangement.cornerRoom > 0)
        topRow->addSpacing(arrangement.cornerRoom);
    page->addLayout(topRow);

    auto* missedRow = new QHBoxLayout;
    missedRow->addWidget(lblMissedTitle);
    missedRow->addStretch(1);
    if (!arrangement.compact)
        missedRow->addWidget(lblJumps);
    lblMissedTitle->setWordWrap(arrangement.chartBesideList);
    if (arrangement.chartBesideList) {
        auto* middle = new QHBoxLayout;
        middle->setSpacing(arrangement.spacing * 2);
        // Chart and list share the width 11 to 9. In a window 680 wide with the default margins
        // and spacing, 680 - 28 - 16 = 636 px become about 350 and 286, as far as the parts' least
        // widths allow.
        middle->addWidget(chart, 11);
        auto* list = new QVBoxLayout;
        list->setSpacing(arrangement.spacing / 2);
        list->addLayout(missedRow);
        list->addWidget(missedArea, 1);
        middle->addLayout(list, 9);
        page->addLayout(middle, 1);
    } else {
        page->addWidget(chart, 3);
        page->addLayout(missedRow);
        page->addWidget(missedArea, 1);
    }
    if (arrangement.compact) {
        // Lifts the fixed height set by the branch below, which the constructor's own arrangement
        // has already gone through.
        missedArea->setMinimumHeight(0);
        missedArea->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        // Five rows of the list in sight.
        const int fiveRows = MissedPerColumn * QFontMetrics(platform::DesignFont(17, true)).height() + 4 * 2 + 4;
        // With a line height of 24 px, for example, this is 5 * 24 + 4 * 2 + 4 = 132. Equal limits
        // hold the list at that height, so the chart takes what a taller window adds; a list in
        // one column of ten scrolls.
        missedArea->setMinimumHeight(fiveRows);
        missedArea->setMaximumHeight(fiveRows);
    }

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(btnMegnyit);
    buttons->addWidget(btnTorol);
    if (arrangement.controlsOnTwoRows) {
        buttons->addStretch(1);
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        row->addWidget(chkGyakorol);
        row->addStretch(1);
        row->addWidget(btnBezar);
        // Added before the journal's buttons, which puts this row above them.
        page->addLayout(row);
    } else {
        buttons->addSpacing(6);
        buttons->addWidget(chkGyakorol);
        buttons->addStretch(1);
        buttons->addWidget(btnBezar);
    }
    page->addLayout(buttons);
    // The column length may have changed, so the same exercises are dealt out again.
    showMissed(missed_);
}

int TfrmEredmenyek::missedPerColumn() const { return arranged_.chartBesideList ? MissedShown : MissedPerColumn; }

void TfrmEredmenyek::FormCreate() { setWindowTitle(QStringLiteral("Eredmények")); }

void TfrmEredmenyek::ShowResults(platform::Journal* journal, bool practising)
{
    // The journal is borrowed and stays noted after the window closes, so it has to outlive its
    // use here or be replaced by another call.
    journal_ = journal;
    ShowPractice(practising);
    readJournal();
    btnBezar->setFocus(Qt::OtherFocusReason);
    exec();
}

void TfrmEredmenyek::ShowPractice(bool practising)
{
    if (chkGyakorol->isChecked() != practising)
        chkGyakorol->setChecked(practising);
}

void TfrmEredmenyek::readJournal()
{
    // Counted up before the test for a journal, so that an answer still due from an earlier one is
    // dropped in that case too. If a second reading starts before the first answers, the first
    // comes back with 1 while reading_ is 2, and is ignored.
    const int reading = ++reading_;
    showProblem();
    if (journal_ == nullptr) {
        fill(std::string());
        return;
    }
    // The window may be gone when the answer comes; the pointer is then null, and it is tested
    // before reading_ is read through it.
    QPointer<TfrmEredmenyek> self(this);
    journal_->ReadAll([self, reading](std::string text) {
        if (self && reading == self->reading_)
            platform::RunGuarded([&] { self->fill(text); });
    });
}

void TfrmEredmenyek::fill(const std::string& text)
{
    // Taken once, so the totals and the chart agree on the day even when midnight passes in
    // between.
    const std::string today = Today().toString(Qt::ISODate).toStdString();
    const game::Results results = game::SumUpJournal(game::ReadJournal(text), today);
    lblToday->setText(QStringLiteral("Ma: ") + countsText(results.today));
    lblWeek->setText(QStringLiteral("A héten: ") + countsText(results.week));
    lblToday->setAccessibleName(QStringLiteral("Ma: %1 helyes, %2 hibás").arg(results.today.right).arg(results.today.wrong));
    lblWeek->setAccessibleName(
        QStringLiteral("A héten: %1 helyes, %2 hibás").arg(results.week.right).arg(results.week.wrong));
    lblJumps->setText(QStringLiteral("Összesen %1 ugrás").arg(results.jumps));
    chart->SetDays(results.days, today);
    showMissed(results.missed);
    showProblem();  // the read may have found the journal unreadable
}

void TfrmEredmenyek::showMissed(const std::vector<game::MissedExercise>& missed)
{
    // Arrange passes missed_ itself; a list from fill is copied, so that it outlasts the results
    // it came in.
    if (&missed != &missed_)
        missed_ = missed;
    // A deleted label leaves the grid by itself, which frees its cell for the new ones.
    for (QLabel* label : missedLabels_)
        delete label;
    missedLabels_.clear();
    lblNoMissed->setVisible(missed_.empty());
    QWidget* page = lblNoMissed->parentWidget();
    const int shown = std::min<int>(MissedShown, static_cast<int>(missed_.size()));
    const int perColumn = missedPerColumn();
    // The row after the last usable one takes the spare height and keeps the list at the top: row
    // 6 with five to a column, row 11 with ten. The other rows are set back to 0, because an
    // earlier arrangement may have stretched one of them.
    for (int row = 1; row <= MissedShown + 1; ++row)
        missedGrid_->setRowStretch(row, row == perColumn + 1 ? 1 : 0);
    for (int i = 0; i < shown; ++i) {
        const game::MissedExercise& exercise = missed_[static_cast<std::size_t>(i)];
        const int row = i % perColumn;
        // With five to a column, i = 7 gives row 2 and column 4, so its labels stand in grid row
        // 3, columns 4 to 6. With ten to a column it is row 7 and column 0, which is grid row 8.
        const int column = (i / perColumn) * 4;  // three labels and a gap
        QLabel* text = makeLabel(page, QString::fromStdString(exercise.text), 17, true, clWhite);
        QLabel* times = makeLabel(page, QStringLiteral("%1×").arg(exercise.times), 17, true, clYellow);
        QLabel* last = makeLabel(page, ShortMoment(exercise.lastMissed), 13, false);
        text->setAccessibleDescription(QStringLiteral("%1 alkalommal elvétve, utoljára %2")
                                           .arg(exercise.times)
                                           .arg(ShortMoment(exercise.lastMissed)));
        times->setAccessibleName(QStringLiteral("%1 alkalommal").arg(exercise.times));
        last->setAccessibleName(QStringLiteral("utoljára %1").arg(ShortMoment(exercise.lastMissed)));
        times->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        missedGrid_->addWidget(text, row + 1, column);
        missedGrid_->addWidget(times, row + 1, column + 1);
        missedGrid_->addWidget(last, row + 1, column + 2);
        missedLabels_.insert(missedLabels_.end(), {text, times, last});
        for (QLabel* label : {text, times, last}) {
            QFont font = label->font();
            // Smaller texts are raised to the floor and larger ones keep their size. The labels
            // get their fonts here, so a new LeastTextPixels shows from the next fill or Arrange
            // on.
            if (font.pixelSize() < LeastTextPixels) {
                font.setPixelSize(LeastTextPixels);
                label->setFont(font);
            }
        }
    }
    // The empty columns after each group of three take the spare width, so the texts stay together
    // at the left of their half.
    missedGrid_->setColumnStretch(3, 1);
    missedGrid_->setColumnStretch(7, 1);
}

void TfrmEredmenyek::showProblem()
{
    const QString problem = journal_ != nullptr ? journal_->Problem() : QString();
    if (problem.isEmpty()) {
        lblProblem->hide();
        return;
    }
    // Both values go in with one arg call, so a "%2" within the problem's text is not taken for a
    // place to fill.
    lblProblem->setText(QStringLiteral("A naplót nem lehet megőrizni: %1\nA játék ide próbálta írni: %2")
                            .arg(problem, journal_->Place()));
    lblProblem->show();
}

void TfrmEredmenyek::btnMegnyitClick()
{
    if (journal_ == nullptr)
        return;
    if (!journal_->HandOver())
        platform::ShowErrorBox(QStringLiteral("A naplót nem sikerült megnyitni. Itt van: ") + journal_->Place());
}

void TfrmEredmenyek::btnTorolClick()
{
    if (journal_ == nullptr)
        return;
    // The answer may come after the window is gone or its journal has changed, so both are looked
    // at again when it does.
    QPointer<TfrmEredmenyek> self(this);
    platform::AskYesNoThen(QStringLiteral("Biztosan törlöd a naplót? Minden eddigi eredmény elvész."),
                           [self](bool yes) {
                               if (!yes || !self || self->journal_ == nullptr)
                                   return;
                               self->journal_->Clear();
                               // Reading anew shows what is left after clearing, and its higher
                               // number drops an answer still on its way from before.
                               self->readJournal();
                           });
}

// The window does not switch the practice itself; whoever listens to the signal does.
void TfrmEredmenyek::chkGyakorolClick(bool on) { emit PracticeToggled(on); }

void TfrmEredmenyek::btnBezarClick() { close(); }
