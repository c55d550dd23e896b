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
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TfrmEredmenyek* frmEredmenyek = nullptr;

namespace {

constexpr int ClientWidth = 680;
constexpr int ClientHeight = 430;  // over the game's scene and strips, as the other side windows
constexpr int MissedShown = 10;     // the exercises missed most often, at most
constexpr int MissedPerColumn = 5;  // two columns of five side by side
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
    return QString::fromStdString(when.substr(5, 2) + "." + when.substr(8, 2) + ". " + when.substr(11, 5));
}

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

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(14, 10, 14, 12);
    page->setSpacing(8);

    lblProblem = makeLabel(this, QString(), 14, true, clYellow);
    lblProblem->setTextFormat(Qt::PlainText);
    lblProblem->setWordWrap(true);
    lblProblem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblProblem->setStyleSheet(QStringLiteral("QLabel { background: #801818; border-radius: 6px; padding: 6px; }"));
    lblProblem->hide();
    page->addWidget(lblProblem);

    // Today's and this week's totals, and how many jumps the journal holds.
    topRow = new QHBoxLayout;
    topRow->setSpacing(24);
    lblToday = makeLabel(this, QString(), 17, true, clWhite);
    lblWeek = makeLabel(this, QString(), 17, true, clWhite);
    for (QLabel* totals : {lblToday, lblWeek})
        totals->setTextFormat(Qt::RichText);
    lblJumps = makeLabel(this, QString(), 14, false);
    topRow->addWidget(lblToday);
    topRow->addWidget(lblWeek);
    topRow->addStretch(1);
    page->addLayout(topRow);

    chart = new TResultsChart(this);
    page->addWidget(chart, 3);

    // The exercises missed most often: the exercise, how often, when last.
    lblMissedTitle = makeLabel(this, QStringLiteral("Amit a legtöbbször elvétettél"), 17, true, clWhite);
    auto* missedRow = new QHBoxLayout;
    missedRow->addWidget(lblMissedTitle);
    missedRow->addStretch(1);
    missedRow->addWidget(lblJumps);
    page->addLayout(missedRow);
    missedArea = new QScrollArea(this);
    missedArea->setFrameShape(QFrame::NoFrame);
    missedArea->setWidgetResizable(true);
    missedArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    missedArea->setAccessibleName(QStringLiteral("Elvétett feladatok"));
    look::SetBackground(missedArea->viewport(), clNavy);
    auto* missedPage = new QWidget(missedArea);
    look::SetBackground(missedPage, clNavy);
    missedGrid_ = new QGridLayout(missedPage);
    missedGrid_->setContentsMargins(0, 0, 0, 0);
    missedGrid_->setHorizontalSpacing(14);
    missedGrid_->setVerticalSpacing(2);
    lblNoMissed = makeLabel(missedPage, QStringLiteral("Még nincs elvétett feladat. Ügyes vagy!"), 15, false);
    missedGrid_->addWidget(lblNoMissed, 0, 0, 1, 7);
    missedGrid_->setRowStretch(MissedPerColumn + 1, 1);
    missedArea->setWidget(missedPage);
    // Five rows of the list in sight; a smaller window (a phone's) scrolls them.
    const int fiveRows = MissedPerColumn * QFontMetrics(platform::DesignFont(17, true)).height() + 4 * 2 + 4;
    missedArea->setMinimumHeight(fiveRows);
    missedArea->setMaximumHeight(fiveRows);
    page->addWidget(missedArea, 1);

    // What a parent or teacher does with the journal, the switch, the way out.
    auto* buttons = buttonRow_ = new QHBoxLayout;
    buttons->setSpacing(10);
    btnMegnyit = makeButton(this, JournalHandOverCaption());
    btnTorol = makeButton(this, QStringLiteral("Napló törlése"));
    chkGyakorol = new QCheckBox(QStringLiteral("Gyakorold a hibákat"), this);
    chkGyakorol->setFont(platform::DesignFont(15, true));
    chkGyakorol->setMinimumHeight(ButtonHeight);
    look::SetTextColor(chkGyakorol, clWhite);
    btnBezar = makeButton(this, QStringLiteral("Bezár"));
    btnBezar->setDefault(true);
    buttons->addWidget(btnMegnyit);
    buttons->addWidget(btnTorol);
    buttons->addSpacing(6);
    buttons->addWidget(chkGyakorol);
    buttons->addStretch(1);
    buttons->addWidget(btnBezar);
    page->addLayout(buttons);
    setTabOrder(btnBezar, btnMegnyit);
    setTabOrder(btnMegnyit, btnTorol);
    setTabOrder(btnTorol, chkGyakorol);

    connect(btnMegnyit, &QPushButton::clicked, this, platform::Guard([this] { btnMegnyitClick(); }));
    connect(btnTorol, &QPushButton::clicked, this, platform::Guard([this] { btnTorolClick(); }));
    connect(chkGyakorol, &QCheckBox::clicked, this, platform::Guard([this](bool on) { chkGyakorolClick(on); }));
    connect(btnBezar, &QPushButton::clicked, this, platform::Guard([this] { btnBezarClick(); }));
    fill(std::string());
}

void TfrmEredmenyek::StackControls()
{
    auto* page = static_cast<QVBoxLayout*>(layout());
    if (buttonRow_->indexOf(chkGyakorol) < 0)
        return;  // already stacked
    buttonRow_->removeWidget(chkGyakorol);
    buttonRow_->removeWidget(btnBezar);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(chkGyakorol);
    row->addStretch(1);
    row->addWidget(btnBezar);
    page->insertLayout(page->indexOf(buttonRow_), row);
}

void TfrmEredmenyek::FormCreate() { setWindowTitle(QStringLiteral("Eredmények")); }

void TfrmEredmenyek::ShowResults(platform::Journal* journal, bool practising)
{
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
    const int reading = ++reading_;
    showProblem();
    if (journal_ == nullptr) {
        fill(std::string());
        return;
    }
    QPointer<TfrmEredmenyek> self(this);
    journal_->ReadAll([self, reading](std::string text) {
        if (self && reading == self->reading_)
            platform::RunGuarded([&] { self->fill(text); });
    });
}

void TfrmEredmenyek::fill(const std::string& text)
{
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
    for (QLabel* label : missedLabels_)
        delete label;
    missedLabels_.clear();
    lblNoMissed->setVisible(missed.empty());
    QWidget* page = lblNoMissed->parentWidget();
    const int shown = std::min<int>(MissedShown, static_cast<int>(missed.size()));
    for (int i = 0; i < shown; ++i) {
        const game::MissedExercise& exercise = missed[static_cast<std::size_t>(i)];
        const int row = i % MissedPerColumn;
        const int column = (i / MissedPerColumn) * 4;  // three labels and a gap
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
            if (font.pixelSize() < LeastTextPixels) {
                font.setPixelSize(LeastTextPixels);
                label->setFont(font);
            }
        }
    }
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
    QPointer<TfrmEredmenyek> self(this);
    platform::AskYesNoThen(QStringLiteral("Biztosan törlöd a naplót? Minden eddigi eredmény elvész."),
                           [self](bool yes) {
                               if (!yes || !self || self->journal_ == nullptr)
                                   return;
                               self->journal_->Clear();
                               self->readJournal();
                           });
}

void TfrmEredmenyek::chkGyakorolClick(bool on) { emit PracticeToggled(on); }

void TfrmEredmenyek::btnBezarClick() { close(); }
