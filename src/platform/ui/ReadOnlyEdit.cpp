/*
 * Makes a line edit read-only and adds an event filter, parented to the edit, that drops committed
 * input-method text and answers the enabled query with false for as long as the edit stays
 * read-only.
 */
#include "platform/ui/ReadOnlyEdit.h"

#include <QInputMethodQueryEvent>
#include <QLineEdit>

namespace lianxia::platform::ui {
namespace {

class InputMethodBlocker : public QObject {
public:
    explicit InputMethodBlocker(QLineEdit* edit)
        : QObject(edit)
        , m_edit(edit)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // isReadOnly is checked on every event, so the edit can be made writable again without
        // removing the filter.
        if (watched != m_edit || !m_edit->isReadOnly())
            return false;
        if (event->type() == QEvent::InputMethod)
            return true;
        if (event->type() == QEvent::InputMethodQuery) {
            auto* query = static_cast<QInputMethodQueryEvent*>(event);
            // Only a query that asks solely for ImEnabled is answered here; combined queries pass
            // on unchanged.
            if (query->queries() == Qt::ImEnabled) {
                query->setValue(Qt::ImEnabled, false);
                query->accept();
                return true;
            }
        }
        return false;
    }

private:
    QLineEdit* m_edit;
};

} // namespace

void makeReadOnly(QLineEdit* edit)
{
    edit->setReadOnly(true);
    edit->installEventFilter(new InputMethodBlocker(edit));
}

} // namespace lianxia::platform::ui
