/*
 * Returns LIANXIA_DB_KEY when it is set and non-empty; otherwise returns the built-in key.
 */
#include "platform/DataFileKey.h"

#include <QtGlobal>

namespace lianxia::platform {

QByteArray dataFileKey()
{
    const QByteArray fromEnvironment = qgetenv("LIANXIA_DB_KEY");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QByteArrayLiteral("qkvlnpbtxchmfaoerj");
}

} // namespace lianxia::platform
