#include "dbctrls/DataSource.h"

namespace lianxia::dbctrls {

DataSource::DataSource(QObject* parent)
    : QObject(parent)
{
}

DataSource::DataSource(data::Table* table, QObject* parent)
    : QObject(parent)
{
    setTable(table);
}

DataSource::~DataSource()
{
    // The controls still bound show nothing from now on.
    setTable(nullptr);
}

void DataSource::setTable(data::Table* table)
{
    if (table == m_table)
        return;
    if (m_table)
        m_table->removeObserver(this);
    m_table = table;
    if (m_table)
        m_table->addObserver(this);
    // To the controls another table is like a reopen: everything they show may differ.
    emit changed(data::TableEvent::ActiveChanged);
    emit changed(data::TableEvent::DataSetChanged);
}

bool DataSource::edit()
{
    if (!isActive())
        return false;
    if (!m_table->isEditing())
        m_table->edit();
    return m_table->isEditing();
}

void DataSource::tableDestroyed()
{
    // The table already dropped this source; bound controls show nothing from now on.
    m_table = nullptr;
    emit changed(data::TableEvent::ActiveChanged);
}

void DataSource::tableEvent(data::TableEvent event)
{
    emit changed(event);
}

} // namespace lianxia::dbctrls
