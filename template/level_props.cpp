/*
 * Lets props react to the hero and reports the level's totals to the controller. Each fixed step a
 * prop measures its distance to the hero and calls Touch, which acts only while the timer has
 * started and the game has not ended.
 */
#include "template/level_props.h"

#include "template/game_canvas.h"
#include "template/game_controller.h"
#include "template/gold.h"

#include "engine/core/transform.h"

namespace Brimo {

void LevelCounts::Start() {
    if (GameController* c = GameController::Instance()) {
        c->SetCrew(crew);
        c->SetFires(fires);
    }
}

void LevelProp::FixedUpdate() {
    engine::Object* h = hero.get();
    if (used_ || !h)
        return;
    glm::vec3 d = h->transform().position() - transform().position();
    // Height is ignored, so reach is a circle on the ground.
    d.y = 0;
    if (glm::dot(d, d) <= reach * reach)
        Touch();
}

bool LevelProp::Touch() {
    GameController* c = GameController::Instance();
    if (used_ || !c || !c->TimerStarted() || c->GameEnded())
        return false;
    bool throwsGold = true;
    switch (kind) {
    case Kind::Crew:
        c->OnEnemyKillByPlayer.Invoke();
        c->CrewMateKilled();
        if (GameCanvas* canvas = GameCanvas::Instance())
            canvas->ShowStreak(c->GetKillStreakSprite());
        break;
    case Kind::Fire:
        c->FirePutOut();
        break;
    case Kind::Key:
        c->AcquireKey();
        throwsGold = false;
        break;
    case Kind::Chest:
        // Leaves used_ unset, so the chest is tried again every step until the key is held.
        if (!c->KeyAcquired())
            return false;
        c->OpenChest();
        break;
    case Kind::Valve:
        c->DivertWater();
        throwsGold = false;
        break;
    case Kind::Hazard:
        c->LoseGame();
        // A hazard stays visible and unused, and throws no gold.
        return true;
    }
    used_ = true;
    if (throwsGold && gold > 0)
        if (GoldSpawner* s = GoldSpawner::Instance())
            s->SpawnGold(gold, transform().position() + glm::vec3(0, 0.5f, 0), hero.get(),
                         goldExtendedDelay, goldInitialDelay);
    object().SetActive(false);
    return true;
}

} // namespace Brimo
