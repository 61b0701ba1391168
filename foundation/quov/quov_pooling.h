#pragma once
// Object pool of the Quov framework: objects made from templates are handed out
// and taken back (at once or after scaled time) instead of being created and
// destroyed. Every pool-made object carries a QuovPoolingGameItem; the scene holds
// one QuovPoolingGameManager (authored; the first one wins).
//
//   auto* pool = QuovPoolingGameManager::Instance();
//   engine::Object* ball = pool->GenerateObject(ballTemplate, table);
//   pool->DestroyObject(ball, 2.0f);   // back to the pool after 2 s
#include "foundation/quov/quov_mono.h"

#include "engine/core/world.h"

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

class QuovPoolingGameManager;

// The pool's record on an object it made.
class QuovPoolingGameItem : public QuovMono {
public:
    // Identity of the template the object was made from; names its pool.
    int key = 0;
    // True while handed out.
    bool isUsing = false;
    // True from a delayed return's scheduling until the object is handed out again
    // (it stays true while the object lies free in the pool).
    bool isWaitingForDestroy = false;

    // Cancels an earlier pending return (the last delay wins) and returns the
    // object after `seconds` of scaled time. `action` runs at once, when the return
    // is scheduled.
    void DestroyAfter(float seconds);
    void DestroyAfter(float seconds, std::function<void()> action);
    // Returns every active item in this object's hierarchy (this one included)
    // that is handed out and waiting.
    void DestroyAllChildIfNeed();
    // Returns this item at once when it is handed out and waiting.
    void DestroyIfNeed();

private:
    engine::Routine ReturnAfter(float seconds);
};

class QuovPoolingGameManager : public QuovMono {
public:
    // The manager of the current scene; null (logged) when there is none.
    static QuovPoolingGameManager* Instance();

    // An active object made from `templ` (the oldest free one, else a new one),
    // under `parent` at its origin: local position zero, no rotation, scale one.
    // Null (logged) for an empty template.
    engine::Object* GenerateObject(const engine::Template& templ, engine::Object* parent);
    // An active object under `parent` at the world `position` and `rotation`; its
    // scale is left as it is (a new object's from the template, a reused one's last).
    engine::Object* GenerateObject(const engine::Template& templ, glm::vec3 position,
                                   glm::quat rotation, engine::Object* parent);

    // Returns a pool-made object at once (with the waiting pooled objects inside it);
    // any other object is destroyed.
    void DestroyObject(engine::Object* object);
    // Returns a pool-made object after `seconds` of scaled time; `callback` runs at
    // once. A pending return lapses when the object is returned or hidden earlier.
    void DestroyObject(engine::Object* object, float seconds);
    void DestroyObject(engine::Object* object, float seconds, std::function<void()> callback);
    // With `allChild`, first returns every waiting pooled object in the item's
    // hierarchy; then returns the item.
    void DestroyObject(QuovPoolingGameItem* item, bool allChild);

    // The pool's own list operations.
    bool _IsEmpty(int key);
    // Takes the oldest free item (still inactive, under the manager); null when none.
    QuovPoolingGameItem* _Get(int key);
    // Appends a free item; a second return of a free item changes nothing.
    void _Add(int key, QuovPoolingGameItem* item);

protected:
    void Awake() override;

private:
    struct Entry {
        const QuovPoolingGameItem* raw;
        engine::Handle<QuovPoolingGameItem> item;
    };
    // The pool key of a template: a hash of its registered name, so objects of one
    // template share a pool and distinct templates have their own.
    int KeyFor(const engine::Template& templ);

    inline static engine::Handle<QuovPoolingGameManager> instance_;
    // Pool key as decimal text -> free items of that template, oldest first.
    std::unordered_map<std::string, std::deque<Entry>> CategoryList;
    // Every free item; a handle that reads empty no longer counts.
    std::unordered_map<const QuovPoolingGameItem*, engine::Handle<QuovPoolingGameItem>> hashSet;
    // Key -> template name, so two names that hash alike still get separate pools.
    std::unordered_map<int, std::string> keyNames_;
};
