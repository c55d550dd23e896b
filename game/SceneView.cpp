#include "game/SceneView.h"

#include "common/Colours.h"
#include "common/qt/PixelRoutines.h"
#include "game/ColourWidgets.h"
#include "game/SceneAccessible.h"
#include "game/core/GameConstants.h"
#include "game/core/Waves.h"
#include "platform/FingerReach.h"
#include "platform/Fonts.h"
#include "platform/RepaintMargin.h"
#include "windows/FormLook.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

constexpr int NumberTop = 7;  // px, a number's top below the water strip's

// A line of text as a label shows it: at the left, in the middle of its height.
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs;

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

// How far a point lies outside a rectangle (0 within it), in pixels.
double distance(const QRect& rect, const QPoint& point)
{
    const int dx = std::max({rect.left() - point.x(), 0, point.x() - rect.right()});
    const int dy = std::max({rect.top() - point.y(), 0, point.y() - rect.bottom()});
    return std::hypot(dx, dy);
}

}  // namespace

TSceneView::TSceneView(const game::GameState& state, QWidget* parent) : QFrame(parent), state_(state)
{
    InstallSceneAccessibility();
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

    verdictFont_ = platform::DesignFont(35, true);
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
    waveStrip_.Bitmap() = strip;  // shown by the next Refresh
}

void TSceneView::BlendCloudsWithSky()
{
    for (platform::TPicture& cloud : clouds_)
        LightenBitmap(cloud.Bitmap(), SkyColour);
    for (const QRect& shown : cloudsShown_)
        updatePiece(shown);
}

void TSceneView::Refresh()
{
    for (std::size_t i = 0; i < cloudsShown_.size(); ++i)
        repaintMoved(cloudsShown_[i], CloudRect(i));
    // Only the part of the strip within the scene is painted, and repainted.
    repaintMoved(wavesShown_, PartRect(ScenePart::WaveStrip) & rect());
    refreshFigure();
    refreshPlaces();
    refreshVerdict();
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

void TSceneView::updatePiece(const QRect& place)
{
    const int margin = platform::RepaintMargin(*this);
    update(place.adjusted(-margin, -margin, margin, margin));
}

void TSceneView::repaintMoved(QRect& shown, const QRect& now)
{
    if (now == shown)
        return;
    updatePiece(shown);
    updatePiece(now);
    shown = now;
}

void TSceneView::refreshFigure()
{
    const platform::TPicture* frame = &figureFrame();
    if (frame != figureFrameShown_) {
        updatePiece(figureShown_);  // the same place, another frame
        figureFrameShown_ = frame;
    }
    repaintMoved(figureShown_, PartRect(ScenePart::imgEmber));
}

// The shore, the water with every number on it and the islands in their
// colours (the fixed one black, the movable one green), where they were and
// where they now are. The numbers are clipped to the water strip, whose place
// repaints them all.
void TSceneView::refreshPlaces()
{
    const PlacedFrom now{state_.Scene(),         state_.Layout(),         state_.Limit(),
                         state_.IslandNumber(1), state_.IslandNumber(2), state_.FixedTag()};
    if (placedFrom_ == now)
        return;
    placedFrom_ = now;
    const auto repaint = [this](QRect& shown, const QRect& place) {
        updatePiece(shown);
        updatePiece(place);
        shown = place;
    };
    repaint(shoreShown_, PartRect(ScenePart::pnlPart));
    repaint(waterShown_, PartRect(ScenePart::pnlViz));
    repaint(islandsShown_[0], PartRect(ScenePart::pnlHely1));
    repaint(islandsShown_[1], PartRect(ScenePart::pnlHely2));
}

void TSceneView::refreshVerdict()
{
    const game::SceneSize scene = state_.Scene();
    const VerdictFrom from{state_.Verdict(), state_.Exercise().expected, scene.width, scene.IslandTop()};
    if (from == verdictFrom_)
        return;
    verdictFrom_ = from;
    const bool wasShown = !verdictText_.isEmpty();
    updatePiece(verdictShown_);
    verdictText_ = QString::fromStdString(state_.VerdictText());
    verdictShown_ = QRect();
    if (!verdictText_.isEmpty()) {
        verdictColour_ = look::ToQColor(from.verdict == game::Verdict::Right ? RightColour : WrongColour);
        // Centred, as large as a label showing it, above the islands of the
        // scene as it is now: a scene resized under it places it again.
        const QSize size = QFontMetrics(verdictFont_)
                               .boundingRect(QRect(0, 0, 2000, 2000), TextFlags & ~Qt::AlignVCenter, verdictText_)
                               .size();
        const int top = from.islandTop - game::VerdictAboveIslands;
        verdictShown_ = QRect(QPoint((from.sceneWidth - size.width()) / 2, top), size);
        updatePiece(verdictShown_);
    }
    if (wasShown != !verdictText_.isEmpty())
        AnnounceVerdict(*this, !verdictText_.isEmpty());
}

QRect TSceneView::CloudRect(std::size_t index) const
{
    const game::CloudRect& cloud = state_.Clouds()[index];
    return {cloud.left, cloud.top, cloud.width, cloud.height};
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
    case ScenePart::pnlHely1: return {layout.island1Left, scene.IslandTop(), game::IslandWidth, game::IslandHeight};
    case ScenePart::pnlHely2: return {layout.island2Left, scene.IslandTop(), game::IslandWidth, game::IslandHeight};
    case ScenePart::lblValasz: return verdictShown_;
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
    case ScenePart::lblValasz: return verdictText_;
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
        painter.drawText(place, TextFlags, PartText(part));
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
    if (!verdictText_.isEmpty() && verdictShown_.intersects(dirty)) {
        painter.setFont(verdictFont_);
        painter.setPen(verdictColour_);
        painter.drawText(verdictShown_, TextFlags, verdictText_);
    }
    draw(wavesDrawn_, waveStrip_, PartRect(ScenePart::WaveStrip), true);
    const QRect shore = PartRect(ScenePart::pnlPart);
    if (shore.intersects(dirty))
        painter.fillRect(shore, look::ToQColor(StripColour));
    paintNumbers(painter, dirty);
    paintIslands(painter, dirty);
}

// The fixed island in black, and the movable one in green in front of it.
void TSceneView::paintIslands(QPainter& painter, const QRect& dirty)
{
    for (const int tag : {state_.FixedTag(), state_.MovableTag()}) {
        const QRect place = PartRect(island(tag));
        if (place.intersects(dirty))
            painter.fillRect(place, look::ToQColor(tag == state_.MovableTag() ? clGreen : clBlack));
    }
}

int TSceneView::islandAt(const QPoint& point, double fingerReach) const
{
    // A finger near the movable island takes that island even over the
    // other one; otherwise the island in front under the press.
    if (distance(PartRect(island(state_.MovableTag())), point) <= fingerReach)
        return state_.MovableTag();
    for (const int tag : {state_.MovableTag(), state_.FixedTag()})
        if (PartRect(island(tag)).contains(point))
            return tag;
    return 0;
}

int TSceneView::withinIsland(int tag, const QMouseEvent& event) const
{
    return event.position().toPoint().x() - PartRect(island(tag)).left();
}

void TSceneView::mousePressEvent(QMouseEvent* event)
{
    // The first button down picks the island; another one goes where it went.
    if (event->buttons() == event->button())
        pressedIsland_ = islandAt(event->position().toPoint(), platform::FingerReach(*event));
    if (pressedIsland_ == 0) {
        event->ignore();
        return;
    }
    emit IslandPressed(pressedIsland_, event->button(), withinIsland(pressedIsland_, *event));
}

void TSceneView::mouseMoveEvent(QMouseEvent* event)
{
    if (pressedIsland_ == 0) {
        event->ignore();
        return;
    }
    emit IslandMoved(pressedIsland_, withinIsland(pressedIsland_, *event));
}

void TSceneView::mouseReleaseEvent(QMouseEvent* event)
{
    if (pressedIsland_ == 0) {
        event->ignore();
        return;
    }
    const int released = pressedIsland_;
    if (event->buttons() == Qt::NoButton)
        pressedIsland_ = 0;
    emit IslandReleased(released, event->button());
}

void TSceneView::mouseDoubleClickEvent(QMouseEvent* event) { event->ignore(); }
