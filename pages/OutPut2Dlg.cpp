#include "pages/OutPut2Dlg.h"

// The page's controls and their rules arrive with the page itself; until then the main window
// places and shows it.
void COutPut2Dlg::RefreshFromData() {}

void COutPut2Dlg::ApplyLanguageSkin() {}

void COutPut2Dlg::RefreshMute(int output) {}

// Equaliser pages: the page's frequency controls arrive with the page itself.
void COutPut2Dlg::UpdatePassFilter(int band) {}
