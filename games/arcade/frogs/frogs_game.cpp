/*
 * Runs the frogs match from tap to score. A tap is latched, and the frog's next free Update casts
 * a ray from its nose: a pad ahead starts a jump to its centre, and a miss starts the Sink
 * routine, which ends by putting the frog back on its start. Insects eaten go through a popup that
 * credits the side on arrival, while falls are charged directly; both end in UpdateScore, which
 * clamps, reports and tests for a win. Against the bot, FrogsCom moves the blue frog through the
 * same Advance with its own clock. The sinking flag keeps jumps, contacts and pad turning off a
 * frog that is in the water.
 */
#include "games/arcade/frogs/frogs_game.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this time scale taps are dropped and a player's frog neither moves nor takes off.
constexpr float kMinTimeScale = 0.15f;
constexpr float kDegPerRad = 57.29578f;

void Sound(const char* name) {
    if (Brimo::AudioInGame* a = Brimo::AudioInGame::Instance())
        a->Play(name);
}

// The quarter turn makes an unrotated frog face up the pond: z = 0 gives (0, 1) and z = 180 gives
// (0, -1).
glm::vec2 UpOf(const engine::Transform& t) {
    const float a = (t.eulerAngles().z + 90.0f) / kDegPerRad;
    return {std::cos(a), std::sin(a)};
}

// The pad a ray from the frog's nose along `up` meets first, if any.
engine::Collider2D* PadAhead(const RanaFrogs& frog, glm::vec2 up) {
    // The ray starts at the nose marker, which lies outside the pad the frog sits on. Started from
    // the frog's centre, it would begin inside that pad's own collider.
    const engine::Object* start = frog.StartRayTrans.get();
    const glm::vec2 from =
        start ? glm::vec2(start->transform().position()) : glm::vec2(frog.transform().position());
    engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(from, up, RanaFrogs::kCheckDepth, frog.layerMask);
    return hit.collider;
}

} // namespace

// ---- controller -------------------------------------------------------------------

namespace Brimo {

namespace {
// Holds the running controller as a handle, so Instance yields null when there is none and callers
// have to test for it.
engine::Handle<FrogsController>& Current() {
    static engine::Handle<FrogsController> current;
    return current;
}
} // namespace

FrogsController* FrogsController::Instance() {
    return Current().get();
}

void FrogsController::Awake() {
    Current() = handleAs<FrogsController>();
}

void FrogsController::OnDestroy() {
    match_.Disconnect();
    // Cleared only while it still names this controller; one that woke later keeps its place.
    if (Current().get() == this)
        Current().reset();
}

void FrogsController::Start() {
    match_.StartCountdown();
    maxScore = MatchLink::UseReduceWinPoint() ? kReducedMaxScore : kMaxScore;
    RanaFrogs* blue = FrogsBlue.get();
    FrogsCom* com = frogsCom.get();
    if (!blue || !com || !FrogsRed.get()) {
        // The countdown has already begun here, but without both frogs and the bot component no
        // revive handler is set and no mode is chosen.
        engine::Log::Error("FrogsController: a frog is missing; no match");
        return;
    }
    match_.OnRevive([this] { RevivalPlayerRed(); });
    blue->setEnabled(true);
    if (MatchLink::PvsP()) {
        com->setEnabled(false);
        return;
    }
    const int level = static_cast<int>(MatchLink::Level());
    // A level outside 0 to 2 leaves timerJumpCom as it was.
    if (level >= 0 && level <= 2)
        timerJumpCom = level;
    // IsCom makes the frog's own Update return at once, so FrogsCom alone starts and advances its
    // jumps. Without it two clocks would move one frog.
    blue->IsCom = true;
    com->SetDifficulty(timerJumpCom);
    com->setEnabled(true);
}

void FrogsController::UpdateScore(bool p1, int points) {
    // P1 is the red frog at the bottom and P2 the blue one at the top; callers pass !isTopPlayer
    // as p1. The clamped total is what gets reported, so a fall at 0 reports 0.
    int& total = p1 ? scoreP1 : scoreP2;
    total = frogs::AddScore(total, points);
    MatchLink::ReportScore(p1 ? GamePlayer::P1 : GamePlayer::P2, total,
                           MatchLink::NotiType::NoScore, false, 1);
    CheckWin();
}

void FrogsController::CheckWin() {
    switch (frogs::Decide(scoreP1, scoreP2, maxScore)) {
    case frogs::Decision::Open:
        return;
    case frogs::Decision::P1:
        match_.End(GamePlayer::P1);
        return;
    case frogs::Decision::P2:
        // Between two players a P2 win ends the match. Against the bot it means the human has
        // lost, so a revive is offered first.
        if (MatchLink::PvsP())
            match_.End(GamePlayer::P2);
        else
            match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
        return;
    }
}

void FrogsController::RevivalPlayerRed() {
    // Clearing the bot's score takes it back under maxScore, so the next CheckWin doesn't decide
    // for P2 again. Red keeps its points.
    scoreP2 = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, MatchLink::NotiType::HasScore, false, 1);
}

void FrogsController::Contact(RanaFrogs& a, RanaFrogs& b) {
    // Both frogs' triggers hear one contact; a frog already on its way into the
    // water is not knocked again, so one contact knocks once.
    if (a.sinking || b.sinking)
        return;
    // The frog in the air wins and the sitting one is knocked. If both are jumping, `a` is
    // knocked, being the one whose trigger reported the contact; if neither is, nothing happens.
    if (b.isJumping)
        a.Knock();
    else if (a.isJumping)
        b.Knock();
}

void FrogsController::Popup(glm::vec2 at, int award, bool p1) {
    engine::Object* popup = Point ? Point(world(), at, award, p1) : nullptr;
    // The credit runs when the popup lands, half a second later, and the controller may be gone by
    // then. Hence a handle, tested on use, instead of `this`.
    engine::Handle<FrogsController> self = handleAs<FrogsController>();
    auto credit = [self, award, p1] {
        if (FrogsController* c = self.get())
            c->UpdateScore(p1, award);
    };
    // With no popup to wait for, the points are credited at once rather than lost.
    if (!popup) {
        credit();
        return;
    }
    engine::Handle<engine::Object> h = popup->handle();
    engine::DOMove(popup->transform(), {PointEndPos, 0.0f}, RanaFrogs::kDuration * 0.5f)
        .OnComplete([h, credit] {
            credit();
            if (engine::Object* o = h.get())
                o->world().Destroy(o);
        });
}

} // namespace Brimo

// ---- frog -------------------------------------------------------------------------

void RanaFrogs::Start() {
    if (auto* body = GetComponent<engine::Rigidbody2D>())
        rb = body->handleAs<engine::Rigidbody2D>();
    // currentJumpTime starts at 0, so a player's frog spends its first half second on a jump from
    // here to here. Start and destination have to be equal, or it would slide away.
    startPos = destination = glm::vec2(transform().position());
    originalPos = startPos;
    originalScale = transform().localScale();
    IsOnLeaf = true;
}

glm::vec2 RanaFrogs::Up() const {
    return UpOf(transform());
}

void RanaFrogs::Place(glm::vec2 at) {
    // The transform and the body are moved together so that drawing and physics agree on where the
    // frog is.
    transform().setPosition({at, 0.0f});
    if (engine::Rigidbody2D* b = rb.get())
        b->setPosition(at);
}

void RanaFrogs::FrogsInput() {
    if (engine::Time::timeScale() < kMinTimeScale)
        return;
    // Only latched here. A tap during a jump stays set, because Update returns before clearing it,
    // and it starts the next jump after landing.
    isTouch = true;
}

void RanaFrogs::JumpTo(glm::vec2 dir) {
    // `dir` is a target position, not a direction. Both flags belong to one jump: an insect eaten
    // on an earlier jump must not spare the frog the point for a later fall. Resetting
    // currentJumpTime is what lets Advance run.
    fallToWater = false;
    hasEat = false;
    startPos = glm::vec2(transform().position());
    destination = dir;
    currentJumpTime = 0.0f;
}

bool RanaFrogs::Advance(float& time, glm::vec2 from, glm::vec2 to) {
    // `time` is the caller's clock, at kJumpTime or more when no jump is running. The landing step
    // still returns true, so a new jump can start no sooner than the next update.
    if (time >= kJumpTime)
        return false;
    time += engine::Time::deltaTime();
    isJumping = true;
    IsOnLeaf = false;
    // The clamp lands the frog exactly on `to`: from 0.49 s a step of 0.03 s gives 0.52 / 0.5,
    // which is cut to 1. MeshLayer needs that, since it turns only a frog at its very centre.
    Place(glm::mix(from, to, std::clamp(time / kJumpTime, 0.0f, 1.0f)));
    if (time >= kJumpTime) {
        isJumping = false;
        IsOnLeaf = true;
    }
    return true;
}

void RanaFrogs::Update() {
    if (IsCom || sinking || engine::Time::timeScale() < kMinTimeScale)
        return;
    if (Advance(currentJumpTime, startPos, destination))
        return;
    if (!isTouch)
        return;
    isTouch = false;
    const glm::vec2 up = Up();
    if (engine::Collider2D* pad = PadAhead(*this, up)) {
        JumpTo(glm::vec2(pad->transform().position()));
        return;
    }
    JumpTo(glm::vec2(transform().position()) + up * 10.0f);
    // Set after JumpTo, which clears it. While it is set, an insect eaten is worth one point less.
    fallToWater = true;
    StartRoutine(Sink(false));
}

void RanaFrogs::Knock() {
    IsOnLeaf = false;
    isJumping = false;
    // A clock at its end stops Advance from dragging the frog back to its jump line while the
    // body's velocity carries it off.
    currentJumpTime = kJumpTime;
    // Picks a turn of up to 45 degrees to either side with equal chance; 315 to 360 is the same as
    // -45 to 0. A frog facing (0, 1) turned by 45 leaves along (-0.71, 0.71).
    const float angle = engine::Random::Value() < 0.5f ? engine::Random::Range(315.0f, 360.0f)
                                                       : engine::Random::Range(0.0f, 45.0f);
    const float a = angle / kDegPerRad;
    const glm::vec2 up = Up();
    const glm::vec2 v{up.x * std::cos(a) - up.y * std::sin(a),
                      up.x * std::sin(a) + up.y * std::cos(a)};
    if (engine::Rigidbody2D* b = rb.get())
        b->setVelocity(v * 15.0f);
    StartRoutine(Sink(true));
}

engine::Routine RanaFrogs::Sink(bool knocked) {
    // Serves both a missed jump and a knock. The tap area is switched off for the whole routine
    // and comes back in ReturnToStart.
    sinking = true;
    if (engine::Object* c = Control.get())
        c->SetActive(false);
    co_await engine::WaitForSeconds{kJumpTime};
    Sound("Water");
    // The shrink takes 0.5 s, the same as the wait below, so the frog has vanished before its
    // scale and place are restored.
    engine::DOScale(transform(), glm::vec3(0.0f), kDuration * 0.5f);
    if (auto* fx = GetComponentInChildren<engine::ParticleSystem>())
        fx->Play();
    co_await engine::WaitForSeconds{0.5f};
    // Without this a knocked frog would keep its speed and drift off the start pad.
    if (engine::Rigidbody2D* b = rb.get())
        b->setVelocity({0.0f, 0.0f});
    (void)knocked;
    transform().setLocalScale(originalScale);
    TouchedFrogPlayer = false;
    ReturnToStart();
    IsOnLeaf = true;
    // Cleared last, when the frog is back in place, so that Update, Contact and the pads take it
    // up again in a settled state.
    sinking = false;
}

void RanaFrogs::ReturnToStart() {
    fallToWater = false;
    currentJumpTime = kJumpTime;
    isJumping = false;
    if (engine::Object* c = Control.get())
        c->SetActive(true);
    Brimo::FrogsController* ctl = Brimo::FrogsController::Instance();
    RanaFrogs* other = nullptr;
    if (ctl)
        other = ctl->FrogsRed.get() == this ? ctl->FrogsBlue.get() : ctl->FrogsRed.get();
    if (other) {
        // The start must be free before this frog is put there. If the other one is within 0.5 of
        // it, PadForReturn picks a pad for that one from those still alive, or gives -1 when there
        // is none.
        const glm::vec2 d = glm::vec2(other->transform().position()) - originalPos;
        if (std::hypot(d.x, d.y) < 0.5f) {
            std::vector<glm::vec2> pads;
            for (const auto& m : meshLayers)
                if (MeshLayer* p = m.get())
                    pads.push_back(glm::vec2(p->transform().position()));
            const int i = frogs::PadForReturn(pads, originalPos, 15.0f);
            if (i >= 0)
                other->JumpTo(pads[static_cast<std::size_t>(i)]);
        }
    }
    Place(originalPos);
    transform().setLocalScale(originalScale);
    // A fall costs a point unless something was eaten on the jump. A dragonfly eaten while falling
    // thus nets 2 and a fly nets 0.
    if (!hasEat && ctl)
        ctl->UpdateScore(!isTopPlayer, -1);
    hasEat = false;
}

void RanaFrogs::OnTriggerEnter2D(engine::Collider2D& other) {
    Brimo::FrogsController* ctl = Brimo::FrogsController::Instance();
    const std::string& tag = other.object().tag();
    if (tag == LibeMosa::kFlyTag || tag == LibeMosa::kDragonflyTag) {
        // The tag picks the award, but the object must also carry LibeMosa to count as an insect.
        // The insect removes itself in its own trigger handler.
        if (!ctl || other.object().GetComponent<LibeMosa>() == nullptr)
            return;
        hasEat = true;
        const frogs::Insect kind =
            tag == LibeMosa::kFlyTag ? frogs::Insect::Fly : frogs::Insect::Dragonfly;
        // The award is settled as it is eaten, so the popup shows what arrives.
        ctl->Popup(glm::vec2(transform().position()), frogs::InsectAward(kind, fallToWater),
                   !isTopPlayer);
        return;
    }
    if (tag == kTag && ctl && !TouchedFrogPlayer) {
        if (RanaFrogs* o = other.object().GetComponent<RanaFrogs>()) {
            TouchedFrogPlayer = true;
            ctl->Contact(*this, *o);
        }
    }
}

void RanaFrogs::OnTriggerExit2D(engine::Collider2D& other) {
    // Heard as a frog leaves a pad, so it accompanies take-offs of player and bot alike.
    if (other.object().tag() == MeshLayer::kTag)
        Sound("Rana");
}

// ---- bot --------------------------------------------------------------------------

void FrogsCom::Update() {
    RanaFrogs* f = frog.get();
    if (!f || f->sinking)
        return;
    // The wait also runs down in flight, so it is measured from take-off: a draw of 2 s leaves
    // about 1.5 s on the pad.
    countdownTimer -= engine::Time::deltaTime();
    if (f->Advance(currentJumpTime, startPos, destination))
        return;
    if (countdownTimer > 0.0f || !f->IsOnLeaf)
        return;
    engine::Collider2D* pad = PadAhead(*f, f->Up());
    // The timer stays run out, so the bot looks again on the next update, until the turning pad
    // points it at another one. It never jumps without a target.
    if (!pad)
        return;
    startPos = glm::vec2(f->transform().position());
    destination = glm::vec2(pad->transform().position());
    currentJumpTime = 0.0f;
    const glm::vec2 wait = frogs::BotWait(level);
    countdownTimer = engine::Random::Range(wait.x, wait.y);
}

// ---- pads -------------------------------------------------------------------------

void MeshLayer::Awake() {
    direction = engine::Random::Value() < 0.5f ? -1 : 1;
}

void MeshLayer::FixedUpdate() {
    Brimo::FrogsController* ctl = Brimo::FrogsController::Instance();
    if (!ctl)
        return;
    const glm::vec2 at{transform().position()};
    for (RanaFrogs* f : {ctl->FrogsRed.get(), ctl->FrogsBlue.get()}) {
        if (!f || f->isJumping || f->sinking)
            continue;
        const glm::vec2 d = glm::vec2(f->transform().position()) - at;
        // The limit is a squared distance, so the frog has to be within about 0.003 of the centre.
        // One passing over the pad is left alone.
        if (d.x * d.x + d.y * d.y > 1e-5f)
            continue;
        // The pad turns with a frog at its centre and carries it round.
        const float turn = degrees * static_cast<float>(direction) * engine::Time::fixedDeltaTime();
        // Turning the frog also turns its aim, which is how a player chooses a direction: by the
        // moment of the tap. The shadow is a separate object and has to be turned as well.
        for (engine::Transform* t :
             {&transform(), shadow.get() ? &shadow.get()->transform() : nullptr, &f->transform()}) {
            if (!t)
                continue;
            glm::vec3 e = t->eulerAngles();
            e.z += turn;
            t->setEulerAngles(e);
        }
    }
}

// ---- insects ----------------------------------------------------------------------

void LibeMosa::Update() {
    age_ += engine::Time::deltaTime();
    // An insect nobody eats disappears after `duration` seconds.
    if (age_ >= duration)
        world().Destroy(&object());
}

void LibeMosa::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.object().tag() == RanaFrogs::kTag)
        world().Destroy(&object());
}

void LibellulaRandom::Update() {
    cooldownTimer -= engine::Time::deltaTime();
    if (cooldownTimer > 0.0f)
        return;
    // Restarted before the lists are tested, so a round with nothing to spawn is skipped rather
    // than retried at once. The first insect comes after 5 s by default, later ones after
    // `cooldown`.
    cooldownTimer = cooldown;
    if (targetLibellula.empty() || spawnTarget.empty() || !make)
        return;
    // The kind is drawn at random, while the places are taken in turn.
    const int pick = engine::Random::Range(0, static_cast<int>(targetLibellula.size()));
    engine::Object* o = make(world(), object(), targetLibellula[static_cast<std::size_t>(pick)]);
    if (o)
        o->transform().setPosition({spawnTarget[static_cast<std::size_t>(count)], 0.0f});
    Sound("Libellula");
    // Wraps to stay a valid index: with seven places, 6 is followed by 0.
    count = (count + 1) % static_cast<int>(spawnTarget.size());
}
