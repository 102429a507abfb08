#pragma once

#include <QString>

namespace lianxia::account {

// The password digest stored in the user row: 20 characters of [0-9a-zA-Z] computed from the
// code page 936 bytes of the password and a fixed salt. Every password check compares the
// digest of the typed text with the stored one, byte for byte.
QString jiami(const QString& password);

} // namespace lianxia::account
