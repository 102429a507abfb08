#include "dbctrls/DBEdit.h"

#include "dbctrls/FieldLink.h"
#include "platform/ui/ErrorReport.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace lianxia::dbctrls {

using platform::ui::guarded;

DBEdit::DBEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_link(new FieldLink(this))
{
    connect(m_link, &FieldLink::reload, this, &DBEdit::showValue);
    connect(m_link, &FieldLink::writeBack, this, [this] { m_link->write(text()); });
    // textEdited comes for every change the user makes (keys, input methods, paste, drop, undo)
    // and never for setText().
    connect(this, &QLineEdit::textEdited, this, &DBEdit::userEdited);
}

DataSource* DBEdit::dataSource() const
{
    return m_link->dataSource();
}

void DBEdit::setDataSource(DataSource* source)
{
    m_link->setDataSource(source);
}

QString DBEdit::column() const
{
    return m_link->column();
}

void DBEdit::setColumn(const QString& column)
{
    m_link->setColumn(column);
}

bool DBEdit::isModified() const
{
    return m_link->isModified();
}

void DBEdit::showValue()
{
    const QString value = m_link->text();
    // Unchanged text keeps the caret and the selection where they are.
    if (value != text())
        setText(value);
}

void DBEdit::userEdited()
{
    if (m_link->isModified())
        return;
    bool started = false;
    guarded([&] { started = m_link->beginChange(); }, this);
    if (!started)
        m_link->reset();
}

void DBEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    guarded([&] { emit keyDown(key, modifiers); }, this);
    QLineEdit::keyPressEvent(event);
}

void DBEdit::mousePressEvent(QMouseEvent* event)
{
    m_leftPressed = event->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(event);
}

void DBEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    const bool click
        = m_leftPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_leftPressed = false;
    if (click)
        guarded([this] { emit clicked(); }, this);
}

void DBEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    // The release that ends a double click is no click of its own.
    m_leftPressed = false;
    if (event->button() == Qt::LeftButton)
        guarded([this] { emit doubleClicked(); }, this);
}

} // namespace lianxia::dbctrls
