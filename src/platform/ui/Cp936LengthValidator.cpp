/*
 * Checks the whole proposed text at once by its cp936Length against the byte limit given at
 * construction. It answers only Acceptable or Invalid, never Intermediate, and ignores the cursor
 * position.
 */
#include "platform/ui/Cp936LengthValidator.h"

#include "platform/CodePage936.h"

namespace lianxia::platform::ui {

Cp936LengthValidator::Cp936LengthValidator(qsizetype maxBytes, QObject* parent)
    : QValidator(parent)
    , m_maxBytes(maxBytes)
{
}

QValidator::State Cp936LengthValidator::validate(QString& input, int&) const
{
    return cp936Length(input) <= m_maxBytes ? Acceptable : Invalid;
}

} // namespace lianxia::platform::ui
