/*
 * Turns pump presses into forces on the balls, counts a ball's way through the basket as a score,
 * and plays the bot. The manager's set-up event picks the baskets and, against the bot, its pace
 * and buttons; the end of the countdown then starts the bot's routine. A press, from a player or
 * the bot, comes back through AddForceToAllBallsByPlayer, which asks the tank's arena about each
 * ball. Zone entries reach CheckCollider, and a score goes to the manager, whose score event
 * returns here to play the effects.
 */
#include "games/arcade/water-game/water_game_balls.h"

#include "games/arcade/water-game/water_game_arena.h"
#include "games/arcade/water-game/water_game_basket.h"
#include "games/arcade/water-game/water_game_button.h"

#include "engine/core/object.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"

#include <algorithm>

using Brimo::MatchLink;
using Side = WaterGame_Manager::Side;

// ---- the ball ------------------------------------------------------------------

void WaterGame_Ball::Awake() {
    if (auto* rb = GetComponent<engine::Rigidbody2D>())
        _rigidbody2D = rb->handleAs<engine::Rigidbody2D>();
}

// A score needs the top flag still set when the bottom zone is entered. The bottom zone alone
// scores nothing, and a top entry lasts kTopWindow seconds unless another one renews it.
void WaterGame_Ball::CheckCollider(GamePlayer zonePlayer, Zone side) {
    if (side == Zone::Top) {
        isTriggeredTop = true;
        StartRoutine(AutoResetTopTrigger(++topStamp_));
        return;
    }
    isTriggeredBottom = true;
    if (isTriggeredTop) {
        if (WaterGame_Manager* m = WaterGame_Manager::Instance())
            m->AddScore(zonePlayer);
        // Both flags drop at once, so entering the bottom zone again cannot score until the top
        // zone is passed anew.
        isTriggeredTop = false;
        isTriggeredBottom = false;
    }
    StartRoutine(AutoResetAllTrigger(topStamp_, ++bottomStamp_));
}

engine::Routine WaterGame_Ball::AutoResetTopTrigger(int stamp) {
    co_await engine::WaitForSeconds{kTopWindow};
    // Say the top zone is entered at 0 s and again at 1 s: the first timer wakes at 1.5 s with
    // stamp 1 while topStamp_ is 2, so the flag stays until the second wakes at 2.5 s.
    if (stamp == topStamp_)
        isTriggeredTop = false;
}

engine::Routine WaterGame_Ball::AutoResetAllTrigger(int topStamp, int bottomStamp) {
    co_await engine::WaitForSeconds{kClearAfterBottom};
    if (topStamp == topStamp_)
        isTriggeredTop = false;
    if (bottomStamp == bottomStamp_)
        isTriggeredBottom = false;
}

// ---- the controller: set-up ----------------------------------------------------

WaterGame_BallControler::BotPace WaterGame_BallControler::PaceFor(BotState level) {
    // A bot click takes 0.2 s, so a round of pause and burst lasts about 0.9 s for 2 clicks on
    // Easy, 2 s for 5 by default and 2.6 s for 7 on Hard: roughly 2.2, 2.5 and 2.7 clicks a
    // second.
    switch (level) {
    case BotState::Easy:
        return {0.5f, 2};
    case BotState::Hard:
        return {1.2f, 7};
    default:
        return {1.0f, 5};
    }
}

// Returns an int because the header only forward-declares WaterGame_Basket; the basket's header
// includes this one, so it cannot be included back.
int WaterGame_BallControler::BasketSizeFor(bool pvsP, BotState level) {
    using Size = WaterGame_Basket::BasketSize;
    if (pvsP)
        return static_cast<int>(Size::Medium);
    switch (level) {
    case BotState::Easy:
        return static_cast<int>(Size::Large);
    case BotState::Hard:
        return static_cast<int>(Size::Small);
    default:
        return static_cast<int>(Size::Medium);
    }
}

void WaterGame_BallControler::Awake() {
    instance_ = handleAs<WaterGame_BallControler>();
    // A ball listed twice would be pushed twice by one press. Empty handles are dropped as well.
    auto dedupe = [](const std::vector<engine::Handle<WaterGame_Ball>>& from,
                     std::vector<engine::Handle<WaterGame_Ball>>& to) {
        to.clear();
        for (const auto& h : from)
            if (h.get() && std::find(to.begin(), to.end(), h) == to.end())
                to.push_back(h);
    };
    dedupe(RedBalls, redBallsSet);
    dedupe(BlueBalls, blueBallsSet);
}

void WaterGame_BallControler::OnEnable() {
    WaterGame_Manager* m = WaterGame_Manager::Instance();
    if (!m)
        return;
    manager_ = m->handleAs<WaterGame_Manager>();
    // Removing before adding keeps one subscription each when the component is enabled again; a
    // doubled one would run the handler twice per event.
    m->OnSetUpPvPOrCom.RemoveAll(this);
    m->OnSetUpPvPOrCom.Add(this, [this] { SetUpBaskets(); });
    m->OnScore.RemoveAll(this);
    m->OnScore.Add(this, [this](GamePlayer p) { ShowEffectScore(p); });
    match_.StopListeningToCountdown();
    match_.OnCountdownEnd([this] {
        // The mode is read when the countdown ends, not when this is subscribed.
        if (!MatchLink::PvsP())
            StartRoutine(BotPlaying());
    });
}

void WaterGame_BallControler::OnDestroy() {
    match_.Disconnect();
    // The handlers capture this, so they must be gone before the controller is. The stored handle
    // is empty if the manager went first.
    if (WaterGame_Manager* m = manager_.get()) {
        m->OnSetUpPvPOrCom.RemoveAll(this);
        m->OnScore.RemoveAll(this);
    }
    // Another controller may have taken the slot in its own Awake; only our own entry is cleared.
    if (instance_.get() == this)
        instance_ = {};
}

void WaterGame_BallControler::SetUpBaskets() {
    const bool pvsP = MatchLink::PvsP();
    const BotState level = MatchLink::Level();
    const int size = BasketSizeFor(pvsP, level);
    if (!pvsP) {
        const BotPace pace = PaceFor(level);
        botDifficulty = pace.pause;
        botClick = pace.clicks;
    }
    ShowBaskets(GamePlayer::P1, size);
    ShowBaskets(GamePlayer::P2, size);
    // Cleared before the early return, so a match between two players keeps no bot buttons from an
    // earlier set-up.
    botButtons.clear();
    if (pvsP)
        return;
    // The buttons need not sit below this object, so the search starts from the topmost parent.
    engine::Object* root = &object();
    while (root->parent())
        root = root->parent();
    for (WaterGame_Button* b : root->GetComponentsInChildren<WaterGame_Button>(true))
        if (b->gamePlayer == GamePlayer::P2)
            botButtons.push_back(b->handleAs<WaterGame_Button>());
}

void WaterGame_BallControler::ShowBaskets(GamePlayer player, int size) {
    const bool blue = player == GamePlayer::P2;
    for (const auto& h : blue ? BlueBaskets : RedBaskets) {
        WaterGame_Basket* b = h.get();
        if (!b)
            continue;
        // Baskets of the other sizes are switched off in the same pass, so a repeated set-up with
        // a new level leaves no old basket showing.
        const bool shown = static_cast<int>(b->basketSize) == size;
        b->object().SetActive(shown);
        if (shown && blue && !MatchLink::PvsP())
            currentBotBasket = h;
    }
}

// ---- the push ------------------------------------------------------------------

void WaterGame_BallControler::AddForceToAllBallsByPlayer(GamePlayer gamePlayer, Side side,
                                                         float forceUp, float forceTraction) {
    const bool blue = gamePlayer == GamePlayer::P2;
    WaterGame_Arena* arena = (blue ? BlueArena : RedArena).get();
    if (!arena)
        return;
    // Every ball of the tank is pushed, however far from the pump; distance only weakens the lift.
    // Balls that are gone or have no body are skipped.
    for (const auto& h : blue ? blueBallsSet : redBallsSet) {
        WaterGame_Ball* ball = h.get();
        engine::Rigidbody2D* rb = ball ? ball->_rigidbody2D.get() : nullptr;
        if (!rb)
            continue;
        const glm::vec2 at = rb->position();
        PumpPushInput in;
        in.blue = blue;
        in.ballX = at.x;
        in.pumpX = arena->PumpX(side);
        in.inside = arena->GetBallInPumpRange(at.x, side);
        in.overMid = arena->IsOverMidPoint(at.y);
        in.outside = arena->GetRangeOutSideOfBall(at.x, side);
        in.forceUp = forceUp;
        in.traction = forceTraction;
        in.maxTraction = maxForceTraction;
        in.maxUp = maxForceUp;
        rb->AddForce(PumpPush(in), engine::ForceMode2D::Force);
    }
}

void WaterGame_BallControler::ShowEffectScore(GamePlayer gamePlayer) {
    for (const auto& h : gamePlayer == GamePlayer::P1 ? RedEffectScores : BlueEffectScores)
        if (engine::ParticleSystem* p = h.get())
            p->Play();
}

// ---- the bot ---------------------------------------------------------------------

bool WaterGame_BallControler::BlueBallOverBotBasket() const {
    const WaterGame_Basket* basket = currentBotBasket.get();
    const WaterGame_Arena* arena = BlueArena.get();
    if (!basket || !arena)
        return false;
    const float basketY = basket->transform().position().y;
    for (const auto& h : blueBallsSet) {
        const WaterGame_Ball* ball = h.get();
        if (!ball)
            continue;
        const glm::vec3 p = ball->transform().position();
        // Blue's tank is turned, so "over" the basket means a smaller world y.
        if (p.y < basketY && arena->GetBlueBallInCenterRange(p.x))
            return true;
    }
    return false;
}

engine::Routine WaterGame_BallControler::BotPlaying() {
    for (;;) {
        WaterGame_Manager* m = manager_.get();
        if (!m || m->stateWaterGame != WaterGame_Manager::StateWaterGame::Playing) {
            // Waiting a frame here hands control back; without it the loop would spin forever
            // outside play.
            co_await engine::NextFrame{};
            continue;
        }
        co_await engine::WaitForSeconds{botDifficulty};
        if (!botButtons.empty()) {
            const auto chosen =
                botButtons[engine::Random::Range(0, static_cast<int>(botButtons.size()))];
            // One button serves the whole burst. A skipped press uses up its turn without waiting,
            // so the next turn is tested in the same frame.
            for (int i = 0; i < botClick; ++i) {
                // A ball hanging over the basket might drop in: leave it be.
                if (BlueBallOverBotBasket()) {
                    ++skippedBotPresses;
                    continue;
                }
                // The handle is looked up for each press because the button can disappear during
                // the waits.
                if (WaterGame_Button* b = chosen.get())
                    co_await b->BotClickDown();
            }
        }
        co_await engine::NextFrame{};
    }
}
