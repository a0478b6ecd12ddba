// Picture controls (bitmap and icon statics) and window icons.
#include <QWidget>

#include "DrawingFixture.h"
#include "platform/ui/CStatic.h"

namespace drawing_test {
namespace {

constexpr UINT kPictureDialog = 9301;
// kMissing is never registered, so the static naming it gets no picture.
constexpr UINT kBitmap = 9310, kIcon = 9311, kMissing = 9312;
constexpr UINT kBitmapStatic = 1201, kCentredStatic = 1202, kIconStatic = 1203, kMissingStatic = 1204;
// The bitmap and icon statics are 4 x 4 here but take their picture's size when created. The
// centred static names no picture and keeps its 20 x 20.
const char kPictureTemplate[] = R"(DIALOG 9301 0 0 200 120 "Pictures"
STYLE WS_POPUP | WS_CAPTION
CONTROL STATIC 1201  10 10  4  4 "#9310" SS_BITMAP
CONTROL STATIC 1202  60 10 20 20 ""      SS_BITMAP | SS_CENTERIMAGE
CONTROL STATIC 1203 100 10  4  4 "9311"  SS_ICON
CONTROL STATIC 1204 140 10 20 20 "#9312" SS_BITMAP
)";

class PictureDlg : public CDialog {
public:
  PictureDlg() : CDialog(kPictureDialog) {}
  CStatic m_picture;  // bound by data exchange, as the windows bind their pictures

protected:
  // Binds m_picture to the 1201 static's window, so the tests reach it directly instead of through
  // GetDlgItem.
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kBitmapStatic, m_picture); }
};

class PictureControls : public DrawingLayer {
protected:
  // Both pictures and the template are registered before Create, because the statics load their
  // pictures from them. The icon is transparent except for an opaque red 8 x 8 square at 4..11.
  void SetUp() override {
    DrawingLayer::SetUp();
    RegisterTemplate(kPictureDialog, kPictureTemplate);
    RegisterPicture(ResourceType::Bitmap, kBitmap, CoordinatePicture(12, 9));
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int i = 4; i < 12; ++i)
      for (int j = 4; j < 12; ++j) icon.setPixel(i, j, qRgb(250, 10, 10));
    RegisterPicture(ResourceType::Icon, kIcon, icon);
    ASSERT_TRUE(dlg.Create(kPictureDialog));
  }
  // Null when no child has that id or when the child is not a CStatic.
  CStatic* Static(UINT id) { return dynamic_cast<CStatic*>(dlg.GetDlgItem(static_cast<int>(id))); }

  PictureDlg dlg;
};

TEST_F(PictureControls, ATemplateBitmapStaticTakesItsBitmapsSizeAndShowsItsPixels) {
  ASSERT_NE(dlg.m_picture.GetBitmap(), nullptr);
  CRect r;
  dlg.m_picture.GetClientRect(&r);
  // The client area is the 12 x 9 bitmap, not the template's 4 x 4 dialog units.
  EXPECT_EQ(r, CRect(0, 0, 12, 9));
  for (auto [x, y] : {std::pair{0, 0}, {11, 0}, {5, 4}, {11, 8}})
    EXPECT_EQ(dlg.m_picture.GetBackingPixel(x, y), RGB(x * 16, y * 16, 200)) << x << "," << y;
  EXPECT_EQ(dlg.m_picture.GetWindowText(), "#9310");  // the text names the picture and is not shown
}

TEST_F(PictureControls, SetBitmapShowsTheNewBitmapAndCentredImagesFillWithTheirCornerColour) {
  CStatic* centred = Static(kCentredStatic);
  ASSERT_NE(centred, nullptr);
  EXPECT_EQ(centred->GetBitmap(), nullptr);
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadBitmap(kBitmap));
  // SetBitmap returns the previous bitmap, which is null because the static started empty.
  EXPECT_EQ(centred->SetBitmap(bitmap), nullptr);
  CRect r;
  centred->GetClientRect(&r);
  EXPECT_EQ(r, CRect(0, 0, 30, 35));  // 20 x 20 dialog units: the control keeps its size
  // The 12 x 9 bitmap is centred in 30 x 35: left = 18 / 2 = 9 and top = 26 / 2 = 13.
  const int left = (30 - 12) / 2, top = (35 - 9) / 2;
  // The bitmap's top-left pixel is RGB(0, 0, 200), which is also the margin colour checked below.
  EXPECT_EQ(centred->GetBackingPixel(left, top), RGB(0, 0, 200));
  EXPECT_EQ(centred->GetBackingPixel(left + 11, top + 8), RGB(176, 128, 200));
  EXPECT_EQ(centred->GetBackingPixel(0, 0), RGB(0, 0, 200));  // the corner colour around it
  EXPECT_EQ(centred->GetBackingPixel(29, 34), RGB(0, 0, 200));

  // Clearing the picture returns the old bitmap, and the control falls back to the button face
  // colour.
  EXPECT_EQ(centred->SetBitmap(nullptr), &bitmap);
  EXPECT_EQ(centred->GetBackingPixel(left + 11, top + 8), GetSysColor(COLOR_BTNFACE));
}

TEST_F(PictureControls, AMissingBitmapLeavesAnEmptyControl) {
  CStatic* missing = Static(kMissingStatic);
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->GetBitmap(), nullptr);
  EXPECT_EQ(missing->GetBackingPixel(5, 5), GetSysColor(COLOR_BTNFACE));
}

TEST_F(PictureControls, AnIconStaticDrawsTheIconOverItsBackground) {
  CStatic* icon = Static(kIconStatic);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->GetIcon(), LoadIcon(kIcon));  // icons are loaded once and shared
  CRect r;
  icon->GetClientRect(&r);
  EXPECT_EQ(r, CRect(0, 0, 16, 16));
  EXPECT_EQ(icon->GetBackingPixel(8, 8), RGB(250, 10, 10));
  EXPECT_EQ(icon->GetBackingPixel(1, 1), GetSysColor(COLOR_BTNFACE));  // clear pixels let it show
}

TEST_F(DrawingLayer, IconsLoadByIdAndAreSharedNotFreed) {
  RegisterPicture(ResourceType::Bitmap, 9320, CoordinatePicture(8, 8));
  // 9321 has neither an icon nor a bitmap registered.
  EXPECT_EQ(LoadIcon(9321), nullptr);
  HICON fromBitmap = LoadIcon(9320);  // a skin bitmap serves when there is no icon resource
  ASSERT_NE(fromBitmap, nullptr);
  EXPECT_EQ(LoadIcon(9320), fromBitmap);
  // LoadIcon's shared handle is refused by DestroyIcon; only a CopyIcon copy can be destroyed.
  EXPECT_FALSE(DestroyIcon(fromBitmap));
  HICON copy = CopyIcon(fromBitmap);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, fromBitmap);
  EXPECT_TRUE(DestroyIcon(copy));
}

// The main window's frame: its icon as large and small icon, and the icon as drag cursor.
class IconWnd : public CWnd {
public:
  // The handle the drag-icon query returns; null until a test sets it.
  HICON icon = nullptr;

protected:
  HCURSOR OnQueryDragIcon() override { return icon; }
};

TEST_F(DrawingLayer, AWindowShowsItsIconAndAnswersTheDragIconQuery) {
  RegisterPicture(ResourceType::Icon, 9322, CoordinatePicture(8, 8));
  IconWnd wnd;
  ASSERT_TRUE(wnd.Create("Frame", "", WS_POPUP, CRect(0, 0, 50, 40), nullptr, 0));
  // While icon is still null, the query answers 0.
  EXPECT_EQ(wnd.SendMessage(WM_QUERYDRAGICON), 0);
  wnd.icon = LoadIcon(9322);
  // No icon was set yet, so both the large (TRUE) and small (FALSE) calls return null.
  EXPECT_EQ(wnd.SetIcon(wnd.icon, TRUE), nullptr);
  EXPECT_EQ(wnd.SetIcon(wnd.icon, FALSE), nullptr);
  EXPECT_EQ(wnd.GetIcon(TRUE), wnd.icon);
  EXPECT_EQ(wnd.GetIcon(FALSE), wnd.icon);
  // The underlying Qt widget's window icon is set as well.
  EXPECT_FALSE(wnd.m_hWnd->windowIcon().isNull());
  EXPECT_EQ(reinterpret_cast<HCURSOR>(wnd.SendMessage(WM_QUERYDRAGICON)), wnd.icon);
  // Clearing the large icon returns the one set before.
  EXPECT_EQ(wnd.SetIcon(nullptr, TRUE), wnd.icon);
  CWnd plain;
  ASSERT_TRUE(plain.Create("Frame", "", WS_POPUP, CRect(0, 0, 50, 40), nullptr, 0));
  EXPECT_EQ(plain.SendMessage(WM_QUERYDRAGICON), 0);  // no drag icon unless the window gives one
}

}  // namespace
}  // namespace drawing_test
