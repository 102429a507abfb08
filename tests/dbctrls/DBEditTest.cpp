/*
 * Tests a line edit bound to the sites table's 网址 column on the first row, 甲站. The clicked,
 * doubleClicked and keyDown signals must fire before the edit handles the event. Typing puts the
 * row into edit state, and a post stores the text and clears the modified flag. A value the column
 * refuses must leave the row in edit with the typed text still shown.
 */
#include "dbctrls/DBEdit.h"

#include "ControlsFixture.h"
#include "platform/ui/ErrorReport.h"

#include <QSignalSpy>
#include <QVBoxLayout>

namespace lianxia::test {
namespace {

using dbctrls::DBEdit;

class DBEditTest : public ControlsTest {
protected:
    DBEditTest()
    {
        address = new DBEdit(window.get());
        address->setDataSource(&sitesSource);
        address->setColumn(QStringLiteral("网址"));
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(address);
    }

    DBEdit* address;
};

TEST_F(DBEditTest, SignalsClicksAndKeysBeforeHandlingThem)
{
    showWindow();
    QSignalSpy clicks(address, &DBEdit::clicked);
    QSignalSpy doubleClicks(address, &DBEdit::doubleClicked);
    QTest::mouseClick(address, Qt::LeftButton);
    // The right-button click is not counted, so clicks stays at 1.
    QTest::mouseClick(address, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 1);
    doubleClick(address);
    EXPECT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(clicks.count(), 2); // the first half of the double click is a click

    QString textAtKeyDown;
    int keySeen = 0;
    // The handler reads the text when the signal arrives, which shows whether keyDown came before
    // the key was inserted.
    QObject::connect(address, &DBEdit::keyDown, address, [&](int key, Qt::KeyboardModifiers) {
        keySeen = key;
        textAtKeyDown = address->text();
    });
    address->setFocus();
    // Moves the cursor to the end without selecting, so Z is appended rather than replacing the
    // text.
    address->end(false);
    QTest::keyClick(address, Qt::Key_Z);
    EXPECT_EQ(keySeen, int(Qt::Key_Z));
    EXPECT_EQ(textAtKeyDown, QStringLiteral("http://a.example"));
    EXPECT_EQ(address->text(), QStringLiteral("http://a.examplez"));
    // With Shift held, keyDown still reports the plain Return key code; the modifiers arrive as
    // the second argument.
    QTest::keyClick(address, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(keySeen, int(Qt::Key_Return));
}

TEST_F(DBEditTest, TypingEditsTheRowAndAPostStoresIt)
{
    showWindow();
    address->setFocus();
    // Selecting everything first makes the typed address replace the old one entirely.
    address->selectAll();
    typeText(QStringLiteral("http://new.example"));
    EXPECT_TRUE(address->isModified());
    EXPECT_EQ(sites.state(), data::Table::State::Edit);
    sites.post();
    EXPECT_FALSE(address->isModified());
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT "网址" FROM "链匣" WHERE "网站"='甲站')")),
        QStringLiteral("http://new.example"));
}

TEST_F(DBEditTest, AValueTheColumnRefusesStopsThePostAndStaysShown)
{
    // A table and source local to this test: the edit is rebound to the 指针 column of 初始化, which
    // refuses the typed text.
    data::Table settings(file.connection(), QStringLiteral("初始化"));
    settings.open();
    dbctrls::DataSource settingsSource(&settings);
    address->setDataSource(&settingsSource);
    address->setColumn(QStringLiteral("指针"));
    showWindow();
    address->setFocus();
    address->selectAll();
    typeText(QStringLiteral("abc"));

    // guarded runs the post as a window handler would. The refusal becomes exactly one error box
    // whose text names the value abc, and the row stays in edit.
    platform::ui::guarded([&] { settings.post(); });
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, platform::ui::MessageBoxes::Kind::Error);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("abc")));
    EXPECT_EQ(settings.state(), data::Table::State::Edit);
    EXPECT_EQ(address->text(), QStringLiteral("abc"));
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT "指针" FROM "初始化")")).toInt(), 0);
    // Unbinds the edit before the local source and table are destroyed at the end of the test,
    // while the edit itself lives on with the window.
    address->setDataSource(nullptr);
}

} // namespace
} // namespace lianxia::test
