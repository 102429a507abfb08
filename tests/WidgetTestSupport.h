#pragma once

#include "platform/ui/MessageBoxes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>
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

// Picks an entry of a combo box as a user does: a click opens the drop-down list, the arrow keys
// go to the entry and Enter picks it. (A click on the entry right after the list opened would be
// taken for the end of the opening click and ignored.)
inline void pickInCombo(QComboBox* combo, const QString& text)
{
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* list = combo->view();
    QTest::keyClick(list, Qt::Key_Home);
    for (int row = combo->findText(text); row > 0; --row)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
}

} // namespace lianxia::test
