#pragma once
// How the dialogs offer a satellite's transponders: in table order, each described as the
// "Program Info" dialog describes it ("Freq : 11494 Mhz, Sym : 27500, Polor : Hor").
#include "database/model/ChannelDatabase.h"

#include <QString>

#include <vector>

namespace velmor2::gui
{

// The transponders (table indices) of satellite `satellite`, in table order.
[[nodiscard]] std::vector<int> TranspondersOf(const ChannelDatabase& db, int satellite);

[[nodiscard]] QString TransponderText(const TransponderEntry& tp);
// The frequency with its polarisation, as a table shows it: "11494 H" (2 and 3 are "Auto").
[[nodiscard]] QString FrequencyText(const TransponderEntry& tp);

} // namespace velmor2::gui
