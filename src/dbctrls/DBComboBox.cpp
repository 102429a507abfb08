#include "dbctrls/DBComboBox.h"

#include "dbctrls/FieldLink.h"
#include "platform/ui/ErrorReport.h"

namespace lianxia::dbctrls {

DBComboBox::DBComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_link(new FieldLink(this))
{
    setEditable(false);
    // A drop-down list below the box, whose row count can be set; some styles would otherwise
    // open a menu over the box that ignores the count.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    connect(m_link, &FieldLink::reload, this, &DBComboBox::showValue);
    connect(this, &QComboBox::activated, this, &DBComboBox::picked);
}

DataSource* DBComboBox::dataSource() const
{
    return m_link->dataSource();
}

void DBComboBox::setDataSource(DataSource* source)
{
    m_link->setDataSource(source);
}

QString DBComboBox::column() const
{
    return m_link->column();
}

void DBComboBox::setColumn(const QString& column)
{
    m_link->setColumn(column);
}

void DBComboBox::setItems(const QStringList& items)
{
    clear();
    addItems(items);
    showValue();
}

void DBComboBox::setDropDownRows(int rows)
{
    setMaxVisibleItems(rows);
}

void DBComboBox::showValue()
{
    // Exact comparison: a value that differs from an item in letter case only shows nothing.
    const QString value = m_link->text();
    int found = -1;
    for (int i = 0; i < count() && found < 0; ++i) {
        if (itemText(i) == value)
            found = i;
    }
    setCurrentIndex(found);
}

void DBComboBox::picked(int index)
{
    const QString text = itemText(index);
    bool written = false;
    platform::ui::guarded([&] { written = m_link->write(text); }, this);
    if (!written)
        showValue();
}

} // namespace lianxia::dbctrls
