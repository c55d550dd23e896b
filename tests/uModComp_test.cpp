#include "common/qt/uModComp.h"

#include <gtest/gtest.h>

using namespace modcomp;

// The style adds the alignment's bits to the base's; ES_MULTILINE follows the
// switch alone, even when the base asked for it.
TEST(ModCompStyle, alignmentAndMultiLineMakeTheWindowStyle)
{
    struct Case {
        std::uint32_t base;
        TAlignment alignment;
        bool multiLine;
        std::uint32_t style;
    };
    const Case cases[] = {
        {kBaseEditStyle, taLeftJustify, false, kBaseEditStyle | ES_LEFT},
        {kBaseEditStyle, taRightJustify, false, kBaseEditStyle | ES_RIGHT},
        {kBaseEditStyle, taCenter, false, kBaseEditStyle | ES_CENTER},
        {kBaseEditStyle, taCenter, true, kBaseEditStyle | ES_CENTER | ES_MULTILINE},
        {kBaseEditStyle | ES_MULTILINE, taLeftJustify, false, kBaseEditStyle},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditStyle(c.base, c.alignment, c.multiLine), c.style) << int(c.alignment) << c.multiLine;

    EXPECT_EQ(QtAlignmentForStyle(ES_RIGHT), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(QtAlignmentForStyle(ES_CENTER | ES_MULTILINE), Qt::AlignHCenter | Qt::AlignTop);
}

// A new edit is left-aligned and single-line, and its window is made that way.
TEST(ModCompEdit, newEditIsLeftAlignedAndSingleLine)
{
    TEdit edit;
    EXPECT_EQ(edit.Alignment(), taLeftJustify);
    EXPECT_FALSE(edit.MultiLine());
    edit.HandleNeeded();
    EXPECT_EQ(edit.Style(), kBaseEditStyle);
    EXPECT_EQ(edit.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

// Only a new value re-creates the window; the re-created window has the new
// style, and the edit's text, place and other properties survive it.
TEST(ModCompEdit, onlyANewValueRecreatesTheWindow)
{
    TEdit edit;
    edit.setText(QStringLiteral("https://www.kavrin.example/"));
    edit.setGeometry(3, 241, 283, 17);
    edit.setReadOnly(true);
    edit.HandleNeeded();

    edit.SetAlignment(taLeftJustify);
    EXPECT_EQ(edit.RecreateCount(), 0);

    edit.SetAlignment(taCenter);
    EXPECT_EQ(edit.RecreateCount(), 1);
    EXPECT_EQ(edit.Style() & (ES_CENTER | ES_RIGHT), ES_CENTER);
    EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(edit.text(), QStringLiteral("https://www.kavrin.example/"));
    EXPECT_EQ(edit.geometry(), QRect(3, 241, 283, 17));
    EXPECT_TRUE(edit.isReadOnly());

    edit.SetAlignment(taCenter);
    edit.SetMultiLine(false);
    EXPECT_EQ(edit.RecreateCount(), 1);
    edit.SetMultiLine(true);
    EXPECT_EQ(edit.RecreateCount(), 2);
    EXPECT_TRUE(edit.Style() & ES_MULTILINE);
}

// Before the window exists a change waits for its creation, which uses it.
TEST(ModCompEdit, changesBeforeTheWindowExistsApplyAtItsCreation)
{
    QWidget parent;
    auto* edit = new TEdit(&parent);
    edit->SetAlignment(taRightJustify);
    EXPECT_FALSE(edit->HandleAllocated());
    parent.show();
    EXPECT_TRUE(edit->HandleAllocated());
    EXPECT_EQ(edit->RecreateCount(), 0);
    EXPECT_EQ(edit->Style() & (ES_CENTER | ES_RIGHT), ES_RIGHT);
    EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}
