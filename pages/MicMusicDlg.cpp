#include "pages/MicMusicDlg.h"

// The page's controls and their rules arrive with the page itself; until then the main window
// places and shows it.
void CMicMusicDlg::RefreshFromData() {}

void CMicMusicDlg::ApplyLanguageSkin() {}

// Equaliser pages: the page's frequency controls arrive with the page itself.
void CMicMusicDlg::UpdatePassFilter(int band) {}
