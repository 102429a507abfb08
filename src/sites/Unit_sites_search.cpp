// The search, and the combined search's marks that follow every post.

#include "data/Transaction.h"
#include "dbctrls/DBComboBox.h"
#include "dbctrls/DBEdit.h"
#include "dbctrls/DBLookupComboBox.h"
#include "platform/ui/ErrorReport.h"
#include "sites/Unit_sites.h"

namespace lianxia::sites {

using data::Filter;

namespace {
const QString kCombined = QStringLiteral("综合");
const QString kMark = QStringLiteral("筛选");
const QString kName = QStringLiteral("网站");
const QString kAddress = QStringLiteral("网址");
const QString kNotes = QStringLiteral("内容");
} // namespace

void TForm_sites::connectSearchHandlers()
{
    using platform::ui::guarded;
    connect(DBEdit_ssnr, &dbctrls::DBEdit::clicked, this, [this] { guarded([this] { DBEdit_ssnrClick(); }, this); });
    connect(DBEdit_ssnr, &dbctrls::DBEdit::keyDown, this, [this](int key, Qt::KeyboardModifiers modifiers) {
        guarded([=, this] { DBEdit_ssnrKeyDown(key, modifiers); }, this);
    });
    ADOTable_sites.setAfterPost([this] { ADOTable_sitesAfterPost(); });
}

void TForm_sites::DBEdit_ssnrClick()
{
    const QString text = DBEdit_ssnr->text();
    if (text.isEmpty()) {
        DBLookupComboBox_fzClick();
        return;
    }
    kezengjia = 0;
    const QString field = DBComboBox_sszd->currentText();
    // The typed text is a literal to look for, never part of a filter's or a statement's syntax.
    Filter filter;
    if (!showsAllGroups()) {
        if (field != kCombined) {
            const int group = ADOTable_fz.asInteger(QStringLiteral("fz"));
            filter = Filter::allOf({ Filter::equals(QStringLiteral("分组"), group), Filter::contains(field, text) });
        } else {
            // The marking reopens the table; the sort the user sees is set again afterwards.
            const QString sort = ADOTable_sites.sortText();
            shaixuan();
            ADOTable_sites.setSortText(sort);
            shuaxin();
            filter = Filter::isTrue(kMark);
        }
    } else if (field != kCombined) {
        filter = Filter::contains(field, text);
    } else {
        filter = Filter::anyOf(
            { Filter::contains(kName, text), Filter::contains(kAddress, text), Filter::contains(kNotes, text) });
    }
    ADOTable_sites.setFilter(filter);
}

void TForm_sites::DBEdit_ssnrKeyDown(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        DBEdit_ssnrClick();
}

void TForm_sites::shaixuan()
{
    // A site being edited is stored first: the marks are read back into the view below.
    ADOTable_sites.checkBrowseMode();
    ADOQuery.setConnection(&ADOConnection_sites);
    // Both statements in one write: the marks are replaced as a whole, with one wait for the disk.
    data::Transaction marking(ADOConnection_sites);
    ADOQuery.setSql(QStringLiteral(R"(UPDATE "链匣" SET "筛选"=0 WHERE "筛选")"));
    ADOQuery.execute();
    const int group = ADOTable_fz.asInteger(QStringLiteral("fz"));
    ADOQuery.setSql(QStringLiteral(R"(UPDATE "链匣" SET "筛选"=1 WHERE "分组"=?1 AND )"
                                   R"((lx_contains("网站",?2) OR lx_contains("网址",?2) OR lx_contains("内容",?2)))"));
    ADOQuery.execute({ group, DBEdit_ssnr->text() });
    marking.commit();
    // Only the marks changed: they are read again as a reopen would, without the whole table.
    ADOTable_sites.rereadBooleanColumn(kMark);
}

void TForm_sites::ADOTable_sitesAfterPost()
{
    if (ADOTable_sites.filter() != Filter::isTrue(kMark))
        return;
    const int row = ADOTable_sites.recNo();
    const QString sort = ADOTable_sites.sortText();
    shaixuan();
    ADOTable_sites.setSortText(sort);
    shuaxin();
    ADOTable_sites.moveBy(row - 1);
}

} // namespace lianxia::sites
