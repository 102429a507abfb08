// The buttons that open the dialogs. Each click builds a new dialog over this window; it is
// modal to the window, works on the window's tables, and frees itself when it closes.

#include "about/Unit_gy.h"
#include "account/Unit_xgmm.h"
#include "account/Unit_xgyhm.h"
#include "groups/Unit_fz.h"
#include "platform/ui/ErrorReport.h"
#include "sites/Unit_sites.h"

#include <QPushButton>

namespace lianxia::sites {

using platform::ui::guarded;

void TForm_sites::connectDialogHandlers()
{
    connect(Button_fz, &QPushButton::clicked, this, [this] { guarded([this] { Button_fzClick(); }, this); });
    connect(Button_yh, &QPushButton::clicked, this, [this] { guarded([this] { Button_yhClick(); }, this); });
    connect(Button_mm, &QPushButton::clicked, this, [this] { guarded([this] { Button_mmClick(); }, this); });
    connect(Button_gy, &QPushButton::clicked, this, [this] { guarded([this] { Button_gyClick(); }, this); });
}

// open() rather than exec(): the window ignores the result, and no nested event loop is left
// running when a dialog closes while this window goes away.
void TForm_sites::Button_fzClick()
{
    auto* Form_fz = new groups::TForm_fz(ADOTable_fz, ADOTable_zhdfz, DataSource_fz, this);
    Form_fz->open();
}

void TForm_sites::Button_yhClick()
{
    auto* Form_xgyhm = new account::TForm_xgyhm(ADOTable_yhb, this);
    Form_xgyhm->open();
}

void TForm_sites::Button_mmClick()
{
    auto* Form_xgmm = new account::TForm_xgmm(ADOTable_yhb, this);
    Form_xgmm->open();
}

void TForm_sites::Button_gyClick()
{
    auto* Form_gy = new about::TForm_gy(this);
    Form_gy->open();
}

} // namespace lianxia::sites
