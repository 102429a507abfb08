#pragma once

#include "platform/ui/Place.h"

#include <QString>

class QDialog;
class QLineEdit;
class QWidget;

namespace lianxia::data {
class Table;
}

namespace lianxia::account {

// What the two account dialogs share: their frame, their masked fields and their work on the
// user row of the main window's component on "用户表".

// The longest password the sign-in field takes, in code page 936 bytes.
inline constexpr int kSignInPasswordBytes = 20;

// A fixed dialog with a caption and no system menu or close box, the controls' font, centred on
// the screen, freed when it closes.
void setUpAccountDialog(QDialog* dialog, const char* name, const QString& caption, int width, int height);

using platform::ui::place;

// Shows each character of the edit as "*".
void maskWithStars(QLineEdit* edit);

// True when the digest of the typed password is the one stored in the user row.
bool passwordMatches(const data::Table& ADOTable_yhb, const QString& typed);

// Sets one column of the user row and posts it. When the post fails, the row is put back as
// stored before the error goes on, so later checks compare with what the file holds.
void storeUserColumn(data::Table& ADOTable_yhb, const QString& column, const QString& value);

} // namespace lianxia::account
