#include "eq/7EQDlg.h"

// The page's controls and their rules arrive with the page itself; until then the main window
// places and shows it.
void C7EQDlg::RefreshFromData() {}

void C7EQDlg::UpdateBand(int) {}
