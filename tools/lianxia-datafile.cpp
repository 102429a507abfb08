// lianxia-datafile create PATH [--user NAME] [--password-stdin]
//
// Creates a fresh data file: the user row, the group "全部", no sites and a settings row equal to
// the main window as designed. The password, when asked for, is read as one line from standard
// input so that it never appears on a command line.

#include "account/Digest.h"
#include "data/DataError.h"
#include "data/DataFileFactory.h"
#include "platform/DataFileKey.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

namespace {

int usage()
{
    std::fputs("用法: lianxia-datafile create PATH [--user NAME] [--password-stdin]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2 || args.at(0) != QStringLiteral("create"))
        return usage();

    const QString path = args.at(1);
    lianxia::data::FreshDataFile content;
    bool passwordFromStdin = false;
    for (qsizetype i = 2; i < args.size(); ++i) {
        if (args.at(i) == QStringLiteral("--user") && i + 1 < args.size()) {
            content.userName = args.at(++i);
        } else if (args.at(i) == QStringLiteral("--password-stdin")) {
            passwordFromStdin = true;
        } else {
            return usage();
        }
    }

    QString password;
    if (passwordFromStdin) {
        QTextStream in(stdin);
        password = in.readLine();
        if (password.endsWith(QLatin1Char('\r')))
            password.chop(1);
    }
    content.passwordDigest = lianxia::account::jiami(password);

    try {
        lianxia::data::createDataFile(path, lianxia::platform::dataFileKey(), content);
    } catch (const lianxia::data::DataError& error) {
        std::fprintf(stderr, "lianxia-datafile: %s\n", error.what());
        return 1;
    }
    return 0;
}
