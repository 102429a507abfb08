#include "dbctrls/DBGrid.h"

#include "dbctrls/DataSource.h"
#include "dbctrls/GridCellDelegate.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace lianxia::dbctrls {

using data::Table;
using data::TableEvent;
using platform::ui::guarded;

DBGrid::DBGrid(QWidget* parent)
    : QTableView(parent)
    , m_model(new DBGridModel(this))
    , m_delegate(new GridCellDelegate(this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    setTabKeyNavigation(true);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    // Every row has the same height, so the view never measures rows: 100,000 rows stay fast.
    QHeaderView* rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setSectionsClickable(true);
    rows->setHighlightSections(false);
    rows->setDefaultAlignment(Qt::AlignCenter);
    rows->setFixedWidth(16);
    updateRowHeight();
    connect(rows, &QHeaderView::sectionPressed, this,
        [this](int row) { setCurrentIndex(m_model->index(row, std::max(0, m_column))); });

    QHeaderView* titles = horizontalHeader();
    titles->setSectionsClickable(true);
    titles->setHighlightSections(false);
    titles->setStretchLastSection(false);
    titles->setSectionResizeMode(QHeaderView::Interactive);
    connect(titles, &QHeaderView::sectionClicked, this,
        [this](int column) { guarded([&] { emit titleClicked(column); }, this); });

    connect(m_model, &QAbstractItemModel::modelReset, this, &DBGrid::syncCurrent);
    connect(m_delegate, &GridCellDelegate::editingStarted, this, &DBGrid::startRowEdit);
    connect(qApp, &QApplication::focusChanged, this, &DBGrid::focusMoved);
}

DBGrid::~DBGrid()
{
    // The focus leaves a grid that is being destroyed; no exit handler may run on it then.
    disconnect(qApp, nullptr, this, nullptr);
}

void DBGrid::setDataSource(DataSource* source)
{
    if (DataSource* old = m_model->dataSource())
        disconnect(old, nullptr, this, nullptr);
    if (source)
        connect(source, &DataSource::changed, this, &DBGrid::tableChanged);
    m_model->setDataSource(source);
}

void DBGrid::setColumns(std::vector<DBGridColumn> columns)
{
    std::vector<int> widths;
    for (const DBGridColumn& column : columns)
        widths.push_back(column.width);
    m_model->setColumns(std::move(columns));
    for (size_t i = 0; i < widths.size(); ++i)
        setColumnWidth(static_cast<int>(i), widths[i]);
}

QString DBGrid::columnName(int column) const
{
    const auto& columns = m_model->columns();
    return column >= 0 && column < columnCount() ? columns[static_cast<size_t>(column)].column : QString();
}

QString DBGrid::title(int column) const
{
    const auto& columns = m_model->columns();
    return column >= 0 && column < columnCount() ? columns[static_cast<size_t>(column)].title : QString();
}

void DBGrid::setTitle(int column, const QString& title)
{
    m_model->setTitle(column, title);
}

void DBGrid::setTitleFont(const QFont& font)
{
    horizontalHeader()->setFont(font);
}

void DBGrid::setCurrentColumn(int column)
{
    if (column < 0 || column >= columnCount())
        return;
    m_column = column;
    syncCurrent();
}

QLineEdit* DBGrid::cellEditor() const
{
    return m_delegate->editor();
}

// ---- following the table ----------------------------------------------------------------------

void DBGrid::tableChanged(TableEvent event)
{
    switch (event) {
    case TableEvent::ActiveChanged:
    case TableEvent::DataSetChanged:
        // Re-reading the rows also drops an open editor; its text was written before any post.
        m_model->reload();
        break;
    case TableEvent::Scrolled:
        // A move made by code: the editor belongs to the row that was left.
        if (cellEditor() && (!table() || currentIndex().row() != table()->currentIndex()))
            closeCellEditor();
        m_model->refreshCurrent();
        syncCurrent();
        break;
    case TableEvent::StateChanged:
        // Back in browse state: a cancel by code also drops what the editor holds.
        if (cellEditor() && (!table() || !table()->isEditing()))
            closeCellEditor();
        m_model->refreshCurrent();
        break;
    case TableEvent::RecordChanged:
        m_model->refreshCurrent();
        break;
    case TableEvent::UpdateRecord:
        writeEditor();
        break;
    }
}

void DBGrid::syncCurrent()
{
    const Table* t = table();
    QModelIndex target;
    if (t && m_model->rowCount() > 0 && columnCount() > 0)
        target = m_model->index(t->currentIndex(), std::clamp(m_column, 0, columnCount() - 1));
    if (currentIndex() == target)
        return;
    const bool before = m_syncing;
    m_syncing = true;
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    m_syncing = before;
    if (target.isValid())
        scrollTo(target);
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The base class first writes an open editor's text into the row that is being left.
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        m_column = current.column();
    const Table* t = table();
    if (m_syncing || !current.isValid() || !t || current.row() == t->currentIndex())
        return;
    guarded([&] { moveTableTo(current.row()); }, this);
    // After a refused post, or when leaving a new row dropped it, the cell follows the table.
    syncCurrent();
}

void DBGrid::moveTableTo(int row)
{
    Table* t = table();
    const bool wasInsert = t->state() == Table::State::Insert;
    const int insertRow = t->currentIndex();
    const int rowsBefore = t->recordCount();
    t->checkBrowseMode();
    if (!t->isOpen())
        return;
    // A dropped new row takes its place in the view with it.
    if (wasInsert && t->recordCount() < rowsBefore && row > insertRow)
        --row;
    t->moveBy(row - t->currentIndex());
}

// ---- keys -------------------------------------------------------------------------------------

void DBGrid::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Insert && modifiers == Qt::NoModifier) {
        guarded(
            [this] {
                if (Table* t = table())
                    t->insert();
            },
            this);
        return;
    }
    if (event->key() == Qt::Key_Delete && modifiers == Qt::ControlModifier) {
        guarded([this] { deleteCurrentRow(); }, this);
        return;
    }
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        // An open editor handles Escape itself (its text is dropped); here the row's edit goes.
        guarded(
            [this] {
                if (Table* t = table())
                    t->cancel();
            },
            this);
        return;
    }
    QTableView::keyPressEvent(event);
}

void DBGrid::inputMethodEvent(QInputMethodEvent* event)
{
    // Qt opens the cell editor for a commit that came without composing first, but does not
    // hand the text over; a composition (preedit, then commit) reaches the editor by itself.
    const bool directCommit = !cellEditor() && !event->commitString().isEmpty() && event->preeditString().isEmpty();
    QTableView::inputMethodEvent(event);
    if (directCommit && cellEditor())
        QApplication::sendEvent(cellEditor(), event);
}

QModelIndex DBGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    const int lastColumn = columnCount() - 1;
    switch (action) {
    case MoveDown:
        return nextRow(std::max(0, m_column));
    case MoveNext:
        if (current.isValid() && current.column() < lastColumn)
            return m_model->index(current.row(), current.column() + 1);
        return nextRow(0);
    case MovePrevious:
        if (current.isValid() && current.column() > 0)
            return m_model->index(current.row(), current.column() - 1);
        if (current.isValid() && current.row() > 0)
            return m_model->index(current.row() - 1, std::max(0, lastColumn));
        return current;
    default:
        return QTableView::moveCursor(action, modifiers);
    }
}

QModelIndex DBGrid::nextRow(int column)
{
    Table* t = table();
    const QModelIndex current = currentIndex();
    if (!t)
        return current;
    const int rows = m_model->rowCount();
    if (rows > 0 && current.isValid() && current.row() < rows - 1)
        return m_model->index(current.row() + 1, column);
    // On the last row (or in an empty view) the next row is a new one, unless this one is new
    // and untouched already.
    if (isUntouchedNewRow())
        return current;
    guarded([t] { t->append(); }, this);
    return currentIndex().isValid() ? m_model->index(currentIndex().row(), column) : current;
}

bool DBGrid::isUntouchedNewRow() const
{
    const Table* t = table();
    const QLineEdit* editor = cellEditor();
    return t && t->state() == Table::State::Insert && !t->isModified() && !(editor && editor->isModified());
}

void DBGrid::deleteCurrentRow()
{
    Table* t = table();
    if (!t || t->recordCount() == 0)
        return;
    if (!platform::ui::MessageBoxes::confirm(this, QStringLiteral("Delete record?")))
        return;
    t->remove();
}

// ---- the cell editor --------------------------------------------------------------------------

void DBGrid::startRowEdit()
{
    bool editing = false;
    guarded([&] { editing = dataSource() && dataSource()->edit(); }, this);
    if (!editing)
        closeCellEditor();
}

void DBGrid::writeEditor()
{
    QLineEdit* editor = cellEditor();
    if (!editor || !editor->isModified())
        return;
    // Called inside a post: an error here must stop the post, so it passes through.
    if (m_model->setData(currentIndex(), editor->text(), Qt::EditRole))
        editor->setModified(false);
}

void DBGrid::closeCellEditor()
{
    if (QLineEdit* editor = cellEditor())
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// ---- focus ------------------------------------------------------------------------------------

void DBGrid::focusMoved(QWidget* old, QWidget* now)
{
    if (!old || !now)
        return; // the window lost or regained the focus, or a widget went away
    const bool wasInside = old == this || isAncestorOf(old);
    const bool isInside = now == this || isAncestorOf(now);
    // Only a move to another control of this window counts; a message box is not one.
    if (!wasInside || isInside || now->window() != window())
        return;
    guarded([this] { leave(); }, this);
}

void DBGrid::leave()
{
    if (QLineEdit* editor = cellEditor()) {
        commitData(editor);
        closeCellEditor();
    }
    if (Table* t = table(); t && t->state() == Table::State::Insert && !t->isModified())
        t->cancel();
    emit exited();
}

void DBGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateRowHeight();
}

void DBGrid::updateRowHeight()
{
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

} // namespace lianxia::dbctrls
