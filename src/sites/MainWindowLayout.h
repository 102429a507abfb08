#pragma once

#include <array>

namespace lianxia::sites {

// The widths of the main window's controls that the layout reads but never sets. The defaults
// are the designed widths; the main window passes what its controls really have.
struct MainWindowWidths {
    int Label_fz = 26;
    int CheckBox_hh = 70;
    int CheckBox_qm = 58;
    int Label_zd = 30;
    int Label_ss = 26;
    int DBComboBox_sszd = 49;
    int Label_bh = 26;
    int Label_sites = 30;
};

struct Span {
    int left = 0;
    int width = 0;
    bool operator==(const Span&) const = default;
};

// Every left, width, height and visibility the layout sets. Tops never change, nor the grid's
// left of 1; what is not listed keeps its designed value.
struct MainWindowLayout {
    int Label_fzLeft = 0;
    Span DBLookupComboBox_fz;
    Span Button_zj;
    Span Button_shch;
    Span Button_bc;
    int CheckBox_hhLeft = 0;
    int CheckBox_qmLeft = 0;
    bool checkBoxesVisible = true; // both check boxes
    // Button_fz, Button_zt, Button_ys, Button_yh, Button_mm, Button_gy, Button_tch, left to right.
    std::array<Span, 7> toolButtons {};
    int DBGrid_bgWidth = 0; // also the width of its only column
    int DBGrid_bgHeight = 0;
    int Label_zdLeft = 0;
    Span DBLookupComboBox_zhdfz;
    int Label_ssLeft = 0;
    int DBComboBox_sszdLeft = 0;
    int Label_bhLeft = 0;
    Span DBEdit_ssnr;
    int Label_sitesLeft = 0;
    Span DBMemo_sites;
    Span DBMemo_nr;
    int DBMemo_nrHeight = 0;
};

// The main window's resize rule on its client area: a band of three rows along the top, the
// grid down the left and the notes filling the rest. Narrow windows get a narrow group combo and
// narrower buttons; very narrow ones (client width 554 or less) lose the two check boxes.
MainWindowLayout layOutMainWindow(int clientWidth, int clientHeight, const MainWindowWidths& widths = {});

} // namespace lianxia::sites
