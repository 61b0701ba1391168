/*
 * Both walkers only hand destinations to their own navigation agent, the car drawing a new one
 * each time its wait runs out and the bot repeating its player's position every frame.
 */
#include "games/arcade/king-crown-chase/king_walkers.h"

#include "engine/core/object.h"
#include "engine/physics3d/nav_mesh_agent.h"
#include "engine/random/random.h"

namespace {

engine::Handle<engine::NavMeshAgent> OwnAgent(engine::Component& c) {
    if (auto* agent = c.GetComponent<engine::NavMeshAgent>())
        return agent->handleAs<engine::NavMeshAgent>();
    return {};
}

} // namespace

void KingCar::Start() {
    navMeshAgent = OwnAgent(*this);
}

void KingCar::Update() {
    // The flag lets one wait run at a time; without it every frame would start another routine.
    if (inCoroutie)
        return;
    inCoroutie = true;
    StartRoutine(NewPathAfterWait());
}

engine::Routine KingCar::NewPathAfterWait() {
    co_await engine::WaitForSeconds{timerForNewPath};
    GetNewPath();
    // Cleared after the new destination is set, which lets a later Update begin the next wait.
    inCoroutie = false;
}

void KingCar::GetNewPath() {
    if (engine::NavMeshAgent* agent = navMeshAgent.get()) {
        const int x = engine::Random::Range(kMinX, kMaxX);
        const int y = engine::Random::Range(kMinY, kMaxY);
        agent->SetDestination({static_cast<float>(x), static_cast<float>(y), 0.0f});
    }
}

void KingBot::Start() {
    navMeshAgent = OwnAgent(*this);
}

void KingBot::Update() {
    engine::NavMeshAgent* agent = navMeshAgent.get();
    engine::Object* player = Player.get();
    // With either handle empty, no new destination is given this frame.
    if (agent && player)
        agent->SetDestination(player->transform().localPosition());
}
