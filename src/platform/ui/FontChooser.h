#pragma once

#include "platform/ui/DesignFonts.h"

#include <QColor>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lianxia::platform::ui {

// What the font dialog chooses: a face, a size in points (tenths count), the styles and a colour.
struct FontChoice {
    QString family;
    double pointSize = 0;
    FontStyles styles;
    QColor color;

    bool operator==(const FontChoice&) const = default;
};

// The font dialog: face, style (bold, italic), size, underline, strikeout and one of the
// sixteen standard colours, with a sample, as the usual font dialog of a desktop offers.
// Qt's own font dialog has no colour, hence this one.
//
// choose() is the one way the program runs it, so that tests can answer it without a modal loop.
class FontChooser : public QDialog {
    Q_OBJECT
public:
    // extraFaces: faces to offer besides the installed ones (design faces known through substitutes).
    explicit FontChooser(const FontChoice& start, const QStringList& extraFaces = {}, QWidget* parent = nullptr);

    // What the controls show now.
    FontChoice choice() const;

    // Shows the dialog modally, started with start. Nothing when the user cancels.
    static std::optional<FontChoice> choose(
        QWidget* owner, const FontChoice& start, const QStringList& extraFaces = {});

    // Answers the dialog instead of showing it (tests); an empty answerer shows it again.
    using Answerer = std::function<std::optional<FontChoice>(const FontChoice& start)>;
    static void setAnswerer(Answerer answerer);

private:
    void createControls();
    void fillFaces(const QString& start, const QStringList& extraFaces);
    void fillColors(const QColor& start);
    void sizeTyped(const QString& text);
    void sizePicked();
    std::optional<double> typedSize() const;
    void updateSample();

    QListWidget* m_faceList;
    QListWidget* m_styleList;
    QLineEdit* m_sizeEdit;
    QListWidget* m_sizeList;
    QCheckBox* m_strikeOutBox;
    QCheckBox* m_underlineBox;
    QComboBox* m_colorBox;
    QLabel* m_sample;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

} // namespace lianxia::platform::ui
