#pragma once
// What the status bar says about the open database: its model, and its counts with the model's
// capacities beside them.
#include <QString>

namespace velmor2
{
class CVelmor2Doc;
}

namespace velmor2::gui
{

// The numbers the status bar shows; two equal snapshots show the same texts.
struct DocumentCounts
{
    bool hasDatabase = false;
    unsigned modelId = 0;
    int satellites = 0;
    int transponders = 0;
    int tv = 0;    // members of the TV list (group 0)
    int radio = 0; // members of the radio list (group 1)
    int services = 0;
    int groups = 0;

    bool operator==(const DocumentCounts&) const = default;
};

[[nodiscard]] DocumentCounts CountsOf(const CVelmor2Doc& doc);

// "0x00300005, x05 family"; empty without a database.
[[nodiscard]] QString ModelText(const CVelmor2Doc& doc);
// "12 satellites, 340 transponders, 1,204 TV + 310 radio services"; empty without a database.
[[nodiscard]] QString CountsText(const DocumentCounts& counts);
// Each count against the model's capacity, one a line (the counts pane's tooltip).
[[nodiscard]] QString CapacityText(const CVelmor2Doc& doc);

} // namespace velmor2::gui
