#pragma once
// The wheel's named sounds, played through the scene's sound table.
#include <string_view>

namespace spw {
void PlaySound(std::string_view name);
void PlayShellButton();
} // namespace spw
