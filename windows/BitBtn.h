// The bitmap button of the form library: a push button whose kind brings its
// glyph, its caption and its role in a dialog.
#pragma once

#include <QPushButton>
#include <QStyle>

#include <optional>

// Modal results: how a dialog's showing ended.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrIgnore = 5;
inline constexpr int mrNo = 7;

class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    // OK: check mark, "OK", mrOk, the default button (Enter presses it).
    // Cancel: cross, "Cancel", mrCancel, the cancel button (Esc presses it).
    // No: "No", mrNo. Custom: no glyph, no result, no role.
    enum class Kind { Custom, OK, Cancel, No };

    TBitBtn(Kind kind, QWidget* parent);

    // Pressing the button ends its dialog's showing with this result, set
    // before the button's own click handler runs. mrNone: the dialog goes on.
    int ModalResult = mrNone;
    bool Cancel = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The kind's glyph, taken from the style when the button is first shown:
    // the style looks it up through the desktop's icon theme, the dearest step
    // of creating a dialog that may never be shown.
    std::optional<QStyle::StandardPixmap> glyph_;
};

// Esc in a form: presses the form's cancel button when it is showing and
// enabled. True when a button was pressed; otherwise Esc does nothing.
bool PressCancelButton(QWidget* form);
