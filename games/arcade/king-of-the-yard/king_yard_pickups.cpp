/*
 * Turns trigger contacts into calls on the runner that made them: the crown is handed over, a
 * drink speeds the runner up and moves on, mud slows it. Each handler first looks for a runner and
 * ignores other colliders. The crown switches itself off after use, while drinks and mud stay in
 * play.
 */
#include "games/arcade/king-of-the-yard/king_yard_pickups.h"

#include "games/arcade/king-of-the-yard/king_yard_character.h"

#include "engine/core/object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/random/random.h"

#include <glm/geometric.hpp>

namespace {

// Searches the parents too, so a collider on a runner's child object counts as the runner.
KingYardCharacter* RunnerOf(engine::Collider2D& c) {
    return c.GetComponentInParent<KingYardCharacter>();
}

bool SameSpot(glm::vec3 a, glm::vec3 b) {
    const glm::vec2 d{a.x - b.x, a.y - b.y};
    return glm::dot(d, d) < 1e-10f;
}

} // namespace

// ---- crown ------------------------------------------------------------------------

void KingYardCrown::OnTriggerEnter2D(engine::Collider2D& other) {
    KingYardCharacter* runner = RunnerOf(other);
    if (taken_ || !runner)
        return;
    // Set before the hand-over, so a second contact cannot give out another crown.
    taken_ = true;
    runner->ToggleCrown();
    if (engine::ParticleSystem* fx = effectStar.get()) {
        // The effect hangs under the crown and would be hidden with it below, so it is detached
        // before it plays.
        fx->object().SetParent(nullptr);
        fx->Play();
    }
    object().SetActive(false);
}

// ---- drink ------------------------------------------------------------------------

void KingYardEnergy::Start() {
    SpawnRandom();
}

void KingYardEnergy::SpawnRandom() {
    std::vector<glm::vec3> spots;
    for (const auto& h : spawnPositions)
        if (const engine::Object* o = h.get())
            spots.push_back(o->transform().position());
    if (spots.empty())
        return;
    const glm::vec3 here = transform().position();
    const int n = static_cast<int>(spots.size());
    // With two spots, one of them the drink's own, all 16 draws miss about once in 65536 times;
    // the ordered search below then settles it. Other drinks are not looked at, so two may share a
    // spot.
    for (int i = 0; i < king_yard::kSpotDraws; ++i) {
        const glm::vec3 s = spots[static_cast<std::size_t>(engine::Random::Range(0, n))];
        if (!SameSpot(s, here)) {
            transform().setPosition({s.x, s.y, here.z});
            return;
        }
    }
    for (const glm::vec3& s : spots)
        if (!SameSpot(s, here)) {
            transform().setPosition({s.x, s.y, here.z});
            return;
        }
}

void KingYardEnergy::OnTriggerEnter2D(engine::Collider2D& other) {
    if (KingYardCharacter* runner = RunnerOf(other)) {
        runner->SpeedUp(king_yard::kDrinkSeconds);
        SpawnRandom();
    }
}

// ---- mud --------------------------------------------------------------------------

void KingYardMud::OnTriggerStay2D(engine::Collider2D& other) {
    if (KingYardCharacter* runner = RunnerOf(other))
        runner->Mud(king_yard::kMudSeconds);
}
