/*
 * Provides the grid's cell editor, a frameless line edit. It keeps a guarded pointer to the open
 * editor, and that pointer is cleared in destroyEditor. The first edit the user makes emits
 * editingStarted once. Model data goes into the editor only while it is unmodified, and the
 * editor's text goes back only when it is modified. Ctrl+Delete is rerouted to the grid.
 */
#include "dbctrls/GridCellDelegate.h"

#include "platform/ui/ErrorReport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace lianxia::dbctrls {

GridCellDelegate::GridCellDelegate(QWidget* grid)
    : QStyledItemDelegate(grid)
    , m_grid(grid)
{
}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("cellEditor"));
    editor->setFrame(false);
    // textEdited fires only for the user's edits, not for setText, so filling the editor does not
    // count as a start.
    connect(editor, &QLineEdit::textEdited, this, [this] {
        if (!m_started) {
            m_started = true;
            emit editingStarted();
        }
    });
    m_editor = editor;
    // Each new editor may start once more.
    m_started = false;
    return editor;
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    // Only while the user has not changed it: a repaint of the row must not undo the typing.
    if (line && !line->isModified())
        line->setText(index.data(Qt::EditRole).toString());
}

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    // An untouched editor writes nothing, so the row keeps its value exactly.
    if (!line || !line->isModified())
        return;
    // Qt calls this from its own event handling, where no error may pass.
    bool written = false;
    platform::ui::guarded([&] { written = model->setData(index, line->text(), Qt::EditRole); }, m_grid);
    // If setData fails or raises, the editor stays modified and its text is offered again on the
    // next call.
    if (written)
        line->setModified(false);
}

void GridCellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    if (editor == m_editor)
        m_editor = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

bool GridCellDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only Ctrl on its own counts: Ctrl+Shift+Delete stays with the editor.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ControlModifier) {
            QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers());
            QApplication::sendEvent(m_grid, &copy);
            // The event is consumed, so the line edit never deletes a word.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace lianxia::dbctrls
