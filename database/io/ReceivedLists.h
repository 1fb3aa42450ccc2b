#pragma once
// Every list received from a box is kept: its exact bytes go to the received folder
// ($XDG_DATA_HOME/velmor2/received, by default ~/.local/share/velmor2/received) as
// YYYY-MM-DD-HHMMSS-<model>.ird (-2, -3 ... before ".ird" where the name is taken: no copy ever
// replaces another), and the last kReceivedKept of them stay. The folder and the copies are the
// user's alone (0700 and 0600).
#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <vector>

namespace velmor2
{

inline constexpr std::size_t kReceivedKept = 20;

// The received folder; empty when neither XDG_DATA_HOME nor HOME names an absolute folder.
[[nodiscard]] std::string ReceivedFolder();

struct KeptList
{
    std::string path;  // the copy written, or empty
    std::string error; // why there is none
};

// Writes the received bytes to the received folder under the time `when`, then removes the oldest
// copies beyond kReceivedKept, never the one just written.
[[nodiscard]] KeptList KeepReceivedList(std::span<const std::uint8_t> image,
                                        std::time_t when = std::time(nullptr));

struct ReceivedList
{
    std::string path;
    std::string stamp;     // "2026-12-15 18:12:03", from the name
    std::uint32_t modelId; // from the name
    bool readable = false; // the counts below come from a file the editor can open
    int satellites = 0;
    int transponders = 0;
    int services = 0;
    int groups = 0;
};

// The copies in the received folder, newest first.
[[nodiscard]] std::vector<ReceivedList> ListReceived();

} // namespace velmor2
