#pragma once

#include <QDialog>

class QPushButton;

namespace lianxia::data {
class Table;
}

namespace lianxia::dbctrls {
class DataSource;
class DBGrid;
} // namespace lianxia::dbctrls

namespace lianxia::groups {

// The group editor. It owns no data: its grid shows the main window's group table through the
// main window's data source, and every command works on that table, so each change is at once
// what the main window's group combo lists. Reordering exchanges the number and the name of two
// neighbouring rows, so a group keeps its number, and with it its sites, while it changes place.
//
// However it closes, it reads both of the main window's group tables again (a name typed in the
// grid and not posted is dropped with that) and frees itself.
class TForm_fz : public QDialog {
    Q_OBJECT
public:
    // ADOTable_fz: the main window's table on all groups, which DataSource_fz serves;
    // ADOTable_zhdfz: its table on the groups without "全部". Both must outlive the dialog.
    TForm_fz(data::Table& ADOTable_fz, data::Table& ADOTable_zhdfz, dbctrls::DataSource* DataSource_fz,
        QWidget* parent = nullptr);

    // Puts the smallest group number that no row of ADOTable_fz takes into xinfz, walking the
    // table from its first row to its end. False, and xinfz unchanged, when all 256 are taken.
    bool num();

protected:
    void done(int result) override;

private:
    void createControls();
    void connectHandlers();

    void Button_zjClick();
    void Button_shchClick();
    void Button_syClick();
    void Button_xyClick();
    void Button_fhClick();
    void FormClose();
    // "保存" posts the pending change of the grid's row; it is enabled only while there is one.
    void DataSetPostUpdate();
    void DataSetPostExecute();

    // Exchanges number and name of the current row and the one above it; the cursor ends on
    // the upper row.
    void exchangeWithPrevious();

    data::Table& m_ADOTable_fz;
    data::Table& m_ADOTable_zhdfz;

    dbctrls::DBGrid* DBGrid_fz = nullptr;
    QPushButton* Button_zj = nullptr;
    QPushButton* Button_shch = nullptr;
    QPushButton* Button_sy = nullptr;
    QPushButton* Button_xy = nullptr;
    QPushButton* Button_bc = nullptr;
    QPushButton* Button_fh = nullptr;

    // The number the next added group receives.
    qint32 xinfz = 0;
};

} // namespace lianxia::groups
