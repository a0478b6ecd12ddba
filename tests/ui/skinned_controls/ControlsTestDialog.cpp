/*
 * Implements the shared dialog and fixture for the control tests. DoDataExchange binds each
 * control in the template to its member. Dress fills those controls with bitmaps, colours, grid
 * cells and list rows. The message map logs three notifications into the dialog's vectors.
 * SkinnedControls creates and shows the dialog before each test and destroys it afterwards.
 * SendMouse packs a point into a mouse message's lParam.
 */
#include "ControlsTestDialog.h"

namespace controls_test {

// Only the first bypass button, kBypass0, is mapped, so clicks on the other two are never logged.
BEGIN_MESSAGE_MAP(ControlsDialog, CDialog)
  ON_EN_CHANGE(kName, &ControlsDialog::OnNameChange)
  ON_BN_CLICKED(kApply, &ControlsDialog::OnApply)
  ON_BN_CLICKED(kBypass0, &ControlsDialog::OnBypass)
END_MESSAGE_MAP()

void ControlsDialog::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, kDeviceBox, m_deviceBox);
  DDX_Control(dx, kEqBox, m_eqBox);
  DDX_Control(dx, kNamesBox, m_namesBox);
  DDX_Control(dx, kGrid, m_grid);
  // The bypass IDs run consecutively from kBypass0, so 3580, 3581 and 3582 bind m_bypass[0..2].
  // The lamps' IDs are not consecutive, so they are bound through kLampIds.
  for (int i = 0; i < 3; ++i) DDX_Control(dx, static_cast<int>(kBypass0) + i, m_bypass[i]);
  DDX_Control(dx, kAllBypass, m_allBypass);
  for (int i = 0; i < 4; ++i) DDX_Control(dx, static_cast<int>(kLampIds[i]), m_lamps[i]);
  DDX_Control(dx, kLimit, m_limit);
  DDX_Control(dx, kTitle, m_title);
  DDX_Control(dx, kMessage, m_message);
  DDX_Control(dx, kApply, m_apply);
  DDX_Control(dx, kStereo, m_stereo);
  DDX_Control(dx, kName, m_name);
  DDX_Control(dx, kPassword, m_password);
  DDX_Control(dx, kList, m_list);
}

void ControlsDialog::Dress() {
  // The equaliser page's bypass skins: band i checked 169 + 2i, normal 170 + 2i, pressed 297 + i,
  // hover 342 + i, checked and pressed 427 + 2i, checked and hover 428 + 2i.
  for (UINT i = 0; i < 3; ++i) {
    // Worked example for band 1: normal 172, checked 171, pressed 298, hover 343, checked hover
    // 430, checked pressed 429.
    m_bypass[i].SetNormalBitmap(170 + 2 * i);
    m_bypass[i].SetCheckedBitmap(169 + 2 * i);
    m_bypass[i].SetPressedBitmap(297 + i);
    m_bypass[i].SetHoverBitmap(342 + i);
    m_bypass[i].SetCheckedHoverBitmap(428 + 2 * i);
    m_bypass[i].SetCheckedPressedBitmap(427 + 2 * i);
  }
  // Band 1 starts checked, so its checked bitmaps are what gets drawn.
  m_bypass[1].SetCheck(TRUE);
  // The all-bypass button takes fixed IDs that do not follow the per-band formula.
  m_allBypass.SetNormalBitmap(188);
  m_allBypass.SetCheckedBitmap(189);
  m_allBypass.SetPressedBitmap(308);
  m_allBypass.SetHoverBitmap(372);
  m_allBypass.SetCheckedHoverBitmap(445);
  m_allBypass.SetCheckedPressedBitmap(446);

  // By the lamp's level rules, 30 lights 4 segments, 22 lights 3, 12 lights 2 and 0 lights none.
  const int levels[] = {30, 22, 12, 0};
  for (int i = 0; i < 4; ++i) {
    // Layout comes before SetLevel, the same order the lamp test uses.
    m_lamps[i].Layout();
    m_lamps[i].SetLevel(levels[i]);
  }
  m_deviceBox.SetCaption("Device Program", TRUE);
  m_eqBox.SetFrameColor(RGB(0, 160, 210), TRUE);
  m_eqBox.SetTextColor(RGB(0, 196, 235), TRUE);
  m_namesBox.SetBoxStyle(CSxGroupBox::kEtched);
  m_namesBox.SetTextColor(RGB(230, 234, 240), TRUE);
  m_deviceBox.SetTextColor(RGB(230, 234, 240), TRUE);
  m_title.SetFontSize(18);
  m_message.SetBackground(RGB(30, 33, 38));
  // Style 33 gives bold, centred text, by the FontStatic test's expectations.
  m_message.SetStyledText("Reading program 7...", 16, RGB(0, 196, 235), 33);
  m_apply.SetFaceColors(RGB(0, 110, 170), RGB(40, 44, 50));
  m_apply.SetTextColors(RGB(255, 255, 255), RGB(200, 200, 200));
  m_name.SetBkColor(RGB(255, 255, 255));
  m_name.SetTextColor(RGB(0, 0, 0));
  // The name is limited to 12 characters; "Karaoke1" uses 8 of them.
  m_name.SetLimitText(12);
  m_name.SetWindowText("Karaoke1");
  m_password.SetWindowText("abc123");

  // The grid has 19 rows: one fixed header row and 18 user rows. Columns 0 and 1 are fixed.
  m_grid.SetRowCount(19);
  m_grid.SetColumnCount(3);
  m_grid.SetFixedRowCount(1);
  m_grid.SetFixedColumnCount(2);
  m_grid.SetColumnWidth(0, 84);
  m_grid.SetColumnWidth(1, 60);
  m_grid.SetColumnWidth(2, 120);
  m_grid.SetRowResize(FALSE);
  m_grid.SetSingleRowSelection(TRUE);
  m_grid.SetEditable(TRUE);
  m_grid.SetListMode(TRUE);
  m_grid.SetGridLineColor(RGB(51, 153, 255));
  const char* headers[] = {"NO.", "Type", "Name"};
  for (int col = 0; col < 3; ++col) {
    m_grid.SetItemText(0, col, headers[col]);
    m_grid.SetItemFormat(0, col, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  const char* names[] = {"Karaoke 1", "Cinema", "Party", "", "Live band", "Speech"};
  for (int row = 1; row < 19; ++row) {
    m_grid.SetItemText(row, 0, CString::Formatted("User %d", row));
    m_grid.SetItemText(row, 1, "User");
    // The names repeat every six rows. Row 1 gets "Karaoke 1", row 4 gets the empty name, and row
    // 7 gets "Karaoke 1" again.
    m_grid.SetItemText(row, 2, names[(row - 1) % 6]);
    for (int col = 0; col < 3; ++col)
      m_grid.SetItemFormat(row, col, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  }
  m_grid.SetFocusCell(2, 2);

  m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  const char* columns[] = {"Parameter", "MIC1", "MIC2", "Effect"};
  // The first column is 110 pixels wide and the other three are 66.
  for (int col = 0; col < 4; ++col) m_list.InsertColumn(col, columns[col], LVCFMT_CENTER, col == 0 ? 110 : 66);
  const char* rows[] = {"1.EQ1 Freq", "2.EQ1 Gain", "3.EQ1 Q", "4.EQ2 Freq", "5.EQ2 Gain", "6.Echo Level"};
  for (int row = 0; row < 6; ++row) {
    m_list.InsertItem(row, rows[row]);
    for (int col = 1; col < 4; ++col) m_list.SetItemText(row, col, CString::Formatted("%d", 100 * row + col));
    // Row backgrounds alternate: even rows are (44, 49, 57) and odd rows are (34, 38, 44).
    const bool odd = row % 2;
    m_list.SetRowColor(row, RGB(230, 234, 240), odd ? RGB(34, 38, 44) : RGB(44, 49, 57));
  }
  // This cell colour is set after row 5's row colour, and the last colour set for a cell is the
  // one that counts.
  m_list.SetItemColor(5, 3, RGB(255, 196, 40), RGB(60, 40, 20));
}

void SkinnedControls::SetUp() {
  EnsureUiApplication();
  RegisterSabrelResources();
  // If the template cannot be created, the assertion in SetUp aborts the test.
  ASSERT_TRUE(dialog.Create(kDialog));
  dialog.ShowWindow(SW_SHOW);
}

void SkinnedControls::TearDown() {
  // Pending messages are handled while the dialog and its controls still exist.
  PumpMessages();
  dialog.DestroyWindow();
}

void SendMouse(CWnd* wnd, UINT message, CPoint point, UINT flags) {
  // Each coordinate is cut to a 16-bit WORD, with x in the low half and y in the high half. A
  // negative coordinate keeps only its low 16 bits.
  wnd->SendMessage(message, flags, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

}  // namespace controls_test
