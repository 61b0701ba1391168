/*
 * Moves balls between pits and stores and holds them in place with physics. A pit or cluster pulls
 * only the balls in its own list, so the lists decide which trigger a ball obeys. On a capture the
 * player slides a pit's inner object, with the balls as its children, to the store's least filled
 * cluster; on landing the balls change list and parent, and DivideBall then spreads clusters that
 * hold too many. The lists keep handles, so a ball may be gone by the time it is looked up.
 */
#include "games/board/mancala/mancala_pits.h"

#include "foundation/quov/quov_sound_management.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_text.h"
#include "engine/tween/tween_engine.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>
#include <memory>

using namespace Games::_82_MANCALA::Script;
using Games::_82_MANCALA::Script::DataConfig::LevelEnum;
using Games::_82_MANCALA::Script::DataConfig::MancalaDataConfig;

namespace {

// ---- types
constexpr float kCaptureWait = 0.5f;
constexpr float kFreeMoveWait = 0.5f;
constexpr float kSpreadFlight = 3.0f;
// Largest offset per axis from the cluster's centre. At most the aim lies about 0.42 away (0.3 on
// both axes), and the flight lets go within 0.5 of it, so a ball is released less than 0.93 from
// the centre.
constexpr float kSpreadJitter = 0.3f;
constexpr float kSpreadArrive = 0.5f;

// Searches upwards, so the collider may sit on a child of the ball's object.
MancalaBall* BallOf(engine::Collider2D& other) {
    return other.object().GetComponentInParent<MancalaBall>();
}

// The ball behind a collider when `holder` holds it, else null.
template <class Holder> MancalaBall* HeldBall(const Holder& holder, engine::Collider2D& other) {
    MancalaBall* ball = BallOf(other);
    return ball && holder.Holds(*ball) ? ball : nullptr;
}

// Compares addresses; a handle whose ball is gone gives null and matches nothing.
template <class List> bool Contains(const List& list, const MancalaBall& ball) {
    return std::any_of(list.begin(), list.end(),
                       [&](const engine::Handle<MancalaBall>& h) { return h.get() == &ball; });
}

glm::vec2 Pos(const engine::Component& c) {
    return glm::vec2(c.transform().position());
}

// The plain distance in the board's plane, not its square; z plays no part.
float Distance2(const engine::Component& a, glm::vec2 b) {
    return glm::length(Pos(a) - b);
}

void StopBall(MancalaBall& ball) {
    if (engine::Rigidbody2D* rb = ball.body())
        rb->setVelocity({0.0f, 0.0f});
}

} // namespace

// Without a sound manager the call does nothing, so the rules run the same in silence.
void MancalaSound(std::string_view name) {
    if (QuovSoundManagement* sounds = QuovSoundManagement::instance())
        sounds->Play(name);
}

// ---- balls and clusters --------------------------------------------------------

void MancalaBall::Start() {
    if (auto* body = GetComponent<engine::Rigidbody2D>())
        rb = body->handleAs<engine::Rigidbody2D>();
}

void MancalaBall::ChangeParent(engine::Transform& newParent) {
    object().SetParent(&newParent.object(), true);
}

// Works like a damped spring: the force grows with the distance, so force 6 at 0.5 from the centre
// pushes with 3. Within kStopDistance the ball is halted outright, which keeps it from trembling
// around the centre.
void PullBall(MancalaBall& ball, glm::vec2 to, float force, float damping) {
    engine::Rigidbody2D* rb = ball.body();
    if (!rb)
        return;
    const glm::vec3 at = ball.transform().position();
    if (glm::length(glm::vec3(to, at.z) - at) < MancalaHole::kStopDistance) {
        rb->setVelocity({0.0f, 0.0f});
        return;
    }
    rb->AddForce((to - glm::vec2(at)) * force);
    // The speed shrinks by a share per physics step: damping 4 at a step of 0.02 s keeps 1 - 0.08
    // = 0.92 of it. Damping times step must stay below 1, or the velocity would stop or turn
    // round.
    rb->setVelocity(rb->velocity() * (1.0f - damping * engine::Time::fixedDeltaTime()));
}

bool ContainBall::Holds(const MancalaBall& ball) const {
    return Contains(attachedBalls, ball);
}

// Only the list entry goes; the ball keeps its parent and its speed, and the caller gives it a new
// holder.
void ContainBall::Remove(const MancalaBall& ball) {
    std::erase_if(attachedBalls,
                  [&](const engine::Handle<MancalaBall>& h) { return h.get() == &ball; });
}

// Being inside the trigger is not enough: a ball passing over on its way to another holder is left
// alone.
void ContainBall::OnTriggerStay2D(engine::Collider2D& other) {
    if (MancalaBall* ball = HeldBall(*this, other))
        PullBall(*ball, Pos(*this), kForce, kDamping);
}

// Outside the trigger no pull reaches the ball, so its speed is cleared to keep it from drifting
// off.
void ContainBall::OnTriggerExit2D(engine::Collider2D& other) {
    if (MancalaBall* ball = HeldBall(*this, other))
        StopBall(*ball);
}

// ---- level record ----------------------------------------------------------------

const MancalaDataConfig::MancalaGameData*
MancalaDataConfig::GetMancalaGameDataByLevel(LevelEnum level) const {
    // The pointer leads into the table's own vector and is valid only while that vector is
    // unchanged.
    for (const MancalaGameData& d : mancalaGameData)
        if (d.levelEnum == level)
            return &d;
    return nullptr;
}

// ---- pits ------------------------------------------------------------------------

void MancalaHole::setNumOfBall(int n) {
    // The count is kept apart from the list `balls`, so a caller that changes one must bring the
    // other into line. A store takes the count but its label is not written here.
    numOfBall_ = n;
    if (IsStore())
        return;
    if (engine::WorldText* label = ballNumText.get())
        label->text = std::to_string(n);
}

void MancalaHole::OnHoleClicked() {
    if (OnHoleClickedEvent)
        OnHoleClickedEvent(this);
}

bool MancalaHole::Holds(const MancalaBall& ball) const {
    return Contains(balls, ball);
}

// Fills only the handles that are empty, so references set beforehand win over the lookup by name.
void MancalaHole::GetObjectIfNull() {
    if (!innerPos.get())
        if (engine::Object* o = object().Find("InnerPos"))
            innerPos = o->handle();
    if (!targetPos.get())
        if (engine::Object* o = object().Find("TargetPos"))
            targetPos = o->handle();
    if (!ballNumText.get())
        if (auto* text = object().GetComponentInChildren<engine::WorldText>(true))
            ballNumText = text->handleAs<engine::WorldText>();
}

// Every placed ball beyond the level's count leaves play, so the pit shows as
// many balls as its label says.
void MancalaHole::SetUpData(int count) {
    if (IsStore())
        return;
    GetObjectIfNull();
    count = std::max(0, count);
    // Each call erases one entry, so the loop ends: 4 balls with a count of 3 take one call, and a
    // negative count, raised to 0 above, empties the pit.
    while (static_cast<int>(balls.size()) > count)
        DisableOneBall();
    if (!captureEffect.get())
        if (auto* effect = object().GetComponentInChildren<engine::ParticleSystem>(true))
            captureEffect = effect->handleAs<engine::ParticleSystem>();
    // The balls become children of the inner object because a capture moves that object alone and
    // the balls must travel with it.
    if (engine::Object* inner = innerPos.get())
        for (auto& h : balls)
            if (MancalaBall* ball = h.get())
                ball->ChangeParent(inner->transform());
    // The real list size is used, not `count`: a pit with 3 balls and a count of 4 shows 3.
    setNumOfBall(static_cast<int>(balls.size()));
}

// Takes the first ball out of play, then sets the highest remaining one above the middle of the
// others, so the pile still looks even. With the others at x -0.2 and 0.2 the top ball moves to x
// 0; its height stays.
void MancalaHole::DisableOneBall() {
    if (balls.empty())
        return;
    if (MancalaBall* first = balls.front().get())
        first->object().SetActive(false);
    balls.erase(balls.begin());
    MancalaBall* top = nullptr;
    for (auto& h : balls)
        if (MancalaBall* b = h.get();
            b && (!top || b->transform().position().y > top->transform().position().y))
            top = b;
    // With fewer than two balls there are no others to average, and the division below would be by
    // zero.
    if (!top || balls.size() < 2)
        return;
    float sum = 0.0f;
    for (auto& h : balls)
        if (MancalaBall* b = h.get(); b && b != top)
            sum += b->transform().position().x;
    glm::vec3 p = top->transform().position();
    p.x = sum / static_cast<float>(balls.size() - 1);
    top->transform().setPosition(p);
}

// Plays the particles only; the sound comes from CaptureBall.
void MancalaHole::PlayAnimAndSoundCaptureBall() {
    if (engine::ParticleSystem* effect = captureEffect.get())
        effect->Play();
}

void MancalaHole::OnTriggerStay2D(engine::Collider2D& other) {
    if (MancalaBall* ball = HeldBall(*this, other))
        PullBall(*ball, Pos(*this), force, damping);
}

void MancalaHole::OnTriggerExit2D(engine::Collider2D& other) {
    if (MancalaBall* ball = HeldBall(*this, other))
        StopBall(*ball);
}

// ---- stores ----------------------------------------------------------------------

namespace {

// Best cluster by `better(a, b)`; ties go to the one nearest `from`.
template <class Better>
ContainBall* Pick(const std::vector<engine::Handle<ContainBall>>& clusters, glm::vec2 from,
                  Better better) {
    ContainBall* best = nullptr;
    for (const auto& h : clusters) {
        ContainBall* c = h.get();
        if (!c)
            continue;
        // With fewer balls as the better choice, counts 2, 2, 3 at distances 1.05, 0, 1.05 give
        // the second cluster: it ties on count and is nearer. On a full tie the earlier one stays.
        if (!best || better(*c, *best) ||
            (!better(*best, *c) && Distance2(*c, from) < Distance2(*best, from)))
            best = c;
    }
    return best;
}

} // namespace

// Where newly captured balls go; null when the store has no live cluster.
ContainBall* MancalaBigHole::MinContainBall() const {
    return Pick(containBall, Pos(*this),
                [](const ContainBall& a, const ContainBall& b) { return a.count() < b.count(); });
}

ContainBall* MancalaBigHole::MaxContainBall() const {
    return Pick(containBall, Pos(*this),
                [](const ContainBall& a, const ContainBall& b) { return a.count() > b.count(); });
}

// Distance decides first and the count only breaks an exact tie. From a middle cluster with
// neighbours 1.05 away on both sides, the emptier neighbour wins. Null when there is no other
// cluster.
ContainBall* MancalaBigHole::NearestMinContainBall(const ContainBall& from) const {
    ContainBall* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& h : containBall) {
        ContainBall* c = h.get();
        if (!c || c == &from)
            continue;
        const float d = Distance2(*c, Pos(from));
        if (!best || d < bestDistance || (d == bestDistance && c->count() < best->count())) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

// Counts what the clusters hold, not the store's own `balls` list.
int MancalaBigHole::Held() const {
    int n = 0;
    for (const auto& h : containBall)
        if (ContainBall* c = h.get())
            n += c->count();
    return n;
}

engine::Routine MancalaBigHole::ContinueTurnAnimation() {
    if (engine::ParticleSystem* effect = _freeMoveEffect.get())
        effect->Play();
    co_await engine::WaitForSeconds{kFreeMoveWait};
}

// Each pass takes the excess of the fullest cluster to its nearest neighbour. That neighbour may
// then exceed the cap itself and become the source of the next pass. The routine ends when no
// cluster is above the cap or the chosen neighbour has already reached it.
engine::Routine MancalaBigHole::DivideBall() {
    int clusters = 0;
    for (const auto& h : containBall)
        clusters += h.get() != nullptr;
    const int average = clusters > 0 ? Held() / clusters : 0;
    // The cap rises with the average, rounded down, because a fixed cap could not be met once the
    // store holds more than all clusters may take: 20 balls in 3 clusters average 6.
    canContainBall = average > kDefaultCap ? average : kDefaultCap;
    for (;;) {
        ContainBall* source = MaxContainBall();
        if (!source || source->count() <= canContainBall)
            co_return;
        ContainBall* target = NearestMinContainBall(*source);
        if (!target || target->count() >= canContainBall)
            co_return;
        // Only the surplus moves: 9 balls under a cap of 5 send 4.
        const int k = source->count() - canContainBall;
        // A copy, since Remove below erases from the source's list while this one is being walked.
        std::vector<engine::Handle<MancalaBall>> moving = source->attachedBalls;
        const glm::vec2 to = Pos(*target);
        // Balls nearest the target go first, for short flights; handles without a ball count as
        // 1e9 away and sort to the end.
        std::sort(moving.begin(), moving.end(), [&](const auto& a, const auto& b) {
            return (a.get() ? Distance2(*a, to) : 1e9f) < (b.get() ? Distance2(*b, to) : 1e9f);
        });
        moving.resize(static_cast<std::size_t>(std::min<int>(k, static_cast<int>(moving.size()))));
        for (auto& h : moving) {
            MancalaBall* ball = h.get();
            if (!ball)
                continue;
            // List and parent change before the flight starts, so the next pass sees the new
            // counts and the old cluster no longer pulls the ball back.
            target->attachedBalls.push_back(h);
            source->Remove(*ball);
            ball->ChangeParent(target->transform());
            const glm::vec3 aim{to.x + engine::Random::Range(-kSpreadJitter, kSpreadJitter),
                                to.y + engine::Random::Range(-kSpreadJitter, kSpreadJitter),
                                ball->transform().position().z};
            // The flight lets go within reach of its point; the cluster's pull
            // settles the ball from there.
            engine::Handle<engine::Object> moved = ball->object().handle();
            // Shared because the flag must outlast a single call of the setter. Once it is set,
            // the rest of the tween writes no position and so does not fight the physics.
            auto landed = std::make_shared<bool>(false);
            engine::tween::To(
                [moved] {
                    engine::Object* o = moved.get();
                    return o ? o->transform().position() : glm::vec3(0.0f);
                },
                [moved, landed, aim](glm::vec3 p) {
                    engine::Object* o = moved.get();
                    if (!o || *landed)
                        return;
                    if (glm::length(o->transform().position() - aim) < kSpreadArrive)
                        *landed = true;
                    else
                        o->transform().setPosition(p);
                },
                aim, kSpreadFlight)
                .SetTarget(ball);
        }
        // One frame passes between two moves, so a large store does not shift everything at once.
        co_await engine::NextFrame{};
    }
}

// ---- players ---------------------------------------------------------------------

void MancalaPlayer::SetUpData(std::vector<MancalaHole*> mancalaHoles, int count) {
    // The pits are plain pointers, neither owned nor checked for null, so they must outlive the
    // player's use of them.
    holes = std::move(mancalaHoles);
    if (MancalaBigHole* store = bigHole.get())
        store->mancalaColorHole = mancalaColorHole;
    for (MancalaHole* hole : holes) {
        hole->force = force;
        hole->damping = damping;
        hole->mancalaColorHole = mancalaColorHole;
        hole->SetUpData(count);
    }
}

// Looks up the pit's own number, not its place in the list: with blue numbered 5 to 0, index 5 is
// the first pit. Null when no pit carries the number.
MancalaHole* MancalaPlayer::GetHoleByIndex(int index) const {
    for (MancalaHole* hole : holes)
        if (hole->index == index)
            return hole;
    return nullptr;
}

// Adds the counters, so a pit whose balls are in capture flight still counts until they land.
int MancalaPlayer::BallsInPits() const {
    int n = 0;
    for (MancalaHole* hole : holes)
        n += hole->numOfBall();
    return n;
}

// Flies the pit's whole content to the store in one tween. The score is reported at launch, while
// counter, lists and parents change only on landing. Without a live cluster or an inner object
// nothing moves and nothing is scored.
void MancalaPlayer::CaptureAllBallInHole(MancalaHole& hole, float duration) {
    const int n = hole.numOfBall();
    MancalaBigHole* store = bigHole.get();
    ContainBall* target = store ? store->MinContainBall() : nullptr;
    engine::Object* inner = hole.innerPos.get();
    if (!target || !inner)
        return;
    const glm::vec3 home = hole.transform().position();
    const glm::vec3 to = target->transform().position();
    // Handles rather than pointers go into the callback, since pit, cluster or store may be gone
    // when the flight ends.
    engine::Handle<MancalaHole> pit = hole.handleAs<MancalaHole>();
    engine::Handle<ContainBall> cluster = target->handleAs<ContainBall>();
    engine::Handle<MancalaBigHole> storeHandle = bigHole;
    captureBallTween = engine::DOMove(inner->transform(), {to.x, to.y, home.z}, duration)
                           .SetEase(engine::Ease::Linear);
    captureBallTween.OnComplete([pit, cluster, storeHandle, home] {
        MancalaHole* p = pit.get();
        ContainBall* c = cluster.get();
        MancalaBigHole* s = storeHandle.get();
        if (!p || !c || !s)
            return;
        p->setNumOfBall(0);
        for (auto& h : p->balls) {
            MancalaBall* ball = h.get();
            if (!ball)
                continue;
            MancalaSound("BallCameBigHole");
            // Each ball is entered twice: in the store's list as its owner and in the cluster's
            // list, which gives it the pull.
            s->balls.push_back(h);
            c->attachedBalls.push_back(h);
            ball->ChangeParent(c->transform());
        }
        p->balls.clear();
        // The inner object goes home only after the balls have left it; moved earlier, it would
        // drag them back to the pit.
        if (engine::Object* in = p->innerPos.get())
            engine::DOMove(in->transform(), home, 0.01f);
    });
    if (OnScoreChangedEvent)
        OnScoreChangedEvent(n, mancalaColorHole == MancalaColorHole::Red);
}

// Both pits must be non-null and stay alive through the first wait, as they are used again after
// it.
engine::Routine MancalaPlayer::CaptureBall(MancalaHole* holeOpposite, MancalaHole* lastHole) {
    MancalaSound("CaptureBall");
    holeOpposite->PlayAnimAndSoundCaptureBall();
    co_await engine::WaitForSeconds{kCaptureWait};
    CaptureAllBallInHole(*holeOpposite, kCaptureFlight);
    CaptureAllBallInHole(*lastHole, kCaptureFlight);
    // The second launch replaces the first in captureBallTween. Both last equally long and start
    // together, so waiting on the later one covers both.
    engine::Tween* flight = &captureBallTween;
    co_await engine::WaitWhile{[flight] { return flight->IsActive(); }};
    // Started after the flight because the balls join their cluster only on landing; the spreading
    // runs on beside this routine, which does not wait for it.
    if (MancalaBigHole* store = bigHole.get())
        StartRoutine(store->DivideBall());
    co_await engine::WaitForSeconds{kCaptureWait};
}

// Lasts as long as the store's effect wait, and ends at once without a store.
engine::Routine MancalaPlayer::ContinueTurn() {
    if (MancalaBigHole* store = bigHole.get())
        co_await store->ContinueTurnAnimation();
}

engine::Routine MancalaPlayer::CaptureAllBallToBigHole() {
    // There is no wait between pits, so the flights overlap, and each pit reports its own count, 0
    // for an empty one.
    for (MancalaHole* hole : holes) {
        CaptureAllBallInHole(*hole, kCaptureFlight);
        if (MancalaBigHole* store = bigHole.get())
            StartRoutine(store->DivideBall());
    }
    co_await engine::WaitForSeconds{kCaptureWait};
}
