/*
 * Keeps a short run of day results and paints them as stacked bars, working out the whole layout
 * afresh from the widget's current size at each paint. SetDays trims and stores the data, rewrites
 * the spoken description and asks for a repaint; paintEvent then reads that state together with
 * LeastTextPixels. Font metrics come first there, because they fix the label strip, the number of
 * days that fit, and through these the slot width and the bar scale.
 */
#include "windows/ResultsChart.h"

#include "platform/Fonts.h"
#include "windows/FormLook.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr int TopRoom = 6;      // px above the tallest bar
constexpr int LabelGap = 6;     // px between a bar's foot and its day
constexpr double BarShare = 0.62;  // of a day's slot, the bar's width
constexpr int LabelSpace = 2;   // px, the least room between two days' labels

const QColor BaseLine(170, 190, 255);
const QColor DayText(220, 230, 255);

}  // namespace

// Cuts by position without checking that the text is a date. Anything under ten characters comes
// back whole, since substr throws when its start lies past the end.
QString ShortDay(const std::string& day)
{
    // "2027-01-04" -> "01.04."
    if (day.size() < 10)
        return QString::fromStdString(day);
    return QString::fromStdString(day.substr(5, 2) + "." + day.substr(8, 2) + ".");
}

TResultsChart::TResultsChart(QWidget* parent) : QWidget(parent)
{
    // Qt no longer clears the background before a paint, so paintEvent must fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(QStringLiteral("A napok eredményei"));
}

void TResultsChart::SetDays(std::vector<game::DayResult> days, const std::string& today)
{
    // Drops from the front, so the newest stay: of 20 days the first 6 go.
    if (days.size() > Days)
        days.erase(days.begin(), days.end() - Days);
    days_ = std::move(days);
    today_ = today;
    // A screen reader hears the picture as words: each day with its counts.
    QStringList told;
    for (const game::DayResult& day : days_)
        told << QStringLiteral("%1: %2 helyes, %3 hibás").arg(ShortDay(day.day)).arg(day.right).arg(day.wrong);
    setAccessibleDescription(told.isEmpty() ? QStringLiteral("Még nincs ugrás a naplóban.") : told.join(QStringLiteral("; ")));
    update();
}

QFont TResultsChart::textFont(int designSize, bool bold) const
{
    // LeastTextPixels is read at each call, so a new value shows from the next paint on; 0 leaves
    // the designed size.
    return platform::DesignFont(std::max(designSize, LeastTextPixels), bold);
}

QSize TResultsChart::sizeHint() const { return {640, 210}; }

QSize TResultsChart::minimumSizeHint() const { return {280, 110}; }

void TResultsChart::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), look::ToQColor(clNavy));

    const QFont dayFont = textFont(13);
    const QFont countFont = textFont(15, true);
    const QFontMetrics dayMetrics(dayFont);
    const QFontMetrics countMetrics(countFont);

    if (days_.empty()) {
        painter.setFont(textFont(17, true));
        painter.setPen(DayText);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Még nincs ugrás a naplóban.\nJátssz egy kört!"));
        return;
    }

    const int labelHeight = dayMetrics.height() + LabelGap;
    const int base = height() - labelHeight;  // the bars' foot
    // At least 1, so that the scale stays positive in a very low widget.
    const int room = std::max(1, base - TopRoom);
    // As many days as their labels (today's is bold, the widest) fit side by side.
    QFont boldDay = dayFont;
    boldDay.setBold(true);
    const int labelWidth = QFontMetrics(boldDay).horizontalAdvance(QStringLiteral("00.00.")) + LabelSpace;
    // Whole labels only: a width of 280 with labels of 42 gives 6 days. The lower bound of 1 also
    // keeps the slot division valid at zero width.
    const int dayCount = std::clamp(width() / std::max(1, labelWidth), 1, static_cast<int>(Days));
    const std::vector<game::DayResult> shown(days_.end() - std::min<std::ptrdiff_t>(dayCount, std::ssize(days_)), days_.end());
    // Divides by the days that fit, not the days there are, so a short journal fills slots from
    // the left and leaves the rest empty. With 640 px and 14 days a slot is 45.7 px, a bar 28 px,
    // and the first bar is centred on 23.
    const double slot = static_cast<double>(width()) / dayCount;
    const int barWidth = std::max(12, static_cast<int>(slot * BarShare));
    // Starts at 1 so that days without any answers cannot cause a division by zero.
    std::int32_t tallest = 1;
    for (const game::DayResult& day : shown)
        tallest = std::max(tallest, day.right + day.wrong);
    const double perJump = static_cast<double>(room) / tallest;

    painter.setPen(BaseLine);
    painter.drawLine(0, base, width(), base);

    const QColor right = look::ToQColor(RightColour);
    const QColor wrong = look::ToQColor(WrongColour);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const game::DayResult& day = shown[i];
        const int centre = static_cast<int>(std::lround(slot * (static_cast<double>(i) + 0.5)));
        const int left = centre - barWidth / 2;
        // Each part's height rounds its own count, so that the two parts keep
        // the day's split as well as whole pixels can.
        const int rightHeight = static_cast<int>(std::lround(day.right * perJump));
        const int wrongHeight = static_cast<int>(std::lround(day.wrong * perJump));
        const QRect rightPart(left, base - rightHeight, barWidth, rightHeight);
        // Stacked on the right part's rounded height, so no gap opens between them. Two halves
        // rounding up can pass the room by a pixel (50.5 + 50.5 becomes 102 for 101), which
        // TopRoom absorbs.
        const QRect wrongPart(left, base - rightHeight - wrongHeight, barWidth, wrongHeight);
        painter.fillRect(rightPart, right);
        painter.fillRect(wrongPart, wrong);

        painter.setFont(countFont);
        const auto fits = [&](std::int32_t count, int partHeight) {
            return count > 0 && partHeight >= countMetrics.height() &&
                   countMetrics.horizontalAdvance(QString::number(count)) <= barWidth;
        };
        if (fits(day.right, rightHeight)) {
            painter.setPen(Qt::black);
            painter.drawText(rightPart, Qt::AlignCenter, QString::number(day.right));
        }
        if (fits(day.wrong, wrongHeight)) {
            painter.setPen(Qt::white);
            painter.drawText(wrongPart, Qt::AlignCenter, QString::number(day.wrong));
        }

        QFont labelFont = dayFont;
        labelFont.setBold(day.day == today_);
        painter.setFont(labelFont);
        painter.setPen(day.day == today_ ? QColor(Qt::white) : DayText);
        // The rectangle reaches 3 px below the widget, but top alignment ends the text 3 px above
        // the lower edge.
        const QRect label(static_cast<int>(slot * static_cast<double>(i)), base + LabelGap / 2,
                          static_cast<int>(std::ceil(slot)), labelHeight);
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, ShortDay(day.day));
    }
}
