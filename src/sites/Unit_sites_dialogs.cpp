// The buttons that open the dialogs.

#include "sites/Unit_sites.h"

namespace lianxia::sites {

void TForm_sites::connectDialogHandlers() { }

void TForm_sites::Button_fzClick() { }
void TForm_sites::Button_yhClick() { }
void TForm_sites::Button_mmClick() { }
void TForm_sites::Button_gyClick() { }

} // namespace lianxia::sites
