// Opening the data file, the window's commands that need no other part, and its menus.

#include "dbctrls/DBGrid.h"
#include "dbctrls/DBMemo.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/FlatMenu.h"
#include "sites/Unit_sites.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace lianxia::sites {

using platform::ui::guarded;

void TForm_sites::FormCreate()
{
    // A second run (after compaction) finds the connection closed and opens the new file.
    ADOConnection_sites.open(m_location.path, m_location.key);
    ADOTable_yhb.open();
    ADOTable_chshh.open();
    ADOTable_sites.open();
    ADOTable_fz.open();
    ADOTable_zhdfz.open();
    // A saved state the data layer refuses (a sort naming no column, say) is reported; the
    // window opens all the same, with the steps of the restore before the error done.
    guarded([this] { restoreState(); }, this);
}

void TForm_sites::createMenus()
{
    // The main menu is never shown: its items act through their shortcuts alone.
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    MainMenu->hide();
    menu = MainMenu->addMenu(QStringLiteral("菜单"));
    menu->setObjectName(QStringLiteral("menu"));
    menu->menuAction()->setVisible(false);
    menu_bc = menu->addAction(QStringLiteral("保存"));
    menu_bc->setObjectName(QStringLiteral("menu_bc"));
    menu_bc->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    menu_qx = menu->addAction(QStringLiteral("全选"));
    menu_qx->setObjectName(QStringLiteral("menu_qx"));
    menu_qx->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    // Shortcuts of a hidden menu bar would be dead; the window itself carries them.
    addAction(menu_bc);
    addAction(menu_qx);

    PopupMenu_sites = new QMenu(this);
    PopupMenu_sites->setObjectName(QStringLiteral("PopupMenu_sites"));
    open = PopupMenu_sites->addAction(QStringLiteral("打开网站"));
    open->setObjectName(QStringLiteral("open"));
    shoucangjia = PopupMenu_sites->addAction(QStringLiteral("添加到收藏夹"));
    shoucangjia->setObjectName(QStringLiteral("shoucangjia"));
    platform::ui::applyFlatMenuLook(menu);
    platform::ui::applyFlatMenuLook(PopupMenu_sites);

    DBGrid_bg->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid_bg, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { PopupMenu_sites->popup(DBGrid_bg->viewport()->mapToGlobal(at)); });
}

void TForm_sites::connectHandlers()
{
    connect(Button_tch, &QPushButton::clicked, this, [this] { guarded([this] { Button_tchClick(); }, this); });
    connectRecordHandlers();
    connectSearchHandlers();
    connectSortHandlers();
    connectStateHandlers();
    connectWebHandlers();
    connectCompactHandlers();
    connectDialogHandlers();
}

void TForm_sites::Button_tchClick()
{
    close();
}

} // namespace lianxia::sites
