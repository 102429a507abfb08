/*
 * Shows an exception's UTF-8 text through MessageBoxes::error, with errorReportText deciding
 * whether a full stop is added.
 */
#include "platform/ui/ErrorReport.h"

#include "platform/CodePage936.h"
#include "platform/ui/MessageBoxes.h"

namespace lianxia::platform::ui {

QString errorReportText(const QString& message)
{
    if (message.isEmpty())
        return message;
    // A last character outside the basic plane is a surrogate pair, so two UTF-16 units are taken
    // then.
    const qsizetype lastLength = message.size() >= 2 && message.back().isLowSurrogate() ? 2 : 1;
    const QByteArray last = toCp936(message.right(lastLength));
    // Examples: "done" ends in "e", which sorts after ".", and becomes "done."; "done!" and "x)"
    // end below "." and stay as they are. No stop is added when the conversion gives no bytes.
    if (!last.isEmpty() && static_cast<unsigned char>(last.at(0)) > static_cast<unsigned char>('.'))
        return message + QLatin1Char('.');
    return message;
}

void reportError(const std::exception& error, QWidget* owner)
{
    // Errors of this program carry their text as UTF-8.
    MessageBoxes::error(owner, errorReportText(QString::fromUtf8(error.what())));
}

} // namespace lianxia::platform::ui
