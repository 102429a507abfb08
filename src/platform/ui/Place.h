#pragma once

#include <QString>
#include <QWidget>

namespace lianxia::platform::ui {

// A control made at its designed place, named so that tests and style sheets can find it.
template <typename Control> Control* place(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

} // namespace lianxia::platform::ui
