// Opening site addresses and exporting the view as Internet shortcut files.

#include "sites/Unit_sites.h"

namespace lianxia::sites {

void TForm_sites::connectWebHandlers() { }

void TForm_sites::dakai(const QString&) { }
void TForm_sites::shoucangjialujing(QString&) { }
void TForm_sites::Label_sitesClick() { }
void TForm_sites::Label_sitesMouseMove() { }
void TForm_sites::Label_sitesMouseLeave() { }
void TForm_sites::openClick() { }
void TForm_sites::shoucangjiaClick() { }

} // namespace lianxia::sites
