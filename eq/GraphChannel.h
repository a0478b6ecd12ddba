#pragma once
// The channel the response graph shows, as its painter and its mouse handling see it: the band
// set, where its pass filters sit, and which of its parts the locks keep from the user.
class CKTVEQ;

struct GraphChannel {
  CKTVEQ* eq = nullptr;
  int bandCount = 0;   // parametric and shelf bands at 0 .. bandCount - 1
  int hpfIndex = -1;
  int lpfIndex = -1;
  bool eqLocked = false;
  bool cutLocked = false;
  // The second input fed by the optical 7.1 source shows an empty grid and ignores the mouse.
  bool silent = false;

  bool IsPassIndex(int i) const { return i == hpfIndex || i == lpfIndex; }
  bool IsBandIndex(int i) const { return i >= 0 && i < bandCount; }
  // Whether the locks leave filter i to the mouse.
  bool Reaches(int i) const { return (IsBandIndex(i) && !eqLocked) || (IsPassIndex(i) && !cutLocked); }
};
