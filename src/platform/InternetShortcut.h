#pragma once

#include <QByteArray>
#include <QString>

namespace lianxia::platform {

// Internet shortcut files (".url"): INI-style text in UTF-8 without a byte-order mark, lines
// ended by CR LF, with the address under the key "URL" of the section "[InternetShortcut]".

// The content of a shortcut file after its address is set. An empty or missing file becomes
// exactly "[InternetShortcut]\r\nURL=<address>\r\n". Otherwise only the value of the first "URL"
// key of the first "InternetShortcut" section changes (names compared without letter case, as
// the profile functions of the platform the format comes from compare them); the key, or the
// section, is added when missing, and every other byte of the file stays as it was.
// A line break cannot be part of a value: line breaks are left out of the address, so that an
// address never adds lines of its own to the file.
QByteArray internetShortcutWithUrl(const QByteArray& content, const QString& address);

// Sets the address in the shortcut file at path, creating the file when it does not exist. The
// new content goes into a temporary file in the same folder, which is then renamed over the
// shortcut: a crash leaves the old file or the new one, never part of either. An existing file
// keeps its permissions, and is not written at all when its content would stay the same. False,
// and nothing changed, when the file cannot be read or written.
// The data reaches the disk when the caller syncs the file system (syncFileSystemOf), once for
// a whole export rather than once per file.
bool writeInternetShortcut(const QString& path, const QString& address);

} // namespace lianxia::platform
