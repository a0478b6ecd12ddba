// How much text a template's edit shows whole: its width in dialog units, less the spin that a
// right-aligned up-down takes out of it, in the dialog's own font.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/ui/CDialog.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/Resources.h"
#include "platform/ui/UiPlatform.h"
#include "tests/support/EditTextArea.h"

namespace {

constexpr UINT kDialogId = 9110;

const char kTemplate[] = R"(DIALOG 9110 0 0 120 60 "Fields"
STYLE WS_POPUP | WS_CAPTION
FONT 9 "Arial"
CONTROL EDIT    1101   4  4  36 11 ""  ES_CENTER | ES_AUTOHSCROLL
CONTROL UPDOWN  1102  30  4  10 11 ""  UDS_ALIGNRIGHT | UDS_ARROWKEYS
CONTROL EDIT    1103  50  4  26 11 ""  ES_CENTER | ES_AUTOHSCROLL
CONTROL UPDOWN  1104  76  4  10 11 ""  UDS_ALIGNRIGHT | UDS_ARROWKEYS
CONTROL EDIT    1105   4 20  25 11 ""  ES_CENTER | ES_READONLY
CONTROL EDIT    1106  40 20  20 11 ""  ES_CENTER | ES_READONLY
)";

TEST(EditTextArea, AnEditShowsItsTextWholeOnlyWhereTheWidthLeftOfItsSpinHoldsIt) {
  EnsureUiApplication();
  RegisterResource(ResourceType::Dialog, kDialogId, reinterpret_cast<const unsigned char*>(kTemplate),
                   sizeof kTemplate - 1);
  CDialog dlg(kDialogId);
  ASSERT_TRUE(dlg.Create(kDialogId));
  struct Case {
    int edit;
    int spin;  // 0: none
    const char* text;
    bool whole;
  } cases[] = {
      {1101, 1102, "100%", true},
      {1103, 1104, "100%", false},  // ten of its 26 units go to the spin
      {1105, 0, "NULL", true},
      {1106, 0, "NULL", false},
  };
  for (const Case& c : cases) {
    CWnd* edit = dlg.GetDlgItem(c.edit);
    ASSERT_NE(edit, nullptr) << c.edit;
    if (c.spin) {
      auto* spin = static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(c.spin));
      spin->SetBuddy(edit);
      EXPECT_LE(edit->m_hWnd->geometry().right(), spin->m_hWnd->geometry().left() - 1) << c.edit;
    }
    edit->SetWindowText(c.text);
    EXPECT_EQ(QFontInfo(edit->m_hWnd->font()).family(), "Liberation Sans") << c.edit;
    EXPECT_EQ(EditShowsItsTextWhole(edit), c.whole)
        << c.edit << ": " << EditTextWidth(edit) << " px of text in " << EditTextAreaWidth(edit) << " px";
  }
}

}  // namespace
