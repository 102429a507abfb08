// The window's saved state and the display options.

#include "dbctrls/DBMemo.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/FontChooser.h"
#include "sites/NotesFont.h"
#include "sites/NotesFontState.h"
#include "sites/Unit_sites.h"
#include "sites/WindowFrame.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QPushButton>
#include <QScreen>

namespace lianxia::sites {

using platform::ui::guarded;

namespace {

// Where the stored sizes meet the screen: Qt's logical dots per inch of the window's screen.
int screenDpi(const QWidget* window)
{
    const QScreen* screen = window->screen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

NotesFontState& fontState(const TForm_sites* window)
{
    return *window->findChild<NotesFontState*>(QStringLiteral("FontDialog_zt"), Qt::FindDirectChildrenOnly);
}

void showFont(dbctrls::DBMemo* memo, const NotesFont& font)
{
    memo->setFont(toQFont(font));
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Text, textColor(font.color));
    memo->setPalette(palette);
}

FontColumns readFontColumns(const data::Table& settings)
{
    const auto text = [&](const char* column) { return settings.asString(QString::fromLatin1(column)); };
    const auto number = [&](const char* column) { return settings.asInteger(QString::fromLatin1(column)); };
    return { number("Charset"), number("Color"), number("Height"), text("Name"), number("Size"), text("Pitch"),
        text("fsBold"), text("fsItalic"), text("fsUnderline"), text("fsStrikeout") };
}

void writeFontColumns(data::Table& settings, const FontColumns& font)
{
    const auto set
        = [&](const char* column, const QVariant& value) { settings.setValue(QString::fromLatin1(column), value); };
    set("Charset", font.charset);
    set("Color", font.color);
    set("Height", font.height);
    set("Name", font.name);
    set("Size", font.size);
    set("Pitch", font.pitch);
    set("fsBold", font.fsBold);
    set("fsItalic", font.fsItalic);
    set("fsUnderline", font.fsUnderline);
    set("fsStrikeout", font.fsStrikeout);
}

// The settings row takes one display option at once; any other pending edit of the row (a
// group chosen, a search text typed) goes into the file with it.
void storeOption(data::Table& settings, const QString& column, bool value)
{
    settings.edit();
    settings.setValue(column, value);
    settings.post();
}

} // namespace

void TForm_sites::connectStateHandlers()
{
    new NotesFontState(this);
    // toggled, not clicked: a state set from code during the restore runs the handler too, and
    // only when it changes.
    connect(CheckBox_hh, &QCheckBox::toggled, this, [this] { guarded([this] { CheckBox_hhClick(); }, this); });
    connect(CheckBox_qm, &QCheckBox::toggled, this, [this] { guarded([this] { CheckBox_qmClick(); }, this); });
    connect(Button_zt, &QPushButton::clicked, this, [this] { guarded([this] { Button_ztClick(); }, this); });
}

void TForm_sites::restoreState()
{
    data::Table& settings = ADOTable_chshh;

    // Left and Top are the frame's corner, as pos() and move() have it; W and H the outer size.
    move(settings.asInteger(QStringLiteral("Left")), settings.asInteger(QStringLiteral("Top")));
    resize(clientSize({ settings.asInteger(QStringLiteral("W")), settings.asInteger(QStringLiteral("H")) }));

    CheckBox_qm->setChecked(settings.asBoolean(QStringLiteral("最前面")));
    CheckBox_hh->setChecked(settings.asBoolean(QStringLiteral("自动换行")));

    NotesFontState& fonts = fontState(this);
    restoreFont(fonts.dialogFont, readFontColumns(settings), screenDpi(this));
    fonts.memoFont = fonts.dialogFont;
    showFont(DBMemo_nr, fonts.memoFont);

    ADOTable_sites.setIndexFieldNames(settings.asString(QStringLiteral("索引")));
    shuaxin();
    DBLookupComboBox_fzClick();

    // Moving back stops at the first row, moving on at the last.
    ADOTable_sites.first();
    ADOTable_sites.moveBy(settings.asInteger(QStringLiteral("指针")));
}

void TForm_sites::FormClose()
{
    // Text typed into the grid or the memos and not yet posted would be lost with the window.
    ADOTable_sites.checkBrowseMode();
    baocun();
}

void TForm_sites::baocun()
{
    data::Table& settings = ADOTable_chshh;
    settings.edit();
    settings.setValue(QStringLiteral("索引"), ADOTable_sites.indexFieldNames());
    // -2 on an empty view or while a new site is being inserted.
    settings.setValue(QStringLiteral("指针"), ADOTable_sites.recNo() - 1);
    // A maximized window stores its maximized bounds; the state itself is not kept.
    const QSize outer = outerSize(size());
    settings.setValue(QStringLiteral("Left"), pos().x());
    settings.setValue(QStringLiteral("Top"), pos().y());
    settings.setValue(QStringLiteral("W"), outer.width());
    settings.setValue(QStringLiteral("H"), outer.height());
    settings.post();
}

void TForm_sites::Button_ztClick()
{
    NotesFontState& fonts = fontState(this);
    const int dpi = screenDpi(this);
    fonts.dialogFont = fonts.memoFont;
    // A character height is the size itself; a cell height or the default one is what Qt made of it.
    const int pixels = fonts.memoFont.height < 0 ? -fonts.memoFont.height : QFontInfo(DBMemo_nr->font()).pixelSize();
    const std::optional<platform::ui::FontChoice> chosen = platform::ui::FontChooser::choose(
        this, dialogStart(fonts.dialogFont, pixels, dpi), { designedMemoFont().name });
    if (!chosen)
        return;

    fonts.dialogFont = chosenFont(fonts.dialogFont, *chosen, dpi, pitchOfFace(chosen->family));
    fonts.memoFont = fonts.dialogFont;
    showFont(DBMemo_nr, fonts.memoFont);

    ADOTable_chshh.edit();
    writeFontColumns(ADOTable_chshh, storedForm(fonts.dialogFont, dpi));
    ADOTable_chshh.post();
}

void TForm_sites::CheckBox_hhClick()
{
    const bool wrap = CheckBox_hh->isChecked();
    // Without wrapping the memo scrolls sideways instead.
    DBMemo_nr->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    DBMemo_nr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DBMemo_nr->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    storeOption(ADOTable_chshh, QStringLiteral("自动换行"), wrap);
}

void TForm_sites::CheckBox_qmClick()
{
    const bool onTop = CheckBox_qm->isChecked();
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
        // New window flags hide a shown window; it comes back where it was, maximized if it was.
        // The dialogs this window opens are its transient children and stay above it.
        const bool shown = isVisible();
        const QPoint corner = pos();
        const QSize client = size();
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        if (shown) {
            if (windowState() == Qt::WindowNoState) {
                move(corner);
                resize(client);
            }
            show();
            activateWindow();
        }
    }
    storeOption(ADOTable_chshh, QStringLiteral("最前面"), onTop);
}

} // namespace lianxia::sites
