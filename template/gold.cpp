/*
 * Throws gold out of a point, lets it fly to a follower and reuses the objects. SpawnGold takes a
 * pickup from the queue or instantiates one, then DropTo starts a routine that walks the arc,
 * waits and calls Follow. From there FixedUpdate moves the pickup until Land hides it and hands it
 * to Enqueue. A won level cuts that path short through RecallAll.
 */
#include "template/gold.h"

#include "template/game_controller.h"
#include "template/movement_controller.h"

#include "foundation/utils/duvel_helper.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"

namespace Brimo {

// ---- one pickup

glm::vec3 Gold::QuadraticBezier(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t) {
    // Two points slide along the legs p0-p1 and p1-p2 and a third slides between them, so t = 0
    // gives p0 and t = 1 gives p2.
    const glm::vec3 a = glm::mix(p0, p1, t);
    const glm::vec3 b = glm::mix(p1, p2, t);
    return glm::mix(a, b, t);
}

void Gold::DropTo(glm::vec3 position, engine::Object* target, float delayExtend,
                  float initialDelay) {
    // The routine runs on for many frames, so it gets a handle: the target may be destroyed before
    // the wait ends.
    StartRoutine(CurveMove(position, target ? target->handle() : engine::Handle<engine::Object>(),
                           delayExtend, initialDelay));
}

engine::Routine Gold::CurveMove(glm::vec3 landing, engine::Handle<engine::Object> target,
                                float delayExtend, float initialDelay) {
    const glm::vec3 p0 = transform().position();
    // Raising the control point by 0.3 lifts the middle of the arc by half of that, 0.15.
    const glm::vec3 p1 = (p0 + landing) * 0.5f + glm::vec3(0.0f, 0.3f, 0.0f);
    // t = 0, 0.05, ..., 0.95: twenty places along the arc.
    for (int i = 0; i < 20; ++i) {
        transform().setPosition(QuadraticBezier(p0, p1, landing, 0.05f * static_cast<float>(i)));
        co_await engine::WaitForSeconds{0.008f};
    }
    co_await engine::WaitForSeconds{initialDelay};
    // SpawnGold passes a longer delayExtend to each later pickup: with steps of 0.05 the fourth (i
    // = 3) waits 0.15 + 0.1 seconds here.
    co_await engine::WaitForSeconds{delayExtend + 0.1f};
    Follow(target.get());
}

void Gold::Follow(engine::Object* target) {
    _target = target ? target->handle() : engine::Handle<engine::Object>();
    // Set for a null target too; the next FixedUpdate then finds no target and lands the pickup.
    follow = true;
    MovementController* m = target ? target->GetComponent<MovementController>() : nullptr;
    _movement = m ? m->handleAs<MovementController>() : engine::Handle<MovementController>();
}

void Gold::FixedUpdate() {
    if (!follow)
        return;
    engine::Object* target = _target.get();
    if (!target) {
        // The hero is gone: nothing to fly to.
        Land();
        return;
    }
    const float speed = _movement ? _movement->Speed() : 10.0f;
    const glm::vec3 here = transform().position();
    const glm::vec3 to = target->transform().position();
    const glm::vec3 d = to - here;
    const float step = speed * engine::Time::fixedDeltaTime();
    const float len = glm::length(d);
    // Snapping within one step prevents overshooting, and also a division by zero when the pickup
    // already sits on the target.
    transform().setPosition(len <= step ? to : here + d / len * step);
    const glm::vec3 left = to - transform().position();
    // Compares squared lengths: 0.05 is a distance of about 0.22.
    if (glm::dot(left, left) < 0.05f)
        Land();
}

void Gold::Land() {
    _target = {};
    follow = false;
    object().SetActive(false);
    if (GoldSpawner* s = GoldSpawner::Instance())
        s->Enqueue(this);
}

void Gold::Recall() {
    // Otherwise a waiting CurveMove would wake later and call Follow on a pickup that is already
    // queued.
    StopAllRoutines();
    _target = {};
    follow = false;
    object().SetActive(false);
}

// ---- the spawner

void GoldSpawner::Start() {
    if (GameController* c = GameController::Instance()) {
        c->OnEndGame.Add(this, &GoldSpawner::RecallAll);
        controller_ = c->handle();
    }
}

void GoldSpawner::OnDestroy() {
    if (auto* c = dynamic_cast<GameController*>(controller_.get()))
        c->OnEndGame.Remove(this, &GoldSpawner::RecallAll);
}

std::size_t GoldSpawner::Out() const {
    std::size_t n = 0;
    for (const auto& h : _made)
        if (Gold* g = h.get(); g && g->object().activeSelf())
            ++n;
    return n;
}

void GoldSpawner::SpawnGold(int amount, glm::vec3 spawnPoint, engine::Object* follower,
                            float extendedDelay, float initialDelay) {
    if (amount <= 0)
        return;
    const std::vector<glm::vec2> points =
        Duvel_Utils::Helper::RandomDiskPoint(spawnPoint.x, spawnPoint.z, radius, amount);
    for (int i = 0; i < amount; ++i) {
        Gold* g = nullptr;
        // Queued handles may have outlived their pickups; dead ones are dropped until a live one
        // turns up or the queue is empty.
        while (!g && !_goldQueue.empty()) {
            g = _goldQueue.front().get();
            _goldQueue.pop_front();
        }
        if (g) {
            g->object().SetActive(true);
        } else {
            engine::Object* made = world().Instantiate(gold, &object());
            g = made ? made->GetComponent<Gold>() : nullptr;
            if (!g) {
                engine::Log::Error("GoldSpawner: the template '" + gold + "' makes no pickup");
                return;
            }
            _made.push_back(g->handleAs<Gold>());
        }
        // Must come before DropTo, whose routine reads the start of the arc from the transform.
        g->transform().setPosition(spawnPoint);
        g->transform().setRotation(glm::quat(1, 0, 0, 0));
        const glm::vec2 p = points[static_cast<std::size_t>(i)];
        g->DropTo({p.x, spawnPoint.y - 0.2f, p.y}, follower, static_cast<float>(i) * extendedDelay,
                  initialDelay);
    }
}

void GoldSpawner::Enqueue(Gold* go) {
    if (!go)
        return;
    // A pickup queued twice would be handed out for two throws at once.
    for (const auto& h : _goldQueue)
        if (h.get() == go)
            return;
    _goldQueue.push_back(go->handleAs<Gold>());
}

void GoldSpawner::RecallAll() {
    // A lost level's pickups keep flying to the hero; a win ends their flight.
    auto* c = dynamic_cast<GameController*>(controller_.get());
    if (!c || !c->Won())
        return;
    for (const auto& h : _made)
        if (Gold* g = h.get(); g && g->object().activeSelf()) {
            g->Recall();
            Enqueue(g);
        }
}

} // namespace Brimo
