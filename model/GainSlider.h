#pragma once
// The page control that mirrors a band's gain while the band is dragged on the response graph.
// The model moves it through this interface and so stays free of windows.
class GainSlider {
public:
  virtual ~GainSlider() = default;
  virtual void SetPos(int pos) = 0;
};
