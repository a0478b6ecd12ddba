/*
 * Fills and locks the pass-filter combos of the channel pages from fixed name tables. The kind
 * names follow the language flag. A page fills a combo with KindNames or SlopeNames and the
 * matching count, and swaps in LockCombo while the page is locked.
 */
#include "pages/PageControls.h"

#include "model/DataDefine.h"
#include "platform/ui/CComboBox.h"

namespace PageControls {

namespace {
const CString kKindNamesEnglish[kKindCount] = {"Link-Ril", "Bessel", "BTWorth"};
const CString kKindNamesChinese[kKindCount] = {"宁克", "贝赛尔", "巴特沃斯"};
const CString kSlopes[kSlopeCount] = {"12", "18", "24", "30", "36", "42", "48"};
}  // namespace

// The combo is enabled first, so a combo that LockCombo disabled becomes usable again. An index
// outside 0..count-1 selects nothing (-1), for example 5 with three kinds.
void FillCombo(CComboBox& combo, const CString* items, int count, int selected) {
  combo.EnableWindow(TRUE);
  combo.ResetContent();
  for (int i = 0; i < count; ++i) combo.AddString(items[i]);
  combo.SetCurSel(selected >= 0 && selected < count ? selected : -1);
}

void LockCombo(CComboBox& combo) {
  combo.ResetContent();
  combo.AddString(g_strLockText);
  combo.SetCurSel(0);
  combo.EnableWindow(FALSE);
}

const CString* KindNames() { return g_bChinese ? kKindNamesChinese : kKindNamesEnglish; }

const CString* SlopeNames() { return kSlopes; }

}  // namespace PageControls
