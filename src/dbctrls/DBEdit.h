#pragma once

#include <QLineEdit>

namespace lianxia::dbctrls {

class DataSource;
class FieldLink;

// A one-line text field bound to one column of a data source's current row; it follows the table
// and edits the row the way DBMemo does. Its mouse and key signals serve the handlers of the
// window that owns it.
class DBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);

    DataSource* dataSource() const;
    void setDataSource(DataSource* source);
    QString column() const;
    void setColumn(const QString& column);
    bool isModified() const;

signals:
    // A left press and release inside the edit; also the first half of a double click.
    void clicked();
    void doubleClicked();
    // Every key press, before the edit handles it; the key is not consumed. key is a Qt::Key.
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void showValue();
    void userEdited();

    FieldLink* m_link;
    bool m_leftPressed = false;
};

} // namespace lianxia::dbctrls
