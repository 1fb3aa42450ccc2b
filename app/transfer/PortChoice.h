#pragma once
// The port and rate last chosen in the port dialog, kept in the settings store between runs. At
// start-up "ird.cfg" wins when it is there; the remembered choice serves when it is not.
#include "link/PortConfig.h"

namespace velmor2::gui
{

// Also keeps the connect time-out.
void RememberPortChoice(const link::PortConfig& config);
// The remembered choice into `config`; false, with `config` untouched, when nothing usable is
// remembered.
bool RecallPortChoice(link::PortConfig& config);
// The remembered connect time-out into `config` (whatever gave the line: it is the editor's own
// setting), or the default when none or none in range is remembered.
void RecallConnectTimeout(link::PortConfig& config);

} // namespace velmor2::gui
