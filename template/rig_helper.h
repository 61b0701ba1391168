#pragma once
// Binds the skinned meshes of an outfit or accessory to a character's skeleton by
// bone name. Skeleton nodes may carry a prefix and a colon before the bone name
// ("mixamorig:Hips"); only the skeleton's root must match exactly.
#include "engine/core/object.h"

#include <string_view>

namespace Brimo::Utils {

class RigHelper {
public:
    // A bone the skeleton lacks is left out of the bone list (which keeps the order
    // of those found); no renderer at all is a warning and changes nothing.
    static void ApplyRig(engine::Object& applyingObject, engine::Object& parent,
                         bool applyRootBone);
    static engine::Object* FindBone(engine::Object& rParent, std::string_view rBoneName);
    static engine::Object* FindChildBone(engine::Object& rParent, std::string_view rBoneName);
};

} // namespace Brimo::Utils
