/*
 * Runs a match as timed routines around one WAMSystem, which moles, touch reader and bot reach
 * through Instance(). WAMGameController waits, sets the mode and then calls StartGame(), whose
 * spawner raises random moles with AnimShow(). A touch or the bot ends in a mole's
 * OnDectectBuca(), which after a short delay hands the point to OnCheckScore() and so to
 * CheckWinGame(). The mole's IsShowed, hit_ and pop_ carry the state between these routines, and
 * Holding() is the gate that pops, hits, points and wins share.
 */
#include "games/reflex/whack-a-mole/whack_a_mole.h"

#include "games/common/particle_burst.h"
#include "games/common/touch_points.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kShowSound = "quick transitions (1)";
constexpr const char* kHitSound = "Puck_01";
constexpr const char* kMissSound = "Puck_04";

void Play(const char* sound) {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(sound);
}

bool Holding() {
    const Brimo::WAMSystem* game = Brimo::WAMSystem::Instance();
    return !game || game->Holding();
}

} // namespace

// ---- the rules -----------------------------------------------------------------

namespace Brimo {

using NotiType = NotiForInterAds::ScoreNotiType;

// The clock already reads 1 in the first second, so the bound of 10 is met after about 9 s of
// play: t = 9 gives a gap of 1 s, t = 10 gives 0.5 s and t = 20 gives 0.25 s.
float WAMSystem::SpawnPace(float t) {
    return t < 10.0f ? 1.0f : t < 20.0f ? 0.5f : 0.25f;
}

float WAMSystem::StayUp(float t) {
    struct Step {
        float below, seconds;
    };
    // The bounds must rise, since the first one above t wins: t = 10 takes 2 s from the second
    // step, and t = 50 or more falls through to 0.5 s.
    constexpr Step kSteps[] = {{10, 3.0f}, {20, 2.0f}, {30, 1.5f}, {40, 1.0f}, {50, 0.8f}};
    for (const Step& s : kSteps)
        if (t < s.below)
            return s.seconds;
    return 0.5f;
}

void WAMSystem::Awake() {
    instance_ = handleAs<WAMSystem>();
}

void WAMSystem::Start() {
    maxScore = MatchLink::UseReduceWinPoint() ? 15 : 30;
    if (MatchLink::Connected()) { // else the authored colours stay
        colorP1 = MatchLink::PlayerColor(true);
        colorP2 = MatchLink::PlayerColor(false);
    }
}

void WAMSystem::OnDestroy() {
    match_.Disconnect();
}

// The first end, the game's own or the shell's after a declined revive, stops all.
void WAMSystem::Update() {
    if (!stopped_ && (match_.Ended() || MatchLink::State() == GameState::END))
        StopEverything();
}

void WAMSystem::StopEverything() {
    // The flag goes up first, so Holding() is true while the routines are dropped. CheckWinGame()
    // can get here from inside a mole's own ScoreAfter() routine. Points and hides still waiting
    // in the moles' timers go too, so a risen mole stays up.
    stopped_ = true;
    StopAllRoutines();
    if (::WAMBot* bot = WAMBot.get())
        bot->StopPlay();
    for (const auto& m : WAMBucaTalpaArray)
        if (WAMBucaTalpa* mole = m.get())
            mole->StopPlay();
}

bool WAMSystem::Holding() const {
    return stopped_ || match_.Ended() || match_.OfferUp() || MatchLink::State() == GameState::END ||
           engine::Time::timeScale() < 1.0f;
}

void WAMSystem::CountdownOver() {
    countOver_ = true;
    // Play starts on its own fixed wait, not at the end of the count, so a winning score may
    // already stand here and would otherwise go unnoticed until the next point.
    CheckWinGame();
}

void WAMSystem::StartGame() {
    if (started_ || stopped_)
        return;
    started_ = true;
    P1Score = P2Score = 0;
    TimePlaying = 0.0f;
    StartRoutine(Clock());
    StartRoutine(Spawner());
}

void WAMSystem::SetUpPvP() {
    IsPvP = true;
    if (::WAMBot* bot = WAMBot.get())
        bot->object().SetActive(false);
}

void WAMSystem::SetUpCom(float difficulty) {
    IsPvP = false;
    if (::WAMBot* bot = WAMBot.get()) {
        bot->object().SetActive(true);
        bot->DifficultyBot = difficulty;
        bot->BotPlayGame();
    }
    match_.OnRevive([this] { RevivalPlayerRed(); });
}

// Seconds of play: 1 at the start, n + 1 after n seconds.
engine::Routine WAMSystem::Clock() {
    for (;;) {
        TimePlaying += 1.0f;
        co_await engine::WaitForSeconds{1.0f};
    }
}

engine::Routine WAMSystem::Spawner() {
    for (;;) {
        if (Holding()) {
            co_await engine::WaitForSeconds{0.1f};
            continue;
        }
        if (!WAMBucaTalpaArray.empty()) {
            // The result indexes the array unchecked, so this relies on Range() leaving out its
            // upper bound.
            const int i = engine::Random::Range(0, static_cast<int>(WAMBucaTalpaArray.size()));
            WAMBucaTalpa* mole = WAMBucaTalpaArray[static_cast<std::size_t>(i)].get();
            if (mole && mole->IsShowed) {
                // A busy hole adds its 0.1 s to the normal pace below, so early in the match the
                // next try comes after 1.1 s.
                co_await engine::WaitForSeconds{kBusyHoleWait};
            } else if (mole) {
                mole->AnimShow();
                ++pops;
            }
        }
        co_await engine::WaitForSeconds{SpawnPace(TimePlaying)};
    }
}

void WAMSystem::OnCheckScore(bool player2) {
    // A point that comes due during a hold is dropped, not kept for later, even though its hit was
    // accepted.
    if (Holding())
        return;
    int& score = player2 ? P2Score : P1Score;
    ++score;
    MatchLink::ReportScore(player2 ? GamePlayer::P2 : GamePlayer::P1, score, NotiType::NoScore,
                           false, 1);
    CheckWinGame();
}

// Red is looked at first; nothing is won before the count has ended.
void WAMSystem::CheckWinGame() {
    if (!countOver_ || Holding())
        return;
    if (P1Score >= maxScore) {
        if (match_.End(GamePlayer::P1))
            StopEverything();
    } else if (P2Score >= maxScore) {
        // Against the bot, blue reaching maxScore does not end the match here. Holding() keeps
        // play still while the offer is up; a revive clears blue's score through
        // RevivalPlayerRed() and leaves red's points, and a decline is picked up by Update().
        if (!IsPvP)
            match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
        else if (match_.End(GamePlayer::P2))
            StopEverything();
    }
}

void WAMSystem::RevivalPlayerRed() {
    P2Score = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, NotiType::HasScore, false, 1);
    CheckWinGame();
}

void WAMSystem::Effect(glm::vec3 at, engine::Object* parent) {
    engine::Object* fx = world().CreateObject("WAMEffect", parent);
    fx->transform().setPosition(at);
    games::BurstLook look;
    look.count = 12;
    look.colour = {1.0f, 0.93f, 0.55f, 1.0f};
    look.size = {0.15f, 0.35f};
    look.speed = {3.0f, 6.0f};
    look.radius = 0.3f;
    look.shrink = true;
    look.order = 20;
    games::AddBurst(*fx, look)->Play();
    fx->AddComponent<WAMEffect>();
}

// ---- the start -----------------------------------------------------------------

void WAMGameController::Start() {
    match_.StartCountdown();
    match_.OnCountdownEnd([this] {
        if (WAMSystem* s = System.get())
            s->CountdownOver();
    });
    StartRoutine(Begin());
}

void WAMGameController::OnDestroy() {
    match_.Disconnect();
}

engine::Routine WAMGameController::Begin() {
    co_await engine::WaitForSeconds{kStartWait};
    SetPvPOrCom();
    if (WAMSystem* s = System.get())
        s->StartGame();
}

void WAMGameController::SetPvPOrCom() {
    WAMSystem* s = System.get();
    if (!s)
        return;
    if (MatchLink::PvsP()) {
        s->SetUpPvP();
        return;
    }
    const BotState level = MatchLink::Level();
    // Hard gives 2, Normal 1 and the rest 0, which WAMBot::Wait() turns into 0.15 s, 0.5 s and 1
    // s; its exact float comparisons work because these literals are what it is given.
    s->SetUpCom(level == BotState::Hard ? 2.0f : level == BotState::Normal ? 1.0f : 0.0f);
}

} // namespace Brimo

// ---- moles ---------------------------------------------------------------------

void WAMBucaTalpa::AnimShow() {
    // Raising the number first makes the timers of earlier pops stale. Say pop 4 has 3 s to stay
    // and is hit after 1 s: the first timer lowers it at 3 s, and the hit timer at 4 s finds the
    // mole already down or finds pop 5, and 4 != 5 leaves that one up.
    ++pop_;
    hit_ = false;
    IsShowed = true;
    SetBucaPlayer(engine::Random::Range(0, 2) == 0 ? BucaPlayer::Player1 : BucaPlayer::Player2);
    Play(kShowSound);
    const Brimo::WAMSystem* game = Brimo::WAMSystem::Instance();
    StartRoutine(HideAfter(Brimo::WAMSystem::StayUp(game ? game->TimePlaying : 0.0f), pop_));
}

void WAMBucaTalpa::SetBucaPlayer(BucaPlayer p) {
    bucaPlayer = p;
    const Brimo::WAMSystem* game = Brimo::WAMSystem::Instance();
    if (engine::SpriteRenderer* bandana = BandanaSprite.get(); bandana && game)
        bandana->color = p == BucaPlayer::Player2 ? game->colorP2 : game->colorP1;
}

bool WAMBucaTalpa::OnDectectBuca() {
    if (!IsShowed || hit_ || Holding())
        return false;
    hit_ = true;
    Play(kHitSound);
    if (Brimo::WAMSystem* game = Brimo::WAMSystem::Instance())
        game->Effect(transform().position() + glm::vec3(0.0f, 0.8f, 0.0f), &object());
    // The colour is read now and carried by value, so a new pop that recolours the mole during the
    // delay cannot move the point to the other player.
    StartRoutine(ScoreAfter(scoreAfter, bucaPlayer == BucaPlayer::Player2));
    StartRoutine(HideAfter(Brimo::WAMSystem::kHitHide, pop_));
    return true;
}

// A timer of an earlier pop does not hide the mole of a later one.
engine::Routine WAMBucaTalpa::HideAfter(float seconds, int pop) {
    co_await engine::WaitForSeconds{seconds};
    Hide(pop);
}

void WAMBucaTalpa::Hide(int pop) {
    if (pop == pop_)
        IsShowed = false;
}

engine::Routine WAMBucaTalpa::ScoreAfter(float seconds, bool player2) {
    co_await engine::WaitForSeconds{seconds};
    if (Brimo::WAMSystem* game = Brimo::WAMSystem::Instance())
        game->OnCheckScore(player2);
}

void WAMBucaTalpa::StopPlay() {
    StopAllRoutines();
}

// The pop drawn: the body rises out of the hole, and squashes once hit.
void WAMBucaTalpa::LateUpdate() {
    const float target = IsShowed ? 1.0f : 0.0f;
    const float step = popSpeed * engine::Time::deltaTime();
    // The min and max stop the step at the target, so a long frame cannot overshoot; at speed 10 a
    // full rise takes about 0.1 s.
    shown_ = shown_ < target ? std::min(target, shown_ + step) : std::max(target, shown_ - step);
    if (engine::Object* body = Body.get()) {
        const float squash = hit_ && IsShowed ? 0.75f : 1.0f;
        body->SetActive(shown_ > 0.01f);
        body->transform().setLocalScale({1.0f + (1.0f - squash) * 0.4f, shown_ * squash, 1.0f});
    }
}

bool WAMTouch::Contains(glm::vec2 p) const {
    const glm::vec3 c = transform().position();
    return std::abs(p.x - c.x) <= halfSize.x && std::abs(p.y - c.y) <= halfSize.y;
}

// ---- touches -------------------------------------------------------------------

void WAMTriggerTouchable::Update() {
    const engine::Camera* camera = Camera.get();
    if (!camera)
        return;
    for (glm::vec2 p : games::BegunTouches(*camera))
        Press(p);
}

// A fresh touch hits the risen mole whose box holds it; one on no box is a miss.
void WAMTriggerTouchable::Press(glm::vec2 p) {
    const Brimo::WAMSystem* game = Brimo::WAMSystem::Instance();
    // Tests Stopped(), not Holding(): during a hold a tap is still matched to a box, and
    // OnDectectBuca() is what refuses it.
    if (!game || game->Stopped())
        return;
    bool onBox = false;
    for (const auto& b : Boxes) {
        const WAMTouch* box = b.get();
        WAMBucaTalpa* mole = box ? box->Mole.get() : nullptr;
        if (!mole || !mole->IsShowed || !box->Contains(p))
            continue;
        // Set whether or not the hit counts, so a second tap on a mole already hit leaves no tap
        // mark. Where boxes overlap, the first in Boxes takes the touch.
        onBox = true;
        mole->OnDectectBuca();
        break;
    }
    Play(kMissSound);
    if (!onBox)
        if (Brimo::WAMSystem* g = Brimo::WAMSystem::Instance())
            g->Effect({p.x, p.y, 1.0f}, nullptr);
}

// ---- the bot -------------------------------------------------------------------

float WAMBot::Wait(float difficulty) {
    return difficulty == 0.0f ? 1.0f : difficulty == 1.0f ? 0.5f : 0.15f;
}

void WAMBot::BotPlayGame() {
    if (started_)
        return;
    started_ = true;
    StartRoutine(Loop());
}

engine::Routine WAMBot::Loop() {
    for (;;) {
        if (Holding() || WAMBucaTalpaArray.empty()) {
            co_await engine::WaitForSeconds{0.1f};
            continue;
        }
        const int i = engine::Random::Range(0, static_cast<int>(WAMBucaTalpaArray.size()));
        WAMBucaTalpa* mole = WAMBucaTalpaArray[static_cast<std::size_t>(i)].get();
        // A blue mole already hit still costs a full turn, as OnDectectBuca() then just returns
        // false. With 12 moles and a single blue one up, a turn finds it about 1 time in 12.
        if (mole && mole->IsShowed && mole->bucaPlayer == WAMBucaTalpa::BucaPlayer::Player2)
            mole->OnDectectBuca();
        else
            co_await engine::WaitForEndOfFrame{};
        co_await engine::WaitForSeconds{Wait(DifficultyBot)};
    }
}

void WAMEffect::Start() {
    world().Destroy(&object(), life);
}
