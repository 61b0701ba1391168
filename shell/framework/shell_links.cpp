#include "shell/framework/shell_links.h"

#include "engine/core/lookup_cache.h"

namespace Brimo::detail {

// The accessors keep the first copy; a lookup first makes sure there is one at
// all, so they never get to create it. Games ask several times a frame: the
// lookup is kept until the current world changes what it would find.
BrimoManager* ExistingManager() {
    static engine::LookupCache<BrimoManager> any(true);
    engine::World* w = engine::World::Current();
    if (!w || !any.Find(*w))
        return nullptr;
    return BrimoManager::Instance();
}

UIManagerBrimo* ExistingHub() {
    static engine::LookupCache<UIManagerBrimo> any(true);
    engine::World* w = engine::World::Current();
    if (!w || !any.Find(*w))
        return nullptr;
    return UIManagerBrimo::Instance();
}

bool PvsP() {
    BrimoManager* m = ExistingManager();
    return m && m->PvsP;
}

bool UseReduceWinPoint() {
    BrimoManager* m = ExistingManager();
    return m && m->UseReduceWinPoint;
}

glm::vec4 PlayerColor(bool p1) {
    BrimoManager* m = ExistingManager();
    if (!m)
        return glm::vec4(1.0f);
    return glm::vec4(p1 ? m->colorP1 : m->colorP2) / 255.0f;
}

} // namespace Brimo::detail
