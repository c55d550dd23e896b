/*
 * Sets up each kind of button in the constructor, defers its icon to the first show, and lets a
 * click end the enclosing dialog with ModalResult. PressCancelButton reuses that click path for
 * the keyboard.
 */
#include "windows/BitBtn.h"

#include <QDialog>
#include <QStyle>

TBitBtn::TBitBtn(Kind kind, QWidget* parent) : QPushButton(parent)
{
    switch (kind) {
    case Kind::OK:
        setText(QStringLiteral("OK"));
        glyph_ = QStyle::SP_DialogOkButton;
        ModalResult = mrOk;
        setDefault(true);
        break;
    case Kind::Cancel:
        setText(QStringLiteral("Cancel"));
        glyph_ = QStyle::SP_DialogCancelButton;
        ModalResult = mrCancel;
        Cancel = true;
        break;
    case Kind::No:
        setText(QStringLiteral("No"));
        glyph_ = QStyle::SP_DialogNoButton;
        ModalResult = mrNo;
        break;
    case Kind::Custom:
        break;
    }
    // Connected first, so the result is set before any handler connected later.
    connect(this, &QPushButton::clicked, this, [this] {
        // Read at click time, so a ModalResult assigned after construction counts.
        if (ModalResult == mrNone)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(window()))
            dialog->done(ModalResult);
    });
}

void TBitBtn::showEvent(QShowEvent* event)
{
    if (glyph_) {
        setIcon(style()->standardIcon(*glyph_));
        // Emptied so that later shows skip the style lookup and keep the present icon.
        glyph_.reset();
    }
    QPushButton::showEvent(event);
}

bool PressCancelButton(QWidget* form)
{
    const auto buttons = form->findChildren<TBitBtn*>();
    for (TBitBtn* button : buttons) {
        // Visibility is judged relative to the form, so only hiding the button or a parent inside
        // the form rules it out.
        if (button->Cancel && button->isVisibleTo(form) && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}
