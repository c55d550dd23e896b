// An edit control whose text can be aligned left, right or centre and which
// can be switched to multi-line. Windows that want it use modcomp::TEdit for
// their edit fields; the others keep the plain one-line edit.
#pragma once

#include <QLineEdit>

#include <cstdint>

namespace modcomp {

enum TAlignment : std::uint8_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// Style bits of the edit's native window.
inline constexpr std::uint32_t ES_LEFT = 0x0000;
inline constexpr std::uint32_t ES_CENTER = 0x0001;
inline constexpr std::uint32_t ES_RIGHT = 0x0002;
inline constexpr std::uint32_t ES_MULTILINE = 0x0004;
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080;

// What the plain one-line edit's window is created with.
inline constexpr std::uint32_t kBaseEditStyle = ES_AUTOHSCROLL;

// The window style for an alignment and the multi-line switch, added to what
// the base edit asked for. ES_MULTILINE is cleared when multiLine is false,
// whatever the base put there.
std::uint32_t EditStyle(std::uint32_t baseStyle, TAlignment alignment, bool multiLine);

// How a window style shows in the Qt edit: the horizontal alignment, with the
// text at the top in a multi-line edit and centred vertically otherwise.
Qt::Alignment QtAlignmentForStyle(std::uint32_t style);

// The parameters a native window is created with.
struct TCreateParams {
    std::uint32_t Style = 0;
};

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    // Alignment and MultiLine are set from code. A new value re-creates the
    // native window so that its style takes effect; the same value does nothing.
    // (Qt's own alignment()/setAlignment() are what the re-creation applies.)
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool value);

    // The native window: created the first time the edit is shown (or asked
    // for), re-created on a change of style.
    bool HandleAllocated() const { return handleAllocated_; }
    void HandleNeeded();
    std::uint32_t Style() const { return style_; }        // as last created
    int RecreateCount() const { return recreateCount_; }  // re-creations so far

protected:
    // Fills in the parameters the native window is created with.
    virtual void CreateParams(TCreateParams& params);
    void showEvent(QShowEvent* event) override;

private:
    void createWnd();
    void recreateWnd();

    TAlignment alignment_ = taLeftJustify;
    bool multiLine_ = false;
    bool handleAllocated_ = false;
    std::uint32_t style_ = 0;
    int recreateCount_ = 0;
};

}  // namespace modcomp
