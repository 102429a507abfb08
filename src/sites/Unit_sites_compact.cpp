// Compacting the data file in place.

#include "data/Compaction.h"
#include "platform/DataFilePath.h"
#include "platform/ui/ErrorReport.h"
#include "sites/Unit_sites.h"

#include <QPushButton>

namespace lianxia::sites {

using platform::ui::guarded;

void TForm_sites::connectCompactHandlers()
{
    connect(Button_ys, &QPushButton::clicked, this, [this] { guarded([this] { Button_ysClick(); }, this); });
}

void TForm_sites::Button_ysClick()
{
    baocun();
    // Closes every table as well: an edit not yet posted is dropped, not written.
    ADOConnection_sites.close();
    // The copy lies beside the data file, whose name ends in "dat": the same name ending in "da_".
    const QString temporary = platform::replacedLastThreeBytes(m_location.path, "da_");
    try {
        data::Compaction(m_location.path, temporary, m_location.key).run();
    } catch (const std::exception& error) {
        // The data file is as it was. After the report it is opened again like the new one would
        // have been, so the window shows its data and can save its state.
        platform::ui::reportError(error, this);
    }
    FormCreate();
}

} // namespace lianxia::sites
