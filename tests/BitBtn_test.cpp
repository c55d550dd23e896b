// The bitmap button: each kind carries its glyph on screen.
#include "windows/BitBtn.h"

#include <gtest/gtest.h>

namespace {

// The glyph is fetched when the button is first shown; a shown button of a
// kind with a glyph must carry it, a custom button none.
TEST(BitBtn, shownButtonCarriesTheGlyphOfItsKind)
{
    for (const auto& [kind, hasGlyph] : {std::pair{TBitBtn::Kind::OK, true},
                                         {TBitBtn::Kind::Cancel, true},
                                         {TBitBtn::Kind::No, true},
                                         {TBitBtn::Kind::Custom, false}}) {
        QWidget form;
        auto* button = new TBitBtn(kind, &form);
        form.show();
        EXPECT_EQ(!button->icon().isNull(), hasGlyph) << static_cast<int>(kind);
    }
}

}  // namespace
