#pragma once

#include "sites/NotesFont.h"

#include <QObject>

namespace lianxia::sites {

// The main window's font dialog component: the font object it keeps for the window's whole life,
// and the font the notes memo shows now. A restore after a compaction builds on what the object
// holds then, as the first restore builds on the designed object (styles are only ever added).
class NotesFontState : public QObject {
    Q_OBJECT
public:
    explicit NotesFontState(QObject* parent)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("FontDialog_zt"));
    }

    NotesFont dialogFont = designedDialogFont();
    NotesFont memoFont = designedMemoFont();
};

} // namespace lianxia::sites
