// The results window's picture of the days that had play: one bar for each
// day, the right answers in the verdict's yellow from the base line up, the
// wrong ones in its red above them, each part's count written on it where it
// is tall enough, and the day under the bar ("01.04."). Painted by the
// program itself, so it looks the same on every target.
#pragma once

#include "game/core/Results.h"

#include <QWidget>

#include <vector>

class TResultsChart : public QWidget {
    Q_OBJECT
public:
    // The most days the chart has room for.
    static constexpr int Days = 14;

    explicit TResultsChart(QWidget* parent = nullptr);

    // The days to show, oldest first (the last Days of them are shown), and
    // the day that is today ("2027-01-04"), whose label stands out.
    void SetDays(std::vector<game::DayResult> days, const std::string& today);

    // The least pixel size of the chart's texts (0: as designed), for a page
    // that shows the window small. Where the days' labels at that size do not
    // all fit side by side, the chart shows the last days that do.
    int LeastTextPixels = 0;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont textFont(int designSize, bool bold = false) const;

    std::vector<game::DayResult> days_;
    std::string today_;
};

// A day of the journal ("2027-01-04") as the chart writes it under its bar: "01.04.".
QString ShortDay(const std::string& day);
