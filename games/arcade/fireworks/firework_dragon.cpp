/*
 * Moves a released dragon and removes it at the end walls. StartDragonMove clears the previous
 * dragon, places a new copy and starts MakeSegments, which adds a segment every 0.1 s while Update
 * already drives the head. Both share the trail in positions, newest point first, and segment i
 * slides between points i + 1 and i. MuriCollider ends the run by destroying the copy, after which
 * the empty handles make Update and MakeSegments stop by themselves.
 */
#include "games/arcade/fireworks/firework_dragon.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"

#include <algorithm>
#include <cmath>

// ---- release -------------------------------------------------------------------

void Dragon::StartDragonMove() {
    // The old copy's segment routine stops first: it must not write to a copy
    // that is about to go.
    if (segments_)
        StopRoutine(segments_);
    segments_ = {};
    if (engine::Object* old = copy_.get())
        world().Destroy(old);
    copy_ = {};
    copyHead_ = {};
    snakeTails.clear();
    positions.clear();
    if (!dragon)
        return;
    engine::Object* c =
        world().Instantiate(dragon, transform().position(), transform().rotation(), &object());
    if (!c || c->childCount() < 2)
        return;
    copy_ = c->handle();
    engine::Object* h = c->child(1);
    // The order of the children is fixed by the builder: child 0 is the tail piece, child 1 the
    // head that Update moves.
    c->child(0)->setTag(Tag());
    h->setTag(Tag());
    copyHead_ = h->handle();
    start_ = h->transform().position();
    positions.push_back(start_);
    segments_ = StartRoutine(MakeSegments(kSegments));
}

engine::Routine Dragon::MakeSegments(int left) {
    while (left > 0) {
        co_await engine::WaitForSeconds{kSegmentWait};
        engine::Object* c = copy_.get();
        if (!c || !copa)
            co_return;
        // The segment starts on the oldest trail point and that point is stored once more, so
        // positions stays one longer than snakeTails: 3 segments, 4 points.
        const glm::vec3 at = positions.back();
        engine::Object* seg = world().Instantiate(copa, at, glm::quat(1, 0, 0, 0), c);
        if (!seg)
            co_return;
        // Only the last segment gets the tail tag, the one the end walls react to, so the head and
        // the other segments pass through them.
        seg->setTag(left == 1 ? TailTag() : Tag());
        snakeTails.push_back(seg->handle());
        positions.push_back(at);
        --left;
    }
    segments_ = {};
}

void Dragon::OnDestroy() {
    if (engine::Object* c = copy_.get())
        world().Destroy(c);
}

// ---- update --------------------------------------------------------------------

void Dragon::Update() {
    engine::Object* h = copyHead_.get();
    if (!h || positions.empty())
        return;
    glm::vec3 p = h->transform().position();
    // Per second, so the dragon keeps its pace at any frame rate and slows with time.
    p.x += (isBottom ? 1.0f : -1.0f) * speed * engine::Time::deltaTime();
    p.y = start_.y + std::sin(engine::Time::time()) * scaleSin;
    h->transform().setPosition(p);

    float d = glm::distance(glm::vec2(p), glm::vec2(positions[0]));
    // Each time the head gets one diameter ahead, a point is added in front and the oldest
    // dropped, keeping the length. At a distance of 0.45 the new point lies 0.42 on, d becomes
    // 0.03 and k about 0.07.
    if (d > circleDiameter) {
        const glm::vec3 dir = glm::normalize(p - positions[0]);
        positions.insert(positions.begin(), positions[0] + circleDiameter * dir);
        positions.pop_back();
        d -= circleDiameter;
    }
    // At most one point is added per frame, so after a long frame d can still exceed the diameter;
    // the clamp then holds the segments on their next point.
    const float k = std::clamp(d / circleDiameter, 0.0f, 1.0f);
    for (std::size_t i = 0; i < snakeTails.size() && i + 1 < positions.size(); ++i) {
        engine::Object* seg = snakeTails[i].get();
        if (!seg)
            continue;
        glm::vec3 q = positions[i + 1] + (positions[i] - positions[i + 1]) * k;
        q.z = 0.0f;
        seg->transform().setPosition(q);
    }
}

// ---- the end walls -----------------------------------------------------------------

void MuriCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.object().tag();
    if (tag != "BluCopaDragon" && tag != "RossoCopaDragon")
        return;
    // Head and segments are children of the copy, so destroying the parent takes the whole dragon.
    if (engine::Object* copy = other.object().parent())
        world().Destroy(copy);
}
