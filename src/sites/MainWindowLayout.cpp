#include "sites/MainWindowLayout.h"

#include <cstddef>

namespace lianxia::sites {
namespace {

constexpr int kGridLeft = 1;
constexpr int kWideComboWidth = 92;
constexpr int kNarrowComboWidth = 47;
// The group combo is wide once the client width beyond "分组" and the two check boxes exceeds this.
constexpr int kWideComboMinimum = 584;
constexpr int kNarrowWindow = 554; // up to this client width the check boxes are hidden
constexpr int kRecordButtonsBesideWideCombo = 52;
constexpr int kToolButtonMedium = 46;
constexpr int kToolButtonWide = 64;

} // namespace

MainWindowLayout layOutMainWindow(int cw, int ch, const MainWindowWidths& w)
{
    MainWindowLayout l;

    // Integer division in C++ truncates toward zero, which is what the rule asks for (the unit
    // goes negative only on windows far below the minimum size).
    const int comboWidth
        = cw - w.Label_fz - w.CheckBox_hh - w.CheckBox_qm - kWideComboMinimum > 0 ? kWideComboWidth : kNarrowComboWidth;
    int unit = (cw - w.Label_fz - comboWidth - w.CheckBox_hh - w.CheckBox_qm - 14) / 10;
    l.checkBoxesVisible = cw > kNarrowWindow;
    if (!l.checkBoxesVisible)
        unit = (cw - w.Label_fz - comboWidth - 14) / 10;

    const int recordWidth = comboWidth == kWideComboWidth ? kRecordButtonsBesideWideCombo : unit;
    int step = unit;
    if (unit >= 65)
        step = kToolButtonWide;
    else if (unit >= 47)
        step = kToolButtonMedium;
    for (int i = 0; i < 7; ++i)
        l.toolButtons[static_cast<std::size_t>(i)] = { cw - (7 - i) * step - 3, step };

    l.DBGrid_bgHeight = ch - 30;

    l.Label_fzLeft = 3;
    l.DBLookupComboBox_fz = { l.Label_fzLeft + w.Label_fz + 1, comboWidth };
    l.Button_zj = { l.DBLookupComboBox_fz.left + comboWidth + 2, recordWidth };
    l.Button_shch = { l.Button_zj.left + recordWidth, recordWidth };
    l.Button_bc = { l.Button_shch.left + recordWidth, recordWidth };

    // The grid ends exactly where "保存" ends.
    l.DBGrid_bgWidth = l.Button_bc.left + l.Button_bc.width - kGridLeft;

    l.CheckBox_hhLeft = kGridLeft + l.DBGrid_bgWidth + 3;
    l.CheckBox_qmLeft = l.CheckBox_hhLeft + w.CheckBox_hh;

    l.Label_zdLeft = l.CheckBox_hhLeft + 3;
    l.DBLookupComboBox_zhdfz = { l.Label_zdLeft + w.Label_zd, comboWidth };
    l.Label_ssLeft = l.DBLookupComboBox_zhdfz.left + comboWidth + 3;
    l.DBComboBox_sszdLeft = l.Label_ssLeft + w.Label_ss + 3;
    l.Label_bhLeft = l.DBComboBox_sszdLeft + w.DBComboBox_sszd + 3;
    const int searchLeft = l.Label_bhLeft + w.Label_bh + 3;
    l.DBEdit_ssnr = { searchLeft, cw - searchLeft - 4 };

    l.Label_sitesLeft = l.Label_zdLeft;
    const int addressLeft = l.Label_sitesLeft + w.Label_sites;
    l.DBMemo_sites = { addressLeft, cw - addressLeft - 4 };

    l.DBMemo_nr = { l.CheckBox_hhLeft, cw - l.CheckBox_hhLeft - 2 };
    l.DBMemo_nrHeight = ch - 77;

    // With room to spare before the tool buttons, "最前面" stands a little apart from "自动换行".
    if (l.toolButtons[0].left - l.CheckBox_qmLeft - w.CheckBox_qm > 20)
        l.CheckBox_qmLeft = l.CheckBox_hhLeft + w.CheckBox_hh + 10;

    return l;
}

} // namespace lianxia::sites
