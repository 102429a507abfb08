#pragma once

#include "TestSupport.h"
#include "WidgetTestSupport.h"
#include "data/Table.h"
#include "dbctrls/DataSource.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace lianxia::test {

// A data file with three sites in groups 1, 2 and 1, the groups 全部 (0), 工作 (1) and 学习 (2),
// the sites table open on its first row, and a window to put controls in.
class ControlsTest : public ::testing::Test {
protected:
    ControlsTest()
    {
        file.addSite(QStringLiteral("甲站"), QStringLiteral("http://a.example"), QStringLiteral("甲的内容"), 1);
        file.addSite(QStringLiteral("乙站"), QStringLiteral("http://b.example"), QStringLiteral("乙的内容"), 2);
        file.addSite(QStringLiteral("丙站"), QStringLiteral("http://c.example"), QStringLiteral("丙的内容"), 1);
        file.addGroup(1, QStringLiteral("工作"));
        file.addGroup(2, QStringLiteral("学习"));
        sites.open();
        window = std::make_unique<QWidget>();
        window->resize(640, 480);
    }

    // Shows the window and makes it active, so that focus moves as it would for a user.
    void showWindow()
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QVariant stored(const QString& sql, const QVariantList& parameters = {}) const
    {
        return file.fileValue(sql, parameters);
    }

    DataFileFixture file;
    data::Table sites { file.connection(), QStringLiteral("链匣") };
    dbctrls::DataSource sitesSource { &sites };
    RecordedBoxes boxes;
    std::unique_ptr<QWidget> window;
};

} // namespace lianxia::test
