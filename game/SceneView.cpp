#include "game/SceneView.h"

#include "common/Colours.h"
#include "common/qt/PixelRoutines.h"
#include "game/ColourWidgets.h"
#include "game/core/GameConstants.h"
#include "game/core/Waves.h"
#include "game/uPlusszoAccessible.h"
#include "platform/Fonts.h"
#include "windows/FormLook.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int NumberTop = 7;  // px, a number's top below the water strip's

// A number of the number line or of an island: opaque, in the water's colour.
QLabel* numberLabel(QWidget* parent, const QString& text, TColor colour)
{
    return ColourLabel(parent, text, platform::DesignFont(16), colour, 0, NumberTop, clAqua);
}

QLabel* measuringLabel(QWidget* parent)
{
    QLabel* probe = numberLabel(parent, QString(), clBlack);
    probe->hide();
    return probe;
}

platform::TPicture picture(const QString& resource)
{
    platform::TPicture loaded;
    loaded.LoadFromFile(resource);
    return loaded;
}

}  // namespace

TSceneView::TSceneView(const game::GameState& state, QWidget* parent) : QFrame(parent), state_(state)
{
    SetColours(this, SkyColour);
    setGeometry(0, 0, game::DesignSceneWidth, game::DesignSceneHeight);

    for (std::size_t i = 0; i < clouds_.size(); ++i)
        clouds_[i] = picture(QStringLiteral(":/assets/imgFelho%1.bmp").arg(i + 1));
    for (std::size_t i = 0; i < framesRight_.size(); ++i) {
        framesRight_[i] = picture(QStringLiteral(":/assets/img%1.bmp").arg(i + 1));
        framesLeft_[i] = framesRight_[i];
        MirrorBitmap(framesLeft_[i].Bitmap());
    }
    imgHullam0 = picture(QStringLiteral(":/assets/imgHullam0.bmp"));

    // A number is drawn as a label of the design would show it: in the
    // number font, as high as such a label.
    numberFont_ = platform::DesignFont(16);
    {
        QLabel* probe = measuringLabel(this);
        probe->setText(QStringLiteral("0"));
        numberHeight_ = probe->sizeHint().height();
        delete probe;
    }

    // The children, from the back to the front of the scene's stacking order.
    lblValasz = new TVerdictLabel(this);
    lblValasz->setFont(platform::DesignFont(35, true));
    lblValasz->setAttribute(Qt::WA_TranslucentBackground);
    lblValasz->hide();

    const game::SceneSize scene;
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
    if (!framesRight_[0].Bitmap().Empty())
        pieces.figureHeight = framesRight_[0].Height();
    if (!imgHullam0.Bitmap().Empty())
        pieces.waveHeight = imgHullam0.Height();
    for (std::size_t i = 0; i < clouds_.size(); ++i)
        if (!clouds_[i].Bitmap().Empty())
            pieces.clouds[i] = {clouds_[i].Width(), clouds_[i].Height()};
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
    const platform::TBitmap& tile = imgHullam0.Bitmap();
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
    waveStrip_.Bitmap() = strip;
    ShowWaves();
}

void TSceneView::BlendCloudsWithSky()
{
    for (platform::TPicture& cloud : clouds_)
        LightenBitmap(cloud.Bitmap(), SkyColour);
    for (const QRect& shown : cloudsShown_)
        update(shown);
}

void TSceneView::ShowExercise()
{
    SetColours(island(state_.FixedTag()), clBlack);
    SetColours(island(state_.MovableTag()), clGreen);
    update(waterShown_);  // the islands' numbers in their colours
    ShowFigure();
}

void TSceneView::ShowScene()
{
    const game::SceneSize scene = state_.Scene();
    const game::SceneLayout& layout = state_.Layout();
    // The shore and the water with every number on it, where they were and
    // where they now are.
    update(shoreShown_);
    update(waterShown_);
    shoreShown_ = PartRect(ScenePart::pnlPart);
    waterShown_ = PartRect(ScenePart::pnlViz);
    update(shoreShown_);
    update(waterShown_);
    pnlHely1->move(layout.island1Left, scene.IslandTop());
    pnlHely2->move(layout.island2Left, scene.IslandTop());
    // The movable island in front of the fixed one.
    island(state_.MovableTag())->raise();
    ShowFigure();
    ShowWaves();
}

const platform::TPicture& TSceneView::figureFrame() const
{
    std::size_t index = 0;  // img1 .. img6
    switch (state_.Frame()) {
    case game::JumpFrame::Crouch: index = 1; break;
    case game::JumpFrame::DeepCrouch: index = 2; break;
    case game::JumpFrame::Stretched: index = 3; break;
    case game::JumpFrame::ArmsUp: index = 4; break;
    case game::JumpFrame::ArmsDown: index = 5; break;
    case game::JumpFrame::Standing:
    case game::JumpFrame::Unchanged: break;
    }
    return (state_.FacingRight() ? framesRight_ : framesLeft_)[index];
}

void TSceneView::repaintMoved(QRect& shown, const QRect& now)
{
    if (now == shown)
        return;
    update(shown);
    update(now);
    shown = now;
}

void TSceneView::ShowFigure()
{
    const platform::TPicture* frame = &figureFrame();
    if (frame != figureFrameShown_) {
        update(figureShown_);  // the same place, another frame
        figureFrameShown_ = frame;
    }
    repaintMoved(figureShown_, PartRect(ScenePart::imgEmber));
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

QRect TSceneView::CloudRect(std::size_t index) const
{
    const game::CloudRect& cloud = state_.Clouds()[index];
    return {cloud.left, cloud.top, cloud.width, cloud.height};
}

void TSceneView::ShowClouds()
{
    for (std::size_t i = 0; i < cloudsShown_.size(); ++i)
        repaintMoved(cloudsShown_[i], CloudRect(i));
}

void TSceneView::ShowWaves()
{
    // Only the part of the strip within the scene is painted, and repainted.
    repaintMoved(wavesShown_, PartRect(ScenePart::WaveStrip) & rect());
}

QRect TSceneView::numberRect(const QRect& water, int left, std::int32_t n) const
{
    return {water.x() + left, water.y() + NumberTop, state_.Pieces().NumberWidth(n), numberHeight_};
}

QRect TSceneView::PartRect(ScenePart part) const
{
    const game::SceneSize scene = state_.Scene();
    const game::SceneLayout& layout = state_.Layout();
    const QRect water(game::ShoreWidth, scene.WaterTop(), scene.WaterWidth(), game::WaterHeight);
    switch (part) {
    case ScenePart::pnlPart: return {0, scene.ShoreTop(), game::ShoreWidth, game::ShoreHeight};
    case ScenePart::pnlViz: return water;
    case ScenePart::lbl1: return layout.lbl1Shown ? numberRect(water, layout.lbl1Left, 1) : QRect();
    case ScenePart::lblVeg: return layout.lblVegShown ? numberRect(water, layout.lblVegLeft, state_.Limit()) : QRect();
    case ScenePart::lblHely1: return numberRect(water, layout.label1Left, state_.IslandNumber(1));
    case ScenePart::lblHely2: return numberRect(water, layout.label2Left, state_.IslandNumber(2));
    case ScenePart::imgEmber: {
        const game::FigurePosition& figure = state_.Figure();
        const platform::TPicture& frame = figureFrame();
        return {figure.left, figure.top, frame.Width(), frame.Height()};
    }
    case ScenePart::WaveStrip:
        if (waveStrip_.Bitmap().Empty())
            return {};
        return {state_.WaveLeft(), layout.waveTop, waveStrip_.Width(), waveStrip_.Height()};
    }
    return {};
}

QString TSceneView::PartText(ScenePart part) const
{
    switch (part) {
    case ScenePart::lbl1: return QStringLiteral("1");
    case ScenePart::lblVeg: return QString::number(state_.Limit());
    case ScenePart::lblHely1: return QString::number(state_.IslandNumber(1));
    case ScenePart::lblHely2: return QString::number(state_.IslandNumber(2));
    default: return {};
    }
}

// The numbers of the line's ends and of the islands, each on a background of
// the water's colour, so that the movable island's number, drawn last, covers
// what it overlaps; none reaches beyond the water strip.
void TSceneView::paintNumbers(QPainter& painter, const QRect& dirty)
{
    const QRect water = PartRect(ScenePart::pnlViz);
    if (!water.intersects(dirty))
        return;
    const QColor aqua = look::ToQColor(clAqua);
    painter.fillRect(water, aqua);
    painter.save();
    painter.setClipRect(water, Qt::IntersectClip);
    painter.setFont(numberFont_);
    const ScenePart fixed = state_.FixedTag() == 1 ? ScenePart::lblHely1 : ScenePart::lblHely2;
    const ScenePart movable = state_.MovableTag() == 1 ? ScenePart::lblHely1 : ScenePart::lblHely2;
    for (const ScenePart part : {ScenePart::lbl1, ScenePart::lblVeg, fixed, movable}) {
        const QRect place = PartRect(part);
        if (place.isEmpty() || !place.intersects(dirty))
            continue;
        const TColor colour = part == movable ? clGreen : (part == fixed ? clBlack : clNavy);
        painter.fillRect(place, aqua);
        painter.setPen(look::ToQColor(colour));
        painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs, PartText(part));
    }
    painter.restore();
}

void TSceneView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    const auto draw = [&](platform::DrawnPicture& drawn, const platform::TPicture& picture, const QRect& place,
                          bool transparent) {
        if (picture.Bitmap().Empty() || !place.intersects(dirty))
            return;
        painter.drawPixmap(place.topLeft(), drawn.For(picture.Bitmap().Image(), place.size(), transparent));
    };
    for (std::size_t i = clouds_.size(); i-- > 0;)  // the first cloud in front of the others
        draw(cloudsDrawn_[i], clouds_[i], CloudRect(i), false);
    draw(figureDrawn_, figureFrame(), PartRect(ScenePart::imgEmber), true);
    draw(wavesDrawn_, waveStrip_, PartRect(ScenePart::WaveStrip), true);
    const QRect shore = PartRect(ScenePart::pnlPart);
    if (shore.intersects(dirty))
        painter.fillRect(shore, look::ToQColor(StripColour));
    paintNumbers(painter, dirty);
}

void TSceneView::SetFingerReach(int tag)
{
    pnlHely1->setProperty("fingerReach", tag == 1);
    pnlHely2->setProperty("fingerReach", tag == 2);
}

bool TSceneView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pnlHely1 || watched == pnlHely2) {
        const int pressed = watched->property("Tag").toInt();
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
