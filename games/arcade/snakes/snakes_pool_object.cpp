/*
 * Grows a snake's body on a timer: Spawn starts a routine that activates a part after each wait,
 * until Dead stops it. SettingObject ties a part to the piece ahead and places it there.
 */
#include "games/arcade/snakes/snakes_pool_object.h"

#include "games/arcade/snakes/snakes_corpo.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

void SnakeObject::Start() {
    ZorvObject::Start();
    // The part with Id 0 draws at 39 and the one with Id 5 at 34.
    if (auto* sprite = GetComponentInChildren<engine::SpriteRenderer>())
        sprite->sortingOrder = kTopOrder - Id;
}

void SnakesPoolObject::SettingObject(int index) {
    if (index < 0 || index >= static_cast<int>(Objects.size()))
        return;
    engine::Object* part = Objects[static_cast<std::size_t>(index)].get();
    SnakesCorpo* corpo = part ? part->GetComponent<SnakesCorpo>() : nullptr;
    if (!corpo)
        return;
    SnakesCorpo* target = nullptr;
    if (index == 0) {
        target = Head.get();
    } else if (engine::Object* ahead = Objects[static_cast<std::size_t>(index) - 1].get()) {
        target = ahead->GetComponent<SnakesCorpo>();
    }
    if (!target)
        return;
    corpo->Target = target->handleAs<SnakesCorpo>();
    const glm::vec3 at = target->transform().position();
    part->transform().setPosition(at);
    // Without this the part behind would walk through positions left from this part's earlier use.
    corpo->PositionsHistory.Fill({at.x, at.y});
}

void SnakesPoolObject::Spawn() {
    // Stops a timer that is still running, or two would grow the snake at once.
    Dead();
    growth_ = StartRoutine(Grow());
    growing_ = true;
}

void SnakesPoolObject::Dead() {
    if (growing_)
        StopRoutine(growth_);
    growing_ = false;
}

engine::Routine SnakesPoolObject::Grow() {
    for (;;) {
        co_await engine::WaitForSeconds{kGrowEvery};
        ActiveObject();
        if (Brimo::AudioInGame* audio = Brimo::AudioInGame::Instance()) {
            audio->Play("Pop1");
            audio->Play("Pop2");
        }
    }
}
