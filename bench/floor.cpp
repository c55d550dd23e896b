// The floor: the smallest Qt Widgets program that shows the game's moving
// scenery and nothing else, the measuring stick for the game's own cost.
//
// A window of the game's client size (705 x 453) with the sky, the shore, the
// water and the two control strips as plain coloured widgets; a strip of wave
// tiles as wide as the screen, drawn with the tile's background colour left
// out, moved one pixel every 10 ms; six cloud pictures, each stretched once to
// a size of the kind the game gives them, moved one pixel every 100 ms and
// brought back to the left when they leave the window. Pictures are the game's
// own, read from the same embedded resources.
//
// With the argument --with-text it also shows the game's score line, three
// labels in the game's face: the cost of text alone (the font database, glyphs)
// that every program showing text pays on top of the bare floor.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstring>

namespace {

constexpr int ClientWidth = 705;
constexpr int ClientHeight = 453;
constexpr int SceneHeight = 371;
constexpr int StripHeight = 41;
constexpr int ShoreWidth = 73;
constexpr int WaterTop = 336;
constexpr int TileWidth = 61;
constexpr int WaveInterval = 10;    // ms
constexpr int CloudInterval = 100;  // ms

// A widget that draws one prepared pixmap at its top left.
class PixmapWidget : public QWidget {
public:
    PixmapWidget(QWidget* parent, const QPixmap& pixmap) : QWidget(parent), pixmap_(pixmap)
    {
        resize(pixmap_.size());
        if (!pixmap_.hasAlphaChannel())
            setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, pixmap_);
    }

private:
    QPixmap pixmap_;
};

QWidget* colouredBox(QWidget* parent, const QColor& colour, const QRect& geometry)
{
    auto* box = new QWidget(parent);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, colour);
    box->setPalette(palette);
    box->setAutoFillBackground(true);
    box->setGeometry(geometry);
    return box;
}

// Copies of the wave tile side by side, the tile's background colour left out.
QPixmap waveStrip(int width)
{
    const QImage tile = QImage(QStringLiteral(":/assets/imgHullam0.bmp")).convertToFormat(QImage::Format_ARGB32);
    QImage strip(width, tile.height(), QImage::Format_ARGB32);
    {
        QPainter painter(&strip);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (int left = 0; left < width; left += TileWidth)
            painter.drawImage(left, 0, tile);
    }
    const QRgb key = tile.pixel(0, tile.height() - 1);
    for (int y = 0; y < strip.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x)
            if (row[x] == key)
                row[x] = 0;
    }
    return QPixmap::fromImage(strip);
}

struct CloudPlace {
    int left, top, width, height;
};

// Sizes of the kind a cloud gets when it comes back from the left (between 40 %
// and 100 % of its picture's width, a quarter to all of its height), spread
// over the sky without touching.
constexpr std::array<CloudPlace, 6> CloudPlaces{{{40, 10, 143, 69},
                                                 {220, 20, 413, 97},
                                                 {650, 120, 107, 51},
                                                 {-150, 90, 197, 94},
                                                 {480, 160, 76, 32},
                                                 {120, 140, 243, 106}}};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Plusszo floor"));
    window.resize(ClientWidth, ClientHeight);
    window.move(100, 100);

    QWidget* sky = colouredBox(&window, QColor(125, 125, 255), QRect(0, 0, ClientWidth, SceneHeight));
    std::array<QWidget*, 6> clouds{};
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        const CloudPlace& place = CloudPlaces[i];
        const QImage picture(QStringLiteral(":/assets/imgFelho%1.bmp").arg(i + 1));
        clouds[i] = new PixmapWidget(sky, QPixmap::fromImage(picture.scaled(place.width, place.height, Qt::IgnoreAspectRatio,
                                                                              Qt::SmoothTransformation)));
        clouds[i]->move(place.left, place.top);
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    auto* waves = new PixmapWidget(sky, waveStrip(screen != nullptr ? screen->geometry().width() : 1920));
    waves->move(0, WaterTop - waves->height() + 1);
    colouredBox(sky, QColor(60, 60, 60), QRect(0, SceneHeight - 49, ShoreWidth, 49));
    colouredBox(sky, QColor(0, 255, 255), QRect(ShoreWidth, WaterTop, ClientWidth - ShoreWidth, SceneHeight - WaterTop));
    colouredBox(&window, QColor(60, 60, 60), QRect(0, SceneHeight, ClientWidth, StripHeight));
    colouredBox(&window, QColor(60, 60, 60), QRect(0, SceneHeight + StripHeight, ClientWidth, StripHeight));

    QTimer waveTimer(&window);
    waveTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&waveTimer, &QTimer::timeout, waves,
                     [waves] { waves->move((waves->x() + 1) % TileWidth, waves->y()); });
    waveTimer.start(WaveInterval);

    QTimer cloudTimer(&window);
    QObject::connect(&cloudTimer, &QTimer::timeout, &window, [&clouds, &window] {
        for (QWidget* cloud : clouds)
            cloud->move(cloud->x() < window.width() ? cloud->x() + 1 : -cloud->width(), cloud->y());
    });
    cloudTimer.start(CloudInterval);

    if (argc > 1 && std::strcmp(argv[1], "--with-text") == 0) {
        QFont face(QStringLiteral("Liberation Sans"));
        face.setPixelSize(13);
        face.setBold(true);
        const int left[] = {16, 184, 344};
        const char* const text[] = {"Összes ugrás: 0", "Helyes válasz: 0", "Helytelen válasz: 0"};
        for (int i = 0; i < 3; ++i) {
            auto* label = new QLabel(QString::fromUtf8(text[i]), &window);
            label->setFont(face);
            label->move(left[i], SceneHeight + StripHeight + 11);
        }
    }
    window.show();
    return QApplication::exec();
}
