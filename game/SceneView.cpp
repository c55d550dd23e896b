#include "game/SceneView.h"

#include "common/Colours.h"
#include "common/qt/PixelRoutines.h"
#include "game/ColourWidgets.h"
#include "game/core/GameConstants.h"
#include "game/core/Waves.h"
#include "game/uPlusszoAccessible.h"
#include "platform/Fonts.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

// A number of the number line or of an island: opaque, in the water's colour.
QLabel* numberLabel(QWidget* parent, const QString& text, TColor colour)
{
    return ColourLabel(parent, text, platform::DesignFont(16), colour, 0, 7, clAqua);
}

QLabel* measuringLabel(QWidget* parent)
{
    QLabel* probe = numberLabel(parent, QString(), clBlack);
    probe->hide();
    return probe;
}

platform::TImage* hiddenPicture(QWidget* parent, const QString& resource, bool transparent)
{
    auto* image = new platform::TImage(parent);
    image->Picture().LoadFromFile(resource);
    image->SetAutoSize(true);
    image->SetTransparent(transparent);
    image->hide();
    return image;
}

}  // namespace

TSceneView::TSceneView(const game::GameState& state, QWidget* parent) : QFrame(parent), state_(state)
{
    SetColours(this, SkyColour);
    setGeometry(0, 0, game::DesignSceneWidth, game::DesignSceneHeight);

    // Created from the back to the front of the scene's stacking order.
    for (std::size_t i = 0; i < Clouds.size(); ++i) {
        auto* cloud = new platform::TImage(this);
        cloud->Picture().LoadFromFile(QStringLiteral(":/assets/imgFelho%1.bmp").arg(i + 1));
        cloud->SetStretch(true);
        cloud->setAttribute(Qt::WA_OpaquePaintEvent);  // drawn opaque: nothing below needs painting
        const game::PictureSize size = cloud->Picture().Bitmap().Empty()
                                           ? game::CloudPictureSizes[i]
                                           : game::PictureSize{cloud->Picture().Width(), cloud->Picture().Height()};
        cloud->setGeometry(0, 0, size.width, size.height);
        Clouds[i] = cloud;
    }
    for (std::size_t i = 0; i < imgFrames.size(); ++i)
        imgFrames[i] = hiddenPicture(this, QStringLiteral(":/assets/img%1.bmp").arg(i + 1), true);
    imgHullam0 = hiddenPicture(this, QStringLiteral(":/assets/imgHullam0.bmp"), true);

    imgEmber = new platform::TImage(this);
    imgEmber->SetAutoSize(true);
    imgEmber->SetTransparent(true);

    lblValasz = new TVerdictLabel(this);
    lblValasz->setFont(platform::DesignFont(35, true));
    lblValasz->setAttribute(Qt::WA_TranslucentBackground);
    lblValasz->hide();

    const game::SceneSize scene;
    pnlPart = ColourPanel(this, StripColour, QRect(0, scene.ShoreTop(), game::ShoreWidth, game::ShoreHeight));
    pnlViz = ColourPanel(this, clAqua, QRect(game::ShoreWidth, scene.WaterTop(), scene.WaterWidth(), game::WaterHeight));
    lbl1 = numberLabel(pnlViz, QStringLiteral("1"), clNavy);
    lblVeg = numberLabel(pnlViz, QStringLiteral("10"), clNavy);
    lblHely1 = numberLabel(pnlViz, QStringLiteral("0"), clBlack);
    lblHely2 = numberLabel(pnlViz, QStringLiteral("0"), clBlack);

    pnlHely1 = ColourPanel(this, clBlack, QRect(0, scene.IslandTop(), game::IslandWidth, game::IslandHeight));
    pnlHely1->setProperty("Tag", 1);
    pnlHely2 = ColourPanel(this, clBlack, QRect(0, scene.IslandTop(), game::IslandWidth, game::IslandHeight));
    pnlHely2->setProperty("Tag", 2);
    for (QFrame* island : {pnlHely1, pnlHely2})
        island->installEventFilter(this);
}

game::ScenePieces TSceneView::Pieces()
{
    game::ScenePieces pieces;
    if (!img1->Picture().Bitmap().Empty())
        pieces.figureHeight = img1->Picture().Height();
    if (!imgHullam0->Picture().Bitmap().Empty())
        pieces.waveHeight = imgHullam0->Picture().Height();
    for (std::size_t i = 0; i < Clouds.size(); ++i)
        if (Clouds[i] != nullptr && !Clouds[i]->Picture().Bitmap().Empty())
            pieces.clouds[i] = {Clouds[i]->Picture().Width(), Clouds[i]->Picture().Height()};
    // A number label, in the number font, is its margin plus its digits'
    // advances: measured once here, on a label like the scene's.
    QLabel* probe = measuringLabel(this);
    const auto width = [probe](const QString& text) {
        probe->setText(text);
        return probe->sizeHint().width();
    };
    const int zero = width(QStringLiteral("0"));
    pieces.numberMargin = 2 * zero - width(QStringLiteral("00"));
    for (int digit = 0; digit < 10; ++digit)
        pieces.digitAdvance[static_cast<std::size_t>(digit)] = width(QString::number(digit)) - pieces.numberMargin;
    delete probe;
    return pieces;
}

void TSceneView::BuildWaveStrip()
{
    WaveStrip = new platform::TImage(this);
    const platform::TBitmap& tile = imgHullam0->Picture().Bitmap();
    const int tileWidth = game::WaveTileWidth;
    const int height = tile.Empty() ? 7 : tile.Height();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int width = screen != nullptr ? screen->geometry().width() : 1920;

    platform::TBitmap strip(width, height);
    {
        QPainter painter(&strip.Image());
        for (int i = 0; i < game::WaveTileCopies(width); ++i)
            painter.drawImage(QRect(tileWidth * i, 0, tileWidth, height), tile.Image(), QRect(0, 0, tileWidth, height));
    }
    platform::TPicture picture;
    picture.Bitmap() = strip;
    WaveStrip->AssignPicture(picture);
    WaveStrip->setGeometry(0, 0, width, height);
    WaveStrip->SetTransparent(true);
    // Above the figure and the verdict, below every panel of the scene.
    WaveStrip->stackUnder(pnlPart);
    WaveStrip->show();
}

void TSceneView::BlendWithSky(platform::TImage* image)
{
    LightenBitmap(image->Picture().Bitmap(), SkyColour);
    image->Refresh();
}

void TSceneView::ShowFacing()
{
    if (state_.FacingRight() == framesFaceRight_)
        return;
    framesFaceRight_ = state_.FacingRight();
    for (platform::TImage* frame : imgFrames)
        MirrorBitmap(frame->Picture().Bitmap());
}

void TSceneView::showNumber(QLabel* label, std::int32_t n)
{
    label->setText(QString::number(n));
    label->adjustSize();
}

void TSceneView::ShowExercise()
{
    ShowFacing();
    const int movable = state_.MovableTag();
    const int fixed = state_.FixedTag();
    SetColours(island(fixed), clBlack);
    SetColours(islandLabel(fixed), clAqua, clBlack);
    SetColours(island(movable), clGreen);
    SetColours(islandLabel(movable), clAqua, clGreen);
    imgEmber->AssignPicture(img1->Picture());
    imgEmber->Refresh();
    shownFrame_ = game::JumpFrame::Standing;
    shownFacingRight_ = framesFaceRight_;
}

void TSceneView::ShowScene()
{
    const game::SceneSize scene = state_.Scene();
    const game::SceneLayout& layout = state_.Layout();
    pnlPart->move(0, scene.ShoreTop());
    pnlViz->setGeometry(game::ShoreWidth, scene.WaterTop(), scene.WaterWidth(), game::WaterHeight);

    showNumber(lblVeg, state_.Limit());
    lbl1->move(layout.lbl1Left, lbl1->y());
    lblVeg->move(layout.lblVegLeft, lblVeg->y());
    lbl1->setVisible(layout.lbl1Shown);
    lblVeg->setVisible(layout.lblVegShown);
    for (const int tag : {1, 2}) {
        showNumber(islandLabel(tag), state_.IslandNumber(tag));
        islandLabel(tag)->raise();
    }
    pnlHely1->move(layout.island1Left, scene.IslandTop());
    lblHely1->move(layout.label1Left, lblHely1->y());
    pnlHely2->move(layout.island2Left, scene.IslandTop());
    lblHely2->move(layout.label2Left, lblHely2->y());
    // The movable island and its label in front of their fixed partners.
    islandLabel(state_.MovableTag())->raise();
    island(state_.MovableTag())->raise();
    ShowFigure();
    ShowWaves();
}

void TSceneView::ShowFigure()
{
    const game::FigurePosition& figure = state_.Figure();
    if (figure.left != imgEmber->x() || figure.top != imgEmber->y())
        imgEmber->move(figure.left, figure.top);
    const game::JumpFrame frame = state_.Frame();
    if (frame == shownFrame_ && framesFaceRight_ == shownFacingRight_)
        return;
    int number = 1;  // img1 .. img6
    switch (frame) {
    case game::JumpFrame::Crouch: number = 2; break;
    case game::JumpFrame::DeepCrouch: number = 3; break;
    case game::JumpFrame::Stretched: number = 4; break;
    case game::JumpFrame::ArmsUp: number = 5; break;
    case game::JumpFrame::ArmsDown: number = 6; break;
    case game::JumpFrame::Standing:
    case game::JumpFrame::Unchanged: break;
    }
    imgEmber->AssignPicture(imgFrames[static_cast<std::size_t>(number - 1)]->Picture());
    shownFrame_ = frame;
    shownFacingRight_ = framesFaceRight_;
}

void TSceneView::ShowVerdict()
{
    switch (state_.Verdict()) {
    case game::Verdict::None:
        lblValasz->hide();
        return;
    case game::Verdict::Right:
        SetColours(lblValasz, std::nullopt, clYellow);
        lblValasz->setText(QStringLiteral("A válasz helyes!"));
        break;
    case game::Verdict::Wrong:
        lblValasz->setText(QStringLiteral("A helyes válasz: ") + QString::number(state_.Expected()));
        SetColours(lblValasz, std::nullopt, clRed);
        break;
    }
    // Placed where it appears; it stays there until the next exercise.
    lblValasz->adjustSize();
    lblValasz->move((width() - lblValasz->width()) / 2, state_.Scene().IslandTop() - game::VerdictAboveIslands);
    lblValasz->show();
}

void TSceneView::ShowClouds()
{
    const game::CloudSet& clouds = state_.Clouds();
    for (std::size_t i = 0; i < Clouds.size(); ++i)
        Clouds[i]->setGeometry(clouds[i].left, clouds[i].top, clouds[i].width, clouds[i].height);
}

void TSceneView::ShowWaves()
{
    if (WaveStrip != nullptr)
        WaveStrip->move(state_.WaveLeft(), state_.Layout().waveTop);
}

bool TSceneView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pnlHely1 || watched == pnlHely2) {
        auto* pressed = static_cast<QFrame*>(watched);
        const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            emit IslandPressed(pressed, mouse()->button(), mouse()->position().toPoint().x());
            return true;
        case QEvent::MouseMove:
            emit IslandMoved(pressed, mouse()->position().toPoint().x());
            return true;
        case QEvent::MouseButtonRelease:
            emit IslandReleased(pressed, mouse()->button());
            return true;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}
