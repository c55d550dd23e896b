// The scene: sky, shore, water strip with the number line, the two islands and
// the figure; and the three ways of giving the answer.
#include "uPlusszo.h"

#include "ColourWidgets.h"
#include "Fonts.h"
#include "GameConstants.h"
#include "NumberLine.h"
#include "TextNumber.h"
#include "uPlusszoAccessible.h"

#include <QMouseEvent>

namespace {

// A number of the number line or of an island: opaque, in the water's colour.
QLabel* numberLabel(QWidget* parent, const QString& text, TColor colour)
{
    return ColourLabel(parent, text, platform::DesignFont(16), colour, 0, 7, clAqua);
}

// The picture is a store of pixels and stays hidden: showFrame copies a frame's picture into
// imgEmber, and BuildWaveStrip reads the wave tile from imgHullam0. The parent widget owns it.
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

void TfrmPlusszo::buildScene()
{
    // Created from the back to the front of the scene's stacking order.
    pnlFo = ColourPanel(this, SkyColour, QRect(0, 0, 705, 371));

    // The resources count from 1 and the array from 0, so Clouds[0] loads imgFelho1.bmp.
    for (std::size_t i = 0; i < Clouds.size(); ++i) {
        auto* cloud = new platform::TImage(pnlFo);
        cloud->Picture().LoadFromFile(QStringLiteral(":/assets/imgFelho%1.bmp").arg(i + 1));
        cloud->SetStretch(true);
        cloud->setAttribute(Qt::WA_OpaquePaintEvent);  // drawn opaque: nothing below needs painting
        // This call reads the whole array, including slots not filled yet, so these must hold null
        // until their cloud exists. Slot i is set only below and therefore still yields its entry
        // of game::CloudPictureSizes.
        const game::PictureSize size = cloudPictureSizes()[i];
        cloud->setGeometry(0, 0, size.width, size.height);
        Clouds[i] = cloud;
    }
    for (std::size_t i = 0; i < imgFrames.size(); ++i)
        imgFrames[i] = hiddenPicture(pnlFo, QStringLiteral(":/assets/img%1.bmp").arg(i + 1), true);
    imgHullam0 = hiddenPicture(pnlFo, QStringLiteral(":/assets/imgHullam0.bmp"), true);

    imgEmber = new platform::TImage(pnlFo);
    imgEmber->SetAutoSize(true);
    imgEmber->SetTransparent(true);

    lblValasz = new TVerdictLabel(pnlFo);
    lblValasz->setFont(platform::DesignFont(35, true));
    lblValasz->setAttribute(Qt::WA_TranslucentBackground);
    lblValasz->hide();

    // Shore and water share the scene's width and reach its bottom edge: 73 + 632 = 705, and 322 +
    // 49 = 336 + 35 = 371. The islands below start at 322 and are 17 high, so they end at 339,
    // three pixels under the water's top.
    pnlPart = ColourPanel(pnlFo, StripColour, QRect(0, 322, 73, 49));
    pnlViz = ColourPanel(pnlFo, clAqua, QRect(73, 336, 632, 35));
    lbl1 = numberLabel(pnlViz, QStringLiteral("1"), clNavy);
    lblVeg = numberLabel(pnlViz, QStringLiteral("10"), clNavy);
    lblHely1 = numberLabel(pnlViz, QStringLiteral("0"), clBlack);
    lblHely2 = numberLabel(pnlViz, QStringLiteral("0"), clBlack);

    pnlHely1 = ColourPanel(pnlFo, clBlack, QRect(0, 322, 16, 17));
    // The tag is what pnlHely2MouseDown hands to the state to say which island was pressed.
    pnlHely1->setProperty("Tag", 1);
    pnlHely2 = ColourPanel(pnlFo, clBlack, QRect(0, 322, 16, 17));
    pnlHely2->setProperty("Tag", 2);
    for (QFrame* island : {pnlHely1, pnlHely2})
        island->installEventFilter(this);
}

// Built afresh from the current widths and limit at each call, so no stored scale can go stale
// after a resize or a new limit.
game::NumberLine TfrmPlusszo::numberLine() const
{
    return game::NumberLine{pnlViz->width(), pnlPart->width(), state_.Limit()};
}

double TfrmPlusszo::NumberToX(std::int32_t n) const { return numberLine().X(n); }

// In addition the second island moves and the first stays fixed; in subtraction it is the other
// way round.
QFrame* TfrmPlusszo::movableIsland() const { return state_.AddMode() ? pnlHely2 : pnlHely1; }

QLabel* TfrmPlusszo::movableLabel() const { return state_.AddMode() ? lblHely2 : lblHely1; }

void TfrmPlusszo::showMovableNumber()
{
    QLabel* label = movableLabel();
    label->setText(QString::number(state_.MovableNumber()));
    // Layout and dragging both place the label by its width, so it must fit the new number before
    // either of them reads it; going from 9 to 10 changes the width.
    label->adjustSize();
}

void TfrmPlusszo::showFigure()
{
    const game::FigurePosition& figure = state_.Figure();
    if (figure.left != imgEmber->x() || figure.top != imgEmber->y())
        imgEmber->move(figure.left, figure.top);
}

// Measures the widgets, lets game::LayoutSceneFor compute the places and then applies them. The
// wave strip must exist and the labels must already fit their texts. Islands and labels move only
// sideways and keep the heights buildScene gave them.
void TfrmPlusszo::LayoutScene()
{
    // The water takes what the shore leaves, 705 - 73 = 632 at the design size. numberLine() reads
    // this width, so it has to be current before anyone asks for the scale.
    pnlViz->resize(pnlFo->width() - pnlPart->width(), pnlViz->height());

    game::SceneInput in;
    in.sceneWidth = pnlFo->width();
    in.shoreWidth = pnlPart->width();
    in.limit = state_.Limit();
    in.islandTop = pnlHely1->y();
    in.islandWidth = pnlHely1->width();
    in.figureHeight = imgEmber->height();
    in.waterTop = pnlViz->y();
    in.waveHeight = WaveStrip->height();
    in.lbl1Width = lbl1->width();
    in.lblVegWidth = lblVeg->width();
    in.lblHely1Width = lblHely1->width();
    in.lblHely2Width = lblHely2->width();
    in.addMode = state_.AddMode();
    in.numSmall = state_.NumSmall();
    in.numLarge = state_.NumLarge();
    in.movableNumber = state_.MovableNumber();
    in.spriteOffset = state_.SpriteOffset();
    const game::SceneLayout out = game::LayoutSceneFor(in);

    lbl1->move(out.lbl1Left, lbl1->y());
    lblVeg->move(out.lblVegLeft, lblVeg->y());
    // The state owns the figure's place; showFigure below only copies it to the widget, so this
    // has to come first.
    state_.PlaceFigure(out.figureLeft, out.figureTop);
    lblHely1->raise();
    lblHely2->raise();
    showFigure();
    pnlHely1->move(out.island1Left, pnlHely1->y());
    lblHely1->move(out.label1Left, lblHely1->y());
    pnlHely2->move(out.island2Left, pnlHely2->y());
    lblHely2->move(out.label2Left, lblHely2->y());
    // The movable island and its label in front of their fixed partners.
    movableLabel()->raise();
    movableIsland()->raise();
    // Only the height is set here, because the horizontal place belongs to the scrolling in
    // tmrHullamTimer.
    WaveStrip->move(WaveStrip->x(), out.waveTop);
    // Comes last, since it compares the labels at their final places.
    showEndLabels();
}

void TfrmPlusszo::showEndLabels()
{
    // All four labels are children of pnlViz, so their x values can be compared directly.
    const auto span = [](const QLabel* label) { return game::LabelSpan{label->x(), label->width()}; };
    for (QLabel* end : {lbl1, lblVeg})
        end->setVisible(game::EndLabelClear(span(end), span(lblHely1), span(lblHely2)));
}

void TfrmPlusszo::FormResize() { LayoutScene(); }

// The typed text is the input; the answer it gives is the state's.
void TfrmPlusszo::edtEredmKeyUp()
{
    state_.SetAnswer(TextToInt(edtEredm->text().toStdString()));
    // The up-down takes the answer the state settled on, not the typed text, so the two cannot
    // disagree.
    udEredm->SetPosition(state_.Answer());
    SyncIslandToInput();
}

void TfrmPlusszo::udEredmMouseUp() { SyncIslandToInput(); }

void TfrmPlusszo::SyncIslandToInput()
{
    if (!state_.SyncIslandToInput())
        return;
    // The new number goes in before the layout, which uses the label's width.
    showMovableNumber();
    LayoutScene();
}

void TfrmPlusszo::pnlHely2MouseDown(QFrame* island, Qt::MouseButton button, int x)
{
    state_.PressIsland(island->property("Tag").toInt(), button == Qt::LeftButton, x);
}

void TfrmPlusszo::pnlHely2MouseMove(QFrame*, int x)
{
    const game::NumberLine line = numberLine();
    // Without a number the drag changes nothing on the screen.
    const std::optional<std::int32_t> number = state_.DragTo(x, line.Unit());
    if (!number)
        return;
    udEredm->SetPosition(state_.Answer());
    // With the text selected, a digit typed after the drag replaces the answer instead of being
    // added to it.
    edtEredm->selectAll();
    showMovableNumber();
    QFrame* island = movableIsland();
    // Only the dragged island and its label are placed, without a full LayoutScene at each mouse
    // move. The label's width is read here, hence the number is shown first.
    const game::IslandPlacement place = game::DraggedIslandPlacement(line, pnlFo->width(), state_.AddMode(), *number,
                                                                     island->width(), movableLabel()->width());
    island->move(place.islandLeft, island->y());
    movableLabel()->move(place.labelLeft, movableLabel()->y());
    showEndLabels();
}

void TfrmPlusszo::pnlHely2MouseUp(QFrame*, Qt::MouseButton button)
{
    state_.ReleaseIsland(button == Qt::LeftButton);
}
