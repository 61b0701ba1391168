/*
 * Runs a match in which two hippos snap at coloured balls. A press or the bot's timer calls
 * PointDown, which opens a mouth trigger for a moment. A ball that enters it works out who ate it,
 * sends the points to the controller, asks the spawner for another of its colour, shows a label
 * and destroys itself. The controller holds both scores and isPlaying, which gates the scoring and
 * the bot. The parts reach each other through a static instance, type lookups and handles, tested
 * for null before use.
 */
#include "games/reflex/happy-hippo/happy_hippo.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/render/world_text.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>

namespace {
constexpr const char* kRedMouth = "HippoRossa";
constexpr const char* kBlueMouth = "HippoBlu";
} // namespace

// ---- the match -----------------------------------------------------------------

namespace Brimo {

using NotiType = NotiForInterAds::ScoreNotiType;

void HappyHippoController::Awake() {
    instance_ = handleAs<HappyHippoController>();
}

void HappyHippoController::Start() {
    match_.StartCountdown();
    maxScore = MatchLink::UseReduceWinPoint() ? 25 : 50;
    isPlaying = true;
    const bool twoPlayers = MatchLink::PvsP();
    // Blue's hippo has two drivers, this one and the bot, and just one is switched on. Each has
    // its own isTap, so with both on two bites could move one head at once.
    if (HippoPlayer* p2 = HippoPlayer2.get())
        p2->setEnabled(twoPlayers);
    if (::HippoCom* bot = HippoCom.get()) {
        bot->setEnabled(!twoPlayers);
        if (!twoPlayers) {
            const BotState level = MatchLink::Level();
            bot->SetCom(level == BotState::Hard ? 2 : level == BotState::Normal ? 1 : 0);
            match_.OnCountdownEnd([this] {
                if (::HippoCom* b = HippoCom.get())
                    b->SetStart();
            });
            match_.OnRevive([this] { RevivalPlayerRed(); });
        }
    }
}

void HappyHippoController::OnDestroy() {
    match_.Disconnect();
}

// Nothing counts once the match is over or while the offer waits.
void HappyHippoController::UpdateScore(bool isRedHippo, int score) {
    if (match_.Ended())
        return;
    // A score of 0 passes, so that RevivalPlayerRed can report the cleared count while play is
    // still stopped.
    if (!isPlaying && score != 0)
        return;
    int& count = isRedHippo ? redHippoScore : blueHippoScore;
    // The clamp turns 49 + 2 into 50 and 0 - 1 into 0.
    count = std::clamp(count + score, 0, maxScore);
    MatchLink::ReportScore(isRedHippo ? GamePlayer::P1 : GamePlayer::P2, count, NotiType::NoScore,
                           false, 1);
    CheckWinLose();
}

void HappyHippoController::CheckWinLose() {
    if (!isPlaying)
        return;
    if (redHippoScore >= maxScore) {
        isPlaying = false;
        match_.End(GamePlayer::P1);
    } else if (blueHippoScore >= maxScore) {
        // Cleared before the offer, so balls eaten while it waits change no score and the bot
        // holds still.
        isPlaying = false;
        if (MatchLink::PvsP())
            match_.End(GamePlayer::P2);
        else
            match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
    }
}

void HappyHippoController::RevivalPlayerRed() {
    // Red keeps its score. isPlaying turns true last: until then CheckWinLose returns at once
    // inside UpdateScore.
    blueHippoScore = 0;
    UpdateScore(false, 0);
    isPlaying = true;
}

} // namespace Brimo

// ---- hippos --------------------------------------------------------------------

void HippoPlayer::PointDown() {
    if (isTap || !enabled())
        return;
    isTap = true;
    StartRoutine(Bite());
}

// The code keeps the bite's time: the mouth is open and the head forward until
// it ends, and the splash comes at its height.
engine::Routine HippoPlayer::Bite() {
    engine::Object* h = head.get();
    if (h)
        h->transform().setLocalPosition({0.0f, reach, 0.0f});
    if (engine::Object* m = mouth.get())
        m->SetActive(true);
    // With speed at 2 the splash comes after 0.12 s and the mouth shuts 0.16 s later, 0.28 s in
    // all; kBiteEnd counts from the splash, not from the start. Handles are read again after each
    // wait, as the objects may have gone meanwhile.
    co_await engine::WaitForSeconds{kSplashAt / speed};
    if (engine::Object* at = EffectPos.get(); at && !Effect.empty())
        world().Instantiate(Effect, at);
    co_await engine::WaitForSeconds{kBiteEnd / speed};
    if (engine::Object* m = mouth.get())
        m->SetActive(false);
    if (engine::Object* hh = head.get())
        hh->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    isTap = false;
}

void HippoCom::SetCom(int level) {
    // Gives 4, 3 or 2 s for levels 0, 1 and 2; any other level counts as 0. ComTap halves it, so
    // its waits run from 0.5 s up to 2, 1.5 or 1 s.
    randomTime = 4.0f - static_cast<float>(level >= 0 && level <= 2 ? level : 0);
}

void HippoCom::SetStart() {
    // A second loop would double the bot's bites.
    if (started_)
        return;
    started_ = true;
    StartRoutine(ComTap());
}

// The bot bites blindly, whatever the balls are doing.
engine::Routine HippoCom::ComTap() {
    for (;;) {
        co_await engine::WaitForSeconds{engine::Random::Range(0.5f, randomTime * 0.5f)};
        const Brimo::HappyHippoController* game = Brimo::HappyHippoController::Instance();
        // The loop keeps running while play is closed, so the bot bites again after a revive
        // without a restart.
        if (game && !game->Open())
            continue;
        PointDown();
    }
}

// ---- balls ---------------------------------------------------------------------

void HappyHippoBall::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& name = other.object().name();
    if (name == kRedMouth)
        IsRedBall ? RightHippo() : FalseHippo();
    else if (name == kBlueMouth)
        IsRedBall ? FalseHippo() : RightHippo();
}

void HappyHippoBall::RightHippo() {
    Eaten(IsRedBall, 2, "+2");
}

void HappyHippoBall::FalseHippo() {
    Eaten(!IsRedBall, -1, "-1");
}

void HappyHippoBall::Eaten(bool eaterIsRed, int points, const char* label) {
    // A ball may meet a mouth more than once before it is gone; the flag lets it score and be
    // replaced a single time.
    if (eaten_)
        return;
    eaten_ = true;
    if (auto* game = Brimo::HappyHippoController::Instance())
        game->UpdateScore(eaterIsRed, points);
    // The same colour comes back, which keeps the mix of balls steady, even when the score was
    // refused.
    if (auto* spawner = world().FindObjectOfType<HappyHippoSpawnBall>())
        spawner->SpawnMoreBall(IsRedBall);
    HappyHippoSoundManager::PlayBallSound();
    if (auto* text = world().FindObjectOfType<HappyHippoScoreText>())
        text->ScoreText(eaterIsRed, label, transform().position());
    world().Destroy(&object());
}

void HappyHippoSpawnBall::Start() {
    Spawn();
}

void HappyHippoSpawnBall::Spawn() {
    StartRoutine(SpawnBall(countRedBall, RedBall));
    StartRoutine(SpawnBall(countBlueBall, BlueBall));
}

void HappyHippoSpawnBall::SpawnMoreBall(bool isRed) {
    StartRoutine(SpawnBall(1, isRed ? RedBall : BlueBall));
}

void HappyHippoSpawnBall::CheckNull() {
    std::erase_if(HappyHippoBalls, [](const engine::Handle<engine::Object>& h) { return !h; });
}

// Makes the balls 0.3 s apart, so an opening six of one colour take 1.8 s. The template name is
// taken by value because the routine outlives the call.
engine::Routine HappyHippoSpawnBall::SpawnBall(int numberOfBall, std::string templ) {
    for (; numberOfBall > 0; --numberOfBall) {
        co_await engine::WaitForSeconds{0.3f};
        // Range leaves out its upper bound for whole numbers, so this picks 0 or 1. Place and
        // rotation are drawn separately and may come from different points.
        const engine::Object* at =
            SpawnPos[static_cast<std::size_t>(engine::Random::Range(0, 2))].get();
        const engine::Object* turn =
            SpawnPos[static_cast<std::size_t>(engine::Random::Range(0, 2))].get();
        engine::Object* ball = world().Instantiate(templ, &object());
        if (!ball)
            continue;
        if (at)
            ball->transform().setPosition(at->transform().position());
        if (turn)
            ball->transform().setRotation(turn->transform().rotation());
        HappyHippoBalls.push_back(ball->handle());
        if (auto* rb = ball->GetComponent<engine::Rigidbody2D>())
            rb->AddForce({engine::Random::Range(2.5f, 4.0f), engine::Random::Range(-3.5f, 3.5f)},
                         engine::ForceMode2D::Impulse);
        CheckNull();
    }
}

// ---- labels, splashes and sounds -------------------------------------------------

void HappyHippoScoreText::ScoreText(bool isRedHippo, const std::string& score, glm::vec3 pos) {
    engine::Object* label = world().Instantiate(Point, &object());
    if (!label)
        return;
    label->transform().setPosition(pos);
    if (auto* text = label->GetComponentInChildren<engine::WorldText>()) {
        text->text = score;
        // The text itself picks the colour: "-1" takes Colors[0], and any other label takes the
        // eater's, 1 for red or 2 for blue.
        text->color = score == "-1" ? Colors[0] : isRedHippo ? Colors[1] : Colors[2];
    }
}

void HappyHippoSoundManager::PlayBallSound() {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(engine::Random::Range(0, 2) == 0 ? "Bolla1" : "Bolla2");
}

void HappyHippoSoundManager::PlayHitWaterSound() {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play("Splash");
}

void HippoHitWater::Start() {
    HappyHippoSoundManager::PlayHitWaterSound();
}

void DestroyAfterTime::Start() {
    Invoke("Destroy", DestroyTime, [this] { world().Destroy(&object()); });
}
