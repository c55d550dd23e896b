// The living scenery: the scrolling wave strip and the drifting clouds; and the
// pixel work on the figure's frames and the cloud pictures.
#include "uPlusszo.h"

#include "GameConstants.h"
#include "PixelRoutines.h"
#include "Waves.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

// Needs buildScene first, for the tile and for the panel the strip is stacked under, and must run
// before LayoutScene, which reads the strip's height.
void TfrmPlusszo::BuildWaveStrip()
{
    WaveStrip = new platform::TImage(pnlFo);
    const platform::TBitmap& tile = imgHullam0->Picture().Bitmap();
    const int tileWidth = game::WaveTileWidth;
    // Without a tile the strip is still 7 pixels high, and without a screen 1920 wide, so the
    // layout has a size to work with.
    const int height = tile.Empty() ? 7 : tile.Height();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int width = screen != nullptr ? screen->geometry().width() : 1920;

    platform::TBitmap strip(width, height);
    {
        // The block ends the painter before the finished strip is copied into the picture.
        QPainter painter(&strip.Image());
        for (int i = 0; i < game::WaveTileCopies(width); ++i)
            painter.drawImage(QRect(tileWidth * i, 0, tileWidth, height), tile.Image(), QRect(0, 0, tileWidth, height));
    }
    platform::TPicture picture;
    picture.Bitmap() = strip;
    WaveStrip->AssignPicture(picture);
    WaveStrip->setGeometry(0, WaveStrip->y(), width, height);
    WaveStrip->SetTransparent(true);
    // Above the figure and the verdict, below every panel of the scene.
    WaveStrip->stackUnder(pnlPart);
    WaveStrip->show();
}

// Scrolls sideways only; the height stays as LayoutScene set it.
void TfrmPlusszo::tmrHullamTimer() { WaveStrip->move(game::NextWaveLeft(WaveStrip->x()), WaveStrip->y()); }

game::CloudPictures TfrmPlusszo::cloudPictureSizes() const
{
    // The constants stand in for a cloud that is not created yet or whose picture did not load.
    game::CloudPictures sizes = game::CloudPictureSizes;
    for (std::size_t i = 0; i < Clouds.size(); ++i)
        if (Clouds[i] != nullptr && !Clouds[i]->Picture().Bitmap().Empty())
            sizes[i] = {Clouds[i]->Picture().Width(), Clouds[i]->Picture().Height()};
    return sizes;
}

void TfrmPlusszo::tmrFelhoTimer()
{
    // The clouds are copied out, moved by the state as plain rectangles, and written back together
    // afterwards.
    game::CloudSet clouds;
    for (std::size_t i = 0; i < Clouds.size(); ++i)
        clouds[i] = {Clouds[i]->x(), Clouds[i]->y(), Clouds[i]->width(), Clouds[i]->height()};
    state_.TickClouds(clouds, cloudPictureSizes(), {frameGeometry().width(), pnlFo->width(), pnlFo->height()});
    for (std::size_t i = 0; i < Clouds.size(); ++i)
        Clouds[i]->setGeometry(clouds[i].left, clouds[i].top, clouds[i].width, clouds[i].height);
}

void TfrmPlusszo::MirrorImage(platform::TImage* image) { MirrorBitmap(image->Picture().Bitmap()); }

void TfrmPlusszo::SetFacing(bool right)
{
    // Mirroring works on the pixels in place, so a second pass would turn the frames back; they
    // are mirrored only when the state reports a change.
    if (!state_.SetFacing(right))
        return;
    for (platform::TImage* frame : imgFrames)
        MirrorImage(frame);
}

void TfrmPlusszo::BlendWithSky(platform::TImage* image)
{
    LightenBitmap(image->Picture().Bitmap(), SkyColour);
    // The pixels were changed inside the picture, not through AssignPicture, so the widget is told
    // to refresh.
    image->Refresh();
}
