#include "dbctrls/DBMemo.h"

#include "dbctrls/FieldLink.h"
#include "platform/ui/ErrorReport.h"

namespace lianxia::dbctrls {

using platform::ui::guarded;

DBMemo::DBMemo(QWidget* parent)
    : QPlainTextEdit(parent)
    , m_link(new FieldLink(this))
{
    connect(m_link, &FieldLink::reload, this, &DBMemo::showValue);
    connect(m_link, &FieldLink::writeBack, this, &DBMemo::writeBack);
    // Every way the text can change (keys, input methods, paste, drop, undo, the context menu)
    // ends here, so the row goes into edit state however the user changed it.
    connect(this, &QPlainTextEdit::textChanged, this, &DBMemo::userChanged);
}

DataSource* DBMemo::dataSource() const
{
    return m_link->dataSource();
}

void DBMemo::setDataSource(DataSource* source)
{
    m_link->setDataSource(source);
}

QString DBMemo::column() const
{
    return m_link->column();
}

void DBMemo::setColumn(const QString& column)
{
    m_link->setColumn(column);
}

bool DBMemo::isModified() const
{
    return m_link->isModified();
}

void DBMemo::showValue()
{
    const QString text = m_link->text();
    // The same text again (after a post, say) is left alone, so the caret and the scroll
    // position stay where the user had them.
    if (text != toPlainText()) {
        m_loading = true;
        setPlainText(text);
        m_loading = false;
    }
    m_shown = toPlainText();
}

void DBMemo::userChanged()
{
    if (m_loading || m_link->isModified())
        return;
    // Format changes (a new font, say) also report a change; only a new text counts.
    if (toPlainText() == m_shown)
        return;
    bool started = false;
    guarded([&] { started = m_link->beginChange(); }, this);
    if (!started)
        m_link->reset();
}

void DBMemo::writeBack()
{
    m_link->write(toPlainText());
}

void DBMemo::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    // After the word selection of the base class, so that a handler's own selection wins.
    guarded([this] { emit doubleClicked(); }, this);
}

} // namespace lianxia::dbctrls
