#pragma once
#include "database/model/CVelmor2Doc.h"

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

} // namespace velmor2
