#pragma once
// The state of the caps, num and scroll lock keys, where the windowing system reports it.
#include <optional>

namespace velmor2::gui
{

struct LockKeys
{
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// Empty when the platform does not tell (offscreen, Wayland without X).
[[nodiscard]] std::optional<LockKeys> ReadLockKeys();

} // namespace velmor2::gui
