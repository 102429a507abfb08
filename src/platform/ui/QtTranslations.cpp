/*
 * Installs Qt's Simplified Chinese translator at most once, and remembers it in a guarded static
 * pointer.
 */
#include "platform/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace lianxia::platform::ui {

bool installQtTranslations()
{
    // QPointer turns null if the translator is deleted, for example with the application object,
    // so a later call loads it again.
    static QPointer<QTranslator> installed;
    if (installed)
        return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

} // namespace lianxia::platform::ui
