/*
 * Runs the duel. The table turns and polls its pieces; when none is open it slows, pauses, and
 * lays out a new set or opens the offer, which nearly freezes time. A press or the bot's ray sets
 * a tap flag, the chopsticks' Update turns it into one strike, and the strike catches the nearest
 * piece in reach and reports points to the controller. The controller's Holding gate is shared by
 * scoring, the win check and the bot, so offers and the end of the match block all three. Routines
 * are restarted with care so that one watcher and one spin-up run at a time.
 */
#include "games/reflex/sashimi/sashimi.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/random/random.h"
#include "services/ads/ad_assignment.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace {

constexpr const char* kSashimi = "Sushi_Sashimi";
// Any scale below 1 also makes SashimiController::Holding true, which is how the open offer blocks
// scoring and the bot.
constexpr float kOfferTimeScale = 0.01f;

void Play(const char* sound) {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(sound);
}

bool Holding() {
    const Brimo::SashimiController* game = Brimo::SashimiController::Instance();
    // Without a controller the answer is yes, so the bot does not tap when there is nobody to keep
    // score.
    return !game || game->Holding();
}

glm::vec2 Flat(glm::vec3 p) {
    return {p.x, p.y};
}

} // namespace

// ---- sushi ---------------------------------------------------------------------

void SashimiTarget::Lay(const std::string& kindName) {
    kind = kindName;
    // Contact adds one to this, so a sashimi piece brings 2 points and any other kind 3.
    scoreSushi = kind == kSashimi ? 1 : 2;
    caught = false;
    for (const auto& h : looks)
        if (engine::Object* look = h.get())
            look->SetActive(look->name() == kind);
}

// A caught piece stays active while it glides away, so the caught flag is needed to keep it from
// being struck twice.
bool SashimiTarget::Open() const {
    return object().activeInHierarchy() && !caught;
}

// The caught piece leaves the table for the catcher's side and goes 0.5 s later.
void SashimiTarget::Catch(bool byRed) {
    caught = true;
    caughtByRed_ = byRed;
    // The start point is stored before the move to the new parent. Once under the target, the
    // piece is no longer carried round by the table. If the target is gone it stays where it is
    // and still disappears after the wait.
    from_ = transform().position();
    t_ = 0.0f;
    if (engine::Object* to = (byRed ? target : targetBlue).get())
        object().SetParent(to, true);
    transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    StartRoutine(Leave());
}

engine::Routine SashimiTarget::Leave() {
    co_await engine::WaitForSeconds{kCaughtFor};
    Play("addScore");
    // The object is only hidden, since LayOut uses the same pieces again for the next set.
    object().SetActive(false);
}

void SashimiTarget::LateUpdate() {
    if (!caught)
        return;
    const engine::Object* to = (caughtByRed_ ? target : targetBlue).get();
    if (!to)
        return;
    // Progress goes from 0 to 1 over kCaughtFor: after 0.1 s of 0.5 s it is 0.2, a fifth of the
    // way. The clamp keeps a long frame from overshooting.
    t_ = std::min(1.0f, t_ + engine::Time::deltaTime() / kCaughtFor);
    transform().setPosition(from_ + (to->transform().position() - from_) * t_);
}

// ---- the table -----------------------------------------------------------------

void SashimiTableCircle::Start() {
    if (engine::Object* b = ButtonContinue.get())
        b->SetActive(false);
    if (engine::Object* b = ButtonContinueWith3Point.get())
        b->SetActive(false);
    // The first call brings step to 1, which always lays out a set and never opens the offer.
    spawnSushi();
    StartRoutine(playRotate());
    StartRoutine(checkSushi());
}

void SashimiTableCircle::Update() {
    transform().Rotate({0.0f, 0.0f, rotateSpeed * engine::Time::deltaTime()});
}

engine::Routine SashimiTableCircle::playRotate() {
    // The flag is set before the first speed step, so strikes count while the table is still
    // speeding up. The speed climbs from 60 to 420 in seven steps and reaches the top after 0.6 s.
    isRotate = true;
    for (float s = 60.0f; s <= 420.0f; s += 60.0f) {
        rotateSpeed = s;
        co_await engine::WaitForSeconds{0.1f};
    }
}

engine::Routine SashimiTableCircle::stopRotate() {
    // Strikes are refused from the moment the slowdown begins. The speed falls from 360 to 0 in
    // seven steps of 0.15 s, and the routine is over after 1.05 s.
    isRotate = false;
    for (float s = 360.0f; s >= 0.0f; s -= 60.0f) {
        rotateSpeed = s;
        co_await engine::WaitForSeconds{0.15f};
    }
}

engine::Routine SashimiTableCircle::checkSushi() {
    for (;;) {
        co_await engine::WaitForSeconds{kWatchEvery};
        const bool any = std::any_of(refabSushi.begin(), refabSushi.end(), [](const auto& h) {
            const SashimiTarget* t = h.get();
            return t && t->Open();
        });
        if (!any) {
            // The watcher ends itself here and a later step starts a new one; if it kept running,
            // it would begin another round on the still empty table.
            StartRoutine(StartRound());
            co_return;
        }
    }
}

// The table stops, a new set comes (or the offer opens, once), and it turns again.
engine::Routine SashimiTableCircle::StartRound() {
    StartRoutine(stopRotate());
    // This pause of 1.35 s must outlast the 1.05 s of stopRotate, or the old slowdown would
    // overwrite the speeds set by the next playRotate. It also leaves time for the last catch to
    // finish its 0.5 s glide.
    co_await engine::WaitForSeconds{kLayOutPause};
    spawnSushi();
    // With the offer open, Resume starts these two routines; starting them here as well would run
    // them twice.
    if (offerOpen)
        co_return;
    StartRoutine(playRotate());
    StartRoutine(checkSushi());
}

void SashimiTableCircle::spawnSushi() {
    ++step;
    if (step == 1 || adsCustom) {
        if (step > 1)
            engine::Time::setTimeScale(1.0f);
        LayOut();
        return;
    }
    offerOpen = true;
    ++offers;
    if (engine::Object* b = ButtonContinue.get())
        b->SetActive(true);
    // The points button appears only against the bot, since its reward goes to red alone.
    if (engine::Object* b = ButtonContinueWith3Point.get())
        b->SetActive(!Brimo::MatchLink::PvsP());
    Brimo::MatchLink::ShowBarButtons(false);
    engine::Time::setTimeScale(kOfferTimeScale);
}

void SashimiTableCircle::LayOut() {
    for (std::size_t i = 0; i < refabSushi.size(); ++i) {
        SashimiTarget* t = refabSushi[i].get();
        if (!t)
            continue;
        // A piece caught just before may still have Leave waiting, which would hide it again after
        // it was laid out.
        t->StopAllRoutines();
        // The piece may still hang under a catch target, so it returns to the table before its
        // local position is set.
        t->object().SetParent(&object(), false);
        const glm::vec2 p = i < posSpawn.size() ? posSpawn[i] : glm::vec2(0.0f);
        t->transform().setLocalPosition({p.x, p.y, 0.0f});
        t->transform().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
        // The index relies on Range leaving out its upper bound. An empty list does not use it and
        // falls back to the sashimi kind.
        const int k = engine::Random::Range(0, static_cast<int>(sprites_Sushi.size()));
        t->Lay(sprites_Sushi.empty() ? kSashimi : sprites_Sushi[static_cast<std::size_t>(k)]);
        t->object().SetActive(true);
    }
}

void SashimiTableCircle::Resume(bool interstitial) {
    if (!offerOpen)
        return;
    // Cleared first, so a second click on either button finds no open offer and does nothing.
    offerOpen = false;
    engine::Time::setTimeScale(1.0f);
    if (engine::Object* b = ButtonContinue.get())
        b->SetActive(false);
    if (engine::Object* b = ButtonContinueWith3Point.get())
        b->SetActive(false);
    Brimo::MatchLink::ShowBarButtons(true);
    if (interstitial)
        Brimo::MatchLink::ShowGameInterstitial();
    // Drops whatever still runs on the table, so exactly one spin-up and one watcher follow.
    StopAllRoutines();
    LayOut();
    StartRoutine(playRotate());
    StartRoutine(checkSushi());
}

void SashimiTableCircle::ContinueOnClick() {
    Resume(true);
}

// Only a watched video adds the points and lays out the next set.
void SashimiTableCircle::ContinueWith3PointOnClick() {
    if (!offerOpen)
        return;
    AdAssignment* ads = AdAssignment::Instance();
    // With no ad service the offer simply stays open and the plain continue button still works.
    if (!ads)
        return;
    ads->ShowRewardedVideo(
        [self = handleAs<SashimiTableCircle>()] {
            SashimiTableCircle* me = self.get();
            // The video ends much later: by then the table may be gone, or the offer closed by the
            // other button or by the end of the match.
            if (!me || !me->offerOpen)
                return;
            // Resume must come before the points. It restores the time scale, and until then
            // CheckWinLose would return early and miss a win made by these points.
            me->Resume(false);
            if (auto* game = Brimo::SashimiController::Instance())
                game->AddThreePoints();
        },
        nullptr, "Add 3 point at" + Brimo::MatchLink::GameName(), 0);
}

void SashimiTableCircle::StopPlay() {
    StopAllRoutines();
    isRotate = false;
    rotateSpeed = 0.0f;
    if (offerOpen) {
        offerOpen = false;
        // Without this the slow motion of an open offer would outlast the match.
        engine::Time::setTimeScale(1.0f);
    }
}

// ---- chopsticks ----------------------------------------------------------------

void SashimiPlayer::PointDown() {
    if (enabled() && !stopped)
        isTap = true;
}

// The table's flag is read every frame, so a stopped table takes no strike.
void SashimiPlayer::Update() {
    if (const SashimiTableCircle* t = sashimiTableCircle.get())
        isRotate = t->isRotate;
    // A press during a running strike stays flagged, but Strike clears it at its end, so taps do
    // not queue up.
    if (stopped || striking_ || !isTap)
        return;
    if (!isRotate) {
        isTap = false; // a press on a still table is spent
        return;
    }
    StartRoutine(Strike());
}

// One press, one strike: the tips close at once and reopen after the hold.
engine::Routine SashimiPlayer::Strike() {
    striking_ = true;
    closed_ = 1.0f;
    ++strikes;
    // The hit is judged before the wait, so CloseFor only sets how long the next strike is
    // blocked: 0.01 s for a player, 0.1 s for the bot.
    Contact();
    co_await engine::WaitForSeconds{CloseFor()};
    isTap = false;
    striking_ = false;
}

void SashimiPlayer::Contact() {
    SashimiTableCircle* table = sashimiTableCircle.get();
    if (!table)
        return;
    SashimiTarget* best = nullptr;
    float bestGap = 0.0f;
    for (const auto& h : table->refabSushi) {
        SashimiTarget* t = h.get();
        if (!t || !t->Open())
            continue;
        // World positions are used because the table carries the pieces round. With the default
        // sizes the reach is 0.375 + 0.15 = 0.525, and the piece nearest the tips wins.
        const float gap = glm::length(Flat(t->transform().position()) - tips);
        if (gap <= t->radius + tipsRadius && (!best || gap < bestGap)) {
            best = t;
            bestGap = gap;
        }
    }
    // The value for a miss; a catch replaces it below.
    int points = -1;
    if (best) {
        Play("hitSashimi");
        points = best->scoreSushi + 1;
        best->Catch(isRedPlayer);
    } else {
        Play("hitTable");
        flash_ = 0.3f;
    }
    if (auto* game = Brimo::SashimiController::Instance())
        game->UpdateScore(isRedPlayer, points);
}

void SashimiPlayer::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    flash_ = std::max(0.0f, flash_ - dt);
    if (engine::Object* c = colorOb.get())
        c->SetActive(flash_ > 0.0f);
    // The sticks snap shut at 1 and reopen at 6 per second, about 0.17 s in all. Fully closed,
    // their x scale is 0.4.
    closed_ = std::max(0.0f, closed_ - dt * 6.0f);
    if (engine::Object* s = sticks.get())
        s->transform().setLocalScale({1.0f - 0.6f * closed_, 1.0f, 1.0f});
}

// ---- the bot -------------------------------------------------------------------

void SashimiBot::Awake() {
    // Kept so that SetBot shifts the ray from its first place; repeated calls then do not add up.
    x = posRaycast.x;
}

void SashimiBot::SetBot(int botStage) {
    // A stage outside 1 to 3 leaves the current settings alone. Stage 3 reads kStages[2]: offset
    // 0.75, reaction 0.01 s, pauses of 0.4 to 0.6 s.
    if (botStage < 1 || botStage > 3)
        return;
    const Stage& s = kStages[botStage - 1];
    posRaycast.x = x + s.offset;
    time = s.time;
    minTime = s.minTime;
    maxTime = s.maxTime;
}

void SashimiBot::StartBot() {
    // A second call would start a second loop and double the bot's taps.
    if (started_)
        return;
    started_ = true;
    StartRoutine(RayCastCheck());
}

// The ray runs from its origin down the screen (the bot's up) for 5 units.
SashimiTarget* SashimiBot::RayHit() const {
    const SashimiTableCircle* table = sashimiTableCircle.get();
    if (!table)
        return nullptr;
    SashimiTarget* first = nullptr;
    float nearest = kRayLength;
    for (const auto& h : table->refabSushi) {
        SashimiTarget* t = h.get();
        if (!t || !t->Open())
            continue;
        const glm::vec2 p = Flat(t->transform().position());
        const float side = std::abs(p.x - posRaycast.x);
        if (side > t->radius)
            continue;
        // Half the chord the ray cuts through the piece. For radius 0.375 and a side distance of
        // 0.225 it is 0.3; with the origin at y 4.3 and the piece at 2.8, the ray enters after 1.5
        // - 0.3 = 1.2.
        const float half = std::sqrt(t->radius * t->radius - side * side);
        const float along = posRaycast.y - p.y; // distance down the ray to the centre
        const float enter = std::max(0.0f, along - half);
        // The first test drops pieces wholly behind the origin. The second keeps the closest
        // entry, and as nearest starts at kRayLength it also limits the ray.
        if (along + half >= 0.0f && enter <= nearest) {
            first = t;
            nearest = enter;
        }
    }
    return first;
}

engine::Routine SashimiBot::RayCastCheck() {
    co_await engine::WaitForSeconds{kFirstWait};
    co_await engine::WaitForSeconds{engine::Random::Range(minTime, maxTime)};
    for (;;) {
        if (!Holding() && RayHit() && isRotate) {
            co_await engine::WaitForSeconds{time};
            // Holding is asked again because an offer or the end may have come during the reaction
            // wait. The tap then takes the same path through Update as a player's press.
            if (!Holding())
                isTap = true;
        }
        co_await engine::WaitForSeconds{engine::Random::Range(minTime, maxTime)};
    }
}

// ---- the match -----------------------------------------------------------------

namespace Brimo {

using NotiType = NotiForInterAds::ScoreNotiType;

void SashimiController::Awake() {
    instance_ = handleAs<SashimiController>();
}

void SashimiController::Start() {
    match_.StartCountdown();
    // The callback captures the raw controller, which is why OnDestroy disconnects the match link.
    match_.OnCountdownEnd([this] {
        countOver_ = true;
        CheckWinLose(); // a side may have reached the target during the count
    });
    maxScore = MatchLink::UseReduceWinPoint() ? 7 : 15;
    SetPvPOrCom();
    MatchLink::ReportScore(GamePlayer::P1, redScore, NotiType::NoScore, false, 1);
    MatchLink::ReportScore(GamePlayer::P2, blueScore, NotiType::NoScore, false, 1);
}

void SashimiController::OnDestroy() {
    match_.Disconnect();
}

void SashimiController::SetPvPOrCom() {
    const bool twoPlayers = MatchLink::PvsP();
    // Blue and the bot share one object and its sticks, so exactly one of them is enabled.
    if (SashimiPlayer* blue = bluePlayer.get())
        blue->setEnabled(twoPlayers);
    SashimiBot* bot = aIPlayer.get();
    if (bot)
        bot->setEnabled(!twoPlayers);
    if (twoPlayers || !bot)
        return;
    const BotState level = MatchLink::Level();
    // Any level other than Hard or Normal plays as stage 1.
    bot->SetBot(level == BotState::Hard ? 3 : level == BotState::Normal ? 2 : 1);
    bot->StartBot();
    match_.OnRevive([this] { RevivalPlayerRed(); });
}

// The first end, the game's own or the shell's after a declined revive, stops all.
void SashimiController::Update() {
    if (!stopped_ && (match_.Ended() || MatchLink::State() == GameState::END))
        StopEverything();
}

void SashimiController::StopEverything() {
    // Set first, so Holding is already true while the rest is shut down and Update does not come
    // back here.
    stopped_ = true;
    if (SashimiTableCircle* t = table.get())
        t->StopPlay();
    for (SashimiPlayer* p :
         {redPlayer.get(), bluePlayer.get(), static_cast<SashimiPlayer*>(aIPlayer.get())})
        if (p) {
            p->stopped = true;
            // Ends the bot's loop as well as a strike still waiting to reopen.
            p->StopAllRoutines();
        }
}

bool SashimiController::Holding() const {
    return stopped_ || match_.Ended() || match_.OfferUp() || MatchLink::State() == GameState::END ||
           engine::Time::timeScale() < 1.0f;
}

void SashimiController::UpdateScore(bool isRedPlayer, int score) {
    if (Holding())
        return;
    int& s = isRedPlayer ? redScore : blueScore;
    // A miss at 0 stays at 0. A score of 0 passed in changes nothing but still reports and checks
    // for a win.
    s = std::max(0, s + score);
    MatchLink::ReportScore(isRedPlayer ? GamePlayer::P1 : GamePlayer::P2, s, NotiType::NoScore,
                           false, 1);
    CheckWinLose();
}

void SashimiController::AddThreePoints() {
    // Holding is deliberately not asked here: a notice on screen must not cost red the points
    // already earned.
    if (stopped_ || match_.Ended())
        return;
    redScore += 3;
    MatchLink::ReportScore(GamePlayer::P1, redScore, NotiType::NoScore, false, 1);
    CheckWinLose();
}

// Both at the target draw; red is looked at before blue.
void SashimiController::CheckWinLose() {
    // Targets reached during the countdown are not lost, because its end calls this again.
    if (!countOver_ || Holding())
        return;
    GamePlayer winner = GamePlayer::None;
    if (redScore >= maxScore && blueScore >= maxScore)
        winner = GamePlayer::Peace;
    else if (redScore >= maxScore)
        winner = GamePlayer::P1;
    else if (blueScore >= maxScore) {
        if (!MatchLink::PvsP()) {
            // Against the bot a loss does not end the match here. Red is offered a revive, and if
            // that is declined Update sees the end.
            match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
            return;
        }
        winner = GamePlayer::P2;
    }
    if (winner != GamePlayer::None && match_.End(winner))
        StopEverything();
}

void SashimiController::RevivalPlayerRed() {
    // Red keeps its score and only the bot starts again from 0. The call below runs the win check
    // on the new scores.
    blueScore = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, NotiType::HasScore, false, 1);
    UpdateScore(false, 0);
}

} // namespace Brimo
