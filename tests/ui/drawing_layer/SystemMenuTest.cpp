// The system menu: items added by the program, shown by Alt+Space, and its commands arriving as
// WM_SYSCOMMAND.
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "DrawingFixture.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/UiPlatform.h"

namespace drawing_test {
namespace {

constexpr UINT kMenuDialog = 9330;
// The low four bits are clear, because OnSysCommand masks the id with 0xFFF0 before comparing.
constexpr UINT kAboutCommand = 0x0010;
// WS_SYSMENU gives the dialog a system menu. Edit 1301 is the child that receives the Alt+Space
// press.
const char kMenuTemplate[] = R"(DIALOG 9330 0 0 160 80 "Menu"
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU
CONTROL EDIT 1301 10 10 60 12 "" WS_TABSTOP
)";

class MenuDlg : public CDialog {
public:
  MenuDlg() : CDialog(kMenuDialog) {}
  // Each about command received, in the order it arrived.
  std::vector<UINT> commands;
  // Counts OnClose calls. The override does not call the base class, so closing only counts.
  int closes = 0;

protected:
  // The separator and about entry are appended only when a system menu exists and string 103 loads
  // non-empty.
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    CString about;
    about.LoadString(103);
    CMenu* menu = GetSystemMenu(FALSE);
    if (menu && !about.IsEmpty()) {
      menu->AppendMenu(MF_SEPARATOR);
      menu->AppendMenu(MF_STRING, kAboutCommand, about);
    }
    return TRUE;
  }
  void OnSysCommand(UINT id, LPARAM lParam) override {
    // The low four bits of a system command id are masked off before the compare. Every other
    // command goes on to CDialog.
    if ((id & 0xFFF0) == kAboutCommand) commands.push_back(id);
    else CDialog::OnSysCommand(id, lParam);
  }
  void OnClose() override { ++closes; }
};

TEST_F(DrawingLayer, MenuItemsAreAddedInsertedAndFoundByPositionOrCommand) {
  CMenu menu;
  EXPECT_TRUE(menu.AppendMenu(MF_STRING, 10, "Ten"));
  EXPECT_TRUE(menu.AppendMenu(MF_SEPARATOR));
  EXPECT_TRUE(menu.InsertMenu(0, MF_BYPOSITION | MF_STRING, 5, "Five"));
  // MF_BYCOMMAND inserts before the item whose command is 10, which is at position 1.
  EXPECT_TRUE(menu.InsertMenu(10, MF_BYCOMMAND | MF_STRING | MF_GRAYED, 7, "Seven"));
  // Position UINT(-1) appends at the end.
  EXPECT_TRUE(menu.InsertMenu(UINT(-1), MF_BYPOSITION | MF_STRING, 20, "Twenty"));
  // Fails because no item has command 99.
  EXPECT_FALSE(menu.InsertMenu(99, MF_BYCOMMAND | MF_STRING, 30, "no item 99"));
  ASSERT_EQ(menu.GetMenuItemCount(), 5);
  // 0 is the separator's id.
  const UINT ids[] = {5, 7, 10, 0, 20};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(menu.GetMenuItemID(i), ids[i]) << i;
  EXPECT_EQ(menu.GetMenuItemID(5), kMenuItemNotFound);
  CString text;
  // Returns the length of the text, 5 for "Seven".
  EXPECT_EQ(menu.GetMenuString(7, text, MF_BYCOMMAND), 5);
  EXPECT_EQ(text, "Seven");
  EXPECT_EQ(menu.GetMenuState(7, MF_BYCOMMAND), UINT(MF_GRAYED));
  // EnableMenuItem returns the state the item had before the change.
  EXPECT_EQ(menu.EnableMenuItem(7, MF_ENABLED), UINT(MF_GRAYED));
  EXPECT_EQ(menu.GetMenuState(3, MF_BYPOSITION), UINT(MF_SEPARATOR));
  EXPECT_TRUE(menu.DeleteMenu(10, MF_BYCOMMAND));
  // The second delete fails because command 10 is already gone.
  EXPECT_FALSE(menu.DeleteMenu(10, MF_BYCOMMAND));
  EXPECT_EQ(menu.GetMenuItemCount(), 4);
}

TEST_F(DrawingLayer, AltSpaceShowsTheSystemMenuAndItsItemArrivesAsASystemCommand) {
  RegisterTemplate(kMenuDialog, kMenuTemplate);
  MenuDlg dlg;
  ASSERT_TRUE(dlg.Create(kMenuDialog));
  dlg.ShowWindow(SW_SHOW);
  dlg.SetActiveWindow();
  CMenu* menu = dlg.GetSystemMenu(FALSE);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->GetMenuItemCount(), 3);  // Close, the separator, the about entry
  EXPECT_EQ(menu->GetMenuItemID(0), UINT(SC_CLOSE));
  EXPECT_EQ(menu->GetMenuItemID(2), kAboutCommand);

  // The key is pressed on the edit child, and the system menu becomes the active popup widget.
  QTest::keyClick(dlg.GetDlgItem(1301)->m_hWnd, Qt::Key_Space, Qt::AltModifier);
  auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->actions().size(), 3);
  CString about;
  about.LoadString(103);
  QAction* entry = shown->actions().at(2);
  EXPECT_EQ(entry->text().toStdString(), about.str());
  // Clicking the centre of the third action sends the about command; PumpMessages delivers it to
  // OnSysCommand.
  QTest::mouseClick(shown, Qt::LeftButton, Qt::NoModifier, shown->actionGeometry(entry).center());
  PumpMessages();
  EXPECT_EQ(dlg.commands, std::vector<UINT>{kAboutCommand});
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  // Commands the window leaves to the platform are carried out: Close closes.
  dlg.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
  // Only the count rises, because OnClose does not close.
  EXPECT_EQ(dlg.closes, 1);
  dlg.SendMessage(WM_SYSCOMMAND, SC_MOVE);  // nothing to do here, and nothing breaks

  EXPECT_EQ(dlg.GetSystemMenu(TRUE), nullptr);  // revert: the standard menu again
  // The standard menu holds just Close.
  EXPECT_EQ(dlg.GetSystemMenu(FALSE)->GetMenuItemCount(), 1);
}

}  // namespace
}  // namespace drawing_test
