#pragma once

#include <QString>

namespace lianxia::platform {

// Who the program is and how to reach its maker, kept in one place for the title, the About box
// and the sign-in dialog's help line. The contact details are placeholders until real ones exist.
struct ProgramInfo {
    static QString name() { return QStringLiteral("链匣"); }
    static QString version() { return QStringLiteral("1.0"); }
    static QString homePageHost() { return QStringLiteral("www.example.org"); }
    static QString email() { return QStringLiteral("lx@example.org"); }
    static QString telephone() { return QStringLiteral("000-0000-0000"); }
};

} // namespace lianxia::platform
