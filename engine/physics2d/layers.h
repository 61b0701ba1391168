#pragma once
// Layer numbers and masks shared by the 2D and 3D physics queries. An object's
// layer is a number 0..31; a mask has bit n set for layer n.
#include <cstdint>

namespace engine::Layers {

inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Count = 32;

inline constexpr int AllLayers = ~0;
// Queries skip the "Ignore Raycast" layer unless the mask names it.
inline constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycast);

constexpr int Mask(int layer) {
    return (layer >= 0 && layer < Count)
               ? static_cast<int>(std::uint32_t{1} << static_cast<unsigned>(layer))
               : 0;
}
constexpr bool InMask(int layer, int mask) {
    return (Mask(layer) & mask) != 0;
}

} // namespace engine::Layers
