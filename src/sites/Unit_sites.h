#pragma once

#include "data/Connection.h"
#include "data/Query.h"
#include "data/Table.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace lianxia::dbctrls {
class DataSource;
class DBComboBox;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
class DBMemo;
} // namespace lianxia::dbctrls

namespace lianxia::sites {

// Where the data file is and the key that opens it.
struct DataFileLocation {
    QString path;
    QByteArray key;
    // The data file beside the running executable, with the configured key.
    static DataFileLocation besideExecutable();
};

// The main window. It owns the connection to the data file, the table components on its four
// tables and the data sources the controls are bound to; the dialogs work on these directly.
// Its handlers are spread over several files, one per concern.
class TForm_sites : public QWidget {
    Q_OBJECT
public:
    explicit TForm_sites(DataFileLocation location, QWidget* parent = nullptr);
    ~TForm_sites() override;

    // Opens the data file and the tables, then restores the saved state. Raises data::DataError
    // when the file cannot be opened. Also run again after the data file is compacted.
    void FormCreate();
    // Runs whenever the window closes: stores its state.
    void FormClose();
    // Places the controls for the present client size.
    void FormResize();
    void Button_tchClick();

    // Group view and record commands (Unit_sites_records.cpp).
    void DBLookupComboBox_fzClick();
    void Button_zjClick();
    void Button_shchClick();
    void Button_bcClick();
    void menu_bcClick();
    void menu_qxClick();
    void DBLookupComboBox_zhdfzClick();
    void DBGrid_bgExit();
    void DBMemo_nrDblClick();
    void DBEdit_ssnrDblClick();

    // Search (Unit_sites_search.cpp).
    void DBEdit_ssnrClick();
    void DBEdit_ssnrKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void shaixuan();
    void ADOTable_sitesAfterPost();

    // Sort and its marker in the grid's title (Unit_sites_sort.cpp).
    void DBGrid_bgTitleClick(int column);
    void shuaxin();

    // Saved window state and display options (Unit_sites_state.cpp).
    void baocun();
    void Button_ztClick();
    void CheckBox_hhClick();
    void CheckBox_qmClick();

    // Web addresses: open and export (Unit_sites_web.cpp).
    void dakai(const QString& address);
    void shoucangjialujing(QString& path);
    void Label_sitesClick();
    void Label_sitesMouseMove();
    void Label_sitesMouseLeave();
    void openClick();
    void shoucangjiaClick();

    // Compaction of the data file (Unit_sites_compact.cpp).
    void Button_ysClick();

    // The dialogs (Unit_sites_dialogs.cpp).
    void Button_fzClick();
    void Button_yhClick();
    void Button_mmClick();
    void Button_gyClick();

    // Data components; the connection is declared first so it outlives the tables.
    data::Connection ADOConnection_sites;
    data::Table ADOTable_yhb { ADOConnection_sites, QStringLiteral("用户表") };
    data::Table ADOTable_chshh { ADOConnection_sites, QStringLiteral("初始化") };
    data::Table ADOTable_sites { ADOConnection_sites, QStringLiteral("链匣") };
    data::Table ADOTable_fz { ADOConnection_sites, QStringLiteral("分组") };
    data::Table ADOTable_zhdfz { ADOConnection_sites, QStringLiteral("分组") };
    data::Query ADOQuery;
    dbctrls::DataSource* DataSource_yhb;
    dbctrls::DataSource* DataSource_chshh;
    dbctrls::DataSource* DataSource_sites;
    dbctrls::DataSource* DataSource_fz;
    dbctrls::DataSource* DataSource_zhdfz;

    // Controls, in tab order; the labels take no focus.
    QLabel* Label_fz;
    dbctrls::DBLookupComboBox* DBLookupComboBox_fz;
    QPushButton* Button_zj;
    QPushButton* Button_shch;
    QPushButton* Button_bc;
    QCheckBox* CheckBox_hh;
    QCheckBox* CheckBox_qm;
    QPushButton* Button_fz;
    QPushButton* Button_zt;
    QPushButton* Button_ys;
    QPushButton* Button_yh;
    QPushButton* Button_mm;
    QPushButton* Button_gy;
    QPushButton* Button_tch;
    dbctrls::DBGrid* DBGrid_bg;
    QLabel* Label_zd;
    dbctrls::DBLookupComboBox* DBLookupComboBox_zhdfz;
    QLabel* Label_ss;
    dbctrls::DBComboBox* DBComboBox_sszd;
    QLabel* Label_bh;
    dbctrls::DBEdit* DBEdit_ssnr;
    QLabel* Label_sites;
    dbctrls::DBMemo* DBMemo_nr;
    dbctrls::DBMemo* DBMemo_sites;

    // The hidden main menu carries the two shortcuts; the grid has a pop-up menu.
    QMenuBar* MainMenu;
    QMenu* menu;
    QAction* menu_bc;
    QAction* menu_qx;
    QMenu* PopupMenu_sites;
    QAction* open;
    QAction* shoucangjia;

    // 1 only in a plain group view, where "增加" may add a site.
    quint8 kezengjia = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createDataComponents();
    void createControls();
    void createMenus();
    void setTabOrder();
    void giveNewSiteItsGroup();
    // True when the view is every site: the group combo shows "全部", or the stored group is gone.
    bool showsAllGroups() const;
    // The restore of the saved state, run at the end of FormCreate.
    void restoreState();
    // Each concern wires its own controls to its handlers, in its own file.
    void connectHandlers();
    void connectRecordHandlers();
    void connectSearchHandlers();
    void connectSortHandlers();
    void connectStateHandlers();
    void connectWebHandlers();
    void connectCompactHandlers();
    void connectDialogHandlers();

    DataFileLocation m_location;
};

} // namespace lianxia::sites
