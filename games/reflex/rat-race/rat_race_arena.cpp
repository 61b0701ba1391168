/*
 * Runs the cheese and the cat paws. A rat touching a piece marks it collected, destroys it, has
 * the next one spawned and is told through CheeseCollected. Two routines drive the paws: Clock
 * counts seconds, and Paws uses that count to choose speed and wait, then starts a strike on a
 * free paw. From there the paw's own Update times the strike, and Pose derives shadow, paw and hit
 * box from its clock.
 */
#include "games/reflex/rat-race/rat_race_arena.h"

#include "games/reflex/rat-race/rat_race_player.h"
#include "games/reflex/rat-race/rat_race_system.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/random/random.h"
#include "engine/render/mesh_renderer.h"

#include <algorithm>

namespace {

// A missing system counts as holding, so without one no cheese is caught and no paw strikes.
bool Holding() {
    const RatRaceSystem* s = RatRaceSystem::Instance();
    return !s || s->Holding();
}

} // namespace

// ---- cheese -----------------------------------------------------------------------

void RatRaceCheese::Start() {
    fullScale = transform().localScale();
    transform().setLocalScale(glm::vec3(0.0f));
}

void RatRaceCheese::Update() {
    if (grown_ >= growSeconds)
        return;
    // Capped so the last step lands on full size; 0.25 s into a growth of 0.5 s gives half scale.
    grown_ = std::min(growSeconds, grown_ + engine::Time::deltaTime());
    transform().setLocalScale(fullScale * (growSeconds > 0.0f ? grown_ / growSeconds : 1.0f));
}

// A catch behind a notice or the offer does not count; the piece stays.
void RatRaceCheese::OnTriggerEnter(engine::Collider& other) {
    // The collider may sit on a child of the rat, so the body's object is the one to test.
    engine::Object* o = &other.object();
    if (engine::Rigidbody* rb = other.attachedRigidbody())
        o = &rb->object();
    if (isCollected || !o->CompareTag(rat_race::kPlayerTag) || Holding())
        return;
    RatRacePlayerControl* rat = o->GetComponent<RatRacePlayerControl>();
    if (!rat)
        return;
    // Set before the piece is destroyed, so a second contact with it is ignored.
    isCollected = true;
    collector = rat->handleAs<RatRacePlayerControl>();
    rat_race::PlaySound(rat_race::kEatSound);
    world().Destroy(&object());
    if (RatRaceSystem* s = RatRaceSystem::Instance())
        if (RatRaceCheeseControl* control = s->CheeseControl.get())
            control->SpawnCheese();
    rat->CheeseCollected();
}

void RatRaceCheeseControl::SpawnCheese() {
    const int n = static_cast<int>(CheeseSpawnPoints.size());
    if (n == 0 || !cheeseTemplate)
        return;
    // Drawn among the points other than the last, so the next piece is elsewhere.
    std::vector<int> free;
    // With one point the last must stay allowed, or the list would be empty and the draw would
    // have nothing to pick. `lastSpawn` starts at -1, so the first draw takes in every point.
    for (int i = 0; i < n; ++i)
        if (i != lastSpawn || n == 1)
            free.push_back(i);
    lastSpawn =
        free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    const glm::vec3 at = CheeseSpawnPoints[static_cast<std::size_t>(lastSpawn)];
    engine::Object* piece =
        world().Instantiate(cheeseTemplate, at, glm::quat(1, 0, 0, 0), &object());
    current = piece ? piece->handle() : engine::Handle<engine::Object>();
    if (engine::Object* p = pool.get())
        p->transform().setPosition(at);
}

// ---- paws -------------------------------------------------------------------------

void CatHandItem::Awake() {
    Pose();
}

bool CatHandItem::Striking() const {
    // With the default times the paw strikes from 0.45 up to, not including, 0.75 on its own
    // clock; at speed 2 that lasts 0.15 s.
    return IsShowing && clock_ >= warnSeconds && clock_ < warnSeconds + downSeconds;
}

void CatHandItem::ShowCatHand(glm::vec4 colour) {
    if (engine::MeshRenderer* look = pawLook.get())
        look->material.color = colour;
    IsShowing = true;
    clock_ = 0.0f;
    rat_race::PlaySound(rat_race::kPawSound);
    Pose();
}

void CatHandItem::HideCatHand() {
    IsShowing = false;
    clock_ = 0.0f;
    Pose();
}

// The strike keeps its own time; its look follows it.
void CatHandItem::Update() {
    if (!IsShowing)
        return;
    clock_ += engine::Time::deltaTime() * speed_;
    if (clock_ >= warnSeconds + downSeconds + liftSeconds)
        HideCatHand();
    else
        Pose();
}

// Shadow, paw and box follow from `IsShowing` and `clock_`, so call this after changing either.
void CatHandItem::Pose() {
    const float warn = warnSeconds > 0.0f ? std::min(1.0f, clock_ / warnSeconds) : 1.0f;
    if (engine::Object* s = shadow.get()) {
        s->SetActive(IsShowing);
        s->transform().setLocalScale(glm::vec3(0.3f + 0.7f * warn, 1.0f, 0.3f + 0.7f * warn));
    }
    const float down = clock_ - warnSeconds;
    const bool shown = IsShowing && down >= 0.0f;
    if (engine::Object* p = paw.get()) {
        p->SetActive(shown);
        // Lifting, it rises and shrinks away.
        const float lift = std::max(0.0f, down - downSeconds);
        // Halfway through the lift k is 0.5, which puts the paw at height 1.85 and scale 0.7.
        const float k = liftSeconds > 0.0f ? std::min(1.0f, lift / liftSeconds) : 1.0f;
        p->transform().setLocalPosition({0.0f, 0.6f + 2.5f * k, 0.0f});
        p->transform().setLocalScale(glm::vec3(1.0f - 0.6f * k));
    }
    if (engine::Object* b = box.get())
        b->SetActive(Striking());
}

// With the default times a whole strike lasts 1 s at speed 1 and 0.5 s at speed 2. From a reading
// of 30 on, the wait is shorter than the strike, so strikes overlap.
CatsHandControl::Pace CatsHandControl::PaceAt(float t) {
    if (t < 30.0f)
        return {1.0f, 1.0f};
    if (t < 60.0f)
        return {1.5f, 0.5f};
    return {2.0f, 0.35f};
}

// Stopping first keeps a second call from running two clocks and two strike loops. `timePlay`
// carries on from its present value.
void CatsHandControl::StartControl() {
    StopAllRoutines();
    StartRoutine(Clock());
    StartRoutine(Paws());
}

// A paw already striking still finishes, since its own Update times it.
void CatsHandControl::StopControl() {
    StopAllRoutines();
}

engine::Routine CatsHandControl::Clock() {
    for (;;) {
        // Added before the wait, so starting from 0 the count reads 30 after 29 s.
        timePlay += 1.0f;
        co_await engine::WaitForSeconds{1.0f};
    }
}

engine::Routine CatsHandControl::Paws() {
    for (;;) {
        while (Holding())
            co_await engine::NextFrame{};
        // Drawn among the paws that are free; with none free this strike is skipped.
        std::vector<CatHandItem*> free;
        // Rebuilt for each strike and used before the next wait, so no paw pointer is used across
        // frames.
        for (const auto& h : CatHandItems)
            if (CatHandItem* item = h.get(); item && !item->IsShowing)
                free.push_back(item);
        const Pace pace = PaceAt(timePlay);
        if (free.empty()) {
            ++skipped_;
        } else {
            CatHandItem* item = free[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(free.size())))];
            glm::vec4 colour =
                item->pawLook.get() ? item->pawLook.get()->material.color : glm::vec4(1.0f);
            if (catsHandControlStyle == CatsHandControlStyle::ByColor && !Colors.empty())
                colour = Colors[static_cast<std::size_t>(
                    engine::Random::Range(0, static_cast<int>(Colors.size())))];
            item->ShowCatHand(colour);
            item->SetSpeedOfAnimation(pace.speed);
            ++strikes_;
        }
        co_await engine::WaitForSeconds{pace.wait};
    }
}
