#pragma once

#include "data/Table.h"
#include "dbctrls/DataSource.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

namespace lianxia::dbctrls {

// Binds one control to one column of the current row of a data source: the part that the edit,
// the memo and the combo boxes share.
//
// The control shows what reload() asks for and tells the link when the user changes it. A changed
// ("modified") control keeps what the user typed until the row is posted, cancelled, left or
// reloaded; just before a post the link asks for the control's whole text through writeBack(), so
// a post always stores what the user sees.
class FieldLink : public QObject {
    Q_OBJECT
public:
    explicit FieldLink(QObject* parent = nullptr);

    DataSource* dataSource() const { return m_source; }
    void setDataSource(DataSource* source);
    const QString& column() const { return m_column; }
    void setColumn(const QString& column);

    // The bound table while it is open, else null.
    data::Table* table() const;
    // The column's value in the current row; null without a row, an open table or such a column.
    QVariant value() const;
    QString text() const;
    bool isModified() const { return m_modified; }

    // The user has changed the control: puts the row into edit state (on an empty view the table
    // begins an insert) and marks the control modified. The reload that an insert causes is held
    // back, so the control keeps the user's input. False when no open table is bound; a DataError
    // from the table passes through.
    bool beginChange();
    // Puts the row into edit state and writes value into the column; afterwards the control shows
    // the row's value again and is not modified. False when no open table is bound.
    bool write(const QVariant& value);
    // Drops the control's change and shows the row's value.
    void reset() { load(); }

signals:
    // Show value() now.
    void reload();
    // A post is coming and the control is modified: call write() with what the control shows.
    void writeBack();

private:
    void tableChanged(data::TableEvent event);
    void load();

    QPointer<DataSource> m_source;
    QString m_column;
    QVariant m_shown; // the value the control was last given
    bool m_modified = false;
    bool m_holdReload = false;
};

// The text a control shows for a column value.
QString displayText(const QVariant& value);

} // namespace lianxia::dbctrls
