#include "pages/EffectDlg.h"

// The page's controls and their rules arrive with the page itself; until then the main window
// places and shows it.
void CEffectDlg::RefreshFromData() {}

void CEffectDlg::ApplyLanguageSkin() {}

// Equaliser pages: the page's frequency controls arrive with the page itself.
void CEffectDlg::UpdatePassFilter(int band) {}
