#pragma once
#include "database/model/CVelmor2Doc.h"

#include <string>

namespace velmor2
{

// Fills `doc` with the bundled demo database: a model 0x00300005 receiver with a handful of
// satellites, transponders, TV and radio services and two favourite groups.
void BuildDemoDatabase(CVelmor2Doc& doc);

// Fills `doc` with the demo database as the same receiver finds it when it scans again: the
// satellites under the receiver's own names, transponders and services in scan order (one
// transponder 2 MHz higher, one service renamed, two on other transponders, two gone, three new),
// the TV and radio lists sorted by name, and no favourite groups.
void BuildRescanDatabase(CVelmor2Doc& doc);

// A small transponder list in the form of satellites.xml for the demo database's satellites, as a
// published list gives them today: a transponder moved by 1 MHz, one with another symbol rate, new
// ones (one circular), one the list no longer has, DVB-S2 transponders, west written as 3600 +
// position, a transponder without a symbol rate, a satellite the demo does not have and none for
// one it has.
[[nodiscard]] std::string DemoSatellitesXml();

} // namespace velmor2
