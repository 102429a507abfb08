#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace lianxia::platform::ui {

// Every message box and question of the program goes through here, so that tests can answer
// them without a modal loop. Boxes are modal and have one owner window.
class MessageBoxes {
public:
    enum class Kind { Information, Error, Confirmation };
    enum class Answer { Ok, Cancel };

    struct Shown {
        Kind kind;
        QString caption;
        QString text;
    };
    // Answers a box instead of showing it (tests). Returns the button "pressed".
    using Answerer = std::function<Answer(const Shown&)>;

    // Caption "信息", information icon, one OK button.
    static void information(QWidget* owner, const QString& text);
    // Caption: the application's title; error icon; one OK button.
    static void error(QWidget* owner, const QString& text);
    // Caption: the application's title; question icon; OK and Cancel. True for OK.
    static bool confirm(QWidget* owner, const QString& text);

    // Installs an answerer; an empty one shows real boxes again.
    static void setAnswerer(Answerer answerer);

private:
    static Answer show(QWidget* owner, const Shown& box);
};

} // namespace lianxia::platform::ui
