/*
 * Tests layOutMainWindow, which works out the left and width of each main window control from a
 * client width and height and, optionally, measured control widths. A table of worked rows pins
 * exact results at the designed widths and on both sides of each threshold: where the group combo
 * widens, where the check boxes appear and where the tool buttons widen. A sweep over every width
 * from 402 to 2000 checks the rules that hold at all widths: controls in a row touch, and right
 * edges sit a fixed distance from the window's edge. Two more tests cover widths read from the
 * controls and hidden check boxes.
 */
#include "sites/MainWindowLayout.h"

#include <cstddef>
#include <gtest/gtest.h>

using namespace lianxia::sites;

namespace {

// One expected layout: cw is the client width and the rest are the results compared; a Span is a
// left and a width.
struct Row {
    int cw;
    // Width of DBLookupComboBox_fz, 47 up to cw 738 and 92 from 739.
    int combo;
    bool checkBoxes;
    // Shared width of Button_zj, Button_shch and Button_bc.
    int recordButtons;
    // Width of every tool button; it jumps from 46 to 64 between cw 909 and 910.
    int toolStep;
    int Button_fzLeft;
    int gridWidth;
    int CheckBox_hhLeft;
    int CheckBox_qmLeft;
    Span search;
    Span notes;
};

// The worked results for the designed widths, and CW 909 just below the wide tool buttons.
const Row kRows[] = {
    { 402, 47, false, 31, 31, 182, 171, 175, 245, { 368, 30 }, { 175, 225 } },
    { 554, 47, false, 46, 46, 229, 216, 220, 290, { 413, 137 }, { 220, 332 } },
    { 555, 47, true, 34, 34, 314, 180, 184, 254, { 377, 174 }, { 184, 369 } },
    { 685, 47, true, 47, 46, 360, 219, 223, 293, { 416, 265 }, { 223, 460 } },
    { 738, 47, true, 52, 46, 413, 234, 238, 318, { 431, 303 }, { 238, 498 } },
    { 739, 92, true, 52, 46, 414, 279, 283, 353, { 521, 214 }, { 283, 454 } },
    { 870, 92, true, 52, 46, 545, 279, 283, 363, { 521, 345 }, { 283, 585 } },
    { 909, 92, true, 52, 46, 584, 279, 283, 363, { 521, 384 }, { 283, 624 } },
    { 910, 92, true, 52, 64, 459, 279, 283, 363, { 521, 385 }, { 283, 625 } },
};

} // namespace

TEST(MainWindowLayout, DesignedWidthsGiveTheWorkedResults)
{
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.cw);
        // Height 500 gives a grid 470 high and notes 423 high, the same for every row.
        const MainWindowLayout l = layOutMainWindow(r.cw, 500);
        EXPECT_EQ(l.DBLookupComboBox_fz.width, r.combo);
        EXPECT_EQ(l.checkBoxesVisible, r.checkBoxes);
        EXPECT_EQ(l.Button_zj.width, r.recordButtons);
        EXPECT_EQ(l.Button_shch.width, r.recordButtons);
        EXPECT_EQ(l.Button_bc.width, r.recordButtons);
        for (const Span& tool : l.toolButtons)
            EXPECT_EQ(tool.width, r.toolStep);
        EXPECT_EQ(l.toolButtons[0].left, r.Button_fzLeft);
        EXPECT_EQ(l.DBGrid_bgWidth, r.gridWidth);
        EXPECT_EQ(l.CheckBox_hhLeft, r.CheckBox_hhLeft);
        EXPECT_EQ(l.CheckBox_qmLeft, r.CheckBox_qmLeft);
        EXPECT_EQ(l.DBEdit_ssnr, r.search);
        EXPECT_EQ(l.DBMemo_nr, r.notes);
        EXPECT_EQ(l.DBGrid_bgHeight, 470);
        EXPECT_EQ(l.DBMemo_nrHeight, 423);
    }
}

TEST(MainWindowLayout, RowsStayJoinedAndRightAlignedAtEveryWidth)
{
    for (int cw = 402; cw <= 2000; ++cw) {
        SCOPED_TRACE(cw);
        const MainWindowLayout l = layOutMainWindow(cw, 300);
        // Top row: label, combo, record buttons back to back.
        EXPECT_EQ(l.Label_fzLeft, 3);
        EXPECT_EQ(l.DBLookupComboBox_fz.left, 30);
        // Three record buttons follow the combo, 2 pixels after it.
        EXPECT_EQ(l.Button_zj.left, l.DBLookupComboBox_fz.left + l.DBLookupComboBox_fz.width + 2);
        EXPECT_EQ(l.Button_shch.left, l.Button_zj.left + l.Button_zj.width);
        EXPECT_EQ(l.Button_bc.left, l.Button_shch.left + l.Button_shch.width);
        // Tool buttons touch each other and end 3 pixels before the right edge.
        for (std::size_t i = 1; i < l.toolButtons.size(); ++i)
            EXPECT_EQ(l.toolButtons[i].left, l.toolButtons[i - 1].left + l.toolButtons[i - 1].width);
        // For cw 870: 545 + 7 × 46 = 867 = 870 − 3.
        EXPECT_EQ(l.toolButtons[6].left + l.toolButtons[6].width, cw - 3);
        // The grid ends where "保存" ends; the right column starts after it.
        EXPECT_EQ(1 + l.DBGrid_bgWidth, l.Button_bc.left + l.Button_bc.width);
        EXPECT_EQ(l.CheckBox_hhLeft, 1 + l.DBGrid_bgWidth + 3);
        EXPECT_EQ(l.DBMemo_nr.left, l.CheckBox_hhLeft);
        // Which of the two gaps applies varies with the width: 70 at 685 and 739, 80 at 738 and
        // 870.
        EXPECT_TRUE(l.CheckBox_qmLeft == l.CheckBox_hhLeft + 70 || l.CheckBox_qmLeft == l.CheckBox_hhLeft + 80);
        // Second and third rows.
        EXPECT_EQ(l.Label_zdLeft, l.CheckBox_hhLeft + 3);
        EXPECT_EQ(l.DBLookupComboBox_zhdfz, (Span { l.Label_zdLeft + 30, l.DBLookupComboBox_fz.width }));
        EXPECT_EQ(l.Label_ssLeft, l.DBLookupComboBox_zhdfz.left + l.DBLookupComboBox_zhdfz.width + 3);
        EXPECT_EQ(l.DBComboBox_sszdLeft, l.Label_ssLeft + 26 + 3);
        EXPECT_EQ(l.Label_bhLeft, l.DBComboBox_sszdLeft + 49 + 3);
        // For cw 870 with default widths: 转到 at 286, combo 316 to 408, 搜索 at 411, field 440, 包含
        // 492, search edit 521.
        EXPECT_EQ(l.DBEdit_ssnr.left, l.Label_bhLeft + 26 + 3);
        EXPECT_EQ(l.Label_sitesLeft, l.Label_zdLeft);
        EXPECT_EQ(l.DBMemo_sites.left, l.Label_sitesLeft + 30);
        // Right edges.
        EXPECT_EQ(l.DBEdit_ssnr.left + l.DBEdit_ssnr.width, cw - 4);
        EXPECT_EQ(l.DBMemo_sites.left + l.DBMemo_sites.width, cw - 4);
        EXPECT_EQ(l.DBMemo_nr.left + l.DBMemo_nr.width, cw - 2);
        // Matches the rows at 554 and 555.
        EXPECT_EQ(l.checkBoxesVisible, cw > 554);
    }
}

TEST(MainWindowLayout, WidthsReadFromTheControlsMoveTheThresholdsAndLefts)
{
    MainWindowWidths wider;
    wider.Label_fz = 36;
    wider.Label_zd = 40;
    wider.Label_ss = 30;
    wider.DBComboBox_sszd = 60;
    wider.Label_bh = 31;
    wider.Label_sites = 35;

    // A label 10 wider moves the wide combo's threshold from 739 to 749.
    EXPECT_EQ(layOutMainWindow(748, 300, wider).DBLookupComboBox_fz.width, 47);
    const MainWindowLayout l = layOutMainWindow(749, 300, wider);
    EXPECT_EQ(l.DBLookupComboBox_fz, (Span { 40, 92 }));
    // 40 + 92 + 2 = 134; three 52-wide record buttons end at 290, so the grid is 289 wide.
    EXPECT_EQ(l.Button_zj.left, 134);
    EXPECT_EQ(l.DBGrid_bgWidth, 289);
    // 1 + 289 + 3 + 3 = 296.
    EXPECT_EQ(l.Label_zdLeft, 296);
    EXPECT_EQ(l.DBLookupComboBox_zhdfz, (Span { 336, 92 }));
    EXPECT_EQ(l.Label_ssLeft, 431);
    EXPECT_EQ(l.DBComboBox_sszdLeft, 464);
    EXPECT_EQ(l.Label_bhLeft, 527);
    // Each left adds the one before, its width and 3: 336 + 92 + 3 = 431, 431 + 30 + 3 = 464, 464
    // + 60 + 3 = 527, 527 + 31 + 3 = 561; the width is 749 − 4 − 561 = 184.
    EXPECT_EQ(l.DBEdit_ssnr, (Span { 561, 184 }));
    // 296 + 35 = 331, and 749 − 4 − 331 = 414.
    EXPECT_EQ(l.DBMemo_sites, (Span { 331, 414 }));

    // Wider check boxes shrink the unit and move "最前面".
    MainWindowWidths boxes;
    boxes.CheckBox_hh = 90;
    boxes.CheckBox_qm = 68;
    const MainWindowLayout b = layOutMainWindow(685, 300, boxes);
    EXPECT_EQ(b.Button_zj.width, 44); // (685 - 26 - 47 - 90 - 68 - 14) / 10
    EXPECT_EQ(b.CheckBox_qmLeft, b.CheckBox_hhLeft + 90);
}

TEST(MainWindowLayout, CheckBoxesHiddenOnANarrowWindowAreStillPlaced)
{
    // At 500 the check boxes are hidden but still get lefts by the same rule, with 最前面 70 after
    // 自动换行.
    const MainWindowLayout l = layOutMainWindow(500, 200);
    EXPECT_FALSE(l.checkBoxesVisible);
    EXPECT_EQ(l.CheckBox_hhLeft, 1 + l.DBGrid_bgWidth + 3);
    EXPECT_EQ(l.CheckBox_qmLeft, l.CheckBox_hhLeft + 70);
}
