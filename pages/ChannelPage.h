#pragma once
// What the effect page and the two output pages share as child pages of the main window: the
// background they are cut to and painted with in the current language, the key filter, the
// slider notifications, and the response graph's selected band.
#include "controls/BitButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CGdiObjects.h"

class CSabrelDlg;
struct PageSelection;

class CChannelPage : public CDialog {
public:
  CSabrelDlg* m_pMainDlg = nullptr;
  PageSelection* m_pViewSelection = nullptr;
  CBitmap m_bmpBackCn;
  CBitmap m_bmpBackEn;

protected:
  CChannelPage(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

  // Loads the background in both languages and gives the page its size, where it stands.
  void LoadBackground(UINT chinese, UINT english);
  // The bitmap OnPaint draws: the background of the current language.
  virtual CBitmap& Background();
  // A slider of the page moved or let go: the slider's control id.
  virtual void OnSliderPosition(WPARAM id) = 0;
  // The graph's selected band, redrawn.
  void SelectGraphBand(int band);
  // A button's six faces, numbered from `first`.
  static void SetSixBitmaps(CBitButton& button, UINT first);

  void OnPaint() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT OnSliderMoving(WPARAM id, LPARAM pos);
  LRESULT OnSliderMoved(WPARAM id, LPARAM pos);
  DECLARE_MESSAGE_MAP()
};
