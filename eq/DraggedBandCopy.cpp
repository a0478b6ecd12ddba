#include "eq/DraggedBandCopy.h"

#include "model/Filter.h"

// Each setter raises the band's change, so the link sends the copy.
void CopyDraggedBandToLinkedOutput(const CFilter& dragged, CFilter& linked) {
  linked.SetFreq(dragged.GetFreq());
  linked.SetBandwidthIndex(dragged.GetBandwidthIndex());
  linked.SetGainIndex(dragged.GetGainIndex());
}

void CopyDraggedBandToPartnerInput(const CFilter& dragged, CFilter& partner) {
  CopyDraggedBandToLinkedOutput(dragged, partner);
  partner.SetFlat(dragged.IsFlat());
}
