/*
 * Implements the font dialog. The constructor builds the controls, fills them from the starting
 * choice, and only then connects the signals, so filling runs no handlers. Every later change ends
 * in updateSample. updateSample reads the controls back through choice() and typedSize(), restyles
 * the sample, and enables OK only for a face and a size that can be taken. The size edit and the
 * size list follow each other: typing selects a matching row while the list's signals are blocked,
 * and picking a row copies its text into the edit. choose() is the entry point; an answerer set
 * through setAnswerer, shared process-wide, replaces the modal run.
 */
#include "platform/ui/FontChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <cmath>

namespace lianxia::platform::ui {
namespace {

// A function-local static created on first use; choose() and setAnswerer() both go through it, and
// it stays empty until something sets it.
FontChooser::Answerer& answerer()
{
    static FontChooser::Answerer instance;
    return instance;
}

struct NamedColor {
    const char* name;
    QRgb rgb;
};

// The sixteen colours of the standard font dialog, in its order.
constexpr NamedColor kStandardColors[] = {
    { "黑色", 0x000000 },
    { "栗色", 0x800000 },
    { "绿色", 0x008000 },
    { "橄榄色", 0x808000 },
    { "藏青色", 0x000080 },
    { "紫色", 0x800080 },
    { "深青色", 0x008080 },
    { "灰色", 0x808080 },
    { "银色", 0xC0C0C0 },
    { "红色", 0xFF0000 },
    { "酸橙色", 0x00FF00 },
    { "黄色", 0xFFFF00 },
    { "蓝色", 0x0000FF },
    { "紫红色", 0xFF00FF },
    { "水绿色", 0x00FFFF },
    { "白色", 0xFFFFFF },
};

// The preset sizes of the size list; sizeText shows 10.5 as "10.5" and whole sizes without
// decimals.
constexpr double kSizes[] = { 8, 9, 10, 10.5, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72 };
// The largest size the dialog accepts, as the platform's font dialog does.
constexpr double kLargestSize = 1638;

// Styles in list order: the row is 2 x bold + italic.
const char* const kStyleNames[] = { "常规", "斜体", "粗体", "粗斜体" };

// Rounds to one decimal: 10.46 becomes 10.5, 10.44 becomes 10.4.
double tenths(double points)
{
    return std::round(points * 10) / 10;
}

// QString::number leaves no trailing zero, so 12.0 prints as "12" and equals the list text, which
// sizeTyped's exact search relies on.
QString sizeText(double points)
{
    return QString::number(tenths(points));
}

QPixmap swatch(const QColor& color)
{
    QPixmap pixmap(24, 12);
    pixmap.fill(color);
    return pixmap;
}

// Every list gets the given width and a fixed 120-pixel height; the size list's height is changed
// afterwards.
QListWidget* makeList(QWidget* parent, const QString& name, int width)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setFixedSize(width, 120);
    return list;
}

} // namespace

FontChooser::FontChooser(const FontChoice& start, const QStringList& extraFaces, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FontChooser"));
    setWindowTitle(QStringLiteral("字体"));
    createControls();

    fillFaces(start.family, extraFaces);
    const bool bold = start.styles.testFlag(FontStyle::Bold);
    const bool italic = start.styles.testFlag(FontStyle::Italic);
    // The row follows the 2 x bold + italic rule: bold and italic together give row 3.
    m_styleList->setCurrentRow((bold ? 2 : 0) + (italic ? 1 : 0));
    m_strikeOutBox->setChecked(start.styles.testFlag(FontStyle::StrikeOut));
    m_underlineBox->setChecked(start.styles.testFlag(FontStyle::Underline));
    // An invalid starting colour shows as black.
    fillColors(start.color.isValid() ? start.color : QColor(Qt::black));
    m_sizeEdit->setText(sizeText(start.pointSize));
    // setText does not emit textEdited, so the size list is brought in line with the edit by hand
    // here.
    sizeTyped(m_sizeEdit->text());

    // The signals are connected only after the controls are filled, so the start values run no
    // handler; updateSample is called once by hand below.
    connect(m_faceList, &QListWidget::currentRowChanged, this, &FontChooser::updateSample);
    connect(m_styleList, &QListWidget::currentRowChanged, this, &FontChooser::updateSample);
    connect(m_sizeEdit, &QLineEdit::textEdited, this, &FontChooser::sizeTyped);
    connect(m_sizeList, &QListWidget::itemClicked, this, &FontChooser::sizePicked);
    // Arrow keys change the current row without a click. The focus check lets only row changes
    // made in the focused list copy their size into the edit.
    connect(m_sizeList, &QListWidget::currentRowChanged, this, [this] {
        if (m_sizeList->hasFocus())
            sizePicked();
    });
    connect(m_strikeOutBox, &QCheckBox::toggled, this, &FontChooser::updateSample);
    connect(m_underlineBox, &QCheckBox::toggled, this, &FontChooser::updateSample);
    connect(m_colorBox, &QComboBox::currentIndexChanged, this, &FontChooser::updateSample);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    updateSample();
    m_faceList->setFocus();
}

void FontChooser::createControls()
{
    m_faceList = makeList(this, QStringLiteral("faceList"), 180);
    m_styleList = makeList(this, QStringLiteral("styleList"), 90);
    for (const char* name : kStyleNames)
        m_styleList->addItem(QString::fromUtf8(name));

    m_sizeEdit = new QLineEdit(this);
    m_sizeEdit->setObjectName(QStringLiteral("sizeEdit"));
    // The pattern allows one to four digits with at most one decimal, such as "10.5" or "1638".
    // typedSize still checks the range, because "9999" also passes the pattern.
    m_sizeEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral(R"(\d{1,4}(\.\d)?)")), m_sizeEdit));
    m_sizeList = makeList(this, QStringLiteral("sizeList"), 60);
    // Shorter than the other lists, because the size edit sits above it in the same column.
    m_sizeList->setFixedHeight(96);
    m_sizeEdit->setFixedWidth(60);
    for (double size : kSizes)
        m_sizeList->addItem(sizeText(size));

    m_strikeOutBox = new QCheckBox(QStringLiteral("删除线(&K)"), this);
    m_strikeOutBox->setObjectName(QStringLiteral("strikeOutBox"));
    m_underlineBox = new QCheckBox(QStringLiteral("下划线(&U)"), this);
    m_underlineBox->setObjectName(QStringLiteral("underlineBox"));
    m_colorBox = new QComboBox(this);
    m_colorBox->setObjectName(QStringLiteral("colorBox"));

    m_sample = new QLabel(QStringLiteral("汉字示例 AaBbYyZz"), this);
    m_sample->setObjectName(QStringLiteral("sampleLabel"));
    m_sample->setAlignment(Qt::AlignCenter);
    // A fixed box, so that a large size does not grow the dialog.
    m_sample->setFixedSize(220, 64);

    m_okButton = new QPushButton(QStringLiteral("确定"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    // OK is the default button, so Enter confirms; Cancel is kept from becoming the default when
    // it has focus.
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(QStringLiteral("取消"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setAutoDefault(false);

    auto* faceLabel = new QLabel(QStringLiteral("字体(&F):"), this);
    // Each buddy lets the label's "&" letter move focus to its control.
    faceLabel->setBuddy(m_faceList);
    auto* styleLabel = new QLabel(QStringLiteral("字形(&Y):"), this);
    styleLabel->setBuddy(m_styleList);
    auto* sizeLabel = new QLabel(QStringLiteral("大小(&S):"), this);
    sizeLabel->setBuddy(m_sizeEdit);
    auto* colorLabel = new QLabel(QStringLiteral("颜色(&C):"), this);
    colorLabel->setBuddy(m_colorBox);

    auto* choices = new QGridLayout;
    choices->addWidget(faceLabel, 0, 0);
    choices->addWidget(styleLabel, 0, 1);
    choices->addWidget(sizeLabel, 0, 2);
    // The face and style lists span rows 1 and 2, beside the size edit and the size list below it.
    choices->addWidget(m_faceList, 1, 0, 2, 1, Qt::AlignTop);
    choices->addWidget(m_styleList, 1, 1, 2, 1, Qt::AlignTop);
    choices->addWidget(m_sizeEdit, 1, 2);
    choices->addWidget(m_sizeList, 2, 2, Qt::AlignTop);

    auto* effects = new QGroupBox(QStringLiteral("效果"), this);
    auto* effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(m_strikeOutBox);
    effectsLayout->addWidget(m_underlineBox);
    effectsLayout->addWidget(colorLabel);
    effectsLayout->addWidget(m_colorBox);
    auto* sample = new QGroupBox(QStringLiteral("示例"), this);
    auto* sampleLayout = new QVBoxLayout(sample);
    sampleLayout->addWidget(m_sample);
    auto* lower = new QHBoxLayout;
    lower->addWidget(effects);
    lower->addWidget(sample);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();

    auto* left = new QVBoxLayout;
    left->addLayout(choices);
    left->addLayout(lower);
    auto* whole = new QHBoxLayout(this);
    whole->addLayout(left);
    whole->addLayout(buttons);
    // SetFixedSize holds the dialog at its layout's size hint, so it cannot be resized.
    whole->setSizeConstraint(QLayout::SetFixedSize);
}

void FontChooser::fillFaces(const QString& start, const QStringList& extraFaces)
{
    QStringList faces;
    // Private families are left out of the list.
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family))
            faces << family;
    }
    // Faces this system has only through substitutes are offered by their own names, so that
    // they can be chosen again and confirming the dialog keeps them.
    QStringList extra = extraFaces;
    // The starting face is added as well, so a face known only through a substitute is still there
    // to be selected.
    if (!start.isEmpty())
        extra << start;
    for (const QString& face : extra) {
        if (!faces.contains(face))
            faces << face;
    }
    // The sort ignores letter case, but indexOf compares the exact name with its case.
    faces.sort(Qt::CaseInsensitive);
    m_faceList->addItems(faces);
    const qsizetype row = faces.indexOf(start);
    // A start face that is not in the list selects the first row.
    m_faceList->setCurrentRow(row < 0 ? 0 : static_cast<int>(row));
    if (QListWidgetItem* item = m_faceList->currentItem())
        m_faceList->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void FontChooser::fillColors(const QColor& start)
{
    int current = -1;
    for (const NamedColor& named : kStandardColors) {
        const QColor color(named.rgb);
        // Colours are compared by QColor::rgb(), which sets alpha opaque, so a start colour that
        // differs only in alpha still matches a standard colour.
        if (color.rgb() == start.rgb())
            current = m_colorBox->count();
        // Each item stores its QColor as item data, which choice() reads back.
        m_colorBox->addItem(swatch(color), QString::fromUtf8(named.name), color);
    }
    // A colour chosen elsewhere stays choosable, as the platform's dialog keeps it.
    if (current < 0) {
        // The custom entry follows the sixteen standard ones, at index 16.
        current = m_colorBox->count();
        m_colorBox->addItem(swatch(start), QStringLiteral("自定义"), start);
    }
    m_colorBox->setCurrentIndex(current);
}

void FontChooser::sizeTyped(const QString& text)
{
    // The match is exact: "12" finds its row, "12.0" finds none.
    const QList<QListWidgetItem*> matches = m_sizeList->findItems(text, Qt::MatchExactly);
    // The list's signals are blocked while it follows the edit, so its row-change handler cannot
    // run.
    const QSignalBlocker blocker(m_sizeList);
    if (matches.isEmpty()) {
        // With no match no row is current, so no preset looks chosen.
        m_sizeList->clearSelection();
        m_sizeList->setCurrentRow(-1);
    } else {
        m_sizeList->setCurrentItem(matches.first());
        m_sizeList->scrollToItem(matches.first());
    }
    updateSample();
}

void FontChooser::sizePicked()
{
    // setText emits no textEdited, so sizeTyped does not run again in return.
    if (QListWidgetItem* item = m_sizeList->currentItem())
        m_sizeEdit->setText(item->text());
    updateSample();
}

std::optional<double> FontChooser::typedSize() const
{
    bool ok = false;
    // Empty text fails to parse; "0" parses but is below 1; "1638.9" is above the largest size.
    // All three give nothing.
    const double size = m_sizeEdit->text().toDouble(&ok);
    if (!ok || size < 1 || size > kLargestSize)
        return std::nullopt;
    return tenths(size);
}

FontChoice FontChooser::choice() const
{
    FontChoice chosen;
    if (const QListWidgetItem* face = m_faceList->currentItem())
        chosen.family = face->text();
    // A size that cannot be taken is reported as 0; OK is disabled in that state.
    chosen.pointSize = typedSize().value_or(0);
    // No current row (-1) counts as the regular style.
    const int style = std::max(0, m_styleList->currentRow());
    if (style >= 2)
        chosen.styles |= FontStyle::Bold;
    if (style % 2 == 1)
        chosen.styles |= FontStyle::Italic;
    if (m_underlineBox->isChecked())
        chosen.styles |= FontStyle::Underline;
    if (m_strikeOutBox->isChecked())
        chosen.styles |= FontStyle::StrikeOut;
    chosen.color = m_colorBox->currentData().value<QColor>();
    return chosen;
}

void FontChooser::updateSample()
{
    // Only a size that can be taken lets the user confirm.
    const std::optional<double> size = typedSize();
    // OK needs both a current face and a size that can be taken.
    m_okButton->setEnabled(size.has_value() && m_faceList->currentItem());

    const FontChoice chosen = choice();
    // Height 0 keeps the default size, and the typed point size replaces it when there is one.
    QFont font = designFont(chosen.family, 0, chosen.styles);
    if (size)
        font.setPointSizeF(*size);
    m_sample->setFont(font);
    QPalette palette = m_sample->palette();
    // The label draws its text in WindowText, so this is where the chosen colour is shown.
    palette.setColor(QPalette::WindowText, chosen.color);
    m_sample->setPalette(palette);
}

std::optional<FontChoice> FontChooser::choose(QWidget* owner, const FontChoice& start, const QStringList& extraFaces)
{
    // With an answerer set, no dialog is built and its answer is returned as it is.
    if (answerer())
        return answerer()(start);
    FontChooser dialog(start, extraFaces, owner);
    // Application-modal, so no other window of the program takes input while the dialog runs.
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // choice() is read after exec returns, while the dialog still exists on the stack.
    return dialog.choice();
}

void FontChooser::setAnswerer(Answerer a)
{
    // Setting an empty function makes choose() show the dialog again.
    answerer() = std::move(a);
}

} // namespace lianxia::platform::ui
