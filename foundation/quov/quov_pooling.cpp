/*
 * Hands out objects built from templates and takes them back for reuse. GenerateObject derives a
 * key from the template, takes a free item through _Get or instantiates a new object, then marks,
 * places and activates it. Returns, immediate or delayed by a routine on the item, end in _Add,
 * which deactivates the object and parks it under the manager. CategoryList holds the free items
 * by key and hashSet guards against double returns, so the two must change together.
 */
#include "foundation/quov/quov_pooling.h"

#include "engine/log/log.h"

#include <cstdint>

// ---- item --------------------------------------------------------------------

void QuovPoolingGameItem::DestroyAfter(float seconds) {
    DestroyAfter(seconds, nullptr);
}

void QuovPoolingGameItem::DestroyAfter(float seconds, std::function<void()> action) {
    // Runs before the routines are stopped, so a return that the action itself schedules on this
    // item is replaced by the one below.
    if (action)
        action();
    // Stops every routine of this item, including calls pending from DoItAfter. With
    // DestroyAfter(5) followed two seconds later by DestroyAfter(1), the object returns at second
    // 3.
    StopAllRoutines();
    isWaitingForDestroy = true;
    StartRoutine(ReturnAfter(seconds));
}

engine::Routine QuovPoolingGameItem::ReturnAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (QuovPoolingGameManager* pool = QuovPoolingGameManager::Instance()) {
        // Passing true also brings back pooled objects inside this one that are waiting for their
        // own return, before this object is parked.
        pool->DestroyObject(this, true);
    } else {
        // Nowhere to return to: the object leaves the scene as it would have.
        engine::Log::Warning("QuovPoolingGameItem: no pool to return '" + name() +
                             "' to; it is destroyed");
        world().Destroy(&object());
    }
}

void QuovPoolingGameItem::DestroyAllChildIfNeed() {
    for (QuovPoolingGameItem* item : object().GetComponentsInChildren<QuovPoolingGameItem>())
        item->DestroyIfNeed();
}

void QuovPoolingGameItem::DestroyIfNeed() {
    // Items in use without a scheduled return are left where they are, as are items already free.
    if (!isUsing || !isWaitingForDestroy)
        return;
    if (QuovPoolingGameManager* pool = QuovPoolingGameManager::Instance())
        pool->DestroyObject(this, false);
}

// ---- manager -----------------------------------------------------------------

QuovPoolingGameManager* QuovPoolingGameManager::Instance() {
    QuovPoolingGameManager* pool = instance_.get();
    if (!pool)
        engine::Log::Error("QuovPoolingGameManager: no pool manager in this scene");
    return pool;
}

void QuovPoolingGameManager::Awake() {
    // A second manager removes its whole object. Once the first is gone the handle reads empty,
    // and the next manager to wake takes over.
    if (instance_ && instance_.get() != this) {
        world().Destroy(&object());
        return;
    }
    instance_ = handleAs<QuovPoolingGameManager>();
}

// Finds the key by probing from the name's hash: if "A" already holds key 100 and "B" hashes to
// 100 as well, "B" gets 101. keyNames_ remembers both, so later calls reach the same keys.
int QuovPoolingGameManager::KeyFor(const engine::Template& templ) {
    // FNV-1a: stable for the template's whole life and across managers.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : templ.name)
        h = (h ^ c) * 16777619u;
    int key = static_cast<int>(h);
    for (;;) {
        auto [it, added] = keyNames_.try_emplace(key, templ.name);
        if (added || it->second == templ.name)
            return key;
        ++key; // another name took this key in this manager
    }
}

engine::Object* QuovPoolingGameManager::GenerateObject(const engine::Template& templ,
                                                       engine::Object* parent) {
    if (!templ) {
        engine::Log::Error("QuovPoolingGameManager: GenerateObject with an empty template");
        return nullptr;
    }
    const int key = KeyFor(templ);
    QuovPoolingGameItem* item = nullptr;
    if (_IsEmpty(key)) {
        engine::Object* made =
            world().Instantiate(templ, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), parent);
        if (!made)
            return nullptr;
        // A template may already carry the item component; adding another would give the object
        // two pool records.
        item = made->GetComponent<QuovPoolingGameItem>();
        if (!item)
            item = made->AddComponent<QuovPoolingGameItem>();
    } else {
        item = _Get(key);
    }
    item->isUsing = true;
    // Set on each hand-out, since _Add later files the item under this key.
    item->key = key;
    engine::Object& obj = item->object();
    obj.SetParent(parent, true);
    // Applied to new and reused objects alike, so neither the template's root transform nor the
    // last use shows through.
    obj.transform().setLocalScale(glm::vec3(1.0f));
    obj.transform().setLocalPosition(glm::vec3(0.0f));
    obj.transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    // Activated last, so a reused object is already in place when it wakes up again.
    obj.SetActive(true);
    return &obj;
}

engine::Object* QuovPoolingGameManager::GenerateObject(const engine::Template& templ,
                                                       glm::vec3 position, glm::quat rotation,
                                                       engine::Object* parent) {
    if (!templ) {
        engine::Log::Error("QuovPoolingGameManager: GenerateObject with an empty template");
        return nullptr;
    }
    const int key = KeyFor(templ);
    QuovPoolingGameItem* item = nullptr;
    bool reused = false;
    if (_IsEmpty(key)) {
        engine::Object* made = world().Instantiate(templ, position, rotation, parent);
        if (!made)
            return nullptr;
        item = made->GetComponent<QuovPoolingGameItem>();
        if (!item)
            item = made->AddComponent<QuovPoolingGameItem>();
    } else {
        item = _Get(key);
        reused = true;
    }
    item->isUsing = true;
    item->key = key;
    engine::Object& obj = item->object();
    obj.SetParent(parent, true);
    // A new object received its pose from Instantiate; a reused one still has its old pose. It is
    // set after SetParent, so the change of parent cannot disturb it.
    if (reused) {
        obj.transform().setPosition(position);
        obj.transform().setRotation(rotation);
    }
    obj.SetActive(true);
    return &obj;
}

void QuovPoolingGameManager::DestroyObject(engine::Object* object) {
    if (!object) {
        engine::Log::Warning("QuovPoolingGameManager: DestroyObject of nothing");
        return;
    }
    if (auto* item = object->GetComponent<QuovPoolingGameItem>())
        DestroyObject(item, true);
    else
        world().Destroy(object);
}

void QuovPoolingGameManager::DestroyObject(engine::Object* object, float seconds) {
    DestroyObject(object, seconds, nullptr);
}

void QuovPoolingGameManager::DestroyObject(engine::Object* object, float seconds,
                                           std::function<void()> callback) {
    if (!object) {
        engine::Log::Warning("QuovPoolingGameManager: DestroyObject of nothing");
        return;
    }
    auto* item = object->GetComponent<QuovPoolingGameItem>();
    if (!item) {
        // Only pool-made objects can come back; any other one simply goes.
        engine::Log::Error("QuovPoolingGameManager: '" + object->name() +
                           "' was not made by the pool; it is destroyed instead");
        // The callback keeps its timing for objects without an item: it runs now, while the
        // destruction waits for the delay.
        if (callback)
            callback();
        world().Destroy(object, seconds);
        return;
    }
    item->DestroyAfter(seconds, std::move(callback));
}

void QuovPoolingGameManager::DestroyObject(QuovPoolingGameItem* item, bool allChild) {
    if (!item)
        return;
    if (allChild)
        item->DestroyAllChildIfNeed();
    _Add(item->key, item);
}

// Not a plain query: it first purges entries whose object has died, so a false answer guarantees
// that the front entry is alive.
bool QuovPoolingGameManager::_IsEmpty(int key) {
    auto it = CategoryList.find(std::to_string(key));
    if (it == CategoryList.end())
        return true;
    // Free objects destroyed by someone else no longer count.
    std::erase_if(it->second, [this](const Entry& e) {
        // The address alone proves nothing, as memory can be reused after an object dies; the
        // handle tells whether this item still exists.
        if (e.item)
            return false;
        // The address may belong to a newer item by now; drop only a dead entry.
        if (auto h = hashSet.find(e.raw); h != hashSet.end() && !h->second)
            hashSet.erase(h);
        return true;
    });
    return it->second.empty();
}

QuovPoolingGameItem* QuovPoolingGameManager::_Get(int key) {
    // Also does the purge that makes the handle at the front safe to dereference below.
    if (_IsEmpty(key))
        return nullptr;
    auto& list = CategoryList[std::to_string(key)];
    Entry e = list.front();
    // Taken from the front while _Add appends at the back, so the item that has been free longest
    // goes out first.
    list.pop_front();
    hashSet.erase(e.raw);
    QuovPoolingGameItem* item = e.item.get();
    item->isUsing = true;
    item->isWaitingForDestroy = false;
    return item;
}

void QuovPoolingGameManager::_Add(int key, QuovPoolingGameItem* item) {
    if (!item)
        return;
    auto& list = CategoryList[std::to_string(key)];
    // A matching address counts as a double return only if its handle still leads to this item; a
    // dead entry left at the same address is overwritten below.
    if (auto it = hashSet.find(item); it != hashSet.end() && it->second.get() == item)
        return;
    auto handle = item->handleAs<QuovPoolingGameItem>();
    list.push_back(Entry{item, handle});
    hashSet[item] = handle;
    engine::Object& obj = item->object();
    obj.SetParent(nullptr, true);
    // Cleared before the deactivation, so a DestroyIfNeed triggered by it finds the item free and
    // does nothing.
    item->isUsing = false;
    // Deactivating stops the item's routines, so a pending return lapses.
    obj.SetActive(false);
    obj.SetParent(&object(), true);
}
