/*
 * Rebinds skinned renderers to another object tree by matching node names. ApplyRig gathers the
 * renderers and looks up each of their bones through FindBone, which compares the top node itself
 * and hands its children to the recursive FindChildBone. A node is tested before its children, so
 * among duplicate names the first in child order wins.
 */
#include "template/rig_helper.h"

#include "engine/log/log.h"
#include "engine/render/mesh_renderer.h"

namespace Brimo::Utils {

void RigHelper::ApplyRig(engine::Object& applyingObject, engine::Object& parent,
                         bool applyRootBone) {
    std::vector<engine::SkinnedMeshRenderer*> renderers =
        applyingObject.GetComponents<engine::SkinnedMeshRenderer>();
    // Descendants are searched only when the object itself carries no renderer.
    if (renderers.empty())
        renderers = applyingObject.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
    if (renderers.empty()) {
        engine::Log::Warning("There's no skinned mesh renderer, we can't really continue");
        return;
    }
    for (engine::SkinnedMeshRenderer* r : renderers) {
        r->localBounds = {glm::vec3(0.0f), glm::vec3(0.5f)};
        std::vector<engine::Handle<engine::Object>> bones;
        for (const auto& bone : r->bones)
            if (engine::Object* b = bone.get())
                if (engine::Object* found = FindBone(parent, b->name()))
                    bones.push_back(found->handle());
        r->bones = std::move(bones);
        if (applyRootBone) {
            engine::Object* root = r->rootBone.get();
            engine::Object* found = root ? FindBone(parent, root->name()) : nullptr;
            // An unset or unmatched root bone ends up empty; the old one is not kept.
            r->rootBone = found ? found->handle() : engine::Handle<engine::Object>();
        }
    }
}

engine::Object* RigHelper::FindBone(engine::Object& rParent, std::string_view rBoneName) {
    if (rParent.name() == rBoneName)
        return &rParent;
    for (engine::Object* child : rParent.children())
        if (engine::Object* found = FindChildBone(*child, rBoneName))
            return found;
    return nullptr;
}

engine::Object* RigHelper::FindChildBone(engine::Object& rParent, std::string_view rBoneName) {
    const std::string& name = rParent.name();
    if (name == rBoneName)
        return &rParent;
    // Splits at the first colon: "mixamorig:Hips" matches "Hips", but "a:b:Hips" is compared as
    // "b:Hips".
    if (const auto colon = name.find(':');
        colon != std::string::npos && std::string_view(name).substr(colon + 1) == rBoneName)
        return &rParent;
    for (engine::Object* child : rParent.children())
        if (engine::Object* found = FindChildBone(*child, rBoneName))
            return found;
    return nullptr;
}

} // namespace Brimo::Utils
