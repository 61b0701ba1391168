/*
 * Runs a contest of two hands for one diamond under a sliding case. StartLightEffect sweeps the
 * beams and starts AnimeTeca, which waits out a random guard, slides the case away and opens the
 * round. Update notices a hand's first contact, and Collision turns it into a catch or, with the
 * round not yet open, a shake of the table. After a catch WaitAndStartGame resets and starts again
 * until a side reaches scoreMax. The flags isPrepareGame, isStartGame and isDiamondCatched carry
 * the phase between these steps.
 */
#include "games/reflex/grab-the-diamond/light_finger_controller.h"

#include "engine/core/object.h"
#include "engine/random/random.h"
#include "engine/tween/tween_engine.h"
#include "engine/ui/make.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>

namespace Brimo {

LightFingerController* LightFingerController::Shared = nullptr;

namespace {

// Each beam sweeps 40 degrees up to its rest: the top one from -165 to -125, the bottom one from
// -65 to -25.
constexpr float kTopRest = -125.0f;
constexpr float kBotRest = -25.0f;
constexpr float kTopSweep = -165.0f;
constexpr float kBotSweep = -65.0f;

float AngleOf(const engine::ui::RectTransform* r) {
    return r ? r->transform().localEulerAngles().z : 0.0f;
}

void Turn(engine::ui::RectTransform* r, float degrees) {
    if (r)
        r->transform().setLocalEulerAngles({0.0f, 0.0f, degrees});
}

// Endless sweep from `from` to the beam's rest and back, one second each way.
void Sweep(engine::Handle<engine::ui::RectTransform> beam, float from, float rest,
           engine::Ease ease) {
    engine::ui::RectTransform* r = beam.get();
    if (!r)
        return;
    Turn(r, from);
    // The closures go through the handle, so a beam destroyed during the sweep is skipped. The
    // target is what StopBeams kills by; the loop has no end of its own.
    engine::tween::To([beam] { return AngleOf(beam.get()); },
                      [beam](float a) { Turn(beam.get(), a); }, rest, 1.0f)
        .SetEase(ease)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(r);
}

} // namespace

// ---- the bot -------------------------------------------------------------------

void LightFingerCom::SetLevel(BotState level) {
    diff = level == BotState::Easy     ? diffEasy
           : level == BotState::Normal ? diffNormal
           : level == BotState::Hard   ? diffHard
                                       : diffEasy; // an unknown strength plays Easy
}

float LightFingerCom::Reaction() const {
    // The draw is centred on diff and diffDelta wide in all: 0.25 with 0.1 gives 0.2 to 0.3 s. A
    // wide spread on a short time can fall to zero or below, as 0.075 with 0.2 reaches down to
    // -0.025, and then diffHard is used.
    const float t = engine::Random::Range(diff - diffDelta / 2.0f, diff + diffDelta / 2.0f);
    return t > 0.0f ? t : diffHard;
}

// ---- set-up --------------------------------------------------------------------

void LightFingerController::Awake() {
    // The rest positions are taken before anything moves, since HandOut, MoveHand and the table's
    // shake all measure from them.
    Shared = this;
    if (engine::ui::RectTransform* t = tecaTable.get())
        defaultPosTecaTable = t->anchoredPosition;
    if (engine::ui::RectTransform* r = mano.get())
        handRest_[0] = r->anchoredPosition.y;
    if (engine::ui::RectTransform* b = manoBlu.get())
        handRest_[1] = b->anchoredPosition.y;
}

void LightFingerController::Start() {
    if (engine::ui::Button* b = buttonBottom.get())
        b->onClick.Add([this] { OnButtonBottomClick(); });
    if (engine::ui::Button* t = buttonTop.get())
        t->onClick.Add([this] { OnButtonTopClick(); });
    // Connected before the countdown starts, so that its end cannot be missed.
    match_.OnCountdownEnd([this] { DoStartGame(); });
    match_.StartCountdown();
    scoreMax = MatchLink::UseReduceWinPoint() ? 3 : 5;
    hasBot = !MatchLink::PvsP();
    // Against a bot the top button is dead to fingers; the bot moves the hand through DoManoCatch
    // and needs no button.
    if (engine::ui::Button* t = buttonTop.get())
        t->interactable = !hasBot;
    if (hasBot) {
        lightFingerCom.SetLevel(MatchLink::Level());
        match_.OnRevive([this] { RevivalPlayerRed(); });
    }
}

void LightFingerController::OnDestroy() {
    StopAll();
    match_.Disconnect();
    // Another controller may have put itself in Shared since; clearing it then would lose that
    // one.
    if (Shared == this)
        Shared = nullptr;
}

void LightFingerController::DoStartGame() {
    if (match_.Ended())
        return;
    MatchLink::SetState(GameState::PLAY);
    StartLightEffect();
}

// ---- the round -----------------------------------------------------------------

bool LightFingerController::Holding() const {
    // Wider than Ended(): an open revive offer also holds the game, though the match may still go
    // on. The bot therefore waits while this is true and quits only on Ended().
    return match_.Ended() || match_.OfferUp() || MatchLink::State() == GameState::END;
}

void LightFingerController::StartLightEffect() {
    // A second start during the guard would run a second AnimeTeca and slide the case twice.
    if (isPrepareGame || match_.Ended())
        return;
    isPrepareGame = true;
    Sweep(raggTop, kTopSweep, kTopRest, engine::Ease::InOutCubic);
    Sweep(raggBot, kBotSweep, kBotRest, engine::Ease::Linear);
    StartRoutine(AnimeTeca());
}

engine::Routine LightFingerController::AnimeTeca() {
    // The upper end of an integer range is not drawn, hence the + 1: with 3 and 5 the call is
    // Range(3, 6) and gives 3, 4 or 5 seconds.
    co_await engine::WaitForSeconds{
        static_cast<float>(engine::Random::Range(guardMin, guardMax + 1))};
    if (engine::ui::RectTransform* c = teca.get()) {
        engine::Handle<engine::ui::RectTransform> h = teca;
        const glm::vec2 to = c->anchoredPosition - glm::vec2(kCaseSlide * kUnit, 0.0f);
        engine::tween::To([h] { return h ? h->anchoredPosition : glm::vec2(0.0f); },
                          [h](glm::vec2 p) {
                              if (h)
                                  h->anchoredPosition = p;
                          },
                          to, kOpenTime)
            .SetTarget(c);
    }
    // Remembers the slide so that ResetGame can undo it. The cast keeps whole units, so kCaseSlide
    // must be a whole number for the case to return exactly to its place.
    tecaMoveX = static_cast<int>(kCaseSlide);
    if (engine::ui::Image* white = whiteBGImg.get()) {
        engine::Handle<engine::ui::Image> h = whiteBGImg;
        engine::tween::To([h] { return h ? h->color.a : 0.0f; },
                          [h](float a) {
                              if (h)
                                  h->color.a = a;
                          },
                          0.0f, kOpenTime)
            .SetTarget(white);
    }
    for (auto beam : {raggTop, raggBot})
        if (engine::ui::RectTransform* r = beam.get())
            r->object().SetActive(false);
    // The opening keeps its own time; the fade only shows it.
    co_await engine::WaitForSeconds{kOpenTime};
    HideEffectNActiveGame();
}

void LightFingerController::HideEffectNActiveGame() {
    // From here a touch counts, because Collision reads isStartGame. The bot is started anew for
    // each round and its routine ends once the diamond is caught.
    isPrepareGame = false;
    isStartGame = true;
    if (hasBot)
        StartRoutine(WaitAndCatchDiamond());
}

void LightFingerController::ResetGame() {
    // During the guard and the opening the case may be in motion, and adding the full slide back
    // would put it in the wrong place.
    if (isPrepareGame)
        return;
    isStartGame = false;
    isDiamondCatched = false;
    for (auto beam : {raggTop, raggBot})
        if (engine::ui::RectTransform* r = beam.get())
            r->object().SetActive(true);
    if (engine::ui::Image* white = whiteBGImg.get()) {
        engine::tween::Kill(white);
        white->color.a = 0.02f;
    }
    if (engine::ui::RectTransform* c = teca.get()) {
        engine::tween::Kill(c);
        c->anchoredPosition.x += static_cast<float>(tecaMoveX) * kUnit;
        // Cleared once used, so a second reset in a row does not push the case further.
        tecaMoveX = 0;
    }
    if (engine::ui::RectTransform* d = diamond.get()) {
        engine::tween::Kill(d);
        d->anchoredPosition = {0.0f, 0.15f * kUnit};
    }
    // The sweeps must die before the beams are turned to rest, or they would overwrite the angle;
    // StartLightEffect then makes fresh ones.
    StopBeams();
    Turn(raggTop.get(), kTopRest);
    Turn(raggBot.get(), kBotRest);
}

void LightFingerController::StopBeams() {
    for (auto beam : {raggTop, raggBot})
        if (engine::ui::RectTransform* r = beam.get())
            engine::tween::Kill(r);
}

// Every routine and tween of the game stops at the end.
void LightFingerController::StopAll() {
    StopAllRoutines();
    StopBeams();
    for (auto part : {teca, tecaTable, diamond, mano, manoBlu})
        if (engine::ui::RectTransform* r = part.get())
            engine::tween::Kill(r);
}

engine::Routine LightFingerController::WaitAndStartGame(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (match_.Ended())
        co_return;
    // The reset has to come first: StartLightEffect sets isPrepareGame, and with that set
    // ResetGame returns at once.
    ResetGame();
    StartLightEffect();
}

// ---- presses -------------------------------------------------------------------

float LightFingerController::HandOut(bool red) const {
    const engine::ui::RectTransform* h = red ? mano.get() : manoBlu.get();
    if (!h)
        return 0.0f;
    // Gives 0 at rest and 1 at full reach for both hands. Blue moves down, so its sign is flipped:
    // blue at 0.3 of its reach below rest gives 0.3, not -0.3.
    const float moved = h->anchoredPosition.y - handRest_[red ? 0 : 1];
    return (red ? moved : -moved) / (kReach * kUnit);
}

void LightFingerController::MoveHand(bool red) {
    engine::Handle<engine::ui::RectTransform> hand = red ? mano : manoBlu;
    engine::ui::RectTransform* h = hand.get();
    if (!h)
        return;
    const float rest = handRest_[red ? 0 : 1];
    // A move still under way is dropped and the hand put back at rest, so every press covers the
    // full reach. The two yoyo loops are one trip out and one back, 2 * kHandTime in all.
    engine::tween::Kill(h);
    h->anchoredPosition.y = rest;
    const float out = rest + (red ? kReach : -kReach) * kUnit;
    engine::tween::To([hand] { return hand ? hand->anchoredPosition.y : 0.0f; },
                      [hand](float y) {
                          if (hand)
                              hand->anchoredPosition.y = y;
                      },
                      out, kHandTime)
        .SetEase(engine::Ease::InOutCubic)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetTarget(h);
}

void LightFingerController::OnButtonBottomClick() {
    // A press that is held back returns before the lock, so the button stays usable.
    if (isDiamondCatched || Holding())
        return;
    MoveHand(true);
    if (engine::ui::Button* b = buttonBottom.get()) {
        b->interactable = false;
        StartRoutine(EnableButtonAfterDelay(buttonBottom, kButtonLock));
    }
}

void LightFingerController::OnButtonTopClick() {
    if (isDiamondCatched || Holding())
        return;
    MoveHand(false);
    if (engine::ui::Button* t = buttonTop.get()) {
        t->interactable = false;
        StartRoutine(EnableButtonAfterDelay(buttonTop, kButtonLock));
    }
}

engine::Routine
LightFingerController::EnableButtonAfterDelay(engine::Handle<engine::ui::Button> button,
                                              float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (engine::ui::Button* b = button.get())
        b->interactable = true;
}

// ---- contact -------------------------------------------------------------------

bool LightFingerController::Touching(bool red) const {
    const engine::ui::RectTransform* h = red ? mano.get() : manoBlu.get();
    const engine::ui::RectTransform* d = diamond.get();
    if (!h || !d || !h->object().activeInHierarchy())
        return false;
    // Anchored positions are compared directly, which requires the hands and the diamond to share
    // a parent and anchors.
    if (std::abs(h->anchoredPosition.x - d->anchoredPosition.x) > kDiamondHalf * 1.5f)
        return false;
    // The test is one-sided: red comes from below and touches once its upper edge is at or past
    // the diamond's lower edge. A fast hand that jumps beyond the diamond within one frame still
    // counts.
    if (red)
        return h->anchoredPosition.y + kHandHalf >= d->anchoredPosition.y - kDiamondHalf;
    return h->anchoredPosition.y - kHandHalf <= d->anchoredPosition.y + kDiamondHalf;
}

// A hand's first frame on the diamond is its contact; when both arrive in the same
// frame the one further in got there first.
void LightFingerController::Update() {
    std::array<bool, 2> now{Touching(true), Touching(false)};
    std::array<int, 2> order{0, 1};
    // The order decides the round, because the first catch sets isDiamondCatched and the second is
    // then ignored. At equal reach red goes first.
    if (HandOut(false) > HandOut(true))
        std::swap(order[0], order[1]);
    for (int side : order) {
        const bool enter =
            now[static_cast<std::size_t>(side)] && !touching_[static_cast<std::size_t>(side)];
        // Stored for both sides on each frame, so a resting hand collides once. A hand already
        // touching when the case opens must leave and come back before it can catch.
        touching_[static_cast<std::size_t>(side)] = now[static_cast<std::size_t>(side)];
        if (!enter)
            continue;
        const engine::ui::RectTransform* h = side == 0 ? mano.get() : manoBlu.get();
        Collision(h ? h->object().tag() : std::string());
    }
}

void LightFingerController::Collision(const std::string& handTag) {
    // isStartGame stays set after a catch until ResetGame, so a late hand goes to
    // CatchDiamondSuccess and is turned away there without shaking the table.
    if (isStartGame)
        CatchDiamondSuccess(handTag);
    else
        CatchDiamondFailed();
}

void LightFingerController::CatchDiamondFailed() {
    engine::ui::RectTransform* t = tecaTable.get();
    if (!t)
        return;
    engine::Handle<engine::ui::RectTransform> h = tecaTable;
    // A repeated early grab restarts the shake from the stored place; starting from a shaken
    // position would let the table drift. An early grab costs no points.
    engine::tween::Kill(t);
    t->anchoredPosition = defaultPosTecaTable;
    const glm::vec2 home = defaultPosTecaTable;
    engine::tween::Shake([h] { return h ? glm::vec3(h->anchoredPosition, 0.0f) : glm::vec3(0.0f); },
                         [h](glm::vec3 p) {
                             if (h)
                                 h->anchoredPosition = glm::vec2(p);
                         },
                         0.5f, glm::vec3(kUnit, kUnit, 0.0f), 10, 90.0f, false, true)
        .SetTarget(t)
        .OnComplete([h, home] {
            // The shake can end off centre, so a short move of 0.15 s brings the table home.
            if (!h)
                return;
            engine::tween::To([h] { return h ? h->anchoredPosition : glm::vec2(0.0f); },
                              [h](glm::vec2 p) {
                                  if (h)
                                      h->anchoredPosition = p;
                              },
                              home, 0.15f)
                .SetTarget(h.get());
        });
}

void LightFingerController::CatchDiamondSuccess(const std::string& handTag) {
    if (isDiamondCatched || Holding())
        return;
    // Set before scoring, so the other hand arriving in the same frame gains nothing and the bot's
    // loop stops.
    isDiamondCatched = true;
    const bool red = handTag == redHandTag;
    const bool blue = handTag == blueHandTag;
    if (red || blue) {
        int& score = red ? scoreP1 : scoreP2;
        ++score;
        if (engine::ui::RectTransform* d = diamond.get()) {
            engine::Handle<engine::ui::RectTransform> h = diamond;
            engine::tween::To([h] { return h ? h->anchoredPosition.x : 0.0f; },
                              [h](float x) {
                                  if (h)
                                      h->anchoredPosition.x = x;
                              },
                              (red ? -kReach : kReach) * kUnit, 0.1f)
                .SetEase(engine::Ease::InCubic)
                .SetTarget(d);
        }
        const GamePlayer who = red ? GamePlayer::P1 : GamePlayer::P2;
        MatchLink::ReportScore(who, score, MatchLink::NotiType::NoScore, true, 1);
        if (score >= scoreMax) {
            // A red win, or any win between two people, ends the match. A bot's win offers red a
            // revive instead, so the match may still be open below.
            if (red || MatchLink::PvsP())
                match_.End(who);
            else
                match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
            if (match_.Ended())
                StopAll();
            // No round is queued from here: either the match is over, or RevivalPlayerRed queues
            // the next one after a revive.
            return;
        }
    }
    // The next round comes whoever took this one.
    StartRoutine(WaitAndStartGame(kNextRound));
}

// ---- the bot -------------------------------------------------------------------

// One press a reaction after the opening; pressed again when a press was held
// back, until the round is decided.
engine::Routine LightFingerController::WaitAndCatchDiamond() {
    co_await engine::WaitForSeconds{lightFingerCom.Reaction()};
    while (!isDiamondCatched && !match_.Ended()) {
        if (Holding()) {
            co_await engine::WaitForEndOfFrame{};
            continue;
        }
        DoManoCatch();
        // Waits for the hand to go out and back, since a new press would snap it to rest halfway.
        co_await engine::WaitForSeconds{2.0f * kHandTime};
    }
}

void LightFingerController::DoManoCatch() {
    if (isDiamondCatched || Holding())
        return;
    MoveHand(false);
}

void LightFingerController::RevivalPlayerRed() {
    // Only the bot's score is cleared; red keeps his. isDiamondCatched remains set from the lost
    // round, so presses do nothing until the reset after kNextRound.
    scoreP2 = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, MatchLink::NotiType::NoScore, false, 1);
    StartRoutine(WaitAndStartGame(kNextRound));
}

} // namespace Brimo
