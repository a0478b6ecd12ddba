#pragma once
// The four-segment level lamp: two green, one yellow and one red segment from the bottom up, lit
// from a level value by its owner.
#include "platform/ui/CStatic.h"

class CSLamp : public CStatic {
public:
  static constexpr int kSegments = 4;

  CSLamp();

  // Measures the lamp; the owner calls it once the window exists and before it is first drawn.
  void Layout();
  void SetLevel(int level);
  void Clear();

  BOOL IsLit(int segment) const { return segment >= 0 && segment < kSegments && m_bLit[segment]; }
  // How many segments a level lights, from the bottom.
  static int LitSegmentsForLevel(int level);

protected:
  void OnPaint();

private:
  void Draw();
  void PlaceOnLowestSegment();

  CRect m_rcSegment;
  CRect m_rcClient;
  CSize m_szSegment;
  BYTE m_bLit[kSegments] = {1, 1, 1, 1};
  bool m_bDrawn = false;  // the window shows the lit segments since the last layout
};
