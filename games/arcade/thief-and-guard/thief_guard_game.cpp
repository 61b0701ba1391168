/*
 * Runs a match of timed phases in which one player collects items while the other hunts, swapping
 * the roles after each undecided phase. The countdown running out and a guard touching the thief
 * both lead to CheckWinLose, which either ends the match or starts SetUpPhase for the next round.
 * Items come from a spawner loop; the thief's touch starts a shrink tween, and the points are paid
 * only when that tween completes. The components find the controller and the spawner through one
 * registered handle per type, which can be empty, so callers test Instance() for null. The flags
 * isPlaying, isSwap, phaseOver_ and isDoneGame decide when input, catches and phase ends count.
 */
#include "games/arcade/thief-and-guard/thief_guard_game.h"

#include "games/arcade/paint-the-floor/floating_joystick.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/render/world_text.h"

#include <cmath>
#include <string>

namespace {

constexpr float kDegPerRad = 57.29578f;

void PlayNamed(const char* name) {
    if (Brimo::AudioInGame* a = Brimo::AudioInGame::Instance())
        a->Play(name);
}

// The one registered instance of a component kind.
template <class T> engine::Handle<T>& Registered() {
    // Each T gets its own static handle, so the controller and the item manager do not share a
    // slot.
    static engine::Handle<T> current;
    return current;
}

// Looks only at the collider's own object, so a player's tag, collider and GATPlayer must sit on
// the same object. Anything else gives null.
GATPlayer* PlayerOf(engine::Collider2D& c) {
    if (c.object().tag() != GATPlayer::kTag)
        return nullptr;
    return c.object().GetComponent<GATPlayer>();
}

} // namespace

// ---- controller -------------------------------------------------------------------

namespace Brimo {

GATGameController* GATGameController::Instance() {
    return Registered<GATGameController>().get();
}

// The newest controller wins: an older one still registered is destroyed and its place is taken.
void GATGameController::Awake() {
    if (GATGameController* other = Registered<GATGameController>().get(); other && other != this)
        world().Destroy(&other->object());
    Registered<GATGameController>() = handleAs<GATGameController>();
    redPlayerPoint = bluePlayerPoint = 0;
}

void GATGameController::OnDestroy() {
    match_.Disconnect();
    // Clears the slot only if it still holds this controller. Otherwise a replaced controller,
    // destroyed after its successor registered, would wipe out the new entry.
    if (Registered<GATGameController>().get() == this)
        Registered<GATGameController>().reset();
}

void GATGameController::Start() {
    if (!redPlayer.get() || !bluePlayer.get()) {
        engine::Log::Error("GATGameController: a player is missing; no match");
        return;
    }
    match_.StartCountdown();
    // The length is chosen once and reused by StartTimer for every phase: 15 s with reduced win
    // points, otherwise 30 s.
    timeCountDowm = MatchLink::UseReduceWinPoint() ? kReducedPhaseSeconds : kPhaseSeconds;
    StartRoutine(Begin());
}

// Play starts 1.5 s after the game is created, while the shell's count runs.
engine::Routine GATGameController::Begin() {
    co_await engine::WaitForSeconds{1.5f};
    GATPlayer* blue = bluePlayer.get();
    // The bot setup waits until here, just before isPlaying lets GATPlayer::Update act on isbot.
    // Only blue can become a bot, and its joystick is hidden then.
    isBot = !MatchLink::PvsP();
    if (isBot && blue) {
        if (engine::Object* stick = blueJoyStick.get())
            stick->SetActive(false);
        blue->isbot = true;
        blue->difficult = static_cast<int>(MatchLink::Level());
    }
    isPlaying = true;
    isDoneGame = false;
    phasePass = 1;
    StartTimer();
}

void GATGameController::StartTimer() {
    // Stops a countdown that is still running first, so two of them can never both end the phase.
    // Clearing phaseOver_ opens the new phase for CheckWinLose and Catch.
    StopTimer();
    phaseOver_ = false;
    timer_ = StartRoutine(ShowCounterDecrease(timeCountDowm));
    timerRunning_ = true;
}

void GATGameController::StopTimer() {
    // The id is used only while its countdown is known to run; timer_ keeps its old value after
    // the routine has ended.
    if (timerRunning_)
        StopRoutine(timer_);
    timerRunning_ = false;
}

// Shows the remaining seconds, then waits one. With 30 the text runs from 30 down to 1, and the
// phase ends a second after the 1 appears, so 0 is never shown.
engine::Routine GATGameController::ShowCounterDecrease(int seconds) {
    while (seconds > 0) {
        if (engine::WorldText* t = countDownText.get())
            t->text = std::to_string(seconds);
        --seconds;
        co_await engine::WaitForSeconds{1.0f};
    }
    // Must come before CheckWinLose, which calls StopTimer: with the flag still set, this routine
    // would be asked to stop itself in the middle of its last step.
    timerRunning_ = false;
    CheckWinLose();
}

// Adds to the running total and reports that total, not the increment. Points belong to the
// colour, not the role, and carry over from phase to phase. No winner is looked for here; that
// waits for the phase end.
void GATGameController::SetScore(bool isPlayer1, int score) {
    int& total = isPlayer1 ? redPlayerPoint : bluePlayerPoint;
    total += score;
    MatchLink::ReportScore(isPlayer1 ? GamePlayer::P1 : GamePlayer::P2, total,
                           MatchLink::NotiType::NoScore, false, 1);
}

void GATGameController::SetBodiesStatic(bool on) {
    for (GATPlayer* p : {redPlayer.get(), bluePlayer.get()}) {
        if (!p)
            continue;
        if (on)
            p->BlockMove();
        else
            p->UnLockMove();
    }
}

void GATGameController::Catch() {
    // Only the first touch in a phase counts. isSwap stays set until SetUpPhase finishes, so
    // contacts during the pause and the role change are ignored.
    if (isSwap || phaseOver_ || isDoneGame)
        return;
    SetBodiesStatic(true);
    isSwap = true;
    PlayNamed("catch");
    isPlaying = false;
    // The phase ends by the catch alone: its timer may not end it again.
    StopTimer();
    StartRoutine(AfterCatch());
}

engine::Routine GATGameController::AfterCatch() {
    // Holds the frozen pose for half a second before the phase is closed.
    co_await engine::WaitForSeconds{0.5f};
    // If the match goes on, SetUpPhase freezes the bodies again; if it is decided, they are left
    // dynamic.
    SetBodiesStatic(false);
    CheckWinLose();
}

void GATGameController::CheckWinLose() {
    if (phaseOver_ || isDoneGame)
        return;
    // Set before anything else, so a second call for the same phase returns at the test above.
    // Only StartTimer clears it, so after a decided match it stays set.
    phaseOver_ = true;
    StopTimer();
    const thief_guard::Decision d =
        thief_guard::AfterPhase(phasePass, redPlayerPoint, bluePlayerPoint);
    // On a decision the yard is cleared, the players go back to their start poses and isDoneGame
    // blocks further catches and phase ends. A tie or an early phase falls through to the next
    // round.
    if (d != thief_guard::Decision::Open) {
        match_.End(d == thief_guard::Decision::P1 ? GamePlayer::P1 : GamePlayer::P2);
        if (GATItemManager* items = GATItemManager::Instance())
            items->ResetPhase();
        for (GATPlayer* p : {redPlayer.get(), bluePlayer.get()})
            if (p)
                p->ResetPos();
        isPlaying = false;
        isDoneGame = true;
        return;
    }
    StartRoutine(SetUpPhase());
}

engine::Routine GATGameController::SetUpPhase() {
    isPlaying = false;
    // Counted up only after AfterPhase has judged the old number, so phase 1 is the first one
    // judged.
    ++phasePass;
    SetBodiesStatic(true);
    if (GATItemManager* items = GATItemManager::Instance())
        items->ResetPhase();
    co_await engine::WaitForSeconds{0.2f};
    for (GATPlayer* p : {redPlayer.get(), bluePlayer.get()}) {
        if (!p)
            continue;
        // The role flips before ChangeCharacter, which reads isThief to pick the visible model. As
        // both players flip, there is still one thief and one guard if the match began that way.
        p->isThief = !p->isThief;
        p->ChangeCharacter();
    }
    // The countdown starts 2 s before the bodies are released, so a 30 s phase leaves about 28 s
    // to move. The first phase has no such pause, as Begin sets isPlaying at once.
    StartTimer();
    co_await engine::WaitForSeconds{2.0f};
    SetBodiesStatic(false);
    isPlaying = true;
    // Last step of a role change: from here a touch can end the phase again.
    isSwap = false;
}

} // namespace Brimo

// ---- players ----------------------------------------------------------------------

void GATPlayer::Start() {
    if (auto* body = GetComponent<engine::Rigidbody2D>())
        rigibody = body->handleAs<engine::Rigidbody2D>();
    // The placed position becomes the start pose that every reset returns to, so it must be read
    // before anything moves the player.
    initPos = glm::vec2(transform().localPosition());
    ChangeCharacter();
}

float GATPlayer::CurrentSpeed() const {
    return thief_guard::Speed(isThief, isThiefScare);
}

engine::Object* GATPlayer::Model() const {
    return isThief ? thieftCharacter.get() : guardCharacter.get();
}

// Applies the current isThief: shows the matching model, clears a scare left from the last phase,
// restarts the bot's route and returns the player to the start. Set the role first, as ResetPos
// turns only the model of the current role.
void GATPlayer::ChangeCharacter() {
    if (engine::Object* t = thieftCharacter.get())
        t->SetActive(isThief);
    if (engine::Object* g = guardCharacter.get())
        g->SetActive(!isThief);
    currentPointIndex = 0;
    ResetSpeed();
    ResetPos();
}

void GATPlayer::ResetPos() {
    transform().setPosition({initPos, 0.0f});
    if (engine::Rigidbody2D* b = rigibody.get()) {
        // The body is moved along with the transform and its velocity cleared, so speed from the
        // last phase does not carry on.
        b->setPosition(initPos);
        b->setVelocity({0.0f, 0.0f});
    }
    transform().setEulerAngles({0.0f, 0.0f, initRotate});
    if (engine::Object* m = Model())
        m->transform().setEulerAngles({0.0f, 0.0f, initRotate});
}

void GATPlayer::BlockMove() {
    if (engine::Rigidbody2D* b = rigibody.get())
        b->setBodyType(engine::RigidbodyType2D::Static);
}

void GATPlayer::UnLockMove() {
    if (engine::Rigidbody2D* b = rigibody.get())
        b->setBodyType(engine::RigidbodyType2D::Dynamic);
}

void GATPlayer::SlowMove() {
    // Stores a flag rather than a speed; CurrentSpeed works the value out on each use, so the
    // change takes effect at the next movement step.
    isThiefScare = true;
    if (engine::Object* fx = scareEffect.get())
        fx->SetActive(true);
}

void GATPlayer::ResetSpeed() {
    isThiefScare = false;
    if (engine::Object* fx = scareEffect.get())
        fx->SetActive(false);
}

void GATPlayer::Turn(glm::vec2 direction, float degrees) {
    engine::Object* m = Model();
    if (!m)
        return;
    // The model's up axis turns toward the direction.
    const float target = std::atan2(direction.y, direction.x) * kDegPerRad - 90.0f;
    // Adding 540 before fmod and taking off 180 after it folds the difference into a half turn
    // either way. With the model at 350 and the stick to the right (target -90), fmod(100, 360) -
    // 180 gives -80, not -440.
    float now = m->transform().eulerAngles().z;
    float diff = std::fmod(target - now + 540.0f, 360.0f) - 180.0f;
    // The caller passes its turn rate times dt, so this caps the turn for one frame and the model
    // swings round over several.
    if (std::fabs(diff) > degrees)
        diff = diff > 0 ? degrees : -degrees;
    m->transform().setEulerAngles({0.0f, 0.0f, now + diff});
}

void GATPlayer::PlayerMovement(glm::vec2 stick, float dt) {
    glm::vec2 dir = stick;
    const float len = std::hypot(dir.x, dir.y);
    // Only the stick's direction counts, since its length is divided out. Below 1e-5 the direction
    // is zero, which avoids dividing by zero and stops the body.
    dir = len <= 1e-5f ? glm::vec2(0.0f) : dir / len;
    if (engine::Rigidbody2D* b = rigibody.get())
        b->setVelocity(dir * CurrentSpeed());
    // With the stick released the model keeps its last heading.
    if (len > 1e-5f)
        Turn(dir, kRotateSpeed * dt);
}

void GATPlayer::BotMovement(float dt) {
    // Without waypoints, or with a level outside 0 to 2, the bot stands still.
    if (points.empty() || difficult < 0 || difficult > 2)
        return;
    if (currentPointIndex < 0 || currentPointIndex >= static_cast<int>(points.size()))
        currentPointIndex = 0;
    const glm::vec2 at{transform().position()};
    const glm::vec2 to = points[static_cast<std::size_t>(currentPointIndex)];
    glm::vec2 dir = to - at;
    const float len = std::hypot(dir.x, dir.y);
    dir = len <= 1e-5f ? glm::vec2(0.0f) : dir / len;
    const glm::vec2 next = at + dir * CurrentSpeed() * dt;
    // The bot moves itself, not by the body's velocity, so nothing pushes it off.
    transform().setPosition({next, 0.0f});
    if (engine::Rigidbody2D* b = rigibody.get()) {
        b->setPosition(next);
        b->setVelocity({0.0f, 0.0f});
    }
    const glm::vec2 left = to - next;
    // A waypoint counts as reached within 1 unit, so the bot need not hit it exactly. Level 0 then
    // picks at random, possibly the same point again; levels 1 and 2 walk the list in order and
    // wrap, so with ten points index 9 is followed by 0.
    if (std::hypot(left.x, left.y) < 1.0f) {
        const int n = static_cast<int>(points.size());
        currentPointIndex =
            difficult == 0 ? engine::Random::Range(0, n) : (currentPointIndex + 1) % n;
    }
    if (len > 1e-5f)
        Turn(dir, kBotRotateSpeed * dt);
}

void GATPlayer::Update() {
    Brimo::GATGameController* ctl = Brimo::GATGameController::Instance();
    // Skips all steering outside play and leaves the velocity as it was; stopping the body is left
    // to BlockMove and ResetPos.
    if (!ctl || !ctl->isPlaying)
        return;
    const float dt = engine::Time::deltaTime();
    if (isbot) {
        BotMovement(dt);
        return;
    }
    const FloatingJoystick* stick = floatJoyStick.get();
    PlayerMovement(stick ? stick->Direction() : glm::vec2(0.0f), dt);
}

void GATPlayer::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Brimo::GATGameController* ctl = Brimo::GATGameController::Instance();
    // Only the thief's side of a contact goes on, so one touch leads to one Catch even though the
    // guard gets a callback too.
    if (!ctl || !collision.collider || !isThief || ctl->isSwap)
        return;
    GATPlayer* other = PlayerOf(*collision.collider);
    if (!other || other == this || other->isThief)
        return;
    ctl->Catch();
}

// ---- items ------------------------------------------------------------------------

void GATItem::Awake() {
    // An item cannot be collected until OnShowing(true) has finished growing it and switches the
    // collider on.
    if (auto* c = GetComponent<engine::Collider2D>())
        c->setEnabled(false);
}

void GATItem::OnShowing(bool active, std::function<void()> completed) {
    auto* col = GetComponent<engine::Collider2D>();
    // The tween callbacks hold a handle instead of this, because ResetPhase may destroy the item
    // while it is still growing or shrinking.
    engine::Handle<GATItem> self = handleAs<GATItem>();
    if (active) {
        transform().setLocalScale(glm::vec3(0.0f));
        engine::DOScale(transform(), glm::vec3(1.0f), timeShowing)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([self, completed] {
                GATItem* item = self.get();
                if (!item)
                    return;
                if (auto* c = item->GetComponent<engine::Collider2D>())
                    c->setEnabled(true);
                if (completed)
                    completed();
            });
        return;
    }
    // Off before the shrink begins, so a vanishing item cannot be touched again.
    if (col)
        col->setEnabled(false);
    engine::DOScale(transform(), glm::vec3(0.0f), timeShowing).OnComplete([self, completed] {
        if (self.get() && completed)
            completed();
    });
}

void GATItem::FixedUpdate() {
    if (isDolar)
        return;
    glm::vec3 e = transform().eulerAngles();
    // For coins only: speed counts turns per second, so 2 means 720 degrees a second.
    e.z += speed * 360.0f * engine::Time::fixedDeltaTime();
    transform().setEulerAngles(e);
}

void GATItem::OnTriggerEnter2D(engine::Collider2D& other) {
    GATPlayer* p = PlayerOf(other);
    if (!p || !p->isThief || taken_)
        return;
    // The item lives on while it shrinks, so this flag keeps a second contact from paying out
    // twice.
    taken_ = true;
    // Colour and value are fixed at the touch, since the callback runs after the shrink and a role
    // change may fall in between.
    const bool red = p->isPlayerRed;
    const int value = thief_guard::ItemValue(isDolar);
    engine::Handle<GATItem> self = handleAs<GATItem>();
    OnShowing(false, [self, red, value] {
        GATItem* item = self.get();
        if (!item)
            return;
        if (Brimo::GATGameController* ctl = Brimo::GATGameController::Instance())
            ctl->SetScore(red, value);
        PlayNamed("claim");
        if (GATItemManager* m = GATItemManager::Instance())
            m->Forget(item->object());
        item->world().Destroy(&item->object());
    });
}

GATItemManager* GATItemManager::Instance() {
    return Registered<GATItemManager>().get();
}

void GATItemManager::Awake() {
    Registered<GATItemManager>() = handleAs<GATItemManager>();
}

void GATItemManager::OnDestroy() {
    if (Registered<GATItemManager>().get() == this)
        Registered<GATItemManager>().reset();
}

void GATItemManager::Start() {
    // The bag deals indices into listSpawn, so it must be reset whenever that list changes size.
    bag_.Reset(static_cast<int>(listSpawn.size()));
    if (listSpawn.empty() || !make) {
        engine::Log::Error("GATItemManager: no spawn points; nothing will spawn");
        return;
    }
    StartRoutine(Spawn());
}

// Destroys the items still lying in the yard and refills the bag and the item allowance. The spawn
// loop is not restarted and keeps its rhythm.
void GATItemManager::ResetPhase() {
    for (auto& h : spawnedObjects)
        if (engine::Object* o = h.get())
            world().Destroy(o);
    spawnedObjects.clear();
    bag_.Reset(static_cast<int>(listSpawn.size()));
    itemCount = 0;
}

void GATItemManager::Forget(engine::Object& item) {
    std::erase_if(spawnedObjects, [&](const engine::Handle<engine::Object>& h) {
        // Drops handles whose object is already gone as well, so the list does not gather dead
        // entries.
        return h.get() == &item || !h.get();
    });
}

void GATItemManager::SpawnOne() {
    // The point and the kind are drawn before the cap is tested, so the bag keeps moving on even
    // when nothing is spawned.
    const int at = bag_.Next(engine::Random::Engine());
    const float value = engine::Random::Value();
    if (at < 0 || !thief_guard::MaySpawn(itemCount))
        return;
    engine::Object* o = make(object(), thief_guard::IsDollar(value));
    if (!o)
        return;
    o->transform().setPosition({listSpawn[static_cast<std::size_t>(at)], 0.0f});
    spawnedObjects.push_back(o->handle());
    if (auto* item = o->GetComponent<GATItem>())
        item->OnShowing(true);
    // Counts only items that were really made; a null from make uses up none of the allowance.
    ++itemCount;
}

// Runs while the game lives, also during the count and the phase changes.
engine::Routine GATItemManager::Spawn() {
    itemCount = 0;
    for (;;) {
        SpawnOne();
        co_await engine::WaitForSeconds{spawnDelay};
    }
}

// ---- light zones ------------------------------------------------------------------

void GATLigtick::OnTriggerEnter2D(engine::Collider2D& other) {
    GATPlayer* p = PlayerOf(other);
    // Guards pass through the light unaffected.
    if (!p || !p->isThief)
        return;
    p->SlowMove();
    PlayNamed("scare");
}

void GATLigtick::OnTriggerExit2D(engine::Collider2D& other) {
    if (GATPlayer* p = PlayerOf(other))
        p->ResetSpeed();
}
