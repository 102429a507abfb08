// The window's saved state and the display options.

#include "sites/Unit_sites.h"

namespace lianxia::sites {

void TForm_sites::connectStateHandlers() { }

void TForm_sites::restoreState() { }
void TForm_sites::FormClose() { }
void TForm_sites::baocun() { }
void TForm_sites::Button_ztClick() { }
void TForm_sites::CheckBox_hhClick() { }
void TForm_sites::CheckBox_qmClick() { }

} // namespace lianxia::sites
