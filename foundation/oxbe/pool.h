#pragma once
// Oxbe's pool of ready-made objects, keyed by name: the authored record
// "resources/Pool" lists templates and how many copies of each to prepare; the
// persistent PoolManager prepares them once; callers take a free copy by key
// (the row grows when every copy is in use), collect copies back, or switch
// every running copy off.
//
//   {"initData": [{"key": "DragonBullet", "poolAmount": 10, "source": "Bullet"}]}
//
//   auto* bullet = Oxbe::Pool::GetPool<Bullet>(Oxbe::PoolList::DragonBullet, pos, rot);
#include "foundation/oxbe/manager_singleton_oxbe.h"
#include "foundation/oxbe/scriptable_singleton.h"

#include "engine/core/world.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class PoolEvent;

namespace Oxbe {

// The keys callers use; a key is looked up by its name.
enum class PoolList {
    FloatingEgg = 0,
    DragonBullet = 1,
    DragonImpact = 2,
    DameDisplayer = 3,
    DameNumber = 4
};
std::string_view PoolListName(PoolList key);

// One authored row.
struct PoolInfo {
    std::string key;
    int poolAmount = 10;
    // The template's registered name and the template itself (resolved at start-up).
    std::string sourceName;
    engine::Template source;

    // The key cleaned and spaced as words; empty for an empty key.
    std::string Title() const;
    // An empty key becomes the cleaned name of the template; always true.
    bool AutoSetName();
};

class Pool : public ScriptableSingleton<Pool> {
public:
    std::vector<PoolInfo> initData;
    // Row key -> row index, and per row the prepared copies.
    std::unordered_map<std::string, int> poolHolder;
    std::vector<std::vector<engine::Handle<engine::Object>>> poolList;
    // The last copy made.
    engine::Handle<engine::Object> inst;

    void FromRecord(const nlohmann::json& record) override;
    // Prepares every row's copies in the current world.
    void OnInitialized() override;

    // A free copy's T: the first copy not active by itself is switched to `active`;
    // with every copy in use one more is made (no PoolEvent, the template's own
    // active state). Null (logged) for a key without a row or a copy without a T.
    template <class T> static T* GetPool(PoolList key, bool active) {
        engine::Object* o = Take(key, active);
        return o ? o->GetComponent<T>() : nullptr;
    }
    template <class T> static T* GetPool(PoolList key, glm::vec3 position, glm::quat rotation) {
        engine::Object* o = Take(key, position, rotation);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // The copy itself, active and placed.
    static engine::Object* GetPool(PoolList key, glm::vec3 position, glm::quat rotation) {
        return Take(key, position, rotation);
    }

    // Switches off up to `amount` copies from the front; an active copy that
    // `exclude` keeps does not count, inactive ones do.
    template <class T>
    static void CollectPool(PoolList key, int amount, const std::function<bool(T*)>& exclude) {
        Collect(key, amount,
                [&exclude](engine::Object& o) { return exclude && exclude(o.GetComponent<T>()); });
    }
    static void DisableAll();

    // Letters and digits of `input`, without an s after a quote.
    static std::string GetKey(std::string_view input);

private:
    static std::vector<engine::Handle<engine::Object>>* Row(PoolList key);
    static engine::Object* Take(PoolList key, bool active);
    static engine::Object* Take(PoolList key, glm::vec3 position, glm::quat rotation);
    static void Collect(PoolList key, int amount, const std::function<bool(engine::Object&)>& keep);
};

class PoolManager : public ManagerSingletonOxbe<PoolManager> {
public:
    // Markers of the copies active now.
    std::vector<engine::Handle<PoolEvent>> runningPools;
    std::string baseName;

    // From the last running copy to the first: back under the manager, switched off.
    void StopAll();

protected:
    void Awake() override;
    void Start() override { baseName = name(); }
};

} // namespace Oxbe

// Put on every prepared copy: keeps the manager's list of running copies, and
// brings a copy that is switched off back under the manager on the next frame.
class PoolEvent : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};
