/*
 * Plays a two-sided tug over coins and notes. The spawner puts free pieces on the table; a touch
 * or a piece's own bot routine borrows a hand from the pool, and the hand pulls the piece's body
 * in the physics step until it meets a safe, which scores it. A piece leaves through the spawner,
 * which frees its slot and starts a replacement. The controller's Holding() gates touches, bot
 * grabs, spawns and banking, so these wait together while the match is held.
 */
#include "games/reflex/money-grabber/money_grabber.h"

#include "games/common/match_hold.h"
#include "games/common/touch_points.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

void PlaySound(const char* name) {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(name);
}

// Without a controller the match counts as held, so pieces, touches and the bot stay idle instead
// of running with no score to change.
bool Holding() {
    const auto* game = Brimo::MoneyGrabberController::Instance();
    return !game || game->Holding();
}

glm::vec2 Position(const engine::Object& o) {
    return glm::vec2(o.transform().position());
}

} // namespace

// ---- the match -----------------------------------------------------------------

namespace Brimo {

using NotiType = NotiForInterAds::ScoreNotiType;

void MoneyGrabberController::Awake() {
    instance_ = handleAs<MoneyGrabberController>();
}

void MoneyGrabberController::Start() {
    // The time scale is global, so a value left over from a pause would otherwise carry into this
    // match.
    engine::Time::setTimeScale(1.0f);
    match_.StartCountdown();
    match_.OnCountdownEnd([this] {
        countdownOver_ = true;
        CheckWinLose(); // a side may have reached the target during the count
    });
    maxScore = MatchLink::UseReduceWinPoint() ? 7 : 15;
    SetPvPOrCom();
}

void MoneyGrabberController::SetPvPOrCom() {
    ::MoneyGrabberCom* bot = MoneyGrabberCom.get();
    if (MatchLink::PvsP()) {
        if (bot)
            bot->setEnabled(false);
        // A two-player match leaves here, before the revive callback is hooked up.
        return;
    }
    if (bot) {
        bot->setEnabled(true);
        const BotState level = MatchLink::Level();
        // Hard gives 2, Normal 1 and any other level 0, which SetBot turns into catch times of 1,
        // 2 and 3 seconds.
        bot->SetBot(level == BotState::Hard ? 2 : level == BotState::Normal ? 1 : 0);
    }
    match_.OnRevive([this] { RevivalPlayerRed(); });
}

void MoneyGrabberController::OnDestroy() {
    match_.Disconnect();
    // Clears the shared handle only while it still points here, so a newer controller that has
    // taken it over is kept.
    if (instance_.get() == this)
        instance_ = {};
}

// Everything stops at the first end, whoever reported it.
void MoneyGrabberController::Update() {
    // Either source can report the end first; stopped_ keeps the shutdown to a single run.
    if (!stopped_ && (match_.Ended() || MatchLink::State() == GameState::END))
        StopEverything();
}

void MoneyGrabberController::StopEverything() {
    // From here on Holding() stays true. Stopping the spawners drops spawns still waiting, and
    // stopping the pieces drops bot grabs still waiting.
    stopped_ = true;
    for (auto* spawner : world().FindObjectsOfType<MoneyGrabberSpawnObject>()) {
        spawner->StopAllRoutines();
        for (const auto& piece : spawner->Objects)
            if (MoneyGrabberObject* p = piece.get())
                p->StopAllRoutines();
    }
}

bool MoneyGrabberController::Holding() const {
    return stopped_ || games::MatchHolds(match_);
}

void MoneyGrabberController::UpdateScore(bool isRedPlayer, int score) {
    // A score of 0 passes even while the match holds: it changes no points but reports the count
    // again and repeats the win test.
    if (stopped_ || match_.Ended() || (score != 0 && Holding()))
        return;
    int& count = isRedPlayer ? redPlayerScore : bluePlayerScore;
    // The total stops at the target: at 14 of 15, a note worth 3 gives 15 and not 17.
    count = std::clamp(count + score, 0, maxScore);
    MatchLink::ReportScore(isRedPlayer ? GamePlayer::P1 : GamePlayer::P2, count, NotiType::NoScore,
                           false, 1);
    CheckWinLose();
}

// Nobody wins before the count has ended; a total reached during it wins then.
void MoneyGrabberController::CheckWinLose() {
    if (countdownOver_ && !Holding())
        games::EndAtTarget(match_, redPlayerScore, bluePlayerScore, maxScore);
}

void MoneyGrabberController::RevivalPlayerRed() {
    // Only blue's points are wiped; red keeps its own. The field is set directly because
    // UpdateScore turns down non-zero changes while the match is held.
    bluePlayerScore = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, NotiType::NoScore, false, 1);
}

} // namespace Brimo

// ---- pieces --------------------------------------------------------------------

int MoneyGrabberObject::Worth() const {
    return object().CompareTag(kNoteTag) ? 3 : 1;
}

void MoneyGrabberObject::SpawnHand(int finId, glm::vec2 touchPos) {
    MoneyGrabberSpawnHand* h = hands.get();
    if (!h)
        return;
    ++HandsInput;
    // The grip is kept as an offset from the piece's centre, so the palm can follow the piece: a
    // touch at (2, 1) on a piece at (1.5, 1) stores (0.5, 0).
    h->ActiveHand(finId, this, touchPos - Position(object()));
}

void MoneyGrabberObject::DisableObject() {
    // Going through the spawner matters: switching the object off alone would leave its slot
    // marked as used, and it would not be drawn again.
    if (MoneyGrabberSpawnObject* s = spawner.get())
        s->DisableObject(Id);
}

void MoneyGrabberObject::Spawned(float catchTime) {
    // Pieces are reused, so the force, grip count and motion of the last use have to be cleared
    // first.
    Force = 0.0f;
    HandsInput = 0;
    if (engine::Rigidbody2D* rb = Rb.get()) {
        rb->setVelocity({0.0f, 0.0f});
        rb->setAngularVelocity(0.0f);
    }
    if (!isPvP)
        StartRoutine(SpawnComHand(catchTime));
}

engine::Routine MoneyGrabberObject::SpawnComHand(float catchTime) {
    // The bot grabs after 0.15 s up to catchTime, so up to 1 s on Hard. The max keeps the range
    // from turning round if catchTime is below 0.15.
    co_await engine::WaitForSeconds{engine::Random::Range(0.15f, std::max(0.15f, catchTime))};
    if (Holding())
        co_await engine::WaitWhile{[] { return Holding(); }};
    // Finger id -1 marks a bot hand. Calling ActiveHand directly, not SpawnHand, is what keeps it
    // out of HandsInput.
    if (MoneyGrabberSpawnHand* h = hands.get())
        h->ActiveHand(-1, this,
                      {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)});
}

void MoneyGrabberObject::OnTriggerEnter2D(engine::Collider2D& other) {
    Bank(other);
}

// A piece that lay in a safe while the match held banks once it goes on.
void MoneyGrabberObject::OnTriggerStay2D(engine::Collider2D& other) {
    Bank(other);
}

void MoneyGrabberObject::Bank(engine::Collider2D& other) {
    auto* safe = other.object().GetComponent<MoneyGrabberSafeBox>();
    auto* game = Brimo::MoneyGrabberController::Instance();
    // The active test makes a piece bank once: after the first bank it is switched off, so a
    // further trigger call in the same step is ignored.
    if (!safe || !game || game->Holding() || !object().activeInHierarchy())
        return;
    PlaySound("Bank");
    safe->Play();
    game->UpdateScore(safe->IsRedPlayer, Worth());
    DisableObject();
}

void MoneyGrabberDollar::Spawned(float catchTime) {
    if (engine::Object* note = Dollar.get())
        note->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    isBreak = false;
    isPlay = false;
    // The note's collider can have been switched off in its last use, so it is turned on again
    // before the shared reset runs.
    if (auto* collider = GetComponent<engine::Collider2D>())
        collider->setEnabled(true);
    MoneyGrabberObject::Spawned(catchTime);
}

// Only two human grips stretch a note; bot hands are not counted in HandsInput.
void MoneyGrabberDollar::LateUpdate() {
    if (isBreak) {
        if (auto* collider = GetComponent<engine::Collider2D>())
            collider->setEnabled(false);
        DisableObject();
        return;
    }
    engine::Object* note = Dollar.get();
    if (engine::Input::touchCount() == 0 || HandsInput < 2) {
        Force = 0.0f;
        if (note)
            note->transform().setLocalScale({1.0f, 1.0f, 1.0f});
        return;
    }
    if (engine::Time::timeScale() == 0.0f || Holding())
        return;
    // Force is the pull length written by a hand's AddForce. A Force of half kStretch gives a
    // stretch of 0.5 and draws the note at 1.5 times its height.
    const float stretch = Force / kStretch;
    if (note)
        note->transform().setLocalScale({1.0f, 1.0f + stretch, 1.0f});
    // A torn note leaves without a call to UpdateScore, so neither side gets its 3 points; isPlay
    // keeps the sound to one per use.
    if (stretch >= kTearAt && !isPlay) {
        isPlay = true;
        PlaySound("Break");
        DisableObject();
    }
}

// ---- hands ---------------------------------------------------------------------

void MoneyGrabberHand::SetBaseValue(int finger, MoneyGrabberObject* grabbed, glm::vec2 temp) {
    piece =
        grabbed ? grabbed->handleAs<MoneyGrabberObject>() : engine::Handle<MoneyGrabberObject>{};
    finId = finger;
    distance = temp;
    inUse = true;
    // With no piece the grip falls back to the world origin plus the offset.
    beganPos = (grabbed ? Position(grabbed->object()) : glm::vec2(0.0f)) + distance;
    // A finger pulls from where it gripped; a bot arm reaches from above the top edge.
    if (finId >= 0)
        currentPos = beganPos;
    else
        currentPos = {engine::Random::Range(-3.0f, 3.0f),
                      10.0f + engine::Random::Range(-1.0f, 1.0f)};
    SetHand();
}

void MoneyGrabberHand::SetHand() {
    // The grip point is worked out again from where the piece is now; if the piece is gone, the
    // last point stays.
    if (MoneyGrabberObject* p = piece.get())
        beganPos = Position(p->object()) + distance;
    const glm::vec2 along = beganPos - currentPos;
    if (engine::Object* palm = PalmTrans.get()) {
        palm->transform().setPosition({beganPos, 0.0f});
        // The palm's zero angle points up, hence the 90 taken off: a palm straight above the arm
        // end gives 90 - 90 = 0, one straight to its right 0 - 90 = -90. When both ends nearly
        // meet there is no direction, so 0 is used.
        const float degrees =
            glm::length(along) > 1e-4f ? glm::degrees(std::atan2(along.y, along.x)) - 90.0f : 0.0f;
        palm->transform().setEulerAngles({0.0f, 0.0f, degrees});
    }
    if (engine::Object* arm = ArmTrans.get())
        arm->transform().setPosition({currentPos, 0.0f});
    // The colour follows from the geometry, not from a stored side: an arm end below the palm
    // takes entry 0, and one reaching down from above, like the bot's, takes entry 1.
    const glm::vec4 colour = beganPos.y > currentPos.y ? RedOrBlue[0] : RedOrBlue[1];
    for (const auto& part : HandParts)
        if (engine::SpriteRenderer* s = part.get())
            s->color = colour;
    if (engine::LineRenderer* line = armLine.get()) {
        line->SetPositions({{beganPos, 0.0f}, {currentPos, 0.0f}});
        line->startColor = line->endColor = colour;
    }
}

void MoneyGrabberHand::AddForce() {
    MoneyGrabberObject* p = piece.get();
    engine::Rigidbody2D* rb = p ? p->Rb.get() : nullptr;
    if (!rb)
        return;
    SetHand();
    // The pull runs from the body's centre to the arm end, so a finger twice as far away pulls
    // twice as hard. Its length is also what a note's stretch is read from.
    const glm::vec2 pull = currentPos - rb->position();
    p->Force = glm::length(pull);
    rb->AddForce(Speed * pull, engine::ForceMode2D::Impulse);
}

void MoneyGrabberHand::FixedUpdate() {
    MoneyGrabberObject* p = piece.get();
    if (!inUse || !p || !p->object().activeInHierarchy())
        return;
    if (finId < 0 && Holding()) // the bot waits with the match
        return;
    AddForce();
}

void MoneyGrabberHand::LateUpdate() {
    if (!inUse)
        return;
    MoneyGrabberObject* p = piece.get();
    // A piece that was banked or torn does not tell its hands; they notice here that it is
    // inactive and go back to the pool.
    if (!p || !p->object().activeInHierarchy()) {
        Release();
        return;
    }
    if (finId >= 0)
        TouchSystem();
    else
        SetHand();
}

void MoneyGrabberHand::TouchSystem() {
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.fingerId != finId)
            continue;
        if (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Moved) {
            if (engine::Camera* cam = Camera.get())
                currentPos = glm::vec2(cam->ScreenToWorldPoint({touch.position, 0.0f}));
            SetHand();
            return;
        }
        if (touch.phase == engine::TouchPhase::Stationary) {
            // The piece can move under a resting finger, so the arm is redrawn even though the
            // finger's end has not changed.
            SetHand();
            return;
        }
        break; // ended or cancelled
    }
    Release(); // the finger lifted (or is gone)
}

void MoneyGrabberHand::Release() {
    if (MoneyGrabberObject* p = piece.get(); p && finId >= 0) {
        // Only finger hands were counted, so bot hands skip this. The floor of 0 covers a count
        // that Spawned() has already reset.
        p->HandsInput = std::max(0, p->HandsInput - 1);
        if (p->HandsInput <= 1)
            p->Force = 0.0f;
    }
    piece = {};
    finId = -1;
    inUse = false;
    // A hand under a pool is handed back by its Id; one without a pool just switches itself off.
    if (auto* spawnHand =
            object().parent() ? object().parent()->GetComponent<MoneyGrabberSpawnHand>() : nullptr)
        spawnHand->InActiveHand(Id);
    else
        object().SetActive(false);
}

MoneyGrabberHand* MoneyGrabberSpawnHand::ActiveHand(int finId, MoneyGrabberObject* piece,
                                                    glm::vec2 offset) {
    MoneyGrabberHand* hand = nullptr;
    // The search starts at slot 1, so slot 0 is not lent out, which matches InActiveHand ignoring
    // id 0.
    for (std::size_t i = 1; i < Hands.size() && !hand; ++i)
        if (MoneyGrabberHand* h = Hands[i].get(); h && !h->inUse)
            hand = h;
    if (!hand && makeHand) {
        hand = makeHand(*this);
        if (hand) {
            // With no free hand the pool grows. The Id must equal the slot, since InActiveHand
            // finds the hand by it: with three entries the new hand gets Id 3 and lands in slot 3.
            hand->Id = static_cast<int>(Hands.size());
            Hands.push_back(hand->handleAs<MoneyGrabberHand>());
        }
    }
    if (!hand)
        return nullptr;
    ++countHandActive;
    hand->object().SetActive(true);
    hand->SetBaseValue(finId, piece, offset);
    return hand;
}

void MoneyGrabberSpawnHand::InActiveHand(int id) {
    if (id <= 0 || id >= static_cast<int>(Hands.size()))
        return;
    if (MoneyGrabberHand* h = Hands[static_cast<std::size_t>(id)].get()) {
        // This step leaves the count at 1 or more, even when the last lent hand comes back.
        countHandActive = std::max(1, countHandActive - 1);
        h->inUse = false;
        h->object().SetActive(false);
    }
}

// ---- spawning ------------------------------------------------------------------

void MoneyGrabberSpawnObject::Start() {
    // usedObject runs parallel to Objects: 0 is free, 1 is on the table.
    usedObject.assign(Objects.size(), 0);
    SpawnObject(kOnTable);
}

void MoneyGrabberSpawnObject::SpawnObject(int amount) {
    for (int i = 0; i < amount; ++i)
        StartRoutine(Spawn());
}

engine::Routine MoneyGrabberSpawnObject::Spawn() {
    co_await engine::WaitForSeconds{engine::Random::Range(delay.x, delay.y)};
    if (Holding())
        co_await engine::WaitWhile{[] { return Holding(); }};
    // The slot is drawn after both waits and marked with no wait in between, so two spawns running
    // side by side cannot take the same piece.
    const int id = randomNumber();
    if (id < 0)
        co_return; // every piece is out: this step is skipped
    usedObject[static_cast<std::size_t>(id)] = 1;
    ActiveObject(id, engine::Random::Range(-spawnHalf.x, spawnHalf.x),
                 engine::Random::Range(-spawnHalf.y, spawnHalf.y));
}

int MoneyGrabberSpawnObject::randomNumber() {
    // Pieces added to Objects since the flags were set up get a flag of 0 and can be drawn.
    usedObject.resize(Objects.size(), 0);
    std::vector<int> free;
    for (std::size_t i = 0; i < Objects.size(); ++i)
        if (usedObject[i] == 0 && Objects[i])
            free.push_back(static_cast<int>(i));
    if (free.empty())
        return -1;
    // The draw is over the free list, not the slots: with slots 0 and 2 of four in use the list is
    // {1, 3}, and a draw of 1 gives piece 3.
    return free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

void MoneyGrabberSpawnObject::ActiveObject(int id, float x, float y) {
    MoneyGrabberObject* piece = Objects[static_cast<std::size_t>(id)].get();
    if (!piece)
        return;
    piece->object().transform().setPosition({x, y, 0.0f});
    piece->object().transform().setEulerAngles({0.0f, 0.0f, 0.0f});
    piece->object().SetActive(true);
    // The body is placed as well as the transform, because AddForce measures its pull from the
    // body's position.
    if (engine::Rigidbody2D* rb = piece->Rb.get()) {
        rb->setPosition({x, y});
        rb->setRotation(0.0f);
    }
    // Comes after activation, since it may start the bot's grab routine on the piece.
    piece->Spawned(catchTime);
    PlaySpawnEffect(x, y);
}

void MoneyGrabberSpawnObject::PlaySpawnEffect(float x, float y) {
    if (engine::ParticleSystem* fx = Effect.get()) {
        fx->object().transform().setPosition({x, y, 0.0f});
        fx->Play();
    }
}

bool MoneyGrabberSpawnObject::DisableObject(int id) {
    // A slot that is already free is refused, so a second call for the same piece does not start a
    // second replacement.
    if (id < 0 || id >= static_cast<int>(usedObject.size()) ||
        usedObject[static_cast<std::size_t>(id)] == 0)
        return false;
    usedObject[static_cast<std::size_t>(id)] = 0;
    if (MoneyGrabberObject* piece = Objects[static_cast<std::size_t>(id)].get()) {
        // A bot grab still waiting from this use must not carry over into the piece's next one.
        piece->StopAllRoutines();
        piece->object().SetActive(false);
    }
    // One piece out starts one spawn, which keeps the table filled to the number set in Start().
    // The slot is free by now, so the same piece may be drawn again.
    SpawnObject(1);
    return true;
}

int MoneyGrabberSpawnObject::OnTable() const {
    return static_cast<int>(std::count(usedObject.begin(), usedObject.end(), 1));
}

// ---- the bot -------------------------------------------------------------------

void MoneyGrabberCom::SetBot(int state) {
    // State 0 gives 3 s, 1 gives 2 s and 2 gives 1 s; a state outside 0 to 2 counts as 0.
    catchTime = 3.0f - static_cast<float>(state >= 0 && state <= 2 ? state : 0);
    SetComMode();
}

void MoneyGrabberCom::SetComMode() {
    if (MoneyGrabberSpawnObject* s = spawnObject.get()) {
        // The spawner passes this time to each piece it activates, and the cleared isPvP flag is
        // what makes the piece schedule a bot grab.
        s->catchTime = catchTime;
        for (const auto& piece : s->Objects)
            if (MoneyGrabberObject* p = piece.get())
                p->isPvP = false;
    }
    if (MoneyGrabberSpawnHand* h = spawnHand.get())
        for (const auto& hand : h->Hands)
            if (MoneyGrabberHand* hh = hand.get())
                hh->IsPvP = false;
}

// ---- safes and touches -------------------------------------------------------------

void MoneyGrabberSafeBox::Play() {
    // Another bank during a pulse starts it again from the full 0.35 s.
    pulse_ = 0.35f;
}

void MoneyGrabberSafeBox::Update() {
    if (pulse_ <= 0.0f)
        return;
    pulse_ = std::max(0.0f, pulse_ - engine::Time::deltaTime());
    // Half a sine wave: scale 1 at 0.35 s left, 1.12 at 0.175 s and 1 again at 0. The clamp to 0
    // makes the last step put the door back to its exact size.
    const float s = 1.0f + 0.12f * std::sin(pulse_ / 0.35f * 3.14159265f);
    if (engine::Object* d = door.get())
        d->transform().setLocalScale({s, s, 1.0f});
}

void MoneyGrabberTouchSystem::Update() {
    if (engine::Input::touchCount() > 0)
        Touch();
}

void MoneyGrabberTouchSystem::Touch() {
    const engine::Camera* cam = Camera.get();
    // A finger that lands while the match is held is passed over, and since only the Began phase
    // counts below, it has to lift and touch again.
    if (!cam || Holding())
        return;
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase != engine::TouchPhase::Began)
            continue;
        const glm::vec2 point = glm::vec2(cam->ScreenToWorldPoint({touch.position, 0.0f}));
        // Other colliders, such as a safe, may lie under the same point and are skipped. The break
        // after the first piece lets one finger grip one piece even where two overlap.
        for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(point)) {
            engine::Object& o = hit->object();
            if (!o.CompareTag(MoneyGrabberObject::kCoinTag) &&
                !o.CompareTag(MoneyGrabberObject::kNoteTag))
                continue;
            if (auto* piece = o.GetComponent<MoneyGrabberObject>()) {
                piece->SpawnHand(touch.fingerId, point);
                break;
            }
        }
    }
}
