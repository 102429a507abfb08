#pragma once

#include <QComboBox>

namespace lianxia::dbctrls {

class DataSource;
class FieldLink;

// A drop-down list bound to one text column: the user can only choose one of its fixed items.
// It shows the item equal to the column's value, or nothing when the value is none of them; a
// pick puts the row into edit state and writes the item's text into the column.
class DBComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);

    DataSource* dataSource() const;
    void setDataSource(DataSource* source);
    QString column() const;
    void setColumn(const QString& column);
    void setItems(const QStringList& items);
    // How many rows the drop-down shows at most.
    void setDropDownRows(int rows);

private:
    void showValue();
    void picked(int index);

    FieldLink* m_link;
};

} // namespace lianxia::dbctrls
