/*
 * Runs one bow: finger input becomes aim, string shape and shots, and a set of arrows is handed
 * out one at a time. Step reads fingers for bows that are not bots and, when isReset is raised,
 * starts the routine that refills the set and readies the first arrow. A release pulled far enough
 * goes through EndMove to Shot, which launches arrow2 and readies the next. Hits and lost arrows
 * return through callbacks set just before launch and lead to onBallTargeted and onEndRound.
 * arrowCount holds the arrows not yet shot.
 */
#include "games/arcade/archery/archery.h"

#include "games/arcade/archery/archery_arrow.h"
#include "games/arcade/archery/archery_controller.h"
#include "games/arcade/archery/archery_effect.h"

#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace {

bool Playing() {
    return Brimo::MatchLink::Playing();
}

// Without a controller in the scene no hit is allowed, so aiming stays blocked.
bool AllowHit() {
    ArcheryController* c = ArcheryController::Instance();
    return c && c->IsAllowHit();
}

float Dist2D(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a) - glm::vec2(b));
}

} // namespace

// ---- set-up ------------------------------------------------------------------

void Archery::Awake() {
    // The rest pose, which ResetRotation later returns the bow to.
    _posStart = transform().position();
    defaultRot = transform().eulerAngles();
}

// ---- per frame ---------------------------------------------------------------

void Archery::Update() {
    Step();
}

void Archery::Step() {
    if (!isBot)
        ReadFingers();
    if (isReset) {
        // Cleared before the routine starts, so one request refills the set once.
        isReset = false;
        StartRoutine(CreateAndInit());
    }
}

void Archery::FixedUpdate() {
    // Cooldown after a release: FingerUp clears allowTouch, and fixed steps add up here until
    // timeAllowTouch is reached. The counter goes back to 0 for the next release.
    if (allowTouch)
        return;
    currentTimeAllowTouch += engine::Time::fixedDeltaTime();
    if (currentTimeAllowTouch >= timeAllowTouch) {
        allowTouch = true;
        currentTimeAllowTouch = 0.0f;
    }
}

// Every bow hears every finger; each keeps only what lands on its own half.
void Archery::ReadFingers() {
    // Handlers are added once; without this guard each frame would add another set and a single
    // touch would be handled many times.
    if (!listening_) {
        listening_ = true;
        gestures_.OnFingerDown.Add([this](const engine::Gestures::Finger& f) {
            if (engine::Camera* cam = engine::Camera::Main(world())) {
                glm::vec3 p = cam->ScreenToWorldPoint({f.screenPosition, 0.0f});
                // Flattened to z = 0, since DragMove measures its distance in three dimensions.
                p.z = 0.0f;
                FingerDown(f.index, p, f.startedOverGui);
            }
        });
        gestures_.OnFingerUpdate.Add([this](const engine::Gestures::Finger& f) {
            if (engine::Camera* cam = engine::Camera::Main(world())) {
                glm::vec3 p = cam->ScreenToWorldPoint({f.screenPosition, 0.0f});
                p.z = 0.0f;
                FingerUpdate(f.index, p);
            }
        });
        gestures_.OnFingerUp.Add([this](const engine::Gestures::Finger& f) {
            if (engine::Camera* cam = engine::Camera::Main(world())) {
                glm::vec3 p = cam->ScreenToWorldPoint({f.screenPosition, 0.0f});
                p.z = 0.0f;
                FingerUp(f.index, p);
            }
        });
    }
    // Unscaled time keeps gesture timing independent of the game's time scale.
    gestures_.Update(world().input(), engine::Time::unscaledDeltaTime(),
                     [](glm::vec2 p) { return engine::ui::UiSystem::IsPointerOverUI(p); });
}

// ---- aiming ------------------------------------------------------------------

bool Archery::OnOwnHalf(glm::vec3 point) const {
    // A point at exactly y = 0 belongs to neither half.
    if (isRedPlayer)
        return point.y < 0.0f;
    // The upper half answers to fingers only in a PvP match and while this component is enabled.
    const ArcheryController* c = ArcheryController::Instance();
    return point.y > 0.0f && c && c->isPvP && enabled();
}

// Checked again on each move and release, so a drag stops having effect once play ends, hits are
// disallowed or the arrows run out. The finger must be the one that FingerDown stored.
bool Archery::CanAim(int finger) const {
    return Playing() && isDraging && arrowCount > 0 && AllowHit() && allowTouch &&
           finger == touchID;
}

void Archery::FingerDown(int finger, glm::vec3 point, bool overUi) {
    if (overUi || !Playing() || arrowCount <= 0 || !AllowHit() || !allowTouch)
        return;
    if (!OnOwnHalf(point))
        return;
    // A second finger on the same half leaves the first one's drag alone.
    if (touchID == -1)
        touchID = finger;
    isDraging = true;
}

void Archery::FingerUpdate(int finger, glm::vec3 point) {
    if (!CanAim(finger) || !OnOwnHalf(point))
        return;
    DragMove(point);
}

void Archery::FingerUp(int finger, glm::vec3 point) {
    if (!CanAim(finger))
        return;
    if (OnOwnHalf(point)) {
        // A pull shorter than kMinPull cancels the shot: the string relaxes and the arrow is kept.
        if (Dist2D(transform().position(), point) < kMinPull) {
            SetLindRenderer(false, point, -4.0f);
        } else {
            // Shoots before the controller is asked about the round, so CheckEndRound sees the
            // lowered arrowCount.
            EndMove(point, true);
            if (ArcheryController* c = ArcheryController::Instance())
                c->CheckEndRound(*this);
        }
        isDraging = false;
    }
    allowTouch = false;
    touchID = -1;
}

void Archery::DragMove(glm::vec3 point) {
    // The bow turns first because the string is then drawn from world positions, which move with
    // the bow for marks placed under it.
    Rotate(point);
    const float depth = std::min(glm::length(transform().position() - point), 2.0f);
    SetLindRenderer(true, point, depth);
}

void Archery::Rotate(glm::vec3 point) {
    float s = point.x + x;
    // The bow on the upper half faces the other way, so the same sideways finger motion must turn
    // it in the opposite sense.
    if (!isRedPlayer)
        s = -s;
    // The turn is limited to 50 degrees either way: with speedRotate at 30, an s of 2 would give
    // 60 and is held at 50.
    transform().setLocalEulerAngles({0.0f, 0.0f, std::clamp(speedRotate * s, -50.0f, 50.0f)});
}

void Archery::EndMove(glm::vec3 point, bool shooting) {
    // Shot comes first, so arrow2 already names the next arrow, or none, when the string relaxes
    // below. A bot's shot is not fired from here.
    if (shooting && !isBot)
        Shot(point);
    SetLindRenderer(false, point, -4.0f);
    isDraging = false;
    touchID = -1;
}

// ---- bowstring ---------------------------------------------------------------

glm::vec3 Archery::WorldOf(const engine::Handle<engine::Object>& h) const {
    // A mark that is unset or gone falls back to the bow's own position, so the string can still
    // be drawn.
    const engine::Object* o = h.get();
    return o ? o->transform().position() : transform().position();
}

// Draws the string as three points and slides the readied arrow with it. `value` tells whether it
// is being pulled; a `direc` of -4 leaves the arrow where it is during a pull and is ignored
// otherwise.
void Archery::SetLindRenderer(bool value, glm::vec3 endPoint, float direc) {
    engine::LineRenderer* line = lr.get();
    ArcheryArrow* arrow = arrow2.get();
    const glm::vec3 left = WorldOf(posLeftAr), right = WorldOf(posRightAr);
    const glm::vec3 rest = WorldOf(NoPullPoint), pull = WorldOf(PullPoint);
    glm::vec3 middle = rest;
    if (value) {
        // Pull direction is judged by distance from the world origin: a finger nearer to it than
        // the resting string counts as pushing forward.
        const glm::vec2 origin{0.0f};
        if (glm::length(glm::vec2(rest) - origin) > glm::length(glm::vec2(endPoint) - origin)) {
            // The finger lies toward the middle of the field: no draw.
            if (arrow)
                arrow->transform().setLocalPosition({0.0f, 0.3f, 0.0f});
        } else {
            const float d = Dist2D(rest, endPoint);
            // Beyond 2.5 units the draw is full: the string sits at PullPoint and the arrow moves
            // back by the whole depth.
            if (d > 2.5f) {
                if (arrow && direc != -4.0f)
                    arrow->transform().setLocalPosition({0.0f, -direc, 0.0f});
                middle = pull;
            } else {
                // Below that it is proportional: at d = 1.25 and a depth of 1, the arrow sits at y
                // = -0.5 and the string halfway between rest and pull.
                if (arrow && direc != -4.0f)
                    arrow->transform().setLocalPosition({0.0f, -direc * d / 2.5f, 0.0f});
                middle = rest + (pull - rest) * std::min(d / 2.5f, 1.0f);
            }
        }
    } else if (arrow) {
        arrow->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    }
    if (line)
        line->SetPositions({left, middle, right});
}

// ---- arrows ------------------------------------------------------------------

engine::Routine Archery::CreateAndInit() {
    Creat3Arrows();
    // Shorter than the icons' 0.2 s pop, so InitArrow interrupts the last icon while it is still
    // growing and shrinks it from there.
    co_await engine::WaitForSeconds{0.1f};
    InitArrow();
}

void Archery::Creat3Arrows() {
    // Cleared for each new set, otherwise OnArrowGone would never report the end of a later round.
    hasEndRound = false;
    arrowCount = kArrows;
    for (size_t i = 0; i < arrows.size() && i < arrowSpawns.size(); ++i) {
        if (engine::Object* icon = arrowSpawns[i].get()) {
            icon->SetActive(true);
            // An unfinished shrink from an earlier round would fight the new growth, so it is
            // stopped first.
            engine::KillTweens(*icon);
            icon->transform().setLocalScale(glm::vec3(0.0f));
            engine::Tween t = engine::DOScale(icon->transform(), glm::vec3(1.2f, 1.2f, 0.0f), 0.2f);
            engine::BindTo(t, *icon);
        }
        if (ArcheryArrow* a = arrows[i].get()) {
            // Arrows stay hidden until InitArrow picks them. Shot had moved the used ones under
            // the controller, so they are brought back under the bow and straightened.
            a->object().SetActive(false);
            a->transform().SetParent(&transform(), true);
            a->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
        }
    }
}

void Archery::InitArrow() {
    // Arrows are used from the end of the list: 3 left picks index 2, then 1, then 0. A count of 0
    // returns here, which is how the last shot leaves no arrow ready.
    const int n = arrowCount;
    if (n < 1 || static_cast<size_t>(n) > arrows.size())
        return;
    const size_t i = static_cast<size_t>(n - 1);
    if (i < arrowSpawns.size())
        if (engine::Object* icon = arrowSpawns[i].get()) {
            engine::KillTweens(*icon);
            engine::Tween t = engine::DOScale(icon->transform(), glm::vec3(0.0f), 0.2f);
            engine::BindTo(t, *icon);
        }
    ArcheryArrow* a = arrows[i].get();
    if (!a)
        return;
    a->object().SetActive(true);
    engine::KillTweens(a->object());
    a->transform().setLocalScale(glm::vec3(0.0f));
    engine::Tween t = engine::DOScale(a->transform(), glm::vec3(1.0f), 0.2f);
    engine::BindTo(t, a->object());
    arrow2 = a->handleAs<ArcheryArrow>();
    // When set, onInit replaces the arrow's own InitArrow instead of adding to it.
    if (a->onInit)
        a->onInit(*a);
    else
        a->InitArrow(*a);
}

// Shrinks the icons and waiting arrows but leaves flying arrows at full size. The objects stay
// active at scale 0; Creat3Arrows and InitArrow reset the scale.
void Archery::HideAll() {
    auto shrink = [](engine::Object& o) {
        engine::KillTweens(o);
        engine::Tween t = engine::DOScale(o.transform(), glm::vec3(0.0f), 0.15f);
        engine::BindTo(t, o);
    };
    for (auto& h : arrowSpawns)
        if (engine::Object* icon = h.get(); icon && icon->activeSelf())
            shrink(*icon);
    for (auto& h : arrows)
        if (ArcheryArrow* a = h.get(); a && a->object().activeSelf() && !a->flying())
            shrink(a->object());
}

// ---- shooting ----------------------------------------------------------------

void Archery::Shot(glm::vec3 /*point*/) {
    if (arrowCount <= 0)
        return;
    ArcheryArrow* arrow = arrow2.get();
    if (!arrow)
        return;
    // The flight follows the arrow's own up direction, not the finger's point, so the shot matches
    // the visible aim.
    glm::vec2 dir{arrow->transform().up()};
    const float len = glm::length(dir);
    // Too short a vector becomes zero instead of being divided by almost nothing.
    dir = len <= 0.00001f ? glm::vec2(0.0f) : dir / len;
    // Callbacks must be in place before the arrow starts to move, so that its first contact is
    // reported.
    SetCallBackForArrow(*arrow);
    arrow->AddForceToArrow(dir);
    // Taken out from under the bow, so that later turns of the bow do not drag the flying arrow
    // along.
    if (ArcheryController* c = ArcheryController::Instance())
        arrow->transform().SetParent(&c->transform(), true);
    // Both the reference and the count change before InitArrow, which reads the count: going from
    // 3 to 2 readies index 1. After the last arrow arrow2 stays empty, so a further Shot does
    // nothing.
    arrow2.reset();
    --arrowCount;
    InitArrow();
}

void Archery::SetCallBackForArrow(ArcheryArrow& arrow) {
    // The callbacks hold a handle because an arrow may outlive its bow; DestroyArrow still runs
    // when the bow is gone.
    auto self = handleAs<Archery>();
    arrow.addBalls = [self](engine::Object& ball) {
        if (Archery* bow = self.get())
            bow->BallEffect(ball);
    };
    arrow.onDestroyArrow = [self](ArcheryArrow& a) {
        a.DestroyArrow(a);
        if (Archery* bow = self.get())
            bow->OnArrowGone(a);
    };
}

void Archery::OnArrowGone(ArcheryArrow& /*arrow*/) {
    // A count of 0 means none are left to shoot, though some may still be in the air. hasEndRound
    // keeps onEndRound to one call per set when several arrows vanish afterwards.
    if (arrowCount == 0 && !hasEndRound) {
        hasEndRound = true;
        if (onEndRound)
            onEndRound();
    }
}

void Archery::BallEffect(engine::Object& ball) {
    // Off from the first contact, so a ball counts once.
    if (auto* c = ball.GetComponent<engine::Collider2D>()) {
        // Already switched off by an earlier contact, so this hit starts no second effect.
        if (!c->enabled())
            return;
        c->setEnabled(false);
    }
    StartRoutine(BallEffectRoutine(ball.handle()));
}

// Takes a handle and resolves it again after the wait, since the ball may be destroyed in between.
engine::Routine Archery::BallEffectRoutine(engine::Handle<engine::Object> ball) {
    ArcheryController* c = ArcheryController::Instance();
    if (c)
        c->PlayRandomSoundHit();
    if (engine::Object* b = ball.get()) {
        engine::KillTweens(*b);
        engine::Tween t = engine::DOScale(b->transform(), glm::vec3(1.3f, 1.3f, 0.0f), 0.06f);
        engine::BindTo(t, *b);
        if (c)
            if (ArcheryEffect* fx = c->EffectHit.get()) {
                const glm::vec3 p = b->transform().position();
                fx->ShowEffect(p.x, p.y);
            }
    }
    // Slightly longer than the 0.06 s growth, so the ball reaches full size before it shrinks.
    co_await engine::WaitForSeconds{0.07f};
    if (engine::Object* b = ball.get()) {
        engine::Tween t = engine::DOScale(b->transform(), glm::vec3(0.0f), 0.2f);
        t.OnComplete([ball] {
            if (engine::Object* o = ball.get())
                o->SetActive(false);
        });
        engine::BindTo(t, *b);
    }
    // Reported while the 0.2 s shrink is still running, and also when the ball has gone, so
    // listeners must not expect it to be inactive yet.
    if (onBallTargeted)
        onBallTargeted(*this);
}

// ---- swing back --------------------------------------------------------------

engine::Routine Archery::ResetRotation(float delayTime) {
    co_await engine::WaitForSeconds{delayTime};
    // Tested after the wait, so when several calls overlap, only the first to wake swings the bow.
    if (reseted)
        co_return;
    isRotate = true;
    reseted = true;
    const glm::quat q = transform().rotation();
    // The sign gives the side the bow leans to. With defaultRot at 0, a bow at +30 degrees swings
    // to -10 and then settles at 0.
    const float sign = q.z > 0 ? 1.0f : (q.z < 0 ? -1.0f : 0.0f);
    engine::KillTweens(object());
    auto self = handleAs<Archery>();
    engine::Tween first =
        engine::DORotate(transform(), defaultRot + glm::vec3(0.0f, 0.0f, -10.0f * sign), 0.2f);
    first.OnComplete([self] {
        Archery* bow = self.get();
        if (!bow)
            return;
        engine::Tween back = engine::DORotate(bow->transform(), bow->defaultRot, 0.2f);
        back.OnComplete([self] {
            if (Archery* b = self.get())
                b->isRotate = false;
        });
        engine::BindTo(back, bow->object());
    });
    engine::BindTo(first, object());
    // The position snaps back at once; only the rotation is animated.
    transform().setPosition(_posStart);
    // isRotate is already true here, so the loop keeps running until the second tween completes
    // and clears it.
    if (ArcheryController* c = ArcheryController::Instance())
        c->StartRoutine(RelaxWhileRotating());
}

engine::Routine Archery::RelaxWhileRotating() {
    auto self = handleAs<Archery>();
    co_await engine::NextFrame{};
    // The line is given world points that do not follow the turning bow, so it is redrawn at rest
    // each frame. The handle is resolved anew each time, ending the loop if the bow is destroyed.
    while (Archery* bow = self.get()) {
        if (!bow->isRotate)
            break;
        bow->SetLindRenderer(false, {bow->_posStart.x, bow->_posStart.y, 0.0f}, -4.0f);
        co_await engine::NextFrame{};
    }
}

// ---- saved pose --------------------------------------------------------------

void Archery::SaveBowState() {
    engine::Object* bow = bowTransform.get();
    if (!bow)
        return;
    auto& prefs = engine::Prefs::Shared();
    const glm::vec3 p = bow->transform().position();
    glm::vec3 r = bow->transform().eulerAngles();
    // Wraps each angle into 0 to 360 before storing: -50 is saved as 310.
    for (int i = 0; i < 3; ++i)
        r[i] = std::fmod(std::fmod(r[i], 360.0f) + 360.0f, 360.0f);
    prefs.SetFloat("BowPositionX", p.x);
    prefs.SetFloat("BowPositionY", p.y);
    prefs.SetFloat("BowPositionZ", p.z);
    prefs.SetFloat("BowRotationX", r.x);
    prefs.SetFloat("BowRotationY", r.y);
    prefs.SetFloat("BowRotationZ", r.z);
    prefs.Save();
}

void Archery::RestoreBowState() {
    engine::Object* bow = bowTransform.get();
    if (!bow)
        return;
    const auto& prefs = engine::Prefs::Shared();
    auto read = [&prefs](const char* key) {
        // A missing or non-finite value reads as 0, so a damaged entry cannot put NaN into the
        // transform.
        const float v = prefs.GetFloat(key, 0.0f);
        return std::isfinite(v) ? v : 0.0f;
    };
    bow->transform().setPosition(
        {read("BowPositionX"), read("BowPositionY"), read("BowPositionZ")});
    bow->transform().setEulerAngles(
        {read("BowRotationX"), read("BowRotationY"), read("BowRotationZ")});
}
