#include "foundation/oxbe/pool.h"

#include "foundation/oxbe/delegate.h"
#include "foundation/oxbe/detail/key_text.h"

#include "engine/log/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace Oxbe {

std::string_view PoolListName(PoolList key) {
    static constexpr std::array<std::string_view, 5> names = {
        "FloatingEgg", "DragonBullet", "DragonImpact", "DameDisplayer", "DameNumber"};
    const auto i = static_cast<size_t>(key);
    return i < names.size() ? names[i] : std::string_view{};
}

std::string PoolInfo::Title() const {
    return key.empty() ? std::string{} : detail::SpaceCamelCase(Pool::GetKey(key));
}

bool PoolInfo::AutoSetName() {
    if (key.empty() && source)
        key = Pool::GetKey(source.name);
    return true;
}

std::string Pool::GetKey(std::string_view input) {
    return detail::StripKey(input);
}

void Pool::FromRecord(const nlohmann::json& record) {
    const auto rows = record.find("initData");
    if (rows == record.end() || !rows->is_array()) {
        engine::Log::Error("Oxbe.Pool: the record has no initData list; no pools are made");
        return;
    }
    for (const nlohmann::json& row : *rows) {
        PoolInfo info;
        if (!row.is_object() || !row.value("key", nlohmann::json()).is_string() ||
            !row.value("source", nlohmann::json()).is_string()) {
            engine::Log::Error("Oxbe.Pool: a row without key and source texts is skipped");
            continue;
        }
        info.key = row["key"].get<std::string>();
        info.sourceName = row["source"].get<std::string>();
        const nlohmann::json amount = row.value("poolAmount", nlohmann::json(10));
        if (amount.is_number_integer())
            info.poolAmount = std::max(0, amount.get<int>());
        else
            engine::Log::Error("Oxbe.Pool: row \"" + info.key +
                               "\" has a poolAmount that is not a whole number; 10 is used");
        initData.push_back(std::move(info));
    }
}

void Pool::OnInitialized() {
    ScriptableSingleton::OnInitialized();
    engine::World* world = engine::World::Current();
    if (!world)
        return;
    for (size_t i = 0; i < initData.size(); ++i) {
        PoolInfo& info = initData[i];
        if (!info.source && !info.sourceName.empty())
            info.source = world->GetTemplate(info.sourceName);
        poolHolder[info.key] = static_cast<int>(i);
        poolList.emplace_back();
        if (!info.source) {
            engine::Log::Error("Oxbe.Pool: row \"" + info.key + "\" names no known template \"" +
                               info.sourceName + "\"; it stays empty");
            continue;
        }
        for (int n = 0; n < info.poolAmount; ++n) {
            engine::Object* copy = world->Instantiate(info.source);
            if (!copy)
                break;
            copy->AddComponent<PoolEvent>();
            copy->SetActive(false);
            poolList.back().push_back(copy->handle());
            world->DontDestroyOnLoad(copy);
            inst = copy->handle();
        }
    }
}

std::vector<engine::Handle<engine::Object>>* Pool::Row(PoolList key) {
    const std::string name(PoolListName(key));
    if (Pool* pool = instance())
        if (auto it = pool->poolHolder.find(name); it != pool->poolHolder.end())
            return &pool->poolList[static_cast<size_t>(it->second)];
    engine::Log::Error("Oxbe.Pool: no pool row \"" + name + "\"");
    return nullptr;
}

engine::Object* Pool::Take(PoolList key, bool active) {
    auto* row = Row(key);
    if (!row)
        return nullptr;
    for (const auto& h : *row)
        if (engine::Object* o = h.get(); o && !o->activeSelf()) {
            o->SetActive(active);
            return o;
        }
    Pool& pool = *instance();
    const PoolInfo& info =
        pool.initData[static_cast<size_t>(pool.poolHolder.at(std::string(PoolListName(key))))];
    engine::World* world = engine::World::Current();
    engine::Object* copy = world && info.source ? world->Instantiate(info.source) : nullptr;
    if (!copy)
        return nullptr;
    row->push_back(copy->handle());
    world->DontDestroyOnLoad(copy);
    pool.inst = copy->handle();
    return copy;
}

engine::Object* Pool::Take(PoolList key, glm::vec3 position, glm::quat rotation) {
    engine::Object* o = Take(key, true);
    if (o) {
        o->transform().setPosition(position);
        o->transform().setRotation(rotation);
    }
    return o;
}

void Pool::Collect(PoolList key, int amount, const std::function<bool(engine::Object&)>& keep) {
    auto* row = Row(key);
    if (!row)
        return;
    const int size = static_cast<int>(row->size());
    int n = std::min(amount, size);
    for (int k = 0; k < n; ++k) {
        engine::Object* o = (*row)[static_cast<size_t>(k)].get();
        if (!o || !o->activeSelf())
            continue;
        if (keep(*o))
            n = std::min(n + 1, size);
        else
            o->SetActive(false);
    }
}

void Pool::DisableAll() {
    if (Pool* pool = instance())
        for (auto& row : pool->poolList)
            for (auto& h : row)
                if (engine::Object* o = h.get())
                    o->SetActive(false);
}

void PoolManager::Awake() {
    ManagerSingletonOxbe::Awake();
    if (instance == this)
        Pool::Init();
}

void PoolManager::StopAll() {
    const std::vector<engine::Handle<PoolEvent>> running = runningPools;
    for (auto it = running.rbegin(); it != running.rend(); ++it)
        if (PoolEvent* e = it->get()) {
            e->object().SetParent(&object());
            e->object().SetActive(false);
        }
}

} // namespace Oxbe

void PoolEvent::OnEnable() {
    if (Oxbe::PoolManager* manager = Oxbe::PoolManager::instance.get())
        manager->runningPools.push_back(handleAs<PoolEvent>());
}

void PoolEvent::OnDisable() {
    Oxbe::PoolManager* manager = Oxbe::PoolManager::instance.get();
    if (!manager || !manager->object().activeInHierarchy())
        return;
    auto& running = manager->runningPools;
    auto it = std::find_if(running.begin(), running.end(),
                           [this](const auto& h) { return h.get() == this; });
    if (it == running.end())
        return;
    running.erase(it);
    // Re-parenting inside the disable would change the hierarchy while it is walked.
    engine::Handle<engine::Object> self = object().handle();
    engine::Handle<Oxbe::PoolManager> owner = manager->handleAs<Oxbe::PoolManager>();
    Oxbe::Delegate::Schedule(manager, 0.0f, [self, owner] {
        if (self && owner)
            self->SetParent(&owner->object(), false);
    });
}
