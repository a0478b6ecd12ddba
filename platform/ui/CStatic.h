#pragma once
// The standard static control: text, or a picture (SS_BITMAP a bitmap, SS_ICON an icon). A
// picture control takes its picture's size, unless SS_CENTERIMAGE keeps its own size: then the
// picture sits in the middle and the rest shows the colour of the picture's top-left pixel. In a
// dialog template the text of a picture control names its resource id ("#720" or "720").
#include "platform/ui/CGdiObjects.h"
#include "platform/ui/CWnd.h"

class CStatic : public CWnd {
public:
  // Shows the bitmap, which the caller keeps alive while it is shown (null shows none); returns
  // the bitmap shown before. The control's style should be SS_BITMAP.
  HBITMAP SetBitmap(HBITMAP bitmap);
  HBITMAP GetBitmap() const;
  // The same for an icon (SS_ICON).
  HICON SetIcon(HICON icon);
  HICON GetIcon() const;

protected:
  int OnCreate() override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  bool ShowsPicture() const;
  void FitToPicture(int width, int height);
  void PaintPicture();
};
