/*
 * Reads dialog texts from the global text table with a range check, sets a control's text by id,
 * and gives a dialog the application icon.
 */
#include "presets/DialogTextEntries.h"

#include "model/DataDefine.h"
#include "platform/ui/Cursor.h"

namespace {
constexpr UINT kApplicationIcon = 128;
}

CString TextEntry(int entry) {
  if (entry < 0 || entry >= TEXT_SLOTS) return {};
  return g_strText[entry];
}

void SetItemTextEntry(CWnd& dialog, int id, int entry) {
  if (CWnd* item = dialog.GetDlgItem(id)) item->SetWindowText(TextEntry(entry));
}

void SetApplicationIcon(CWnd& dialog) {
  // The one loaded icon is set as both the large (TRUE) and the small (FALSE) icon.
  HICON icon = LoadIcon(kApplicationIcon);
  dialog.SetIcon(icon, TRUE);
  dialog.SetIcon(icon, FALSE);
}
