#pragma once
// The port and rate last chosen in the port dialog, kept in the settings store between runs. At
// start-up "ird.cfg" wins when it is there; the remembered choice serves when it is not.
#include "link/PortConfig.h"

namespace velmor2::gui
{

void RememberPortChoice(const link::PortConfig& config);
// The remembered choice into `config`; false, with `config` untouched, when nothing usable is
// remembered.
bool RecallPortChoice(link::PortConfig& config);

} // namespace velmor2::gui
