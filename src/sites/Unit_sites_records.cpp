// The group view and the commands on the sites of the view.

#include "sites/Unit_sites.h"

#include "dbctrls/DBMemo.h"
#include "platform/ui/ErrorReport.h"

#include <QAction>
#include <QPushButton>

namespace lianxia::sites {

using platform::ui::guarded;

void TForm_sites::connectRecordHandlers()
{
    connect(Button_bc, &QPushButton::clicked, this, [this] { guarded([this] { Button_bcClick(); }, this); });
    connect(menu_bc, &QAction::triggered, this, [this] { guarded([this] { menu_bcClick(); }, this); });
    connect(menu_qx, &QAction::triggered, this, [this] { guarded([this] { menu_qxClick(); }, this); });
}

void TForm_sites::DBLookupComboBox_fzClick() { }

void TForm_sites::Button_zjClick() { }

void TForm_sites::Button_shchClick() { }

void TForm_sites::Button_bcClick()
{
    if (ADOTable_sites.isEditing())
        ADOTable_sites.post();
}

void TForm_sites::menu_bcClick() { Button_bcClick(); }

void TForm_sites::menu_qxClick() { DBMemo_nr->selectAll(); }

void TForm_sites::DBLookupComboBox_zhdfzClick() { }

void TForm_sites::DBGrid_bgExit() { }

void TForm_sites::DBMemo_nrDblClick() { }

void TForm_sites::DBEdit_ssnrDblClick() { }

} // namespace lianxia::sites
