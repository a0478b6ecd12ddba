#pragma once
// What the three equaliser pages share: one column of controls per band (type, shelf slope,
// frequency, bandwidth, Q, gain edit and slider, bypass) and one all-bypass button, the workers
// that write a band through its setters, the bypass rules, the locked display and the graph's
// notifications. A page says which channel it edits, which lock governs it and where a change
// is copied; the rest is here.
#include <functional>

#include "controls/BitmapSlider.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/XPButton.h"
#include "eq/EqPageIds.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CGdiObjects.h"

class CFilter;
class CKTVStatic;
class CSabrelDlg;
struct PageSelection;

class CEqPage : public CDialog {
public:
  static constexpr int MAX_BANDS = 9;
  static constexpr int GAIN_TOP = 450;        // slider position = 450 - gain index
  static constexpr int FLAT_SLIDER_POS = 150;

  CEqPage(UINT templateId, const EqPageIds& ids, int bands, CWnd* parent);

  BOOL OnInitDialog() override;
  // Enter and Escape commit the edit being typed in and never close the page.
  BOOL PreTranslateMessage(MSG* msg) override;

  // Every control of the page from the model, the lock applied.
  virtual void RefreshFromData();
  // A band's controls after the graph moved it, and its copies.
  void RefreshBand(int band);
  void UpdateBand(int band) { RefreshBand(band); }
  int GetBandCount() const { return m_nBands; }

  // Workers, one per kind of control, for band i.
  void OnFreqChanged(int i);
  void OnGainChanged(int i);
  void OnBandwidthChanged(int i);
  void OnQChanged(int i);
  void OnGainSlider(int i);
  void OnTypeChanged(int i);
  void OnShelfSlopeChanged(int i);
  void OnBypassClicked(int i);
  void OnAllBypass();

  CSabrelDlg* m_pMainDlg = nullptr;
  PageSelection* m_pViewSelection = nullptr;

  CComboBox m_TypeCombo[MAX_BANDS];
  CComboBox m_SlopeCombo[MAX_BANDS];
  CNumEdit m_FreqEdit[MAX_BANDS], m_BandwidthEdit[MAX_BANDS], m_QEdit[MAX_BANDS], m_GainEdit[MAX_BANDS];
  CNumSpin m_FreqSpin[MAX_BANDS], m_BandwidthSpin[MAX_BANDS], m_QSpin[MAX_BANDS], m_GainSpin[MAX_BANDS];
  CBitmapSlider m_GainSlider[MAX_BANDS];
  CXPButton m_BypassButton[MAX_BANDS];
  CXPButton m_AllBypassButton;

protected:
  // The band the controls show, or null when the page has no channel.
  virtual CFilter* Band(int i) const = 0;
  virtual BOOL IsAllFlat() = 0;
  virtual void SetAllBypass(BOOL bypass) = 0;
  virtual bool IsLocked() const = 0;
  // Band i of every channel that follows the shown one.
  virtual void ForEachLinkedBand(int i, const std::function<void(CFilter&)>& apply) const {}
  // The pass filters belong to the channel page beside this one.
  virtual void UpdatePassFilter(int band) {}
  // After a drag: the copies to the linked channels and, where there are any, a redraw.
  virtual void CopyBandToLinked(int i) {}
  // Whether a gain equal to the band's own still selects the band and reaches the linked bands.
  virtual bool RepeatsUnchangedGain() const { return true; }
  // Whether the linked bands switch before the shown one.
  virtual bool BypassesLinkedFirst() const { return false; }
  virtual UINT BackgroundId() const;

  CKTVStatic* Graph() const;
  void SelectOnGraph(int i);
  void RedrawGraph();

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  LRESULT OnSliderMoving(WPARAM wParam, LPARAM lParam);
  LRESULT OnSliderMoved(WPARAM wParam, LPARAM lParam);
  LRESULT OnGraphBandChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnGraphBandSelected(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  void SetupBypassSkins();
  void SetupBandControls(int i);
  void FillCombos(int i);
  void ShowBand(int i);
  void ShowTypeControls(int i, int type);
  void ShowGain(int i, const CFilter& band);
  void UpdateAllBypass();
  void ApplyLock(bool locked);
  void ShowBandControls(int i, int show);
  void SizeToBackground(UINT id);
  bool DispatchBandCommand(UINT id, UINT code);

  const EqPageIds m_ids;
  const int m_nBands;
  CBitmap m_bmpBackCn, m_bmpBackEn;
};
