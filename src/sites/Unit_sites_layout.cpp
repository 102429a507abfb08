// Placing the controls whenever the window's size changes.

#include "dbctrls/DBComboBox.h"
#include "dbctrls/DBEdit.h"
#include "dbctrls/DBGrid.h"
#include "dbctrls/DBLookupComboBox.h"
#include "dbctrls/DBMemo.h"
#include "sites/MainWindowLayout.h"
#include "sites/Unit_sites.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace lianxia::sites {
namespace {

// Only the left edge and width come from the layout; the widget keeps its own top and height.
// setLeft below moves the widget sideways and nothing else.
void setSpan(QWidget* widget, const Span& span)
{
    widget->setGeometry(span.left, widget->y(), span.width, widget->height());
}

void setLeft(QWidget* widget, int left)
{
    widget->move(left, widget->y());
}

} // namespace

void TForm_sites::FormResize()
{
    // The layout is computed from the client size and the present widths of the controls whose
    // width it does not set, so those widths must be read before anything is moved.
    MainWindowWidths widths;
    widths.Label_fz = Label_fz->width();
    widths.CheckBox_hh = CheckBox_hh->width();
    widths.CheckBox_qm = CheckBox_qm->width();
    widths.Label_zd = Label_zd->width();
    widths.Label_ss = Label_ss->width();
    widths.DBComboBox_sszd = DBComboBox_sszd->width();
    widths.Label_bh = Label_bh->width();
    widths.Label_sites = Label_sites->width();
    const MainWindowLayout layout = layOutMainWindow(width(), height(), widths);

    setLeft(Label_fz, layout.Label_fzLeft);
    setSpan(DBLookupComboBox_fz, layout.DBLookupComboBox_fz);
    setSpan(Button_zj, layout.Button_zj);
    setSpan(Button_shch, layout.Button_shch);
    setSpan(Button_bc, layout.Button_bc);
    setLeft(CheckBox_hh, layout.CheckBox_hhLeft);
    setLeft(CheckBox_qm, layout.CheckBox_qmLeft);
    // Both check boxes share one visibility flag from the layout.
    CheckBox_hh->setVisible(layout.checkBoxesVisible);
    CheckBox_qm->setVisible(layout.checkBoxesVisible);
    // This order must match the order of the spans in layout.toolButtons, because the loop pairs
    // them by index.
    QPushButton* const tools[] = { Button_fz, Button_zt, Button_ys, Button_yh, Button_mm, Button_gy, Button_tch };
    for (size_t i = 0; i < layout.toolButtons.size(); ++i)
        setSpan(tools[i], layout.toolButtons[i]);
    DBGrid_bg->setGeometry(DBGrid_bg->x(), DBGrid_bg->y(), layout.DBGrid_bgWidth, layout.DBGrid_bgHeight);
    // The first column is given the whole grid width, so its width follows every resize.
    DBGrid_bg->setColumnWidth(0, layout.DBGrid_bgWidth);
    setLeft(Label_zd, layout.Label_zdLeft);
    setSpan(DBLookupComboBox_zhdfz, layout.DBLookupComboBox_zhdfz);
    setLeft(Label_ss, layout.Label_ssLeft);
    setLeft(DBComboBox_sszd, layout.DBComboBox_sszdLeft);
    setLeft(Label_bh, layout.Label_bhLeft);
    setSpan(DBEdit_ssnr, layout.DBEdit_ssnr);
    setLeft(Label_sites, layout.Label_sitesLeft);
    setSpan(DBMemo_sites, layout.DBMemo_sites);
    // The memo is the only control here whose height also comes from the layout.
    DBMemo_nr->setGeometry(layout.DBMemo_nr.left, DBMemo_nr->y(), layout.DBMemo_nr.width, layout.DBMemo_nrHeight);
}

} // namespace lianxia::sites
