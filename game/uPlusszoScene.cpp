// The scene: sky, shore, water strip with the number line, the two islands and
// the figure; and the three ways of giving the answer.
#include "uPlusszo.h"

#include "Fonts.h"
#include "GameConstants.h"
#include "NumberLine.h"
#include "TextNumber.h"
#include "uPlusszoAccessible.h"

#include <QMouseEvent>

namespace {

// A plain coloured area of the scene: the widget fills its background itself.
// The frame's own painting, a painter set up for a frame these panels do not
// have, is left out: the wave strip has some of them repainted at every step.
class ScenePanel : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {}
};

QFrame* scenePanel(QWidget* parent, const QColor& colour, QRect geometry)
{
    auto* frame = new ScenePanel(parent);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, colour);
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
    frame->setGeometry(geometry);
    return frame;
}

QLabel* numberLabel(QWidget* parent, const QString& text, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setFont(platform::DesignFont(16));
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(0, 255, 255));  // opaque, in the water's colour
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->move(0, 7);
    label->adjustSize();
    return label;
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

void TfrmPlusszo::buildScene()
{
    // Created from the back to the front of the scene's stacking order.
    pnlFo = scenePanel(this, QColor(125, 125, 255), QRect(0, 0, 705, 371));

    for (std::size_t i = 0; i < Clouds.size(); ++i) {
        auto* cloud = new platform::TImage(pnlFo);
        cloud->Picture().LoadFromFile(QStringLiteral(":/assets/imgFelho%1.bmp").arg(i + 1));
        cloud->SetStretch(true);
        cloud->setAttribute(Qt::WA_OpaquePaintEvent);  // drawn opaque: nothing below needs painting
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

    pnlPart = scenePanel(pnlFo, QColor(60, 60, 60), QRect(0, 322, 73, 49));
    pnlViz = scenePanel(pnlFo, QColor(0, 255, 255), QRect(73, 336, 632, 35));
    lbl1 = numberLabel(pnlViz, QStringLiteral("1"), QColor(0, 0, 128));
    lblVeg = numberLabel(pnlViz, QStringLiteral("10"), QColor(0, 0, 128));
    lblHely1 = numberLabel(pnlViz, QStringLiteral("0"), Qt::black);
    lblHely2 = numberLabel(pnlViz, QStringLiteral("0"), Qt::black);

    pnlHely1 = scenePanel(pnlFo, Qt::black, QRect(0, 322, 16, 17));
    pnlHely1->setProperty("Tag", 1);
    pnlHely2 = scenePanel(pnlFo, Qt::black, QRect(0, 322, 16, 17));
    pnlHely2->setProperty("Tag", 2);
    for (QFrame* island : {pnlHely1, pnlHely2})
        island->installEventFilter(this);
}

double TfrmPlusszo::NumberToX(std::int32_t n) const
{
    return game::NumberLine{pnlViz->width(), pnlPart->width(), Limit}.X(n);
}

QFrame* TfrmPlusszo::movableIsland() const { return AddMode ? pnlHely2 : pnlHely1; }

QLabel* TfrmPlusszo::movableLabel() const { return AddMode ? lblHely2 : lblHely1; }

void TfrmPlusszo::LayoutScene()
{
    pnlViz->resize(pnlFo->width() - pnlPart->width(), pnlViz->height());

    game::SceneInput in;
    in.sceneWidth = pnlFo->width();
    in.shoreWidth = pnlPart->width();
    in.limit = Limit;
    in.islandTop = pnlHely1->y();
    in.islandWidth = pnlHely1->width();
    in.figureHeight = imgEmber->height();
    in.waterTop = pnlViz->y();
    in.waveHeight = WaveStrip->height();
    in.lbl1Width = lbl1->width();
    in.lblVegWidth = lblVeg->width();
    in.lblHely1Width = lblHely1->width();
    in.lblHely2Width = lblHely2->width();
    in.addMode = AddMode;
    in.numSmall = NumSmall;
    in.numLarge = NumLarge;
    in.movableNumber = static_cast<std::int32_t>(TextToInt(movableLabel()->text().toStdString()));
    in.spriteOffset = SpriteOffset;
    const game::SceneLayout out = game::LayoutSceneFor(in);

    lbl1->move(out.lbl1Left, lbl1->y());
    lblVeg->move(out.lblVegLeft, lblVeg->y());
    imgEmber->move(imgEmber->x(), out.figureTop);
    PosY = out.figureTop;
    lblHely1->raise();
    lblHely2->raise();
    imgEmber->move(out.figureLeft, imgEmber->y());
    pnlHely1->move(out.island1Left, pnlHely1->y());
    lblHely1->move(out.label1Left, lblHely1->y());
    pnlHely2->move(out.island2Left, pnlHely2->y());
    lblHely2->move(out.label2Left, lblHely2->y());
    // The movable island and its label in front of their fixed partners.
    movableLabel()->raise();
    movableIsland()->raise();
    WaveStrip->move(WaveStrip->x(), out.waveTop);
}

void TfrmPlusszo::FormResize() { LayoutScene(); }

void TfrmPlusszo::edtEredmKeyUp()
{
    const std::int64_t typed = TextToInt(edtEredm->text().toStdString());
    udEredm->SetPosition(static_cast<int>(std::clamp<std::int64_t>(typed, 0, game::MaxAnswer)));
    SyncIslandToInput();
}

void TfrmPlusszo::udEredmMouseUp() { SyncIslandToInput(); }

void TfrmPlusszo::SyncIslandToInput()
{
    if (Dragging)
        return;
    QLabel* label = movableLabel();
    label->setText(QString::number(udEredm->Position()));
    label->adjustSize();
    LayoutScene();
}

void TfrmPlusszo::pnlHely2MouseDown(QFrame* island, Qt::MouseButton button, int x)
{
    const int tag = island->property("Tag").toInt();
    const bool movable = (tag == 2 && AddMode) || (tag == 1 && !AddMode);
    if (button != Qt::LeftButton || spbUj->text() != QStringLiteral("Ugorj!") || !movable)
        return;
    Dragging = true;
    DragStartX = x;
}

void TfrmPlusszo::pnlHely2MouseMove(QFrame*, int x)
{
    if (!Dragging)
        return;
    const game::NumberLine line{pnlViz->width(), pnlPart->width(), Limit};
    QLabel* label = movableLabel();
    const std::int32_t current = static_cast<std::int32_t>(TextToInt(label->text().toStdString()));
    const std::int32_t number = game::DraggedNumber(line.Unit(), x, DragStartX, current, Limit);

    udEredm->SetPosition(number);
    edtEredm->selectAll();
    label->setText(QString::number(number));
    label->adjustSize();
    QFrame* island = movableIsland();
    const game::IslandPlacement place =
        game::DraggedIslandPlacement(line, pnlFo->width(), AddMode, number, island->width(), label->width());
    island->move(place.islandLeft, island->y());
    label->move(place.labelLeft, label->y());
}

void TfrmPlusszo::pnlHely2MouseUp(QFrame*, Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        Dragging = false;
}
