/*
 * Shows a bound row's key as the name that a second list table gives that key, and writes a key
 * the user picks back into the bound row. The link's reload signal runs keyShown, which moves the
 * list table to the key's row and then rebuilds the items; list table events either do the same,
 * on a reopen, or only rebuild the items. Each item carries its list row's key as item data, so a
 * pick writes that key through the link, moves the list table to it and emits clicked. Keys are
 * compared with sameKey, so a key kept as text matches the same number.
 */
#include "dbctrls/DBLookupComboBox.h"

#include "dbctrls/DataSource.h"
#include "dbctrls/FieldLink.h"
#include "platform/ui/ErrorReport.h"

namespace lianxia::dbctrls {

using data::TableEvent;

namespace {

// Keys are group numbers; the text "3" and the number 3 are the same key.
bool sameKey(const QVariant& a, const QVariant& b)
{
    // A null or missing key matches nothing, not even another null, so an empty bound key selects
    // no item.
    if (!a.isValid() || a.isNull() || !b.isValid() || b.isNull())
        return false;
    bool aNumber = false;
    bool bNumber = false;
    const qlonglong x = a.toLongLong(&aNumber);
    const qlonglong y = b.toLongLong(&bNumber);
    // Both convert: "3" and 3 give 3 == 3. Otherwise the texts are compared: "3a" does not
    // convert, and "3a" differs from "3".
    if (aNumber && bNumber)
        return x == y;
    return a.toString() == b.toString();
}

} // namespace

DBLookupComboBox::DBLookupComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_link(new FieldLink(this))
{
    setEditable(false);
    // See DBComboBox: keeps the drop-down a list whose row count can be set.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    connect(m_link, &FieldLink::reload, this, &DBLookupComboBox::keyShown);
    // activated is sent only for a pick by the user, not for the setCurrentIndex in refreshItems,
    // so rebuilding the items never writes a key back.
    connect(this, &QComboBox::activated, this, &DBLookupComboBox::picked);
}

DataSource* DBLookupComboBox::dataSource() const
{
    return m_link->dataSource();
}

void DBLookupComboBox::setDataSource(DataSource* source)
{
    m_link->setDataSource(source);
}

QString DBLookupComboBox::dataColumn() const
{
    return m_link->column();
}

void DBLookupComboBox::setDataColumn(const QString& column)
{
    m_link->setColumn(column);
}

void DBLookupComboBox::setListSource(DataSource* source)
{
    // Setting the same source again does nothing, so no second connection is made.
    if (source == m_listSource)
        return;
    if (m_listSource)
        disconnect(m_listSource, nullptr, this, nullptr);
    m_listSource = source;
    if (m_listSource)
        connect(m_listSource, &DataSource::changed, this, &DBLookupComboBox::listChanged);
    // A new list source is handled like a reopen: the list table is moved to the key and the items
    // are rebuilt.
    listChanged(TableEvent::ActiveChanged);
}

void DBLookupComboBox::setKeyColumn(const QString& column)
{
    m_keyColumn = column;
    listChanged(TableEvent::ActiveChanged);
}

void DBLookupComboBox::setListColumn(const QString& column)
{
    m_listColumn = column;
    // Only the shown names depend on this column, so the list table is not moved.
    refreshItems();
}

void DBLookupComboBox::setDropDownRows(int rows)
{
    setMaxVisibleItems(rows);
}

void DBLookupComboBox::keyShown()
{
    // Called from the bound table's events, which must not fail because of the list table.
    platform::ui::guarded([this] { locateKey(); }, this);
    refreshItems();
}

void DBLookupComboBox::listChanged(TableEvent event)
{
    switch (event) {
    case TableEvent::ActiveChanged:
        platform::ui::guarded([this] { locateKey(); }, this);
        refreshItems();
        break;
    case TableEvent::DataSetChanged:
    case TableEvent::RecordChanged:
    case TableEvent::StateChanged:
        refreshItems();
        break;
    case TableEvent::Scrolled:
    // A move of the list table changes neither names nor keys, and the selection follows the bound
    // key, so both events are ignored.
    case TableEvent::UpdateRecord:
        break;
    }
}

void DBLookupComboBox::locateKey()
{
    data::Table* list = m_listSource && m_listSource->isActive() ? m_listSource->table() : nullptr;
    // A list table in edit or insert state, or one without the key column, is left where it is.
    if (!list || list->isEditing() || list->columnIndex(m_keyColumn) < 0)
        return;
    const QVariant key = m_link->value();
    // Skipped when the current list row already has the key, so among rows sharing a key the one
    // already current stays.
    if (!key.isValid() || key.isNull() || sameKey(list->value(m_keyColumn), key))
        return;
    list->locate(m_keyColumn, key);
}

void DBLookupComboBox::refreshItems()
{
    const data::Table* list = m_listSource && m_listSource->isActive() ? m_listSource->table() : nullptr;
    const int keyIndex = list ? list->columnIndex(m_keyColumn) : -1;
    const int textIndex = list ? list->columnIndex(m_listColumn) : -1;
    const QVariant key = m_link->value();

    // Rebuilt only when the names or keys differ, so an open drop-down is not disturbed.
    QStringList texts;
    QVariantList keys;
    // The first row whose key matches; -1 when none does, which leaves the box with no current
    // item and an empty text.
    int current = -1;
    if (keyIndex >= 0 && textIndex >= 0) {
        const int rows = list->recordCount();
        for (int row = 0; row < rows; ++row) {
            const QVariant rowKey = list->valueAt(row, keyIndex);
            if (current < 0 && sameKey(rowKey, key))
                current = row;
            texts << displayText(list->valueAt(row, textIndex));
            keys << rowKey;
        }
    }
    // Compares text and key item by item; for example, five unchanged names and keys leave the
    // items and an open drop-down as they are.
    bool same = count() == texts.size();
    for (int i = 0; same && i < count(); ++i)
        same = itemText(i) == texts.at(i) && itemData(i) == keys.at(i);
    if (!same) {
        clear();
        for (qsizetype i = 0; i < texts.size(); ++i)
            addItem(texts.at(i), keys.at(i));
    }
    // Runs even when the items were kept, so a new bound key still moves the selection.
    setCurrentIndex(current);
}

void DBLookupComboBox::picked(int index)
{
    const QVariant key = itemData(index);
    bool written = false;
    platform::ui::guarded(
        [&] {
            // A false result leaves the list table where it is and sends no signal.
            written = m_link->write(key);
            if (!written)
                return;
            if (data::Table* list = m_listSource && m_listSource->isActive() ? m_listSource->table() : nullptr)
                list->locate(m_keyColumn, key);
            emit clicked();
        },
        this);
    // After a refused or failed write the box still shows the picked item; rebuilding puts back
    // the item of the key the row really holds.
    if (!written)
        refreshItems();
}

} // namespace lianxia::dbctrls
