/*
 * Plays a turn-based strength test: a stick swings, a strike freezes it, and its angle becomes the
 * score that sends a puck up the scale. HH_GameController chains the turns: Turn waits for the
 * hammer in use, EndTurn records the score and checks for the end, and BeginTurn resets view,
 * stick, hammer and puck before the next Turn. MoveToPos links a strike to the stick and the puck.
 * HH_Hammer::playerID is shared by the hammers and the controller, and the hammers stop waiting
 * once the match has ended.
 */
#include "games/reflex/high-striker/high_striker.h"

#include "shell/audio_in_game.h"

#include "engine/app/app_info.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_system.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace {
constexpr float kPi = 3.14159265f;
float InOutSine(float u) {
    return 0.5f * (1.0f - std::cos(kPi * std::clamp(u, 0.0f, 1.0f)));
}
float InOutQuad(float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    return u < 0.5f ? 2.0f * u * u : 1.0f - std::pow(-2.0f * u + 2.0f, 2.0f) / 2.0f;
}
// A missing controller counts as over, so a hammer's wait ends instead of running for ever.
bool Over() {
    const Brimo::HH_GameController* g = Brimo::HH_GameController::Instance();
    return !g || g->ended();
}
} // namespace

// ---- the stick -------------------------------------------------------------------

void HH_Stick::Start() {
    Invoke("Rotation", kFirstSwing, [this] { Rotation(); });
}

// Half a second to +90, then +90 to -90 and back, a second each way, in-out sine.
void HH_Stick::Rotation() {
    swinging_ = true;
    swingAt_ = engine::Time::time();
    float z = transform().localEulerAngles().z;
    // Angles above 180 become negative, 350 to -10, so the first half second takes the short way
    // to +90.
    fromAngle_ = z > 180.0f ? z - 360.0f : z;
}

void HH_Stick::Update() {
    if (!swinging_)
        return;
    const float t = engine::Time::time() - swingAt_;
    // The two parts meet at t = 0.5, where both give 90, so the stick does not jump. It is then at
    // -90 at 1.5 s and at +90 again at 2.5 s.
    const float angle = t < 0.5f ? fromAngle_ + (90.0f - fromAngle_) * InOutSine(t / 0.5f)
                                 : 90.0f * std::cos(kPi * (t - 0.5f));
    transform().setLocalEulerAngles({0.0f, 0.0f, angle});
}

void HH_Stick::Init() {
    // A first swing still pending would otherwise restart the motion in the middle of this one.
    CancelInvoke("Rotation");
    Rotation();
}

void HH_Stick::OnPointerClick() {
    SetRotation();
    swinging_ = false;
}

void HH_Stick::SetRotation() {
    float z = std::fmod(transform().localEulerAngles().z, 360.0f);
    currentRotation = z < 0.0f ? z + 360.0f : z;
}

// Angle 0 scores most, and 90 degrees or more to either side scores 0. With most at 100, 45 gives
// 50, while 330 becomes -30 and gives 67.
int HH_Stick::ScoreFor(float degrees, float most) {
    if (degrees > 180.0f)
        degrees -= 360.0f;
    const float f = std::min(std::abs(degrees) / 90.0f, 1.0f);
    return static_cast<int>(std::nearbyint(most * (1.0f - f))); // halves to even
}

// Uses the angle saved by SetRotation, not the live one. A second call returns the same score, as
// an angle already folded below 180 is left alone.
int HH_Stick::GetScore() {
    if (currentRotation > 180.0f)
        currentRotation -= 360.0f;
    return ScoreFor(currentRotation, maxScore);
}

// ---- hammers ---------------------------------------------------------------------

// Only the player on turn strikes, with a finger on his own half.
void HH_Hammer::Update() {
    if (!waiting_)
        return;
    const float half = static_cast<float>(engine::Application::ScreenHeight()) / 2.0f;
    for (const engine::Touch& t : engine::Input::touches()) {
        if (t.phase == engine::TouchPhase::Began &&
            !engine::ui::UiSystem::IsPointerOverUI(t.position) &&
            (playerID == 0 ? t.position.y < half : t.position.y >= half))
            isTouch = true;
        else if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled)
            isTouch = false;
    }
}

engine::Routine HH_Hammer::OnPointerClick() {
    co_await engine::WaitForSeconds{1.0f};
    // Drops a press left from an earlier strike before Update starts to listen.
    isTouch = false;
    waiting_ = true;
    while (!isTouch) {
        if (Over())
            co_return;
        co_await engine::WaitForEndOfFrame{};
    }
    waiting_ = false;
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play("Hit");
    MoveToPos(true);
    // Outlasts the 0.1 s swing, so the puck is launched before the caller goes on.
    co_await engine::WaitForSeconds{0.2f};
}

void HH_Hammer::Init() {
    MoveToPos(false);
    // playerID is shared, so a turn must call Init once; a second call would hand the turn back.
    playerID = (playerID + 1) % 2;
    isTouch = false;
}

// The hit pose freezes the stick as the swing starts and launches the puck when
// the hammer lands.
void HH_Hammer::MoveToPos(bool hit) {
    if (hit)
        if (HH_Stick* s = stick.get())
            s->OnPointerClick();
    // The stick was stopped above, so the score read on landing, 0.1 s later, is still the one at
    // the strike. The callback holds a handle because the hammer may be gone by then.
    engine::DOLocalRotate(transform(), hit ? hammerHitPos : hammerIdlePos, 0.1f)
        .OnComplete([self = handleAs<HH_Hammer>(), hit] {
            HH_Hammer* h = self.get();
            if (!h || !hit)
                return;
            if (engine::ParticleSystem* fx = h->effect.get())
                fx->Play();
            if (HH_Ball* b = h->ball.get())
                if (HH_Stick* s = h->stick.get())
                    b->OnPointerClick(s->GetScore());
        });
}

void HH_HammerBot::Update() {
    if (HH_Stick* s = stick.get()) {
        s->SetRotation();
        score = s->GetScore();
    }
}

// Any level but Normal and Hard aims as Easy does.
int HH_HammerBot::RandomResult() const {
    // The upper bounds are left out: Normal draws 50 to 80, Hard 80 to 100, the rest 0 to 50.
    switch (difficulty) {
    case 1:
        return engine::Random::Range(50, 81);
    case 2:
        return engine::Random::Range(80, 101);
    default:
        return engine::Random::Range(0, 51);
    }
}

engine::Routine HH_HammerBot::OnPointerClick() {
    co_await engine::WaitForSeconds{3.0f};
    const int target = RandomResult();
    // Strikes once the stick's score is within 10 of the target: for a target of 90, from 80 to
    // 100.
    while (std::abs(target - score) > 10) {
        if (Over())
            co_return;
        co_await engine::WaitForEndOfFrame{};
    }
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play("Hit");
    MoveToPos(true);
}

// ---- the puck, the view and the bell -----------------------------------------------

glm::vec3 HH_Ball::CalcTargetPos(float score) const {
    // The score is a fraction here, 0 at the low marker and 1 at the high one. Unless both markers
    // exist the puck stays where it is.
    const engine::Object* low = lowestScoreIdecatorPos.get();
    const engine::Object* high = highestScoreIdecatorPos.get();
    if (!low || !high)
        return transform().position();
    const glm::vec3 a = low->transform().position(), b = high->transform().position();
    return a + (b - a) * score;
}

void HH_Ball::Init() {
    engine::DOMove(transform(), CalcTargetPos(0.0f), 1.0f);
    SwapColor();
}

void HH_Ball::SwapColor() {
    index = (index + 1) % 2;
    if (engine::SpriteRenderer* r = spriteRenderer.get())
        r->color = color[static_cast<std::size_t>(index)];
}

void HH_Ball::OnPointerClick(int score) {
    StartRoutine(Fly(static_cast<float>(score)));
}

// The code keeps the flight's time; markers light as the puck passes them.
engine::Routine HH_Ball::Fly(float score) {
    flying_ = true;
    // Each marker is hidden 0.7 s after it lights, so all are shown again before a flight.
    for (auto& m : effects)
        if (engine::Object* o = m.get())
            o->SetActive(true);
    std::vector<bool> lit(effects.size(), false);
    // A score above 80 flies in two legs, 0.5 s to the 80% height and 2 s to its own, and the
    // camera closes in on the second. A score of 80 or less takes a single 2 s leg.
    const glm::vec3 p1 = CalcTargetPos(0.8f);
    const glm::vec3 p2 = CalcTargetPos(std::clamp(score / 100.0f, 0.0f, 1.0f));
    struct Leg {
        glm::vec3 to;
        float seconds;
        bool quad;
    };
    std::vector<Leg> legs;
    if (p1.y < p2.y)
        legs.push_back({p1, 0.5f, true});
    legs.push_back({p2, 2.0f, false});
    for (std::size_t i = 0; i < legs.size(); ++i) {
        if (i == 1)
            if (HH_Camera* c = cam.get())
                c->ZoomToTarget(transform().position().y, 2.3f);
        const glm::vec3 from = transform().position();
        for (float t = 0.0f; t < legs[i].seconds;) {
            co_await engine::WaitForEndOfFrame{};
            t += engine::Time::deltaTime();
            const float u = t / legs[i].seconds;
            const float k = legs[i].quad ? InOutQuad(u) : 1.0f - (1.0f - u) * (1.0f - u);
            transform().setPosition(from + (legs[i].to - from) * std::clamp(k, 0.0f, 1.0f));
            for (std::size_t m = 0; m < effects.size(); ++m) {
                engine::Object* o = effects[m].get();
                if (lit[m] || !o || transform().position().y < o->transform().position().y)
                    continue;
                lit[m] = true;
                if (auto* fx = o->GetComponent<engine::ParticleSystem>())
                    fx->Play();
                Invoke("Marker" + std::to_string(m), 0.7f, [h = o->handle()] {
                    if (engine::Object* obj = h.get())
                        obj->SetActive(false);
                });
            }
        }
    }
    flying_ = false;
    // The bell rings when the flight ends within 1e-4 of the high marker's height; a lower finish
    // leaves it still.
    if (const engine::Object* high = highestScoreIdecatorPos.get();
        high && std::abs(transform().position().y - high->transform().position().y) < 1e-4f)
        if (HH_Bell* b = bell.get())
            b->Shake();
}

// Gives the view half a turn for the other player and undoes the zoom of a high score.
void HH_Camera::Init() {
    index = (index + 1) % 2;
    const float z = transform().localEulerAngles().z;
    engine::DOLocalRotate(transform(), {0.0f, 0.0f, z + 180.0f}, 0.5f);
    ZoomToTarget(0.0f, kViewSize);
}

void HH_Camera::SwapColor() {
    Init();
    if (engine::Camera* c = main.get())
        c->backgroundColor = color[static_cast<std::size_t>(index)];
}

void HH_Camera::ZoomToTarget(float positionY, float size) {
    // Two zooms at once would both set position and size each frame, so the running one is stopped
    // first.
    if (zoom_ != engine::RoutineId{})
        StopRoutine(zoom_);
    zoom_ = StartRoutine(Zoom(positionY, size));
}

engine::Routine HH_Camera::Zoom(float positionY, float size) {
    engine::Camera* c = main.get();
    const glm::vec3 from = transform().position();
    const float fromSize = c ? c->orthographicSize : size;
    for (float t = 0.0f; t < 0.7f;) {
        co_await engine::WaitForEndOfFrame{};
        t += engine::Time::deltaTime();
        const float k = std::clamp(t / 0.7f, 0.0f, 1.0f);
        transform().setPosition({from.x, from.y + (positionY - from.y) * k, from.z});
        if (c)
            c->orthographicSize = fromSize + (size - fromSize) * k;
    }
    zoom_ = {};
}

void HH_Bell::Shake() {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play("Corretto");
    engine::DOShakePosition(transform(), 1.0f, {0.05f, 0.05f, 0.0f}, 10, 90.0f, true);
    for (auto& e : effects)
        if (engine::ParticleSystem* fx = e.get())
            fx->Play();
}

// ---- the match --------------------------------------------------------------------

namespace Brimo {

using NotiType = NotiForInterAds::ScoreNotiType;

void HH_GameController::Awake() {
    if (HH_GameController* older = instance_.get(); older && older != this)
        world().Destroy(&older->object());
    instance_ = handleAs<HH_GameController>();
}

// The number covers the strikes of both sides together.
int HH_GameController::TurnsOfTheMode() const {
    return MatchLink::UseReduceWinPoint() ? kShortTurns : kTurns;
}

void HH_GameController::Start() {
    maxWay = TurnsOfTheMode();
    // Registered before the countdown starts, so its end cannot be missed.
    match_.OnCountdownEnd([this] { BeginGame(); });
    match_.StartCountdown();
    HH_Hammer* human = humanHammer.get();
    HH_HammerBot* bot = botHammer.get();
    if (human)
        human->setEnabled(true);
    if (bot)
        bot->setEnabled(false);
    hammer = humanHammer;
    if (!MatchLink::PvsP()) {
        const BotState level = MatchLink::Level();
        difficulty = level == BotState::Hard ? 2 : level == BotState::Normal ? 1 : 0;
        if (bot)
            bot->SetDifficulty(difficulty);
        match_.OnRevive([this] { RevivalPlayerRed(); });
    }
}

void HH_GameController::OnDestroy() {
    match_.Disconnect();
}

void HH_GameController::BeginGame() {
    // The value is static and could still hold the last match's player.
    HH_Hammer::playerID = 0;
    StartRoutine(Turn());
}

engine::Routine HH_GameController::Turn() {
    if (HH_Hammer* h = hammer.get())
        co_await h->OnPointerClick();
    co_await engine::WaitForSeconds{1.5f};
    if (ended())
        co_return;
    HH_Stick* s = stick.get();
    StartRoutine(EndTurn(s ? s->GetScore() : 0));
}

engine::Routine HH_GameController::EndTurn(int score) {
    co_await engine::WaitForSeconds{1.0f};
    UpdateScore(HH_Hammer::playerID, score);
    if (CheckWinLose() != -1)
        co_return;
    // From the strike at least 1.5 + 1 + 1 = 3.5 s pass before BeginTurn moves the puck home. A
    // flight starts 0.1 s after the strike and lasts about 2.5 s at most, so it is over by then;
    // much shorter waits would let two motions pull at the puck.
    co_await engine::WaitForSeconds{1.0f};
    SwapPlayerBot();
    BeginTurn();
}

void HH_GameController::UpdateScore(int player, int score) {
    const std::size_t i = player == 1 ? 1 : 0;
    // The best strike counts: 60 followed by 40 leaves 60.
    points[i] = std::max(points[i], score);
    MatchLink::ReportScore(i == 1 ? GamePlayer::P2 : GamePlayer::P1, points[i], NotiType::NoScore,
                           false, 1);
}

// A result of -1 means play goes on. With maxWay at 2, the first strike leaves 1 and the second
// ends the match. A draw has a result of its own, and a win for the bot becomes a revive offer.
int HH_GameController::CheckWinLose() {
    if (--maxWay > 0)
        return -1;
    StopAllRoutines();
    if (points[0] > points[1])
        match_.End(GamePlayer::P1);
    else if (points[0] == points[1])
        match_.End(GamePlayer::Peace);
    else if (MatchLink::PvsP())
        match_.End(GamePlayer::P2);
    else
        match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
    return 0;
}

// On entry playerID still names the one who has just struck, since the hammer's Init flips it
// further down; that is why 1 announces P1.
void HH_GameController::BeginTurn() {
    // The bar marks the player who is to strike now.
    MatchLink::AnnounceTurn(HH_Hammer::playerID == 1 ? GamePlayer::P1 : GamePlayer::P2);
    if (HH_Camera* c = cam.get())
        c->SwapColor();
    if (HH_Stick* s = stick.get())
        s->Init();
    if (HH_Hammer* h = hammer.get())
        h->Init();
    if (HH_Ball* b = ball.get())
        b->Init();
    StartRoutine(Turn());
}

void HH_GameController::SwapPlayerBot() {
    // Start sets a difficulty just for a match against the bot; at -1 one hammer serves both
    // players in turn.
    if (difficulty == -1)
        return;
    HH_Hammer* human = humanHammer.get();
    HH_HammerBot* bot = botHammer.get();
    if (!human || !bot)
        return;
    const bool botNext = hammer.get() == human;
    human->setEnabled(!botNext);
    bot->setEnabled(botNext);
    hammer = botNext ? bot->handleAs<HH_Hammer>() : humanHammer;
}

// The mode's turns come back whole after a watched revive.
void HH_GameController::RevivalPlayerRed() {
    // The bot's best is cleared and red keeps its own. EndTurn(0) cannot raise a best, so it
    // serves to pass the turn on and get the chain of turns going again.
    points[1] = 0;
    maxWay = TurnsOfTheMode();
    MatchLink::ReportScore(GamePlayer::P2, 0, NotiType::HasScore, false, 1);
    StartRoutine(EndTurn(0));
}

} // namespace Brimo
