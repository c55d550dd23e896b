#include "common/qt/uModComp.h"

namespace modcomp {

namespace {
std::uint32_t alignmentStyle(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify:
        return ES_RIGHT;
    case taCenter:
        return ES_CENTER;
    case taLeftJustify:
        break;
    }
    return ES_LEFT;
}
}  // namespace

std::uint32_t EditStyle(std::uint32_t baseStyle, TAlignment alignment, bool multiLine)
{
    std::uint32_t style = baseStyle | alignmentStyle(alignment);
    if (multiLine)
        style |= ES_MULTILINE;
    else
        style &= ~ES_MULTILINE;
    return style;
}

Qt::Alignment QtAlignmentForStyle(std::uint32_t style)
{
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (style & ES_CENTER)
        horizontal = Qt::AlignHCenter;
    else if (style & ES_RIGHT)
        horizontal = Qt::AlignRight;
    // A one-line Qt edit cannot hold several lines; a multi-line edit still
    // shows its text from the top, as a multi-line window draws it.
    const Qt::Alignment vertical = (style & ES_MULTILINE) ? Qt::AlignTop : Qt::AlignVCenter;
    return horizontal | vertical;
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

void TEdit::SetAlignment(TAlignment value)
{
    if (value == alignment_)
        return;
    alignment_ = value;
    recreateWnd();
}

void TEdit::SetMultiLine(bool value)
{
    if (value == multiLine_)
        return;
    multiLine_ = value;
    recreateWnd();
}

void TEdit::HandleNeeded()
{
    if (!handleAllocated_)
        createWnd();
}

void TEdit::CreateParams(TCreateParams& params)
{
    params.Style = EditStyle(params.Style, alignment_, multiLine_);
}

void TEdit::showEvent(QShowEvent* event)
{
    HandleNeeded();
    QLineEdit::showEvent(event);
}

void TEdit::createWnd()
{
    TCreateParams params;
    params.Style = kBaseEditStyle;
    CreateParams(params);
    style_ = params.Style;
    setAlignment(QtAlignmentForStyle(style_));
    handleAllocated_ = true;
}

// Before the window exists the new values simply wait for its creation.
void TEdit::recreateWnd()
{
    if (!handleAllocated_)
        return;
    ++recreateCount_;
    createWnd();
}

}  // namespace modcomp
