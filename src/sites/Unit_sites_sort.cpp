// The sort by name and its marker in the grid's title.

#include "sites/Unit_sites.h"

namespace lianxia::sites {

void TForm_sites::connectSortHandlers() { }

void TForm_sites::DBGrid_bgTitleClick(int) { }
void TForm_sites::shuaxin() { }

} // namespace lianxia::sites
