#pragma once

#include "TestSupport.h"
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

// Answers every message box and remembers what was shown.
class RecordedBoxes {
public:
    using Boxes = platform::ui::MessageBoxes;

    RecordedBoxes()
    {
        Boxes::setAnswerer([this](const Boxes::Shown& box) {
            shown.push_back(box);
            return answer;
        });
    }
    ~RecordedBoxes() { Boxes::setAnswerer({}); }
    RecordedBoxes(const RecordedBoxes&) = delete;
    RecordedBoxes& operator=(const RecordedBoxes&) = delete;

    std::vector<Boxes::Shown> shown;
    Boxes::Answer answer = Boxes::Answer::Ok;
};

// Text as an input method commits it: the way Chinese reaches a widget.
inline void commitText(QWidget* widget, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

// Types ASCII text key by key into whichever widget has the focus, as a user would: the first
// key may open an editor that takes the rest.
inline void typeText(const QString& text)
{
    for (const QChar ch : text)
        QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
}

// A double click as the window system delivers it: press, release, press, double click, release.
inline void doubleClick(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::mousePress(widget, Qt::LeftButton);
    QTest::mouseDClick(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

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
