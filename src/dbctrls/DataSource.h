#pragma once

#include "data/Table.h"

#include <QObject>

namespace lianxia::dbctrls {

// The link between one table component and the controls that show it. Controls bind to a data
// source, never to a table, so that a source can be pointed at another table (or at none) at run
// time and every bound control follows. The source hears the table's events and passes each on
// as changed(); pointing it elsewhere looks to the controls like a reopen.
//
// The table must outlive the source, or the source must be pointed away from it first.
class DataSource : public QObject, public data::TableObserver {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr);
    explicit DataSource(data::Table* table, QObject* parent = nullptr);
    ~DataSource() override;

    data::Table* table() const { return m_table; }
    void setTable(data::Table* table);
    // True while a table is bound and open.
    bool isActive() const { return m_table && m_table->isOpen(); }

    // Puts the bound table into edit state (on an empty view the table begins an insert instead).
    // False when no open table is bound.
    bool edit();

signals:
    void changed(lianxia::data::TableEvent event);

private:
    void tableEvent(data::TableEvent event) override;
    void tableDestroyed() override;

    data::Table* m_table = nullptr;
};

} // namespace lianxia::dbctrls
