// The search, and the combined search's marks that follow every post.

#include "sites/Unit_sites.h"

namespace lianxia::sites {

void TForm_sites::connectSearchHandlers() { }

void TForm_sites::DBEdit_ssnrClick() { }
void TForm_sites::DBEdit_ssnrKeyDown(int, Qt::KeyboardModifiers) { }
void TForm_sites::shaixuan() { }
void TForm_sites::ADOTable_sitesAfterPost() { }

} // namespace lianxia::sites
