// The group view and the commands on the sites of the view.

#include "dbctrls/DBEdit.h"
#include "dbctrls/DBGrid.h"
#include "dbctrls/DBLookupComboBox.h"
#include "dbctrls/DBMemo.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/MessageBoxes.h"
#include "sites/Unit_sites.h"

#include <QAction>
#include <QPushButton>

namespace lianxia::sites {

using platform::ui::guarded;

namespace {
const QString kAllGroups = QStringLiteral("全部");
const QString kGroup = QStringLiteral("分组");
} // namespace

void TForm_sites::connectRecordHandlers()
{
    // Each handler runs inside guarded with this window, so every record command gets the same
    // error handling.
    const auto on = [this](auto* sender, auto signal, void (TForm_sites::*handler)()) {
        connect(sender, signal, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }, this); });
    };
    on(DBLookupComboBox_fz, &dbctrls::DBLookupComboBox::clicked, &TForm_sites::DBLookupComboBox_fzClick);
    on(Button_zj, &QPushButton::clicked, &TForm_sites::Button_zjClick);
    on(Button_shch, &QPushButton::clicked, &TForm_sites::Button_shchClick);
    on(Button_bc, &QPushButton::clicked, &TForm_sites::Button_bcClick);
    on(menu_bc, &QAction::triggered, &TForm_sites::menu_bcClick);
    on(menu_qx, &QAction::triggered, &TForm_sites::menu_qxClick);
    on(DBLookupComboBox_zhdfz, &dbctrls::DBLookupComboBox::clicked, &TForm_sites::DBLookupComboBox_zhdfzClick);
    on(DBGrid_bg, &dbctrls::DBGrid::exited, &TForm_sites::DBGrid_bgExit);
    on(DBMemo_nr, &dbctrls::DBMemo::doubleClicked, &TForm_sites::DBMemo_nrDblClick);
    on(DBEdit_ssnr, &dbctrls::DBEdit::doubleClicked, &TForm_sites::DBEdit_ssnrDblClick);
}

bool TForm_sites::showsAllGroups() const
{
    // The text "全部" is checked first. The other cases depend on the current group row and on the
    // group stored in the settings row.
    if (DBLookupComboBox_fz->text() == kAllGroups)
        return true;
    // A stored group that no group row has any more (it was deleted) shows every site until
    // the user picks a group.
    return !ADOTable_fz.isOpen() || ADOTable_fz.recordCount() == 0 || ADOTable_chshh.value(kGroup).isNull()
        || ADOTable_fz.asInteger(QStringLiteral("fz")) != ADOTable_chshh.asInteger(kGroup);
}

void TForm_sites::DBLookupComboBox_fzClick()
{
    if (showsAllGroups()) {
        // When the combo reads "全部", kezengjia is left as it is, because Button_zjClick refuses
        // that text anyway.
        if (DBLookupComboBox_fz->text() != kAllGroups)
            kezengjia = 0;
        // An empty filter shows every site.
        ADOTable_sites.setFilter({});
        return;
    }
    kezengjia = 1;
    // For example, a current group row with fz 3 shows only sites whose 分组 is 3.
    ADOTable_sites.setFilter(data::Filter::equals(kGroup, ADOTable_fz.asInteger(QStringLiteral("fz"))));
}

void TForm_sites::Button_zjClick()
{
    // A site is added only in a plain group view. A search or the "全部" view sets no group for it.
    if (DBLookupComboBox_fz->text() == kAllGroups || kezengjia == 0)
        return;
    ADOTable_sites.insert();
    // The new row takes the current group and the placeholder name "网站". It is posted at once, so
    // it appears in the group's filtered view.
    ADOTable_sites.setValue(kGroup, ADOTable_fz.asInteger(QStringLiteral("fz")));
    ADOTable_sites.setValue(QStringLiteral("网站"), QStringLiteral("网站"));
    ADOTable_sites.post();
    // Focus goes to the grid's first column so the placeholder name can be typed over.
    DBGrid_bg->setFocus();
    DBGrid_bg->setCurrentColumn(0);
}

void TForm_sites::Button_shchClick()
{
    // On an empty view nothing is removed.
    if (ADOTable_sites.recordCount() <= 0)
        return;
    ADOTable_sites.remove();
}

void TForm_sites::Button_bcClick()
{
    // A table not in edit or insert has nothing to post.
    if (ADOTable_sites.isEditing())
        ADOTable_sites.post();
}

void TForm_sites::menu_bcClick()
{
    Button_bcClick();
}

void TForm_sites::menu_qxClick()
{
    DBMemo_nr->selectAll();
}

void TForm_sites::DBLookupComboBox_zhdfzClick()
{
    // On an empty view the pick began a new row that holds nothing but the group: there is no
    // site to move, so that row is dropped instead of stored.
    const bool nothingToMove = ADOTable_sites.state() == data::Table::State::Insert
        && ADOTable_sites.value(QStringLiteral("网站")).isNull()
        && ADOTable_sites.value(QStringLiteral("网址")).isNull()
        && ADOTable_sites.value(QStringLiteral("内容")).isNull();
    if (nothingToMove) {
        ADOTable_sites.cancel();
        platform::ui::MessageBoxes::information(this, QStringLiteral("没有可以移动的网站!"));
        return;
    }
    // The post also runs ADOTable_sitesAfterPost, which marks the sites again when the combined
    // search filter is active.
    ADOTable_sites.post();
}

void TForm_sites::DBGrid_bgExit()
{
    // If the grid still has focus, focus has not really left it, so the row stays in edit.
    if (DBGrid_bg->hasFocus())
        return;
    if (ADOTable_sites.isEditing())
        ADOTable_sites.post();
}

void TForm_sites::DBMemo_nrDblClick()
{
    // Double-clicking selects the whole text, as Ctrl+A does through menu_qx.
    DBMemo_nr->selectAll();
}

void TForm_sites::DBEdit_ssnrDblClick()
{
    DBEdit_ssnr->selectAll();
}

} // namespace lianxia::sites
