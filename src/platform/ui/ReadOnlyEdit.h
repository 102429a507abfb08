#pragma once

class QLineEdit;

namespace lianxia::platform::ui {

// Makes an edit read-only for input methods as well as for keys. A read-only QLineEdit still
// tells input methods that it takes text and inserts what they commit; this one refuses both
// for as long as it stays read-only.
void makeReadOnly(QLineEdit* edit);

} // namespace lianxia::platform::ui
