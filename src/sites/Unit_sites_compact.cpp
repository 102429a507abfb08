// Compacting the data file in place.

#include "sites/Unit_sites.h"

namespace lianxia::sites {

void TForm_sites::connectCompactHandlers() { }

void TForm_sites::Button_ysClick() { }

} // namespace lianxia::sites
