// The sort by name and its marker in the grid's title.

#include "dbctrls/DBGrid.h"
#include "platform/ui/ErrorReport.h"
#include "sites/Unit_sites.h"

namespace lianxia::sites {

void TForm_sites::connectSortHandlers()
{
    connect(DBGrid_bg, &dbctrls::DBGrid::titleClicked, this,
        [this](int column) { platform::ui::guarded([this, column] { DBGrid_bgTitleClick(column); }, this); });
}

void TForm_sites::DBGrid_bgTitleClick(int)
{
    // Each click reverses an ascending sort by name; any other order becomes ascending.
    const QString sort = ADOTable_sites.sortText();
    const QString name = DBGrid_bg->columnName(DBGrid_bg->currentColumn());
    if (sort == name + QStringLiteral(" ASC"))
        ADOTable_sites.setSortText(name + QStringLiteral(" DESC"));
    else
        ADOTable_sites.setSortText(name + QStringLiteral(" ASC"));
    shuaxin();
}

void TForm_sites::shuaxin()
{
    QString title = QStringLiteral("网站");
    if (ADOTable_sites.sortText() == QStringLiteral("网站 ASC"))
        title = QStringLiteral("网站 ▲");
    if (ADOTable_sites.sortText() == QStringLiteral("网站 DESC"))
        title = QStringLiteral("网站 ▼");
    DBGrid_bg->setTitle(0, title);
}

} // namespace lianxia::sites
