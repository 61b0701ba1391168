#pragma once
// Key names made from free texts (clip and template names), as the authored
// catalogue and pool rows use them.
#include <string>
#include <string_view>

namespace Oxbe::detail {

// Letters and digits only; an s (either case) right after a quote or apostrophe
// goes too, so a possessive leaves no stray letter: "Big Bullet's Trail 2" ->
// "BigBulletTrail2".
std::string StripKey(std::string_view input);
// A blank between a lower-case letter and a capital right after it: "bigExplosion"
// -> "big Explosion".
std::string SpaceCamelCase(std::string_view key);

} // namespace Oxbe::detail
