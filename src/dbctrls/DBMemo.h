#pragma once

#include <QPlainTextEdit>

namespace lianxia::dbctrls {

class DataSource;
class FieldLink;

// A multi-line text field bound to one text column of a data source's current row. It follows
// every move, reopen, post and cancel of the table; typing, an input method's commit, a paste or
// a drop puts the row into edit state, and the whole text is written into the row just before it
// is posted. Font, word wrap and scroll bars are left to the window that owns the memo.
class DBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);

    DataSource* dataSource() const;
    void setDataSource(DataSource* source);
    QString column() const;
    void setColumn(const QString& column);
    // True while the memo holds a change that is not yet in the row.
    bool isModified() const;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void showValue();
    void userChanged();
    void writeBack();

    FieldLink* m_link;
    QString m_shown;
    bool m_loading = false;
};

} // namespace lianxia::dbctrls
