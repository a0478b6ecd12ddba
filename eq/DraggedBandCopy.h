#pragma once
// What a band dragged on the response graph gives the same band of the channels that follow the
// shown one. Each page copies its own way: a linked output takes the values alone, the partner
// input of the paired view takes the band's flat state as well. Neither copy touches the type,
// slope or kind of the band it writes, which stay that band's own.
class CFilter;

// The frequency, the bandwidth index and the gain index, which is that of 0 dB while the dragged
// band is flat: a flat band gives 0 dB, not the gain it keeps for its return. The written band's
// bypass and flat state are not copied; only its gain setter moves them.
void CopyDraggedBandToLinkedOutput(const CFilter& dragged, CFilter& linked);

// As to a linked output, then the dragged band's flat state.
void CopyDraggedBandToPartnerInput(const CFilter& dragged, CFilter& partner);
