#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class QLineEdit;

namespace lianxia::dbctrls {

// The cell editor of DBGrid: a line edit that writes into the row only what the user changed,
// and passes Ctrl+Delete to the grid (the line edit would delete a word instead).
class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridCellDelegate(QWidget* grid);

    // The open cell editor, or null.
    QLineEdit* editor() const { return m_editor; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

signals:
    // The user changed the editor's text for the first time since it opened.
    void editingStarted() const;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QWidget* m_grid;
    mutable QPointer<QLineEdit> m_editor;
    mutable bool m_started = false;
};

} // namespace lianxia::dbctrls
