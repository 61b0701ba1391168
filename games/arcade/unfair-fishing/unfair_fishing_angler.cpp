/*
 * Turns swipes or a bot's decisions into throws, flies the hook, reels it home and keeps the line
 * drawn to it. The touch zone makes drags and throws out of fingers, while the bot calls the same
 * ThrowAmo and OnTouchUpdate, so both kinds of player drive one hook state. That state goes from
 * IDLE through THROWING to CATCHING and back to IDLE once the hook is home; SHAKING interrupts it
 * and then gives back the state it found, unless a throw began meanwhile.
 * UnfairFishingPlayer::SetUp has to run first, because it hands the parts their handles and
 * records where the hook rests.
 */
#include "games/arcade/unfair-fishing/unfair_fishing_angler.h"

#include "shell/audio_in_game.h"
#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace {

constexpr float kRadToDeg = 57.29578f;
using AmoState = UnfairFishingAmo::AmoState;

// Lands exactly on the target when it is no farther than the step, so a long frame cannot
// overshoot: from 0 to 3 with a step of 5 gives 3. The zero-length test keeps the division
// defined.
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float step) {
    const glm::vec3 d = to - from;
    const float len = glm::length(d);
    return len <= step || len == 0.0f ? to : from + d / len * step;
}

void TurnZ(engine::Transform& t, float degrees) {
    t.setEulerAngles({0.0f, 0.0f, degrees});
}

} // namespace

// Without an audio instance nothing happens. A sound that has no source yet counts as not playing
// and goes to Play.
void UnfairFishingPlayOnce(const std::string& name) {
    if (Brimo::AudioInGame* a = Brimo::AudioInGame::Instance())
        if (engine::AudioSource* s = a->GetAudioSourceByNameSound(name); !s || !s->isPlaying())
            a->Play(name);
}

// ---- hook --------------------------------------------------------------------

void UnfairFishingAmo::SetUp(UnfairFishingPlayer& player) {
    // Both anglers need their gamePlayer set before this runs, since the opponent is found by
    // comparing it.
    unfairFishingPlayer = player.handleAs<UnfairFishingPlayer>();
    gamePlayer = player.gamePlayer;
    filo = player.Filo;
    // The opponent: the other angler of the game.
    if (engine::Object* game = player.object().parent())
        for (UnfairFishingPlayer* p : game->GetComponentsInChildren<UnfairFishingPlayer>())
            if (p->gamePlayer != gamePlayer)
                unfairFishingPlayerOpponent = p->handleAs<UnfairFishingPlayer>();
}

void UnfairFishingAmo::Start() {
    // Both callbacks capture this, so OnDestroy empties them. The state callback is what writes
    // amoState; a replacement has to store the state too, or GetAmoState stops following the hook.
    OnShaking = [this] { OnShakingFunc(); };
    OnAmoStateChanged = [this](AmoState s) { OnAmoStateChangedFunc(s); };
}

void UnfairFishingAmo::OnDestroy() {
    OnShaking = nullptr;
    OnAmoStateChanged = nullptr;
}

// Until Start has installed the callback the state is written directly, so an early change is not
// lost.
void UnfairFishingAmo::Announce(AmoState state) {
    if (OnAmoStateChanged)
        OnAmoStateChanged(state);
    else
        amoState = state;
}

void UnfairFishingAmo::Redraw() {
    if (UnfairFishingFilo* f = filo.get(); f && f->OnFiloDrawing)
        f->OnFiloDrawing(transform().position());
}

// Sorts the swipe by strength: beyond 20 the hook goes to the opponent's net head, up to 2 it
// stays at start, and in between it flies in proportion, capped at the head's height. A swipe too
// weak to throw also zeroes the drift and the margin for the caller.
glm::vec3 UnfairFishingAmo::ThrowTarget(GamePlayer side, glm::vec3 start, glm::vec3 head,
                                        float& xScreenDelta, float yScreenDelta, float& margin) {
    margin = 0.25f;
    if (side == GamePlayer::P1) {
        if (yScreenDelta > 20.0f)
            return head;
        if (yScreenDelta <= 2.0f) {
            xScreenDelta = 0.0f;
            margin = 0.0f;
            return start;
        }
        // A red swipe of (5, 10) from (0, -8) aims at (0.1, -3): 0.02 * 5 sideways and 0.5 * 10
        // upwards.
        glm::vec3 t =
            start + glm::vec3(kRedDriftFactor * xScreenDelta, kRedReachFactor * yScreenDelta, 0.0f);
        return t.y > head.y ? head : t;
    }
    // Blue throws downwards, so the comparisons are mirrored. A yScreenDelta of -10 lowers the
    // target by 1, where red's 10 raises it by 5.
    if (yScreenDelta < -20.0f)
        return head;
    if (yScreenDelta >= -2.0f) {
        xScreenDelta = 0.0f;
        margin = 0.0f;
        return start;
    }
    glm::vec3 t =
        start + glm::vec3(kRedDriftFactor * xScreenDelta, kBlueReachFactor * yScreenDelta, 0.0f);
    return t.y < head.y ? head : t;
}

void UnfairFishingAmo::ThrowAmo(float xScreenDelta, float yScreenDelta) {
    // One flight at a time. A throw during a shake is allowed; the raised count tells ShakeRoutine
    // to leave the state alone.
    if (throwing_)
        return;
    UnfairFishingPlayOnce("Throw");
    throwing_ = true;
    ++throwCount_;
    // The shake's wobble would fight the flight.
    engine::KillTweens(object());
    StartRoutine(ThrowRoutine(xScreenDelta, yScreenDelta));
}

// Moves the hook frame by frame until its height is within the margin of the target, then leaves
// it in CATCHING, ready to be reeled. Only height ends the flight; x is wherever the drift has
// brought it.
engine::Routine UnfairFishingAmo::ThrowRoutine(float xDelta, float yDelta) {
    Announce(AmoState::THROWING);
    engine::Transform& t = transform();
    const glm::vec3 start = t.position();
    // With no opponent head to aim at, the hook's own position stands in, and the cap in
    // ThrowTarget makes the throw land where it started.
    glm::vec3 head = start;
    if (UnfairFishingPlayer* o = unfairFishingPlayerOpponent.get())
        if (engine::Object* h = o->HeadRete.get())
            head = h->transform().position();
    float margin = 0.25f;
    const glm::vec3 target = ThrowTarget(gamePlayer, start, head, xDelta, yDelta, margin);
    const bool red = gamePlayer == GamePlayer::P1;
    const float k = red ? kRedDriftFactor : kBlueDriftFactor;
    const float total = glm::length(target - start);
    // Red flies up and blue down, so each tests its own side of the target: with a target y of 5
    // and a margin of 0.25, red stops at 4.75. When the target is the start, this is false at once
    // and the loop is skipped.
    auto flying = [&] {
        const float y = t.position().y;
        if (gamePlayer == GamePlayer::P1)
            return y < target.y - margin;
        if (gamePlayer == GamePlayer::P2)
            return y > target.y + margin;
        return false;
    };
    while (flying()) {
        const glm::vec3 p = t.position();
        const float fromStart = glm::length(p - start);
        // The aim is taken from the present x on each frame, so the drift adds up during the
        // flight. The clamp keeps the aim inside the side limits.
        const float aimX = std::clamp(p.x + k * xDelta, -rangeLimitX, rangeLimitX);
        t.setPosition(
            MoveTowards(p, {aimX, target.y, p.z}, speedThrowAmo * engine::Time::deltaTime()));
        // The hook swells with the distance covered, 1.25 times halfway and at most 1.5. A throw
        // of no length counts as complete, which avoids dividing by zero.
        const float share = total > 0.0f ? std::min(fromStart / total, 1.0f) : 1.0f;
        t.setLocalScale(glm::vec3(1.0f + 0.5f * share));
        Redraw();
        co_await engine::WaitForEndOfFrame{};
    }
    t.setLocalScale(glm::vec3(1.0f));
    UnfairFishingPlayOnce("StartCatch");
    Redraw();
    Announce(AmoState::CATCHING);
    throwing_ = false;
}

void UnfairFishingAmo::OnShakingFunc() {
    // Dropping these calls keeps ShakeRoutine from saving THROWING or SHAKING as the state to
    // return to.
    if (shaking_ || throwing_)
        return;
    UnfairFishingPlayOnce("Shake");
    shaking_ = true;
    StartRoutine(ShakeRoutine());
}

// Wobbles the hook while SHAKING makes OnTouchUpdate ignore the finger. Restoring the earlier
// state lets a half-reeled hook carry on from CATCHING.
engine::Routine UnfairFishingAmo::ShakeRoutine() {
    const AmoState before = amoState;
    const int throwsBefore = throwCount_;
    Announce(AmoState::SHAKING);
    engine::DOShakePosition(transform(), timeForShaking, glm::vec3(1.0f), 10, 90.0f, false, true);
    float waited = 0.0f;
    Redraw();
    while (waited < timeForShaking) {
        // Every second physics step.
        co_await engine::WaitForFixedUpdate{};
        co_await engine::WaitForFixedUpdate{};
        // Both awaited steps are counted: at 0.02 s a step, each round adds 0.04 and a 1.5 s shake
        // takes 38 rounds.
        waited += 2.0f * engine::Time::fixedDeltaTime();
        Redraw();
    }
    // A throw started meanwhile owns the state now.
    if (throwCount_ == throwsBefore)
        Announce(before);
    shaking_ = false;
}

// ---- line --------------------------------------------------------------------

void UnfairFishingFilo::Awake() {
    if (auto* lr = GetComponent<engine::LineRenderer>()) {
        lineRenderer = lr->handleAs<engine::LineRenderer>();
        // The fixed end of the line must be read here, because the first redraw overwrites point 0
        // with the hook's position.
        if (lr->positionCount() > 0)
            headPosition = lr->GetPosition(0);
    }
    OnFiloDrawing = [this](glm::vec3 p) { OnFiloDrawingFunc(p); };
}

void UnfairFishingFilo::OnDestroy() {
    OnFiloDrawing = nullptr;
}

void UnfairFishingFilo::SetUp(UnfairFishingPlayer& player) {
    unfairFishingPlayer = player.handleAs<UnfairFishingPlayer>();
    gamePlayer = player.gamePlayer;
    unfairFishingAmo = player.Amo;
}

// Cubic Bezier: t = 0 gives p0 and t = 1 gives p3, while p1 and p2 only pull the curve towards
// them.
glm::vec3 UnfairFishingFilo::CalculateBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2,
                                                  glm::vec3 p3) {
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

// Only the x of p matters, as the direction and amount of the bend; the ends come from the hook's
// transform and headPosition.
void UnfairFishingFilo::OnFiloDrawingFunc(glm::vec3 p) {
    engine::LineRenderer* lr = lineRenderer.get();
    UnfairFishingAmo* amo = unfairFishingAmo.get();
    if (!lr || !amo)
        return;
    engine::Transform& hook = amo->transform();
    const glm::vec3 P = hook.position();
    const glm::vec3 H{0.0f, headPosition.y, headPosition.z};
    // The control point is the midpoint pushed sideways in the hook's own frame. With a multiplier
    // of 3, a p.x of 0.5 shifts it by 1.5 and a p.x of 4 is clamped to a shift of 3.
    const glm::vec3 C =
        (P + H) * 0.5f +
        hook.rotation() * glm::vec3(std::clamp(p.x, -1.0f, 1.0f) * curveMultiplier, 0.0f, 0.0f);
    const int n = lr->positionCount();
    // With two points the divisor n - 2 below would be zero.
    if (n < 3)
        return;
    lr->SetPosition(0, P);
    // Five points give t = 1/3, 2/3 and 1, so the last but one already sits on H and the final
    // point repeats it.
    for (int i = 1; i <= n - 2; ++i)
        lr->SetPosition(
            i, CalculateBezierPoint(static_cast<float>(i) / static_cast<float>(n - 2), P, C, H, H));
    lr->SetPosition(n - 1, H);
    const glm::vec3 q0 = lr->GetPosition(0), q1 = lr->GetPosition(1);
    // Points the hook's up axis away from its neighbour on the line. The 90 is taken off because
    // atan2 measures from the x axis: a hook straight above its neighbour gets 90 - 90 = 0.
    // Coinciding points give no direction, so the old angle stays.
    if (q0 != q1)
        TurnZ(hook, std::atan2(q0.y - q1.y, q0.x - q1.x) * kRadToDeg - 90.0f);
}

// ---- net ---------------------------------------------------------------------

void UnfairFishing_Rete::SetUp(UnfairFishingPlayer& player) {
    unfairFishingPlayer = player.handleAs<UnfairFishingPlayer>();
    gamePlayer = player.gamePlayer;
}

// ---- touch zone --------------------------------------------------------------

void UnfairFishingTriggerTouchable::SetUp(UnfairFishingPlayer& player, bool isPvsP) {
    unfairFishingPlayer = player.handleAs<UnfairFishingPlayer>();
    gamePlayer = player.gamePlayer;
    unfairFishingAmo = player.Amo;
    filo = player.Filo;
    // The hook's present place becomes the height it is reeled back to, so it must be at rest when
    // this runs.
    if (UnfairFishingAmo* a = unfairFishingAmo.get())
        initialPositionAmo = a->transform().position();
    if (auto* c = GetComponent<engine::Collider>()) {
        colliderTrigger = c->handleAs<engine::Collider>();
        // Against the bot, blue's collider stays disabled, and HitsZone then refuses every touch
        // on that half.
        c->setEnabled(gamePlayer == GamePlayer::P1 || isPvsP);
    }
}

// Flattens the point onto z = 0. Without a main camera every touch maps to the origin.
glm::vec3 UnfairFishingTriggerTouchable::WorldOf(glm::vec2 screen) const {
    engine::Camera* cam = engine::Camera::Main(const_cast<engine::World&>(world()));
    if (!cam)
        return glm::vec3(0.0f);
    glm::vec3 p = cam->ScreenToWorldPoint({screen, 0.0f});
    p.z = 0.0f;
    return p;
}

// The ray covers z from -500 to 500 and tests only this object's layer. The hit must be this very
// collider, so another one on the layer can take the touch.
bool UnfairFishingTriggerTouchable::HitsZone(glm::vec2 screen) const {
    engine::Collider* mine = colliderTrigger.get();
    if (!mine || !mine->enabled())
        return false;
    const glm::vec3 p = WorldOf(screen);
    engine::Ray ray{{p.x, p.y, -500.0f}, {0.0f, 0.0f, 1.0f}};
    engine::RaycastHit hit =
        engine::Physics3D::Raycast(ray, 1000.0f, engine::Layers::Mask(object().layer()));
    return hit.collider == mine;
}

void UnfairFishingTriggerTouchable::Update() {
    // The handlers are added once, on the first frame; adding them again would handle each finger
    // event twice.
    if (!listening_) {
        listening_ = true;
        gestures_.OnFingerDown.Add(
            [this](const engine::Gestures::Finger& f) { FingerDown(f.index, f.screenPosition); });
        gestures_.OnFingerUpdate.Add(
            [this](const engine::Gestures::Finger& f) { FingerUpdate(f.index, f.screenPosition); });
        gestures_.OnFingerUp.Add(
            [this](const engine::Gestures::Finger& f) { FingerUp(f.index, f.screenPosition); });
    }
    gestures_.Update(world().input(), engine::Time::unscaledDeltaTime(),
                     [](glm::vec2 p) { return engine::ui::UiSystem::IsPointerOverUI(p); });
}

void UnfairFishingTriggerTouchable::FingerDown(int finger, glm::vec2 screen) {
    if (!Brimo::MatchLink::Playing() || isDraging || !HitsZone(screen))
        return;
    isDraging = true;
    dragFinger = finger;
    initialTouchPosition = screen;
}

void UnfairFishingTriggerTouchable::FingerUpdate(int, glm::vec2 screen) {
    if (!Brimo::MatchLink::Playing() || !isDraging || !HitsZone(screen))
        return;
    UnfairFishingAmo* amo = unfairFishingAmo.get();
    if (!amo)
        return;
    // While the hook flies, the swipe's origin follows the finger, so movement made during the
    // flight does not count towards the next throw.
    if (amo->GetAmoState() == AmoState::THROWING) {
        currentTimeSwipe = 0.0f;
        isAllowSwipe = false;
        initialTouchPosition = screen;
    } else {
        isAllowSwipe = true;
        currentTimeSwipe += engine::Time::deltaTime();
        // Moving the origin up after each timeSwipe makes only recent motion count. With 1 s, a
        // drag of 1.3 s is measured from where the finger was at about 1 s.
        if (currentTimeSwipe >= timeSwipe) {
            currentTimeSwipe = 0.0f;
            initialTouchPosition = screen;
        }
    }
    const glm::vec3 p = WorldOf(screen);
    OnTouchUpdate(p);
    if (UnfairFishingFilo* f = filo.get(); f && f->OnFiloDrawing)
        f->OnFiloDrawing(p);
}

void UnfairFishingTriggerTouchable::FingerUp(int finger, glm::vec2 screen) {
    if (!Brimo::MatchLink::Playing() || !isDraging)
        return;
    const bool onZone = HitsZone(screen);
    // The dragging finger's release ends the drag wherever it lands; only one
    // over the zone may throw.
    if (finger != dragFinger && !onZone)
        return;
    isDraging = false;
    dragFinger = -1;
    if (onZone && isAllowSwipe)
        EndSwipe(WorldOf(screen));
}

// The factor of 5 brings world units to the scale of ThrowTarget's limits. A red swipe 2 units up
// gives 10 and a flight of 5; more than 4 units passes 20 and goes for the net head; 0.4 or less
// leaves the hook in place.
void UnfairFishingTriggerTouchable::EndSwipe(glm::vec3 r) {
    UnfairFishingAmo* amo = unfairFishingAmo.get();
    if (!amo)
        return;
    const glm::vec3 a = WorldOf(initialTouchPosition);
    const float dx = 5.0f * (r.x - a.x), dy = 5.0f * (r.y - a.y);
    const glm::vec2 v{dx, dy};
    const glm::vec2 n = glm::length(v) > 0.00001f ? glm::normalize(v) : glm::vec2(0.0f);
    if (glm::length(n) < distance)
        return;
    // The half where the finger lifts names the side, and the swipe must not point away from the
    // opponent. A release at exactly y = 0 belongs to nobody.
    GamePlayer side = GamePlayer::None;
    if (r.y < 0.0f && dy >= 0.0f)
        side = GamePlayer::P1;
    else if (r.y > 0.0f && dy <= 0.0f)
        side = GamePlayer::P2;
    if (side == gamePlayer)
        amo->ThrowAmo(dx, dy);
}

void UnfairFishingTriggerTouchable::OnTouchUpdate(glm::vec3 p) {
    UnfairFishingAmo* amo = unfairFishingAmo.get();
    if (!amo)
        return;
    engine::Transform& t = amo->transform();
    glm::vec3 pos = t.position();
    const float dt = engine::Time::deltaTime();
    switch (amo->GetAmoState()) {
    case AmoState::SHAKING:
        return;
    case AmoState::IDLE: {
        // Covers a share of the gap on each call, so the hook slows as it nears the finger: speed
        // 1 and a dt of 0.02 take 2% of it. The clamp stops a long frame from overshooting.
        const float f = std::clamp(speedMoveAmo * dt, 0.0f, 1.0f);
        t.setPosition(pos + (glm::vec3(p.x, pos.y, 0.0f) - pos) * f);
        return;
    }
    case AmoState::THROWING:
    case AmoState::CATCHING: {
        if (UnfairFishingPlayer* pl = unfairFishingPlayer.get())
            pl->PlayAudioPull();
        const float homeY = initialPositionAmo.y;
        // Close to the home row the height jumps onto it, so the arrival test below passes in the
        // same call.
        if (std::abs(pos.y - homeY) <= kSnap)
            pos.y = homeY;
        pos = MoveTowards(pos, {p.x, homeY, 0.0f}, speedMoveAmo * kReelSpeed * dt);
        t.setPosition(pos);
        // Blue comes home upwards and red downwards, so arrival is tested from opposite sides.
        const bool home = gamePlayer == GamePlayer::P2 ? pos.y >= homeY : pos.y <= homeY;
        if (home)
            amo->amoState = AmoState::IDLE;
        return;
    }
    }
}

// ---- bot ---------------------------------------------------------------------

void UnfairFishingBot::SetUp(UnfairFishingPlayer& player) {
    triggerTouchable = player.triggerTouchable;
    amo = player.Amo;
    filo = player.Filo;
    // This is the middle of the patrol and the row the bot reels to, so the hook must be at rest
    // here as well.
    if (UnfairFishingAmo* a = amo.get())
        home = a->transform().position();
    StartRoutine(DelayedDifficulty());
}

engine::Routine UnfairFishingBot::DelayedDifficulty() {
    // ShowBot stores the difficulty only after calling SetUp; the wait makes sure the new value is
    // the one read.
    co_await engine::WaitForSeconds{0.1f};
    SetUpDifficulty();
}

void UnfairFishingBot::SetUpDifficulty() {
    // The fraction is cut here but kept in WantsThrow: a difficulty of 2.5 moves like level 2 yet
    // needs three colliders. Other levels leave the values as they are.
    const int level = static_cast<int>(difficulty);
    if (level == 1) {
        speedMoveAmo = 0.25f, rangeXMoveAmo = 2.5f, rangeCheckCollider = 0.5f;
    } else if (level == 2) {
        speedMoveAmo = 0.5f, rangeXMoveAmo = 5.0f, rangeCheckCollider = 1.0f;
    } else if (level == 3) {
        speedMoveAmo = 1.0f, rangeXMoveAmo = 7.5f, rangeCheckCollider = 2.0f;
    }
}

void UnfairFishingBot::FixedUpdate() {
    if (Brimo::MatchLink::Playing())
        AIMovingAmo(engine::Time::fixedDeltaTime());
}

// Patrols sideways while the hook is idle, looks straight down for fish and throws when enough are
// close together. In the other states it only reels and redraws.
void UnfairFishingBot::AIMovingAmo(float dt) {
    UnfairFishingAmo* a = amo.get();
    UnfairFishingTriggerTouchable* zone = triggerTouchable.get();
    if (!a || !zone)
        return;
    engine::Transform& t = a->transform();
    auto redraw = [&] {
        if (UnfairFishingFilo* f = filo.get(); f && f->OnFiloDrawing)
            f->OnFiloDrawing(t.position());
    };
    if (a->GetAmoState() != UnfairFishingAmo::AmoState::IDLE) {
        // Passing the hook's own x reels it straight back, with no sideways pull.
        zone->OnTouchUpdate({t.position().x, home.y, 0.0f});
        redraw();
        return;
    }
    const glm::vec3 target{home.x + (isMovingRight ? rangeXMoveAmo : -rangeXMoveAmo), home.y,
                           home.z};
    const glm::vec3 d = target - t.position();
    const glm::vec3 dir = glm::length(d) < 0.00001f ? glm::vec3(0.0f) : glm::normalize(d);
    t.setPosition(t.position() + dir * speedMoveAmo * dt);
    // Turning within 0.1 of the end matters because a step seldom lands exactly on it, and the
    // hook would then jitter there.
    if (glm::length(target - t.position()) < 0.1f)
        isMovingRight = !isMovingRight;
    if (engine::Object* rp = BotRaycastPoint.get())
        rp->transform().setPosition(t.position());
    redraw();
    const glm::vec2 origin{t.position()};
    const int mask = engine::Layers::Mask(fishLayer);
    engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, {0.0f, -1.0f}, 50.0f, mask);
    if (!hit)
        return;
    const auto near = engine::Physics2D::OverlapCircleAll(hit.point, rangeCheckCollider, mask);
    // -100 is well past ThrowTarget's limit of -20, so with no drift a bot throw goes for the
    // opponent's net head.
    if (WantsThrow(static_cast<int>(near.size())))
        a->ThrowAmo(0.0f, -100.0f);
}

// ---- angler ------------------------------------------------------------------

void UnfairFishingPlayer::SetUp(bool isPvsP) {
    // The bot is looked up first because ShowBot, called last, works through this handle.
    if (auto* b = GetComponent<UnfairFishingBot>())
        unfairFishingBot = b->handleAs<UnfairFishingBot>();
    if (auto* z = triggerTouchable.get())
        z->SetUp(*this, isPvsP);
    if (auto* a = Amo.get())
        a->SetUp(*this);
    if (auto* f = Filo.get())
        f->SetUp(*this);
    if (auto* r = Rete.get())
        r->SetUp(*this);
    ShowBot(isPvsP, 1.0f);
}

// Hands blue to a human or to the bot by enabling the touch collider and the bot in opposite ways.
// Red is left alone.
void UnfairFishingPlayer::ShowBot(bool isPvsP, float difficulty) {
    if (gamePlayer != GamePlayer::P2)
        return;
    UnfairFishingTriggerTouchable* zone = triggerTouchable.get();
    engine::Collider* c = zone ? zone->GetComponent<engine::Collider>() : nullptr;
    UnfairFishingBot* bot = unfairFishingBot.get();
    if (c)
        c->setEnabled(isPvsP);
    if (!bot)
        return;
    bot->setEnabled(!isPvsP);
    if (!isPvsP) {
        bot->SetUp(*this);
        bot->difficulty = difficulty;
    }
}

void UnfairFishingPlayer::PlayAudioPull() {
    UnfairFishingPlayOnce("Pull");
}
