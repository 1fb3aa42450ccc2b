#pragma once
#include "database/CVelmor2Doc.h"

namespace velmor2
{

// Fills `doc` with the bundled demo database: a model 0x00300005 receiver with a handful of
// satellites, transponders, TV and radio services and two favourite groups.
void BuildDemoDatabase(CVelmor2Doc& doc);

} // namespace velmor2
