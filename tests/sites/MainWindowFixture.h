/*
 * Shared fixture for the main window tests. Its constructor fills a DataFileFixture with groups 1
 * and 2 and three sites. open() builds TForm_sites on that file, runs FormCreate, shows the window
 * and waits until it is active. Tests change file before calling open() so that the window loads
 * their rows. boxes collects the message boxes the window raises, which tests read as boxes.shown.
 */
#pragma once

#include "TestSupport.h"
#include "WidgetTestSupport.h"
#include "sites/Unit_sites.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace lianxia::test {

// A data file with sites in two groups and the real main window on it, opened and shown.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest()
    {
        file.addGroup(1, QStringLiteral("工作"));
        file.addGroup(2, QStringLiteral("学习"));
        file.addSite(QStringLiteral("甲站"), QStringLiteral("http://a.example"), QStringLiteral("甲的内容"), 1);
        file.addSite(QStringLiteral("乙站"), QStringLiteral("b.example"), QStringLiteral("乙的内容"), 2);
        file.addSite(QStringLiteral("丙站"), QStringLiteral("ftp://c.example"), QStringLiteral("丙的内容"), 1);
    }

    void open()
    {
        // The window is made only here, so each test's changes to file must come before open() for
        // the window to load them.
        window = std::make_unique<sites::TForm_sites>(sites::DataFileLocation { file.path(), testKey() });
        window->FormCreate();
        window->show();
        window->activateWindow();
        // On failure this ASSERT returns from open() only; the calling test goes on running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QVariant stored(const QString& sql, const QVariantList& parameters = {}) const
    {
        // Reads straight from the file past the window's tables, so tests see only what was
        // actually posted.
        return file.fileValue(sql, parameters);
    }

    DataFileFixture file;
    RecordedBoxes boxes;
    // Null until open(); a test that never calls it has no window.
    std::unique_ptr<sites::TForm_sites> window;
};

} // namespace lianxia::test
