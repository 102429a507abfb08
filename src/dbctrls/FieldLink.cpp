/*
 * Links one control to one column of a data source's current row. setDataSource and setColumn
 * reload at once, and afterwards tableChanged turns each table event into a reload, a kept edit or
 * a writeBack request. beginChange and write change the row under m_holdReload, so the reloads
 * that the table's own events would cause are skipped while they run. m_shown and m_modified tell
 * an edit by the user apart from a change made by code.
 */
#include "dbctrls/FieldLink.h"

#include "dbctrls/DataSource.h"

namespace lianxia::dbctrls {

using data::TableEvent;

namespace {

// Holds a flag set for one scope; restores it also when an error passes.
class FlagScope {
public:
    // Saves the flag's old value and sets it, so a nested hold does not end the outer one.
    explicit FlagScope(bool& flag)
        : m_flag(flag)
        , m_before(flag)
    {
        m_flag = true;
    }
    ~FlagScope() { m_flag = m_before; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
    bool m_before;
};

} // namespace

// Null and invalid values show as empty text, and a bool shows as "True" or "False" rather than
// QVariant's lower-case form.
QString displayText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return value.toString();
}

FieldLink::FieldLink(QObject* parent)
    : QObject(parent)
{
}

void FieldLink::setDataSource(DataSource* source)
{
    if (source == m_source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source)
        connect(m_source, &DataSource::changed, this, &FieldLink::tableChanged);
    // A new source, or no source, may mean another row, so the control always reloads.
    load();
}

void FieldLink::setColumn(const QString& column)
{
    m_column = column;
    load();
}

data::Table* FieldLink::table() const
{
    return m_source && m_source->isActive() ? m_source->table() : nullptr;
}

QVariant FieldLink::value() const
{
    const data::Table* t = table();
    // An unknown column gives a null value instead of reaching the table.
    if (!t || t->columnIndex(m_column) < 0)
        return {};
    return t->value(m_column);
}

QString FieldLink::text() const
{
    return displayText(value());
}

bool FieldLink::beginChange()
{
    if (!table())
        return false;
    {
        // edit() may begin an insert, whose events would otherwise reload the control and wipe the
        // user's first keystroke.
        const FlagScope hold(m_holdReload);
        m_source->edit();
    }
    m_modified = true;
    return true;
}

bool FieldLink::write(const QVariant& value)
{
    data::Table* t = table();
    if (!t)
        return false;
    {
        const FlagScope hold(m_holdReload);
        m_source->edit();
        t->setValue(m_column, value);
    }
    // Runs only after the hold ends: it clears m_modified and records the new value in m_shown.
    load();
    return true;
}

void FieldLink::load()
{
    // While held, m_modified and m_shown stay as they are and no reload is emitted.
    if (m_holdReload)
        return;
    m_modified = false;
    m_shown = value();
    emit reload();
}

void FieldLink::tableChanged(TableEvent event)
{
    switch (event) {
    case TableEvent::ActiveChanged:
    case TableEvent::DataSetChanged:
    case TableEvent::Scrolled:
        load();
        break;
    case TableEvent::StateChanged:
        // Back in browse state after a post or a cancel: show what the row holds now.
        if (const data::Table* t = table(); !t || !t->isEditing())
            load();
        break;
    case TableEvent::RecordChanged:
        // Another column of the row was set: keep the user's input. Ours was set by code: show it.
        if (value() != m_shown)
            load();
        break;
    case TableEvent::UpdateRecord:
        // An unchanged control asks for nothing, so the row's value is posted as it is.
        if (m_modified)
            emit writeBack();
        break;
    }
}

} // namespace lianxia::dbctrls
