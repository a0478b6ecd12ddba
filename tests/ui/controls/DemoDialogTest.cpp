// A small dialog holding each control with the real skin, written as controls_demo.png beside the
// test program so a person can look at it.
#include <QImage>

#include "ControlsFixture.h"
#include "res/SabrelResources.h"

namespace controls_test {
namespace {

constexpr UINT kDemo = 9250;
const char kDemoTemplate[] = R"(DIALOG 9250 0 0 290 150 "Sabrel"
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
)";

class DemoDlg : public CDialog {
public:
  DemoDlg() : CDialog(kDemo) {}
  CBitmapSlider eq, master;
  CBitButton bypass, mute, onMute, offMute, muteLocked;
  CNumEdit freq, q, gain, level;
  CNumSpin freqSpin, qSpin, gainSpin, levelSpin;
  CGradientProgressCtrl progress;

protected:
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
  }
  BOOL OnInitDialog() override {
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
    master.SetRange(0, 200);
    master.SetStepMode(27);
    master.SetPos(60);
    bypass.SetBitmaps(170, 342, 297, 169, 428, 427);
    onMute.SetBitmaps(3160, 3161, 3162, 3163, 3164, 3165);
    offMute.SetBitmaps(3160, 3161, 3162, 3163, 3164, 3165);
    offMute.SetCheck(TRUE);
    mute.SetBitmaps(188, 372, 308, 189, 445, 446);
    muteLocked.SetBitmaps(3160, 3161, 3162, 3163, 3164, 3165);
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
    for (Field& f : fields) {
      f.spin.SetBuddy(&f.edit);
      f.edit.SetScale(f.scale);
      f.edit.SetOffset(f.offset);
      f.edit.SetValueKind(f.kind);
      f.spin.SetRange32(f.lower, f.upper);
      f.spin.SetPos(f.value);
    }
    progress.SetRange(0, 40);
    progress.SetStartColor(RGB(0, 255, 0));
    progress.SetEndColor(RGB(0, 0, 255));
    progress.SetPos(26);
    return TRUE;
  }
};

TEST(DemoDialog, WritesAPictureOfEveryControl) {
  EnsureUiApplication();
  RegisterSabrelResources();
  RegisterResource(ResourceType::Dialog, kDemo, reinterpret_cast<const unsigned char*>(kDemoTemplate),
                   sizeof kDemoTemplate - 1);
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
  ASSERT_TRUE(dlg.SaveSnapshot("controls_demo.png"));
  QImage picture("controls_demo.png");
  EXPECT_EQ(picture.size(), QSize(435, 263));
}

}  // namespace
}  // namespace controls_test
