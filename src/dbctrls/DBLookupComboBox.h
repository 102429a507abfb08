#pragma once

#include "data/Table.h"
#include "dbctrls/DataSource.h"

#include <QComboBox>
#include <QPointer>

namespace lianxia::dbctrls {

class FieldLink;

// A drop-down list that shows, for a key column of the bound row, the name that a list table
// gives that key, and lets the user pick another list row's key.
//
// It keeps the list table on the row of its key: whenever the bound key is shown anew (a move, a
// reopen, a cancel or a post of the bound table, a value set by code) and whenever the list table
// is opened again, it moves the list table to the first row with that key, unless that row is
// current already or the list table is in edit or insert state. Other changes of the list table
// (posts, deletes, moves made by another window) refresh the names and leave its cursor alone.
class DBLookupComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);

    // Data side: the bound row and its key column.
    DataSource* dataSource() const;
    void setDataSource(DataSource* source);
    QString dataColumn() const;
    void setDataColumn(const QString& column);

    // List side: the list table, its key column and the column whose text is shown.
    DataSource* listSource() const { return m_listSource; }
    void setListSource(DataSource* source);
    const QString& keyColumn() const { return m_keyColumn; }
    void setKeyColumn(const QString& column);
    const QString& listColumn() const { return m_listColumn; }
    void setListColumn(const QString& column);

    void setDropDownRows(int rows);

    // The shown text: the list column of the row with the bound key; empty when no row has it.
    QString text() const { return currentText(); }

signals:
    // The user picked a list row (mouse or keyboard); the key is written and the list table moved.
    void clicked();

private:
    void keyShown();
    void listChanged(data::TableEvent event);
    void locateKey();
    void refreshItems();
    void picked(int index);

    FieldLink* m_link;
    QPointer<DataSource> m_listSource;
    QString m_keyColumn;
    QString m_listColumn;
};

} // namespace lianxia::dbctrls
