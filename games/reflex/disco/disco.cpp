/*
 * Runs a timed match in which each side catches notes crossing its lanes. Spawners send out notes,
 * a touch or the bot latches a press on a lane, and the next physics step judges it as a catch or
 * an empty press. Empty presses and notes that reach a limit are both punished, and every change
 * of score goes through the controller's UpdateScore. The controller ends the match at the target
 * score or when its clock runs out, and lanes, bots and spawners ask it whether play is on hold.
 */
#include "games/reflex/disco/disco.h"

#include "games/common/match_hold.h"
#include "games/common/touch_points.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/layers.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_text.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Lanes, bots and limits all recognise a note by this tag; a note template without it could be
// neither caught nor missed.
constexpr const char* kNoteTag = "Pool";

// No controller counts as a hold, so lanes and spawners stay idle when there is no match to score
// for.
bool Holding() {
    const auto* game = Brimo::DiscoController::Instance();
    return !game || game->Holding();
}

} // namespace

// ---- the match -----------------------------------------------------------------

namespace Brimo {

using NotiType = NotiForInterAds::ScoreNotiType;

void DiscoController::Awake() {
    instance_ = handleAs<DiscoController>();
}

void DiscoController::Start() {
    match_.StartCountdown();
    maxScore = MatchLink::UseReduceWinPoint() ? 50 : 100;
    SetPvPOrCom();
    MatchLink::ReportScore(GamePlayer::P1, redScore, NotiType::NoScore, false, 1);
    MatchLink::ReportScore(GamePlayer::P2, blueScore, NotiType::NoScore, false, 1);
    timeOut = MaxTimeOut;
    match_.OnCountdownEnd([this] {
        // Set before the check, since CheckWinLose does nothing until it is true. That check may
        // end the match, so the clock starts only if play goes on.
        countdownOver_ = true;
        CheckWinLose(); // a total reached during the count wins now
        if (!stopped_ && !match_.Ended() && !match_.OfferUp())
            StartClock();
    });
    ShowTime();
}

void DiscoController::SetPvPOrCom() {
    const bool pvp = MatchLink::PvsP();
    for (const auto& h : {bluePlayerLeft, bluePlayerRight})
        if (DiscoPlayer* p = h.get())
            p->object().SetActive(pvp);
    for (const auto& h : {aIPlayerLeft, aIPlayerRight})
        if (DiscoBot* b = h.get())
            b->object().SetActive(!pvp);
    // Each blue limit counts misses for the lane that plays.
    for (DiscoLimit* limit : world().FindObjectsOfType<DiscoLimit>()) {
        // A limit may be wired to the lane that was just switched off. In a bot match, one
        // pointing at bluePlayerLeft is moved to aIPlayerLeft; red's limits keep their lane.
        const DiscoPlayer* lane = limit->discoPlayer.get();
        if (!lane || lane->isRedPlayer)
            continue;
        const bool left = lane == bluePlayerLeft.get() || lane == aIPlayerLeft.get();
        DiscoPlayer* playing =
            pvp ? (left ? bluePlayerLeft.get() : bluePlayerRight.get())
                : static_cast<DiscoPlayer*>(left ? aIPlayerLeft.get() : aIPlayerRight.get());
        if (playing)
            limit->discoPlayer = playing->handleAs<DiscoPlayer>();
    }
    // Only a bot match goes further: with two players no bot pace is set and no revive is listened
    // for.
    if (pvp)
        return;
    const BotState level = MatchLink::Level();
    const int stage = level == BotState::Hard ? 3 : level == BotState::Normal ? 2 : 1;
    for (const auto& h : {aIPlayerLeft, aIPlayerRight})
        if (DiscoBot* b = h.get())
            b->SetBot(stage);
    match_.OnRevive([this] { RevivalPlayerRed(); });
}

void DiscoController::OnDestroy() {
    // The handlers given to match_ capture this, so they are disconnected before the controller
    // goes.
    match_.Disconnect();
    // Cleared only if it still points here, so a newer controller that has already registered
    // itself is kept.
    if (instance_.get() == this)
        instance_ = {};
}

// The end can also come from outside this class, so it is polled each frame; stopped_ makes the
// shutdown run once.
void DiscoController::Update() {
    if (!stopped_ && (match_.Ended() || MatchLink::State() == GameState::END))
        StopEverything();
}

void DiscoController::StopEverything() {
    stopped_ = true;
    StopClock();
    StopAllRoutines();
    // This also stops each spawner's pending DestroyLater routines, so notes still out are no
    // longer removed by them.
    for (DiscoSpawn* s : world().FindObjectsOfType<DiscoSpawn>())
        s->StopAllRoutines();
    for (DiscoBot* b : world().FindObjectsOfType<DiscoBot>())
        b->StopAllRoutines();
}

bool DiscoController::Holding() const {
    return stopped_ || games::MatchHolds(match_);
}

// A point lost at 0 stays at 0.
void DiscoController::UpdateScore(bool isRedPlayer, int score) {
    // A change of 0 gets through a hold, which allows a total to be reported again; the win check
    // below still waits for the hold to lift.
    if (stopped_ || match_.Ended() || (score != 0 && Holding()))
        return;
    int& count = isRedPlayer ? redScore : blueScore;
    count = std::max(0, count + score);
    MatchLink::ReportScore(isRedPlayer ? GamePlayer::P1 : GamePlayer::P2, count, NotiType::NoScore,
                           false, 1);
    CheckWinLose();
}

void DiscoController::CheckWinLose() {
    if (!countdownOver_ || Holding())
        return;
    // The clock stops first, so running out of time cannot give a second result after the target
    // is reached.
    if (redScore >= maxScore || blueScore >= maxScore)
        StopClock();
    // Both at the target is a draw. It is tested first, so EndAtTarget sees at most one side
    // there.
    if (redScore >= maxScore && blueScore >= maxScore)
        match_.End(GamePlayer::Peace);
    else
        games::EndAtTarget(match_, redScore, blueScore, maxScore);
}

// 75 gives 01:15 and a negative value 00:00. Minutes are not capped, but even the largest int
// needs only 12 of the 16 bytes.
std::string DiscoController::ClockText(int seconds) {
    seconds = std::max(0, seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void DiscoController::ShowTime() {
    for (const auto& h : TimeText)
        if (engine::WorldText* t = h.get())
            t->text = ClockText(timeOut);
}

// Reached from both the end of the count and RestartClock. Stopping first means a second call
// replaces the clock; two running together would take off two seconds at a time.
void DiscoController::StartClock() {
    StopClock();
    clockRunning_ = true;
    clock_ = StartRoutine(CountDownTimeOut());
}

void DiscoController::StopClock() {
    if (clock_)
        StopRoutine(clock_);
    clock_ = {};
    clockRunning_ = false;
}

// Whole seconds of game time; the clock holds with the match.
engine::Routine DiscoController::CountDownTimeOut() {
    while (timeOut > 0) {
        co_await engine::WaitForSeconds{1.0f};
        // The hold is looked at only after the second has passed, so a second interrupted by a
        // hold is taken off as soon as the hold lifts.
        if (Holding())
            co_await engine::WaitWhile{[this] { return Holding(); }};
        --timeOut;
        ShowTime();
    }
    // Cleared before the result is given, because ending or reviving can lead back to StopClock,
    // which would then try to stop this routine while it is still running.
    clockRunning_ = false;
    clock_ = {};
    // Level scores are a draw. If blue leads, a second player wins outright, while against the bot
    // red is offered a revive first.
    if (redScore == blueScore)
        match_.End(GamePlayer::Peace);
    else if (redScore > blueScore)
        match_.End(GamePlayer::P1);
    else if (MatchLink::PvsP())
        match_.End(GamePlayer::P2);
    else
        match_.OfferRevive(StringPopupRevivalBotMode::ReviveInDiscoDance);
}

// Either offer's revive: blue back to 0 and the whole clock again after a count.
void DiscoController::RevivalPlayerRed() {
    // Red keeps its score: 40 to 45 becomes 40 to 0 with the full time back on the clock.
    StopClock();
    timeOut = MaxTimeOut;
    ShowTime();
    blueScore = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, NotiType::NoScore, false, 1);
    match_.StartCountdown();
    StartRoutine(RestartClock());
}

engine::Routine DiscoController::RestartClock() {
    co_await engine::WaitForSeconds{3.0f};
    // Asked again after the wait, as the match may have ended meanwhile.
    if (!stopped_ && !match_.Ended())
        StartClock();
}

} // namespace Brimo

// ---- lanes ---------------------------------------------------------------------

void DiscoPlayer::Press() {
    // A lane switched off for this mode ignores presses. Otherwise the press is only latched, so
    // several before one physics step count as one.
    if (!enabled() || !object().activeInHierarchy())
        return;
    isTap = true;
}

// Returns the first match, so one press catches one note even if two are in the zone. Caught notes
// are inactive but still exist until their spawner destroys them, hence the active check.
engine::Object* DiscoPlayer::NoteInZone() const {
    for (engine::Collider2D* c :
         engine::Physics2D::OverlapBoxAll(zoneCentre, zoneSize, 0.0f, engine::Layers::AllLayers)) {
        engine::Object& o = c->object();
        if (!o.CompareTag(kNoteTag) || !o.activeInHierarchy())
            continue;
        if (const auto* note = o.GetComponent<DiscoPool>();
            note && note->isRedPlayer == isRedPlayer)
            return &o;
    }
    return nullptr;
}

// A press on this lane's area, read from the touches that began this frame.
void DiscoPlayer::Update() {
    // Without a camera the lane reads no touches, but Press can still be called directly, as the
    // bot does.
    const engine::Camera* cam = camera.get();
    if (!cam)
        return;
    for (const glm::vec2 p : games::BegunTouches(*cam))
        if (p.x >= pressMin.x && p.x <= pressMax.x && p.y >= pressMin.y && p.y <= pressMax.y)
            Press();
}

// The press is judged once, at the physics step after it: a catch, or a punished
// empty press. The zone is looked at afresh, so a note that left no longer counts.
void DiscoPlayer::FixedUpdate() {
    engine::Object* note = NoteInZone();
    isTrigger = note != nullptr;
    if (!isTap)
        return;
    // Cleared before the hold is checked, so a press made during a hold is dropped and not judged
    // when play resumes.
    isTap = false;
    if (Holding())
        return;
    if (note) {
        isPunish = false;
        if (auto* audio = Brimo::AudioInGame::Instance())
            audio->Play("CollisionPool3");
        if (engine::ParticleSystem* fx = particle.get()) {
            fx->object().transform().setPosition({zoneCentre, 0.0f});
            fx->Play();
        }
        // Deactivating the note keeps it from being caught twice and from counting as a miss at
        // the limit.
        note->SetActive(false);
        ++caught;
        if (auto* game = Brimo::DiscoController::Instance())
            game->UpdateScore(isRedPlayer, 1);
        return;
    }
    isPunish = true;
    Punish();
    isPunish = false;
}

// A missed note costs the same as an empty press, but nothing during a hold.
void DiscoPlayer::CheckLiMit() {
    if (!Holding())
        Punish();
}

// The fruit and the dancer's shake are triggered even when the score is already 0 and cannot drop.
void DiscoPlayer::Punish() {
    ++punished;
    if (DiscoPunish* p = discoPunish.get())
        p->Attacked(isRedPlayer);
    if (engine::Object* d = dancer.get())
        if (auto* dance = d->GetComponent<DiscoDancer>())
            dance->Hit();
    if (auto* game = Brimo::DiscoController::Instance())
        game->UpdateScore(isRedPlayer, -1);
}

void DiscoBot::SetBot(int botStage) {
    // A stage outside 1 to 3 leaves the pace as it was. Stages count from 1 and kPaces from 0, so
    // stage 2 reads kPaces[1].
    if (botStage < 1 || botStage > 3)
        return;
    timeRayCastMin = kPaces[botStage - 1].lookMin;
    timeRayCastMax = kPaces[botStage - 1].lookMax;
}

// A thin band across the zone's middle: what a ray across the lane would meet.
bool DiscoBot::Sees() const {
    // Same tests as NoteInZone over a band 0.1 tall. The press is judged over the whole zone, so
    // in a taller zone the note can move on a little and still be caught.
    for (engine::Collider2D* c : engine::Physics2D::OverlapBoxAll(
             zoneCentre, {zoneSize.x, 0.1f}, 0.0f, engine::Layers::AllLayers)) {
        const engine::Object& o = c->object();
        if (o.CompareTag(kNoteTag) && o.activeInHierarchy())
            if (const auto* note = o.GetComponent<DiscoPool>();
                note && note->isRedPlayer == isRedPlayer)
                return true;
    }
    return false;
}

void DiscoBot::Start() {
    StartRoutine(RayCastCheck());
}

// Looks in game time, so the bot waits with the match.
engine::Routine DiscoBot::RayCastCheck() {
    for (;;) {
        if (Holding())
            co_await engine::WaitWhile{[] { return Holding(); }};
        ++looks;
        if (Sees())
            Press();
        // The random gap between looks sets the bot's skill: a note that crosses the band between
        // two looks goes unseen.
        co_await engine::WaitForSeconds{engine::Random::Range(timeRayCastMin, timeRayCastMax)};
    }
}

// ---- notes, spawners, limits ------------------------------------------------------

void DiscoPool::Start() {
    // Red's notes travel down and blue's up, at the same speed setting.
    if (auto* rb = GetComponent<engine::Rigidbody2D>())
        rb->setVelocity({0.0f, isRedPlayer ? -speedPool : speedPool});
}

void DiscoSpawn::Start() {
    StartRoutine(Spawn());
}

engine::Routine DiscoSpawn::Spawn() {
    for (;;) {
        // The wait comes first, so no note appears at the very start; a hold then delays the round
        // until it lifts.
        co_await engine::WaitForSeconds{engine::Random::Range(SpawnTimeMin, SpawnTimeMax)};
        if (Holding())
            co_await engine::WaitWhile{[] { return Holding(); }};
        // Each round spawns one note of every template listed, not one picked from them.
        for (const std::string& templ : Pools) {
            engine::Object* note = world().Instantiate(templ, &object());
            if (!note)
                continue;
            note->transform().setPosition(transform().position());
            note->SetActive(true);
            StartRoutine(DestroyLater(note->handle()));
        }
    }
}

engine::Routine DiscoSpawn::DestroyLater(engine::Handle<engine::Object> note) {
    co_await engine::WaitForSeconds{TimeDesTroy};
    // The note may already be gone, so it is held by handle. Caught notes, which are only
    // inactive, are removed here too.
    if (engine::Object* o = note.get())
        world().Destroy(o);
}

void DiscoLimit::OnTriggerEnter2D(engine::Collider2D& other) {
    // Skips notes already caught. The note's side is not compared with the lane's, so a limit has
    // to stand where only its own lane's notes pass.
    if (!other.object().CompareTag(kNoteTag) || !other.object().activeInHierarchy())
        return;
    if (DiscoPlayer* lane = discoPlayer.get())
        lane->CheckLiMit();
}

// ---- fruit and the dancer ------------------------------------------------------------

void DiscoPunish::Attacked(bool /*isRedPlayer*/) {
    // While the fruit is up, another punishment neither restarts nor lengthens the show; the point
    // is still lost, as Punish handles that separately.
    if (isPunish)
        return;
    isPunish = true;
    ++shows;
    if (engine::ParticleSystem* fx = particle.get(); fx && !Walls.empty())
        if (const engine::Object* first = Walls.front().get()) {
            fx->object().transform().setPosition(first->transform().position());
            fx->Play();
        }
    for (const auto& h : Walls) {
        engine::Object* wall = h.get();
        if (!wall)
            continue;
        wall->transform().setLocalEulerAngles(
            {0.0f, 0.0f, static_cast<float>(engine::Random::Range(0, 360))});
        const std::vector<engine::Object*> fruits = wall->children();
        // Used as an index, so it relies on the upper bound being left out: three fruits give 0, 1
        // or 2. A wall without fruits gets -1 and the loop below does not run.
        const int pick =
            fruits.empty() ? -1 : engine::Random::Range(0, static_cast<int>(fruits.size()));
        for (int i = 0; i < static_cast<int>(fruits.size()); ++i)
            fruits[static_cast<std::size_t>(i)]->SetActive(i == pick);
        wall->SetActive(true);
    }
    StartRoutine(Hide());
}

// StopEverything does not stop this routine. isPunish is released only once the walls are hidden,
// which lets the next show begin.
engine::Routine DiscoPunish::Hide() {
    co_await engine::WaitForSeconds{kShowSeconds};
    for (const auto& h : Walls)
        if (engine::Object* wall = h.get())
            wall->SetActive(false);
    isPunish = false;
}

void DiscoDancer::Update() {
    const float dt = engine::Time::deltaTime();
    beat_ += dt;
    hit_ = std::max(0.0f, hit_ - dt);
    const float sway = 8.0f * std::sin(beat_ * 6.2831853f); // one sway a second
    // The shake fades in step with hit_: with half of kHitSeconds left it reaches at most 12.5
    // degrees, and at 0 only the sway of up to 8 degrees remains.
    const float shake = hit_ > 0.0f ? 25.0f * std::sin(hit_ * 60.0f) * (hit_ / kHitSeconds) : 0.0f;
    transform().setLocalEulerAngles({0.0f, 0.0f, sway + shake});
}
