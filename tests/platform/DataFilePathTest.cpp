/*
 * Checks how the data file and the compaction temporary file are named from the executable's path:
 * the last three bytes of the path's native form are cut off, and "dat" or "da_" is appended.
 */
#include "platform/DataFilePath.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace lianxia::platform;

TEST(DataFilePath, LastThreeBytesOfTheExecutablePathGiveWayToTheSuffix)
{
    struct Case {
        QString executable;
        QString dataFile;
        QString temporary;
    };
    // "links.ex" loses ".ex" and becomes "linksdat", which shows the cut counts bytes and ignores
    // where the extension starts. "ab" is shorter than three bytes, so only the suffix is left.
    const Case cases[] = {
        { QStringLiteral("/opt/tools/links.exe"), QStringLiteral("/opt/tools/links.dat"),
            QStringLiteral("/opt/tools/links.da_") },
        { QStringLiteral("/opt/tools/links.bin"), QStringLiteral("/opt/tools/links.dat"),
            QStringLiteral("/opt/tools/links.da_") },
        { QStringLiteral("/opt/tools/links.ex"), QStringLiteral("/opt/tools/linksdat"),
            QStringLiteral("/opt/tools/linksda_") },
        { QStringLiteral("/home/用户/工具/链匣.exe"), QStringLiteral("/home/用户/工具/链匣.dat"),
            QStringLiteral("/home/用户/工具/链匣.da_") },
        // Bytes, not characters: "匣" is three bytes of the native form and goes as a whole.
        { QStringLiteral("/opt/链匣"), QStringLiteral("/opt/链dat"), QStringLiteral("/opt/链da_") },
        { QStringLiteral("ab"), QStringLiteral("dat"), QStringLiteral("da_") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.executable.toStdString());
        EXPECT_EQ(dataFilePath(c.executable), c.dataFile);
        EXPECT_EQ(compactionTemporaryPath(c.executable), c.temporary);
    }
}

TEST(DataFilePath, RunningProgramUsesItsOwnPath)
{
    const QString executable = QCoreApplication::applicationFilePath();
    // The no-argument form uses the running executable's own path.
    EXPECT_EQ(dataFilePath(), executable.chopped(3) + QStringLiteral("dat"));
}
