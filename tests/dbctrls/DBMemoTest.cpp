/*
 * Tests a memo bound to the sites table's 内容 column, with a line edit on 网址 beside it. The memo
 * follows moves, edits made by code, cancel, close and reopen. Typed, committed or pasted text
 * puts the row into edit and reaches the file on a post or a move. Typing into an empty view
 * begins an insert. A refused post is reported while the text stays, and doubleClicked fires after
 * the memo has selected a word. storedNotes reads a site's 内容 by binding its name to ?1.
 */
#include "dbctrls/DBMemo.h"

#include "ControlsFixture.h"
#include "data/Connection.h"
#include "dbctrls/DBEdit.h"
#include "platform/ui/ErrorReport.h"

#include <QClipboard>
#include <QVBoxLayout>

namespace lianxia::test {
namespace {

using data::Table;
using dbctrls::DBEdit;
using dbctrls::DBMemo;
using Boxes = platform::ui::MessageBoxes;

class DBMemoTest : public ControlsTest {
protected:
    DBMemoTest()
    {
        memo = new DBMemo(window.get());
        memo->setObjectName(QStringLiteral("DBMemo_nr"));
        memo->setDataSource(&sitesSource);
        memo->setColumn(QStringLiteral("内容"));
        address = new DBEdit(window.get());
        address->setDataSource(&sitesSource);
        address->setColumn(QStringLiteral("网址"));
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(address);
        layout->addWidget(memo);
    }

    QVariant storedNotes(const QString& name) const
    {
        return stored(QStringLiteral(R"(SELECT "内容" FROM "链匣" WHERE "网站"=?1)"), { name });
    }

    DBMemo* memo;
    DBEdit* address;
};

TEST_F(DBMemoTest, FollowsMovesCancelsAndReopens)
{
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("甲的内容"));
    EXPECT_EQ(address->text(), QStringLiteral("http://a.example"));
    sites.next();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("乙的内容"));

    sites.edit();
    sites.setValue(QStringLiteral("内容"), QStringLiteral("由代码写入"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("由代码写入"));
    sites.cancel();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("乙的内容"));

    sites.close();
    // A closed table leaves the memo empty. Reopening puts it on the first row, unmodified.
    EXPECT_EQ(memo->toPlainText(), QString());
    sites.open();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("甲的内容"));
    EXPECT_FALSE(memo->isModified());
}

TEST_F(DBMemoTest, TypedTextReachesTheFileWithThePost)
{
    showWindow();
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    // The committed text is appended after the cursor, which was moved to the end.
    commitText(memo, QStringLiteral("，补充"));
    EXPECT_TRUE(memo->isModified());
    EXPECT_EQ(sites.state(), Table::State::Edit);
    // Another control writing its own column leaves the typing alone.
    address->setFocus();
    address->selectAll();
    // The edit writes only its own column; the memo's unposted text in the same row survives.
    typeText(QStringLiteral("x"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("甲的内容，补充"));

    sites.post();
    // One post stores both columns and clears the memo's modified flag.
    EXPECT_FALSE(memo->isModified());
    EXPECT_EQ(storedNotes(QStringLiteral("甲站")), QStringLiteral("甲的内容，补充"));
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT "网址" FROM "链匣" WHERE "网站"='甲站')")), QStringLiteral("x"));

    // A move posts what the memo shows as well; so does a paste.
    memo->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("粘贴的"));
    memo->selectAll();
    // Ctrl+V replaces the selected text and edits the row. The move that follows posts the pasted
    // text before showing 乙站.
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(sites.state(), Table::State::Edit);
    sites.next();
    EXPECT_EQ(storedNotes(QStringLiteral("甲站")), QStringLiteral("粘贴的"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("乙的内容"));
}

TEST_F(DBMemoTest, TypingIntoAnEmptyViewBeginsANewRowAndKeepsTheText)
{
    // No site is in group 9, so the view is empty.
    sites.setFilter(data::Filter::equals(QStringLiteral("分组"), 9));
    ASSERT_EQ(sites.recordCount(), 0);
    showWindow();
    memo->setFocus();
    // Committed text with no current row begins an Insert row and keeps the text, and the post
    // stores one matching site.
    commitText(memo, QStringLiteral("新的"));
    EXPECT_EQ(sites.state(), Table::State::Insert);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("新的"));
    sites.post();
    EXPECT_EQ(stored(QStringLiteral(R"(SELECT count(*) FROM "链匣" WHERE "内容"='新的')")).toInt(), 1);
}

TEST_F(DBMemoTest, ARefusedPostIsReportedAndTheTypedTextStays)
{
    data::Connection readOnly;
    // A second, read-only connection to the same file, so posting through it fails.
    readOnly.open(file.path(), testKey(), data::Connection::Access::ReadOnly);
    data::Table table(readOnly, QStringLiteral("链匣"));
    table.open();
    dbctrls::DataSource source(&table);
    memo->setDataSource(&source);
    showWindow();
    memo->setFocus();
    memo->selectAll();
    commitText(memo, QStringLiteral("存不进去"));

    // The way a window's save button posts: inside the guard of its handler.
    platform::ui::guarded([&] { table.post(); });
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Boxes::Kind::Error);
    EXPECT_EQ(table.state(), Table::State::Edit);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("存不进去"));
    // After the failure, the memo and the row in memory both still hold the refused text.
    EXPECT_EQ(table.asString(QStringLiteral("内容")), QStringLiteral("存不进去"));
    // Unbinds before the local source and table are destroyed, since the memo lives on with the
    // window.
    memo->setDataSource(nullptr);
}

TEST_F(DBMemoTest, DoubleClickIsSignalledAfterTheMemoSelectedAWord)
{
    showWindow();
    int selectedAtSignal = -1;
    QObject::connect(memo, &DBMemo::doubleClicked, memo,
        [&] { selectedAtSignal = static_cast<int>(memo->textCursor().selectedText().size()); });
    doubleClick(memo->viewport());
    EXPECT_GT(selectedAtSignal, 0);
}

} // namespace
} // namespace lianxia::test
