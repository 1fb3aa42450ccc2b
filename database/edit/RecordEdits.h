#pragma once
// Changes the editor makes to what a record refers to, or to what decides the list it is in, each
// as one operation on the document: services moved to another transponder, transponders moved to
// another satellite, a service's type changed with the TV or radio list that follows it.
#include "database/model/CVelmor2Doc.h"

#include <span>
#include <string>

namespace velmor2
{

// What a move did: how many records name another record now; a refusal says why nothing changed.
struct MoveResult
{
    int moved = 0;
    std::string refusal;

    [[nodiscard]] bool Refused() const { return !refusal.empty(); }
};

// The services at `services` (indices in use; one given twice counts once) go onto transponder
// `transponder`. The satellite of that transponder is marked active, as a service added there
// marks it, once a service has moved onto it.
MoveResult MoveServicesToTransponder(CVelmor2Doc& doc, std::span<const int> services, int transponder);

// The transponders at `transponders` (indices in use) go, with their services, to satellite
// `satellite`, which is marked active once a moved transponder carries a service.
MoveResult MoveTranspondersToSatellite(CVelmor2Doc& doc, std::span<const int> transponders, int satellite);

// Sets service `service`'s type (0 UNKNOWN, 1 TV, 2 RADIO, 3). Where the new type belongs in the
// other of the TV and radio lists (as AddService decides), the service leaves the list it is in
// (its first entry there) and goes to the end of the other, unless that one lists it already.
// False, with nothing changed, for a service not in use, a type past 3 or a full list to go to.
bool ChangeServiceType(CVelmor2Doc& doc, int service, int type);

} // namespace velmor2
