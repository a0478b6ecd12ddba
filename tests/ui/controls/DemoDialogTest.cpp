// A small dialog holding each control with the real skin, written as controls_demo.png beside the
// test program so a person can look at it.
#include <QImage>

#include "ControlsFixture.h"
#include "controls/ButtonRadio.h"
#include "controls/ColorListCtrl.h"
#include "controls/ComboGridCtrl.h"
#include "controls/EnglishEdit.h"
#include "controls/FontStatic.h"
#include "controls/PWEdit.h"
#include "controls/SLamp.h"
#include "controls/StaticTrans.h"
#include "controls/SxGroupBox.h"
#include "controls/TransparentStatic.h"
#include "controls/XPButton.h"
#include "controls/XPStyleButton.h"
#include "platform/ui/CStatic.h"
#include "res/SabrelResources.h"
#include "tests/support/BuildOutput.h"

namespace controls_test {
namespace {

constexpr UINT kDemo = 9250;
// The ids are the ones DoDataExchange binds; ids it leaves out stay plain controls. A static with
// SS_BITMAP or SS_ICON whose text is "#n" shows the resource with id n, which is how 4001 takes
// bitmap 170, checked at the end of the test.
const char kDemoTemplate[] = R"(DIALOG 9250 0 0 620 290 "Sabrel"
STYLE WS_POPUP | WS_CAPTION
FONT 9 "宋体"
CONTROL STATIC   2001   8   6  40  10 "EQ1"
CONTROL STATIC   2002   8  16  40  90 ""  SS_NOTIFY | SS_BITMAP
CONTROL BUTTON   2003   8 108  40  18 ""
CONTROL STATIC   2010  52  18  36  10 "频率 Hz"
CONTROL EDIT     2011  90  16  44  12 ""  ES_AUTOHSCROLL
CONTROL UPDOWN   2012 134  16  10  12 ""  UDS_ARROWKEYS | UDS_ALIGNRIGHT
CONTROL STATIC   2013  52  36  36  10 "Q"
CONTROL EDIT     2014  90  34  44  12 ""  ES_AUTOHSCROLL
CONTROL UPDOWN   2015 134  34  10  12 ""  UDS_ARROWKEYS | UDS_ALIGNRIGHT
CONTROL STATIC   2016  52  54  36  10 "增益 dB"
CONTROL EDIT     2017  90  52  44  12 ""  ES_AUTOHSCROLL
CONTROL UPDOWN   2018 134  52  10  12 ""  UDS_ARROWKEYS | UDS_ALIGNRIGHT
CONTROL STATIC   2019  52  72  36  10 "主音量"
CONTROL EDIT     2020  90  70  44  12 ""  ES_AUTOHSCROLL
CONTROL UPDOWN   2021 134  70  10  12 ""  UDS_ARROWKEYS | UDS_ALIGNRIGHT
CONTROL BUTTON   2022  90  92  32  14 ""
CONTROL BUTTON   2023 126  92  32  14 ""
CONTROL STATIC   2030 168   6  44  10 "MASTER"
CONTROL STATIC   2031 168  16  44 116 ""  SS_NOTIFY | SS_BITMAP
CONTROL STATIC   2040 222   6  60  10 "OUT 1-8"
CONTROL BUTTON   2041 222  18  32  14 ""
CONTROL BUTTON   2042 222  36  32  14 ""
CONTROL PROGRESS 2050   8 134 274   6 ""
CONTROL BUTTON      3001 296   4 318 128 "设备程序"  BS_GROUPBOX
CONTROL MFCGridCtrl 3002 303  16 304 110 ""  WS_TABSTOP | WS_BORDER
CONTROL BUTTON      3010   4 146 122 112 "组名与密码"  BS_GROUPBOX
CONTROL STATIC      3013  12 164  30  10 "组名"
CONTROL EDIT        3011  40 162  78  12 ""  ES_AUTOHSCROLL
CONTROL STATIC      3014  12 184  30  10 "密码"
CONTROL EDIT        3012  40 182  78  12 ""  ES_AUTOHSCROLL
CONTROL BUTTON      3016  12 206  50  16 "&Apply"
CONTROL BUTTON      3017  68 208  50  12 "立体声"  BS_AUTORADIOBUTTON
CONTROL STATIC      3015  12 230 106  20 "正在读取程序 7..."
CONTROL BUTTON      3020 130 146 160 112 "效果均衡"  BS_GROUPBOX | BS_CENTER
CONTROL BUTTON      3021 140 162  36  16 ""
CONTROL BUTTON      3022 185 162  36  16 ""
CONTROL BUTTON      3023 230 162  36  16 ""
CONTROL STATIC      3030 144 190   8  26 ""
CONTROL STATIC      3031 156 190   8  26 ""
CONTROL STATIC      3032 168 190   8  26 ""
CONTROL STATIC      3033 180 190   8  26 ""
CONTROL STATIC      3034 200 190  80  10 "限幅 85"
CONTROL STATIC      3035 200 206  80  12 "SABREL"
CONTROL LISTVIEW    3040 296 138 318 120 ""  LVS_REPORT | LVS_SINGLESEL | WS_BORDER
CONTROL STATIC      4001   8 266  40  18 "#170"  SS_BITMAP
CONTROL STATIC      4002  52 268  32  14 "#3163"  SS_BITMAP
CONTROL STATIC      4003  88 270  12  10 "#197"  SS_ICON
CONTROL STATIC      4004 104 266  60  18 "#188"  SS_BITMAP | SS_CENTERIMAGE
CONTROL BUTTON      4005 172 270  70  10 "分频限制"  BS_AUTOCHECKBOX | BS_LEFTTEXT
CONTROL BUTTON      4006 250 270  70  10 "开机音量"  BS_AUTOCHECKBOX
CONTROL BUTTON      4007 328 270  70  10 "Polarity"  BS_AUTORADIOBUTTON | BS_LEFTTEXT
CONTROL STATIC      4008 410 264 204  22 ""
)";

// A sketch of the response graph's layers: the selected band's filled response (a polygon), the
// grid, and a band marker inverted over it (R2_NOT).
class ResponseSketch : public CStatic {
protected:
  // Draws in layers: black ground, the filled band, the grid over it, then a marker that inverts
  // what lies beneath; the old pen, brush and mix mode go back before the local pens and brush are
  // destroyed.
  void OnPaint() override {
    CPaintDC dc(this);
    CRect r;
    GetClientRect(&r);
    dc.FillSolidRect(r, RGB(0, 0, 0));
    const int zero = r.Height() / 2;
    // 34 points: the two ends on the zero row close the polygon along it, with 32 samples between
    // them.
    CPoint fill[34];
    fill[0] = {0, zero};
    for (int i = 0; i < 32; ++i) {
      // Spreads the 32 samples evenly from column 0 to the last column; multiplying before
      // dividing keeps the integer steps even.
      int x = i * (r.Width() - 1) / 31;
      int d = i - 16;
      // A bell around sample 16: d = 0 rises the full height / 2 - 2 and d = 8 half of that. For a
      // 40-pixel-high area zero is 20, the peak lands on row 2 and d = 8 on row 20 - 18 * 64 / 128
      // = 11.
      fill[i + 1] = {x, zero - (r.Height() / 2 - 2) * 64 / (64 + d * d)};
    }
    fill[33] = {r.Width() - 1, zero};
    CPen band(PS_SOLID, 1, RGB(70, 90, 120));
    CBrush bandFill(RGB(70, 90, 120));
    CPen* oldPen = dc.SelectObject(&band);
    CBrush* oldBrush = dc.SelectObject(&bandFill);
    dc.Polygon(fill, 34);
    CPen grid(PS_SOLID, 1, RGB(0, 90, 0));
    dc.SelectObject(&grid);
    // Vertical grid lines every eighth of the width, starting one step in, then the zero row
    // across.
    for (int x = r.Width() / 8; x < r.Width(); x += r.Width() / 8) {
      dc.MoveTo(x, 0);
      dc.LineTo(x, r.Height());
    }
    dc.MoveTo(0, zero);
    dc.LineTo(r.Width(), zero);
    // With R2_NOT both the outline and the fill of the 16 x 16 marker invert the pixels beneath,
    // so it shows over band and grid alike.
    int old = dc.SetROP2(R2_NOT);
    dc.Rectangle(r.Width() / 2 - 8, 2, r.Width() / 2 + 8, 18);
    dc.SetROP2(old);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
  }
};

// Holds one skinned control of each kind from the template; the CButton members keep the system
// drawing for the left-text check box, the plain check box and the left-text radio.
class DemoDlg : public CDialog {
public:
  DemoDlg() : CDialog(kDemo) {}
  CBitmapSlider eq, master;
  CBitButton bypass, mute, onMute, offMute, muteLocked;
  CNumEdit freq, q, gain, level;
  CNumSpin freqSpin, qSpin, gainSpin, levelSpin;
  CGradientProgressCtrl progress;
  CSxGroupBox programBox, namesBox, eqBox;
  CComboGridCtrl grid;
  CEnglishEdit name;
  CPWEdit password;
  CXPStyleButton apply;
  CButtonRadio stereo;
  CFontStatic message;
  CXPButton bands[3];
  CSLamp lamps[4];
  CStaticTrans limit;
  CTransparentStatic title;
  CColorListCtrl list;
  CButton leftText, rightText, leftRadio;
  ResponseSketch sketch;

protected:
  // Arrays bind consecutive ids: 3021 to 3023 for the bands and 3030 to 3033 for the lamps.
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, 2002, eq);
    DDX_Control(dx, 2003, bypass);
    DDX_Control(dx, 2011, freq);
    DDX_Control(dx, 2012, freqSpin);
    DDX_Control(dx, 2014, q);
    DDX_Control(dx, 2015, qSpin);
    DDX_Control(dx, 2017, gain);
    DDX_Control(dx, 2018, gainSpin);
    DDX_Control(dx, 2020, level);
    DDX_Control(dx, 2021, levelSpin);
    DDX_Control(dx, 2022, onMute);
    DDX_Control(dx, 2023, offMute);
    DDX_Control(dx, 2031, master);
    DDX_Control(dx, 2041, mute);
    DDX_Control(dx, 2042, muteLocked);
    DDX_Control(dx, 2050, progress);
    DDX_Control(dx, 3001, programBox);
    DDX_Control(dx, 3002, grid);
    DDX_Control(dx, 3010, namesBox);
    DDX_Control(dx, 3011, name);
    DDX_Control(dx, 3012, password);
    DDX_Control(dx, 3015, message);
    DDX_Control(dx, 3016, apply);
    DDX_Control(dx, 3017, stereo);
    DDX_Control(dx, 3020, eqBox);
    for (int i = 0; i < 3; ++i) DDX_Control(dx, 3021 + i, bands[i]);
    for (int i = 0; i < 4; ++i) DDX_Control(dx, 3030 + i, lamps[i]);
    DDX_Control(dx, 3034, limit);
    DDX_Control(dx, 3035, title);
    DDX_Control(dx, 3040, list);
    DDX_Control(dx, 4005, leftText);
    DDX_Control(dx, 4006, rightText);
    DDX_Control(dx, 4007, leftRadio);
    DDX_Control(dx, 4008, sketch);
  }

  // The program manager's grid, an equaliser's bypass buttons, level lamps and the data view's
  // coloured rows, dressed as their owners dress them.
  void DressSkinnedControls() {
    // All three group boxes get the light text colour; only the equaliser box gets a frame colour
    // too.
    for (CSxGroupBox* box : {&programBox, &namesBox, &eqBox}) box->SetTextColor(RGB(230, 234, 240), TRUE);
    eqBox.SetFrameColor(RGB(0, 160, 210), TRUE);
    // 19 rows with row 0 fixed as the header, and 5 columns with the first 4 fixed.
    grid.SetRowCount(19);
    grid.SetColumnCount(5);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(4);
    const int widths[] = {76, 60, 110, 90, 104};
    const char* headers[] = {"编号", "类型", "备注", "说明", "组名"};
    for (int col = 0; col < 5; ++col) {
      grid.SetColumnWidth(col, widths[col]);
      grid.SetItemText(0, col, headers[col]);
      grid.SetItemFormat(0, col, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    const char* names[] = {"KTV Room", "Live Band", "", "Cinema", "Party", "Speech"};
    // Rows 1 to 18: the group name cycles through six entries, so rows 3, 9 and 15 get the empty
    // one, and rows 2, 5, 8 and so on take the other note text.
    for (int row = 1; row < 19; ++row) {
      grid.SetItemText(row, 0, CString::Formatted("用户程序 %d", row));
      grid.SetItemText(row, 1, "用户程序");
      grid.SetItemText(row, 2, CString::Formatted("Karaoke %d(KA%d)", row, row));
      grid.SetItemText(row, 3, row % 3 == 2 ? "备用" : "设备快捷调用");
      grid.SetItemText(row, 4, names[(row - 1) % 6]);
      for (int col = 0; col < 5; ++col)
        grid.SetItemFormat(row, col, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    grid.SetRowResize(FALSE);
    grid.SetSingleRowSelection(TRUE);
    grid.SetEditable(TRUE);
    grid.SetListMode(TRUE);
    grid.SetGridLineColor(RGB(51, 153, 255));
    grid.SetFocusCell(2, 4);

    name.SetBkColor(RGB(255, 255, 255));
    name.SetTextColor(RGB(0, 0, 0));
    name.SetLimitText(12);
    name.SetWindowText("LiveBand");
    password.SetWindowText("123456");
    apply.SetFaceColors(RGB(0, 110, 170), RGB(40, 44, 50));
    apply.SetTextColors(RGB(255, 255, 255), RGB(200, 200, 200));
    message.SetBackground(RGB(30, 33, 38));
    message.SetStyledText("正在读取程序 7...", 16, RGB(0, 196, 235), 33);

    // Bands 0 and 1 take ids worked from i: band 0 gets 170, 169, 297, 342, 428, 427 and band 1
    // gets 172, 171, 298, 343, 430, 429. Band 0's set is the bypass button's and band 2's is the
    // mute button's in OnInitDialog.
    for (UINT i = 0; i < 2; ++i) {
      bands[i].SetNormalBitmap(170 + 2 * i);
      bands[i].SetCheckedBitmap(169 + 2 * i);
      bands[i].SetPressedBitmap(297 + i);
      bands[i].SetHoverBitmap(342 + i);
      bands[i].SetCheckedHoverBitmap(428 + 2 * i);
      bands[i].SetCheckedPressedBitmap(427 + 2 * i);
    }
    bands[1].SetCheck(TRUE);
    bands[2].SetNormalBitmap(188);
    bands[2].SetCheckedBitmap(189);
    bands[2].SetPressedBitmap(308);
    bands[2].SetHoverBitmap(372);
    bands[2].SetCheckedHoverBitmap(445);
    bands[2].SetCheckedPressedBitmap(446);
    const int levels[] = {30, 22, 12, 3};
    // Each lamp is laid out before its level is set; the levels fall from 30 to 3 across the four.
    for (int i = 0; i < 4; ++i) {
      lamps[i].Layout();
      lamps[i].SetLevel(levels[i]);
    }
    title.SetFontSize(18);

    list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    const char* columns[] = {"参数", "MIC1", "MIC2", "效果", "输出1"};
    // The first column is 120 wide, the others 84.
    for (int col = 0; col < 5; ++col) list.InsertColumn(col, columns[col], LVCFMT_CENTER, col == 0 ? 120 : 84);
    const char* rows[] = {"1.EQ1 频率", "2.EQ1 增益", "3.EQ1 Q值", "4.EQ2 频率", "5.EQ2 增益", "6.回声音量", "7.混响音量"};
    for (int row = 0; row < 7; ++row) {
      list.InsertItem(row, rows[row]);
      // Cell text is 100 * row + 10 * col, e.g. row 2, column 3 reads 230; odd rows take the
      // darker background.
      for (int col = 1; col < 5; ++col) list.SetItemText(row, col, CString::Formatted("%d", 100 * row + 10 * col));
      list.SetRowColor(row, RGB(230, 234, 240), row % 2 ? RGB(34, 38, 44) : RGB(44, 49, 57));
    }
    // Set after the row colours so this one cell stands out; the last row's last cell then has its
    // 640 replaced by the lock text.
    list.SetItemColor(5, 3, RGB(255, 196, 40), RGB(60, 40, 20));
    list.SetItemText(6, 4, "锁定");
  }
  BOOL OnInitDialog() override {
    // The base call runs the data exchange, so every member is bound before it is configured
    // below.
    CDialog::OnInitDialog();
    eq.SetChannelBitmap(3010);
    eq.SetThumbBitmap(3000, 3001, TRUE, 0xFF000000, 0, 0);
    eq.SetMargin(30, 0, 0, 0);
    eq.SetVertical(TRUE);
    eq.SetRange(0, 450);
    eq.SetPos(150);  // +0 dB sits a third down
    master.SetChannelBitmap(230);
    master.SetThumbBitmap(231, 277, TRUE, 0xFF000000, 0, 0);
    master.SetMargin(27, 1, 0, 3);
    master.SetVertical(TRUE);
    // Range 0 to 200 with step mode 27, the same settings the slider tests check key by key.
    master.SetRange(0, 200);
    master.SetStepMode(27);
    master.SetPos(60);
    bypass.SetBitmaps(170, 342, 297, 169, 428, 427);
    onMute.SetBitmaps(3160, 3161, 3162, 3163, 3164, 3165);
    // On and off mute share one bitmap set and differ only in the check.
    offMute.SetBitmaps(3160, 3161, 3162, 3163, 3164, 3165);
    offMute.SetCheck(TRUE);
    mute.SetBitmaps(188, 372, 308, 189, 445, 446);
    muteLocked.SetBitmaps(3160, 3161, 3162, 3163, 3164, 3165);
    // The disabled locked mute shows the same bitmap whether checked or not.
    muteLocked.SetDisabledBitmaps(3166, 3166);
    muteLocked.EnableWindow(FALSE);
    struct Field {
      CNumSpin& spin;
      CNumEdit& edit;
      int kind, lower, upper, value;
      double scale, offset;
    } fields[] = {{freqSpin, freq, 4, 20, 20000, 1000, 1.0, 0.0},
                  {qSpin, q, 11, 0, 295, 95, 1.0, 0.0},
                  {gainSpin, gain, 10, 0, 450, 335, 0.1, 30.0},
                  {levelSpin, level, 27, 0, 200, 140, 1.0, 0.0}};
    // Each spin gets its edit as buddy and the edit its scale, offset and kind before the spin's
    // range and position; the test then reads the edits' text, e.g. gain 335 * 0.1 - 30 = 3.5 and
    // level 140 as 140%.
    for (Field& f : fields) {
      f.spin.SetBuddy(&f.edit);
      f.edit.SetScale(f.scale);
      f.edit.SetOffset(f.offset);
      f.edit.SetValueKind(f.kind);
      f.spin.SetRange32(f.lower, f.upper);
      f.spin.SetPos(f.value);
    }
    // Position 26 of 40 fills 65 percent of the bar, shaded from green to blue.
    progress.SetRange(0, 40);
    progress.SetStartColor(RGB(0, 255, 0));
    progress.SetEndColor(RGB(0, 0, 255));
    progress.SetPos(26);
    DressSkinnedControls();
    leftText.SetCheck(BST_CHECKED);
    leftRadio.SetCheck(BST_CHECKED);
    return TRUE;
  }
};

TEST(DemoDialog, WritesAPictureOfEveryControl) {
  EnsureUiApplication();
  RegisterSabrelResources();
  RegisterResource(ResourceType::Dialog, kDemo, reinterpret_cast<const unsigned char*>(kDemoTemplate),
                   sizeof kDemoTemplate - 1);
  // Sets g_bChinese and the lock text that the list's locked cell also shows.
  g_bChinese = TRUE;
  g_strLockText = "锁定";
  DemoDlg dlg;
  ASSERT_TRUE(dlg.Create(kDemo));
  dlg.ShowWindow(SW_SHOW);
  EXPECT_EQ(dlg.gain.GetWindowText(), "3.5");
  EXPECT_EQ(dlg.q.GetWindowText(), "1.414");
  EXPECT_EQ(dlg.level.GetWindowText(), "140%");
  CRect r;
  dlg.eq.GetClientRect(&r);
  EXPECT_EQ(r, CRect(0, 0, 54, 153));  // the skin's equaliser channel
  // Bitmap 170, named by this static's text, is loaded on its own so its centre pixel (29, 15) can
  // be compared with the control's backing pixel.
  auto* picture = dynamic_cast<CStatic*>(dlg.GetDlgItem(4001));
  ASSERT_NE(picture, nullptr);
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadBitmap(170));
  picture->GetClientRect(&r);
  EXPECT_EQ(r, CRect(0, 0, 58, 30));  // a picture control takes its bitmap's size
  EXPECT_EQ(picture->GetBackingPixel(29, 15), bitmap.GetPixel(29, 15));
  // The snapshot is written beside the test program, read back, and must have the dialog's full
  // window size.
  const CString path = BuildOutputPath("controls_demo.png");
  ASSERT_TRUE(dlg.SaveSnapshot(path));
  QImage snapshot(QString::fromUtf8(path.GetString()));
  EXPECT_EQ(snapshot.size(), QSize(930, 508));
}

}  // namespace
}  // namespace controls_test
