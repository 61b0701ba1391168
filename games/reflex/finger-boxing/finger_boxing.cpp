/*
 * Plays the boxing match on plain numbers, a boxer's x and a fist's height, which the late updates
 * then copy to the interface. A button press or the bot's loop moves a target position or starts a
 * punch; the fist then grows and shrinks by itself. The controller compares the boxes of fists and
 * heads frame by frame, scores new contacts, runs the clock and looks for a winner, in that order.
 * Once the match has ended, its stop flag and those of the boxers keep buttons, steps and scoring
 * still.
 */
#include "games/reflex/finger-boxing/finger_boxing.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/random/random.h"
#include "engine/ui/make.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

void Play(const char* sound) {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(sound);
}

bool Holding() {
    const Brimo::FOTC_GameController* game = Brimo::FOTC_GameController::Instance();
    return !game || game->Holding();
}

float OutQuad(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

} // namespace

// ---- fists ---------------------------------------------------------------------

void FOTC_Hands::ChangesHandWidth(float duration) {
    if (mode_ == Mode::Punch)
        return;
    mode_ = Mode::Punch;
    // Starting from the present height lets a punch take over a recoil half way without a jump;
    // from rest it runs from 110 to 710.
    from_ = height;
    to_ = initialSize.y + kReach;
    duration_ = duration;
    t_ = 0.0f;
}

void FOTC_Hands::RecoilHand(float duration) {
    // Unlike a punch this takes over whatever is running, which is how a scored hit cuts short the
    // other fist.
    mode_ = Mode::Recoil;
    from_ = height;
    to_ = initialSize.y;
    duration_ = duration;
    t_ = 0.0f;
}

// A completed punch recoils; a completed recoil rests.
void FOTC_Hands::Update() {
    if (mode_ == Mode::Rest)
        return;
    t_ += engine::Time::deltaTime();
    const float k = duration_ > 0.0f ? std::min(1.0f, t_ / duration_) : 1.0f;
    height = from_ + (to_ - from_) * OutQuad(k);
    if (k < 1.0f)
        return;
    if (mode_ == Mode::Punch)
        RecoilHand(kRecoilSeconds);
    else
        mode_ = Mode::Rest;
}

FOTC_Box FOTC_Hands::Box() const {
    const FOTC_Player* p = owner.get();
    if (!p)
        return {};
    const glm::vec2 base = p->FistBase(isLeft);
    // Red at y -400 has the base at -330, so a full punch of 710 puts the tip at 380, inside
    // blue's head, which spans 300 to 500. Blue's tip lies below the base, hence the min and max.
    const float tip = base.y + p->side * height;
    return {{base.x - initialSize.x * 0.5f, std::min(base.y, tip)},
            {base.x + initialSize.x * 0.5f, std::max(base.y, tip)}};
}

void FOTC_Hands::LateUpdate() {
    engine::ui::RectOf(object()).sizeDelta = {initialSize.x, height};
}

// ---- boxers --------------------------------------------------------------------

void FOTC_Player::ShowResult(ResType res) {
    const Brimo::FOTC_GameController* game = Brimo::FOTC_GameController::Instance();
    switch (res) {
    case ResType::left:
        // OnButtonClick raises this flag before it calls here; without a controller the step is
        // dropped, while punches work regardless.
        if (game && game->leftButtonClicked)
            ChangesPlayerPosititon(0);
        break;
    case ResType::right:
        if (game && game->rightButtonClicked)
            ChangesPlayerPosititon(1);
        break;
    case ResType::leftFist:
        if (FOTC_Hands* h = HandLeft.get())
            h->ChangesHandWidth(FOTC_Hands::kPunchSeconds);
        break;
    case ResType::rightFist:
        if (FOTC_Hands* h = HandRight.get())
            h->ChangesHandWidth(FOTC_Hands::kPunchSeconds);
        break;
    }
}

// Right and left as the boxer sees them: blue faces down, so his right is the
// screen's left.
void FOTC_Player::ChangesPlayerPosititon(int res, float) {
    const float dir = (res == 1 ? 1.0f : -1.0f) * side;
    // Only the target moves here and Follow brings x after it. From the middle with a border of
    // 270, ten presses give 250 and the eleventh stops at 270.
    targetX = std::clamp(targetX + dir * kStep, -border, border);
}

void FOTC_Player::DoRecoil() {
    for (const auto& h : {HandLeft, HandRight})
        if (FOTC_Hands* hand = h.get())
            hand->RecoilHand(Brimo::FOTC_GameController::kRecoilOnHit);
}

FOTC_Box FOTC_Player::Head() const {
    return {{x - headRadius, y - headRadius}, {x + headRadius, y + headRadius}};
}

glm::vec2 FOTC_Player::FistBase(bool left) const {
    // Blue's fists are mirrored both ways: with both boxers at x 0, red's left fist starts at -130
    // and blue's left at 130.
    return {x + (left ? -1.0f : 1.0f) * side * fistX, y + side * fistBase};
}

void FOTC_Player::Follow(float dt) {
    // Covers a share of what is left, a third per frame at 60 frames a second; the cap keeps
    // frames longer than 0.05 s from passing the target.
    x += (targetX - x) * std::min(1.0f, 20.0f * dt);
}

void FOTC_Player::Update() {
    if (!stopped && Brimo::MatchLink::Playing())
        Follow(engine::Time::deltaTime());
}

void FOTC_Player::LateUpdate() {
    engine::ui::RectOf(object()).anchoredPosition = {x, y};
}

// ---- the bot -------------------------------------------------------------------

void FOTC_ComPlayer::StartBot(float rate) {
    winRate = rate;
    if (started_)
        return;
    started_ = true;
    StartRoutine(Loop());
}

engine::Routine FOTC_ComPlayer::Loop() {
    // The level sets just this first wait: about 4.5 s for 30, 3 s for 20 and 2 s for 13. It
    // counts from the controller's Start, so part of it may pass during the countdown.
    co_await engine::WaitForSeconds{winRate * kFirstTryPerRate};
    for (;;) {
        ShowComResult();
        co_await engine::WaitForSeconds{kTryEvery};
    }
}

void FOTC_ComPlayer::ShowComResult() {
    // A held attempt is skipped, not queued; the loop keeps its beat and the next one comes 0.7 s
    // later.
    if (stopped || !Brimo::MatchLink::Playing() || Holding())
        return;
    ++tries;
    randomValue = engine::Random::Range(0, 2) == 0 ? ResType::rightFist : ResType::leftFist;
    if (FOTC_Hands* h = (randomValue == ResType::rightFist ? HandRight : HandLeft).get())
        h->ChangesHandWidth(FOTC_Hands::kPunchSeconds);
    ChangesComPos();
}

// Lined up with red it steps aside; far off it closes in, but not nearer than 85.
// The positions ease in, so "lined up" allows half a unit.
void FOTC_ComPlayer::ChangesComPos() {
    const FOTC_Player* red = PlayerPos.get();
    if (!red)
        return;
    const float p = red->x;
    // With red at 0, a bot at 0 aims for 85. From 200 it closes in by 165, 130 and 95, then stops
    // at 85, since 60 would be too near. Between half a unit and 85 the target stays as it is.
    if (std::abs(x - p) < 0.5f)
        targetX = std::min(targetX + kKeepAway, border);
    else if (std::abs(x - p) > kKeepAway)
        targetX = x < p ? std::min(targetX + kApproach, p - kKeepAway)
                        : std::max(targetX - kApproach, p + kKeepAway);
}

void FOTC_ComPlayer::Update() {
    if (!stopped)
        Follow(engine::Time::deltaTime());
}

// ---- buttons -------------------------------------------------------------------

void FOTC_Buttons::OnButtonClick() {
    FOTC_Player* p = player.get();
    if (!p || p->stopped)
        return;
    if (auto* game = Brimo::FOTC_GameController::Instance()) {
        if (resType == FOTC_Player::ResType::right)
            game->rightButtonClicked = true;
        else if (resType == FOTC_Player::ResType::left)
            game->leftButtonClicked = true;
    }
    pressed_ = 0.12f;
    Play("Pop");
    p->ShowResult(resType);
}

void FOTC_Buttons::LateUpdate() {
    pressed_ = std::max(0.0f, pressed_ - engine::Time::deltaTime());
    const float s = 1.0f - pressed_;
    object().transform().setLocalScale({s, s, 1.0f});
}

// ---- the match -----------------------------------------------------------------

namespace Brimo {

using NotiType = NotiForInterAds::ScoreNotiType;

void FOTC_GameController::Awake() {
    instance_ = handleAs<FOTC_GameController>();
}

void FOTC_GameController::Start() {
    match_.StartCountdown();
    match_.OnCountdownEnd([this] { StartRound(); });
    WinScore = MatchLink::UseReduceWinPoint() ? 5 : 10;
    timeLeft_ = countdownTime;
    if (engine::ui::Text* t = myText.get())
        t->text = std::to_string(static_cast<int>(std::ceil(timeLeft_)));
    SetPvPOrCom();
}

void FOTC_GameController::OnDestroy() {
    // The countdown callback holds a bare this, so the link must not outlive the controller.
    match_.Disconnect();
}

void FOTC_GameController::SetPvPOrCom() {
    const bool twoPlayers = MatchLink::PvsP();
    if (engine::Object* o = P2Object.get())
        o->SetActive(twoPlayers);
    if (engine::Object* o = ComputerObject.get())
        o->SetActive(!twoPlayers);
    if (twoPlayers)
        return;
    if (engine::Object* o = P2Buttons.get())
        o->SetActive(false);
    const BotState level = MatchLink::Level();
    winRate = kWinRates[level == BotState::Hard ? 2 : level == BotState::Normal ? 1 : 0];
    P2 = Computer;
    if (FOTC_ComPlayer* bot = Computer.get())
        bot->StartBot(winRate);
}

void FOTC_GameController::StartRound() {
    // If the match ended during the countdown, setting PLAY here would bring it back to life.
    if (stopped_)
        return;
    MatchLink::SetState(GameState::PLAY);
    running_ = true;
    if (engine::ui::Text* t = myText.get())
        t->object().SetActive(true);
    Play("1Ring");
}

bool FOTC_GameController::Holding() const {
    return stopped_ || match_.Ended() || MatchLink::State() == GameState::END ||
           engine::Time::timeScale() < 1.0f;
}

GamePlayer FOTC_GameController::CheckWinnerOfGame() const {
    const FOTC_Player* a = P1.get();
    const FOTC_Player* b = P2.get();
    if (!a || !b)
        return GamePlayer::None;
    // Red is asked first, so with 10 to win, two hits in one frame at 9 to 9 give red the match.
    // Equal points after the clock fall through to None, which Update turns into a draw.
    if (a->point >= WinScore || (clockOver_ && b->point < a->point))
        return GamePlayer::P1;
    if (b->point >= WinScore || (clockOver_ && a->point < b->point))
        return GamePlayer::P2;
    return GamePlayer::None;
}

void FOTC_GameController::Update() {
    // Runs before the stop test, so the flash of the winning hit still goes out after the match is
    // over.
    if (flash_ > 0.0f) {
        flash_ -= engine::Time::deltaTime();
        if (engine::Object* fx = winParticle.get(); fx && flash_ <= 0.0f)
            fx->SetActive(false);
    }
    if (stopped_)
        return;
    if (match_.Ended() || MatchLink::State() == GameState::END) {
        StopEverything();
        return;
    }
    // Hits come before the clock, so one landing in the last frame still counts.
    CheckHits();
    if (running_ && !clockOver_) {
        timeLeft_ = std::max(0.0f, timeLeft_ - engine::Time::deltaTime());
        if (engine::ui::Text* t = myText.get())
            t->text = std::to_string(static_cast<int>(std::ceil(timeLeft_)));
        if (timeLeft_ <= 0.0f) {
            clockOver_ = true;
            if (engine::ui::Text* t = myText.get())
                t->object().SetActive(false);
        }
    }
    // The clock may run out while time is slowed; the result then waits until the hold is over.
    if (!MatchLink::Playing() || Holding())
        return;
    const GamePlayer winner = CheckWinnerOfGame();
    if (winner != GamePlayer::None)
        EndGame(winner);
    else if (clockOver_ && match_.End(GamePlayer::Peace))
        StopEverything();
}

// A fist scores on reaching the other's head; touching anything sounds.
void FOTC_GameController::CheckHits() {
    FOTC_Player* boxers[2] = {P1.get(), P2.get()};
    if (!boxers[0] || !boxers[1])
        return;
    for (int i = 0; i < 2; ++i) {
        FOTC_Player& me = *boxers[i];
        const FOTC_Player& other = *boxers[1 - i];
        for (const auto& h : {me.HandLeft, me.HandRight}) {
            FOTC_Hands* fist = h.get();
            if (!fist)
                continue;
            const FOTC_Box box = fist->Box();
            const bool onHead = box.Overlaps(other.Head());
            bool onFist = false;
            for (const auto& o : {other.HandLeft, other.HandRight})
                if (const FOTC_Hands* f = o.get())
                    onFist = onFist || box.Overlaps(f->Box());
            if ((onHead && !fist->onHead) || (onFist && !fist->onFist))
                Play("Punch");
            if (onHead && !fist->onHead)
                OnHeadHit(me, other);
            // Stored even when a hold kept the hit from counting, so that contact does not score
            // later; the fist has to leave the head first.
            fist->onHead = onHead;
            fist->onFist = onFist;
        }
    }
}

void FOTC_GameController::OnHeadHit(FOTC_Player& puncher, const FOTC_Player& target) {
    if (Holding())
        return;
    Play("Knockout");
    puncher.UpdateScore();
    Report(&puncher == P1.get() ? GamePlayer::P1 : GamePlayer::P2, puncher.point);
    if (engine::Object* fx = winParticle.get()) {
        engine::ui::RectOf(*fx).anchoredPosition = {target.x, target.y};
        fx->SetActive(true);
        flash_ = 0.3f;
    }
    // Only the mode changes here and the heights follow in a later update, so a second fist
    // arriving in this same frame still scores.
    puncher.DoRecoil();
}

void FOTC_GameController::Report(GamePlayer p, int point) {
    MatchLink::ReportScore(p, point, NotiType::NoScore, false, 1);
}

void FOTC_GameController::EndGame(GamePlayer winner) {
    Play("3Ring");
    if (match_.End(winner))
        StopEverything();
}

void FOTC_GameController::StopEverything() {
    stopped_ = true;
    running_ = false;
    StopAllRoutines();
    // In a match against the bot P2 and Computer are the same boxer, and stopping it twice does no
    // harm. Frozen fists keep the height they had.
    for (const auto& p : {P1, P2, engine::Handle<FOTC_Player>(Computer)})
        if (FOTC_Player* b = p.get()) {
            b->stopped = true;
            b->StopAllRoutines();
            for (const auto& h : {b->HandLeft, b->HandRight})
                if (FOTC_Hands* hand = h.get())
                    hand->Freeze();
        }
}

} // namespace Brimo

// ---- the long press --------------------------------------------------------------

void LongPressButton::PressDown() {
    // A second down without an up must not start another loop, since PressUp stops only the latest
    // one.
    if (held_)
        return;
    held_ = true;
    running_ = StartRoutine(Repeat());
}

void LongPressButton::PressUp() {
    if (!held_)
        return;
    held_ = false;
    StopRoutine(running_);
    running_ = {};
}

engine::Routine LongPressButton::Repeat() {
    for (;;) {
        if (onLongPress)
            onLongPress();
        co_await engine::WaitForSeconds{kRepeat};
    }
}
