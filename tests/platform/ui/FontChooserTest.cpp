/*
 * Tests the font dialog through its named child controls. Starting from a FontChoice, the face,
 * style and size lists, the size field, the effect boxes, the colour combo and the sample label
 * must all show that choice, and confirming must hand back a FontChoice built from what was
 * picked. The fixture's start creates a dialog, shows it without blocking and looks up its
 * controls by object name; calling it again replaces the dialog. A test without the fixture shows
 * that a static answerer can take the dialog's place for callers of choose.
 */
#include "platform/ui/FontChooser.h"

#include "TestSupport.h"
#include "WidgetTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace lianxia::platform::ui;

namespace {

// The dialog shown as the program shows it, and its controls as the user sees them.
class FontChooserTest : public ::testing::Test {
protected:
    void start(const FontChoice& choice, const QStringList& extraFaces = {})
    {
        // Assigning a new unique_ptr destroys any earlier dialog, so the control pointers are
        // looked up again each time.
        dialog = std::make_unique<FontChooser>(choice, extraFaces);
        // open returns at once, so the test can drive the dialog and then read result() after it
        // closes.
        dialog->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        faces = child<QListWidget>("faceList");
        styles = child<QListWidget>("styleList");
        sizeEdit = child<QLineEdit>("sizeEdit");
        sizes = child<QListWidget>("sizeList");
        strikeOut = child<QCheckBox>("strikeOutBox");
        underline = child<QCheckBox>("underlineBox");
        colors = child<QComboBox>("colorBox");
        sample = child<QLabel>("sampleLabel");
        ok = child<QPushButton>("okButton");
        cancel = child<QPushButton>("cancelButton");
    }

    template <typename Widget> Widget* child(const char* name) const
    {
        auto* widget = dialog->findChild<Widget*>(QString::fromLatin1(name));
        // EXPECT rather than ASSERT, because ASSERT works only in functions that return void; a
        // missing control is reported and nullptr is returned.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    static void clickItem(QListWidget* list, const QString& text)
    {
        // Matches the exact text and scrolls the item into view first, so the click lands on it.
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        list->scrollToItem(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }

    void typeSize(const QString& text)
    {
        sizeEdit->setFocus();
        // Ctrl+A and Delete clear the field, so the typed text replaces the old size rather than
        // adding to it.
        QTest::keyClick(sizeEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(sizeEdit, Qt::Key_Delete);
        QTest::keyClicks(sizeEdit, text);
    }

    std::unique_ptr<FontChooser> dialog;
    QListWidget* faces = nullptr;
    QListWidget* styles = nullptr;
    QLineEdit* sizeEdit = nullptr;
    QListWidget* sizes = nullptr;
    QCheckBox* strikeOut = nullptr;
    QCheckBox* underline = nullptr;
    QComboBox* colors = nullptr;
    QLabel* sample = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

} // namespace

TEST_F(FontChooserTest, ShowsTheFontItStartsWithAndGivesItBackWhenConfirmedUnchanged)
{
    const struct {
        FontChoice choice;
        const char* style;
        const char* color;
    } cases[] = {
        { { QStringLiteral("DejaVu Sans"), 10.5, FontStyle::Bold | FontStyle::Italic | FontStyle::Underline, Qt::red },
            "粗斜体", "红色" },
        // A design face known only through its substitute, and a colour outside the sixteen.
        { { QStringLiteral("宋体"), 11.3, FontStyle::StrikeOut, QColor(0x12, 0x34, 0x56) }, "常规", "自定义" },
        { { QStringLiteral("DejaVu Serif"), 72, FontStyle::Italic, Qt::black }, "斜体", "黑色" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice.family.toStdString());
        start(c.choice);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("字体"));
        EXPECT_EQ(faces->currentItem()->text(), c.choice.family);
        EXPECT_EQ(styles->currentItem()->text(), QString::fromUtf8(c.style));
        // QString::number writes 10.5 as "10.5" and 72 as "72", which is what the field must show.
        EXPECT_EQ(sizeEdit->text(), QString::number(c.choice.pointSize));
        EXPECT_EQ(strikeOut->isChecked(), c.choice.styles.testFlag(FontStyle::StrikeOut));
        EXPECT_EQ(underline->isChecked(), c.choice.styles.testFlag(FontStyle::Underline));
        EXPECT_EQ(colors->currentText(), QString::fromUtf8(c.color));
        EXPECT_EQ(sample->font().family(), c.choice.family);
        EXPECT_EQ(sample->font().pointSizeF(), c.choice.pointSize);

        // Confirming without changes must give back an equal choice, including the 11.3-point size
        // and the custom colour.
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->choice(), c.choice);
    }
}

TEST_F(FontChooserTest, ClicksAndKeysChooseFaceStyleSizeEffectsAndColour)
{
    start({ QStringLiteral("DejaVu Sans"), 12, {}, Qt::black }, { QStringLiteral("宋体") });
    clickItem(faces, QStringLiteral("宋体")); // offered though only its substitute is installed
    EXPECT_EQ(sample->font().family(), QStringLiteral("宋体"));
    clickItem(faces, QStringLiteral("DejaVu Serif"));
    clickItem(styles, QStringLiteral("粗体"));
    // Picking a listed size writes it into the field, and typing a size selects the matching list
    // entry, or none when there is no match.
    clickItem(sizes, QStringLiteral("10.5"));
    EXPECT_EQ(sizeEdit->text(), QStringLiteral("10.5"));
    typeSize(QStringLiteral("13"));
    EXPECT_EQ(sizes->currentItem(), nullptr); // 13 is not in the list
    typeSize(QStringLiteral("14"));
    EXPECT_EQ(sizes->currentItem()->text(), QStringLiteral("14"));
    QTest::mouseClick(underline, Qt::LeftButton);
    QTest::mouseClick(strikeOut, Qt::LeftButton);
    lianxia::test::pickInCombo(colors, QStringLiteral("蓝色"));

    const QFont shown = sample->font();
    EXPECT_EQ(shown.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(shown.pointSizeF(), 14);
    EXPECT_TRUE(shown.bold());
    EXPECT_FALSE(shown.italic());
    EXPECT_TRUE(shown.underline());
    EXPECT_TRUE(shown.strikeOut());
    // The colour shows in the sample's palette as its text colour, not in its font.
    EXPECT_EQ(sample->palette().color(QPalette::WindowText), QColor(Qt::blue));

    // Enter in the size field confirms.
    sizeEdit->setFocus();
    QTest::keyClick(sizeEdit, Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    // Italic is off because 粗体 alone means bold only.
    EXPECT_EQ(dialog->choice(),
        (FontChoice { QStringLiteral("DejaVu Serif"), 14, FontStyle::Bold | FontStyle::Underline | FontStyle::StrikeOut,
            Qt::blue }));
}

TEST_F(FontChooserTest, OnlyASizeFrom1To1638CanBeConfirmed)
{
    start({ QStringLiteral("DejaVu Sans"), 12, {}, Qt::black });
    const struct {
        const char* typed;
        const char* shown;
        bool confirmable;
    } cases[] = {
        { "0", "0", false },
        { "1", "1", true },
        { "1638", "1638", true },
        { "1639", "1639", false },
        { "", "", false },
        { "9.25", "9.2", true }, // one decimal only
        { "ab", "", false },
    };
    // Each case replaces the field's text. The field drops what it cannot hold, such as letters or
    // a second decimal digit, and OK is enabled only for sizes from 1 to 1638.
    for (const auto& c : cases) {
        typeSize(QString::fromUtf8(c.typed));
        EXPECT_EQ(sizeEdit->text(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(ok->isEnabled(), c.confirmable) << c.typed;
    }
    typeSize(QStringLiteral("0"));
    // Return with a size out of range neither confirms nor closes.
    QTest::keyClick(sizeEdit, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(FontChooserTest, CancelAndEscapeChooseNothing)
{
    start({ QStringLiteral("DejaVu Sans"), 12, {}, Qt::black });
    clickItem(styles, QStringLiteral("粗体"));
    // Cancel gives Rejected even after a change.
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);

    start({ QStringLiteral("DejaVu Sans"), 12, {}, Qt::black });
    // Escape works with focus in the face list too, and it closes the dialog.
    QTest::keyClick(faces, Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
}

TEST(FontChooser, AnAnswererStandsInForTheDialog)
{
    const FontChoice start { QStringLiteral("宋体"), 10.5, {}, Qt::black };
    const FontChoice answer { QStringLiteral("DejaVu Sans"), 9, FontStyle::Bold, Qt::red };
    std::vector<FontChoice> asked;
    // choose passes its starting choice to the answerer and returns its answer: the first call
    // gets the answer, and the second gets nullopt, as if cancelled.
    FontChooser::setAnswerer([&](const FontChoice& s) -> std::optional<FontChoice> {
        asked.push_back(s);
        return asked.size() == 1 ? std::optional(answer) : std::nullopt;
    });
    EXPECT_EQ(FontChooser::choose(nullptr, start), answer);
    EXPECT_EQ(FontChooser::choose(nullptr, start), std::nullopt);
    // The answerer is cleared so that later tests get the real dialog.
    FontChooser::setAnswerer({});
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], start);
}
