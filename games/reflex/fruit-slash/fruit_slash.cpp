/*
 * Runs a slashing match in which one item at a time lies on the table and two swordsmen, one
 * perhaps a bot, tap to strike it. A tap goes from FDPlayer to FDManager, which picks the motion
 * from the item on show; FDPlayer's timeline later reports the blade's touch, and only then does
 * FDManager score and have FDFruitManager animate the item and restart its cycle. The sides share
 * the current item, its tween number and the CanChangeFruit gate. FDManager::SetUpData must come
 * first, as it connects the callbacks.
 */
#include "games/reflex/fruit-slash/fruit_slash.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

#include <glm/common.hpp>

#include <algorithm>

namespace {

// Sound is optional: without an audio instance the match goes on silently.
void PlaySound(const char* name) {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(name);
}

void PlayEffect(const engine::Handle<engine::ParticleSystem>& effect) {
    if (engine::ParticleSystem* p = effect.get())
        p->Play();
}

} // namespace

// ---- an item --------------------------------------------------------------------

void FDFruit::Show() {
    // Each showing gives a bomb one fresh chance to put off the next item.
    turnedThisShow = false;
    object().SetActive(true);
}

void FDFruit::Hide() {
    object().SetActive(false);
}

// Does not stop the running routine but makes it out of date: a tween started with number 4 finds
// 5 on its next frame and returns without touching the flags. To start a tween, call this first,
// then set tweening and pass on the new number.
void FDFruit::KillTween() {
    tweening = false;
    ++tweenGen;
}

void FDFruit::ResetFruit() {
    isCut = false;
    // Cancelled before the pose is restored, so an old tween cannot move the picture away from
    // home again.
    KillTween();
    if (engine::Object* p = picture.get()) {
        p->transform().setLocalPosition(homePosition);
        p->transform().setLocalEulerAngles({0.0f, 0.0f, homeDegrees});
    }
}

// ---- the item manager ---------------------------------------------------------------

void FDFruitManager::SetUpData() {
    // A match left in the middle of a cut must not hold the next one's cycle.
    CanChangeFruit = true;
    botCanSlash = false;
    currentPlayer = nullptr;
    for (auto& h : fruits)
        if (FDFruit* f = h.get()) {
            f->SetUpData();
            f->Hide();
        }
    // The upper bound is exclusive, so four items give 0 to 3. With no items the index is -1,
    // which Current turns into null.
    current = fruits.empty() ? -1 : engine::Random::Range(0, static_cast<int>(fruits.size()));
}

FDFruit* FDFruitManager::Current() const {
    if (current < 0 || current >= static_cast<int>(fruits.size()))
        return nullptr;
    return fruits[static_cast<std::size_t>(current)].get();
}

void FDFruitManager::OnStartGame() {
    if (FDFruit* f = Current())
        f->Show();
    CanChangeFruit = true;
    // The old routine has to be stopped first, because Restart does nothing while one is held.
    StopChangeFruit();
    Restart(0.0f);
}

// The cycle. It first lets the current item's tween finish or be replaced, then waits for the
// CanChangeFruit gate, then for the delay; after that it changes the item every delayTime seconds
// until it is stopped.
engine::Routine FDFruitManager::EnumChangeFruit(float delay) {
    if (FDFruit* f = Current(); f && f->tweening) {
        const int gen = f->tweenGen;
        while (f->tweening && f->tweenGen == gen)
            co_await engine::NextFrame{};
    }
    while (!CanChangeFruit)
        co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{delay};
    for (;;) {
        ChangeFruit();
        co_await engine::WaitForSeconds{delayTime};
    }
}

// Replaces the item on show with a random other one. The claims on the old item are cleared first:
// the manager's first tapper, and for a fruit also currentPlayer, so that the next fruit has its
// point to give.
void FDFruitManager::ChangeFruit() {
    if (ResetFirstPlayer)
        ResetFirstPlayer();
    FDFruit* old = Current();
    if (old && old->IsFruit()) {
        currentPlayer = nullptr;
        old->ResetFruit();
    }
    // Drawn from the items other than the current one.
    std::vector<int> others;
    // Leaving out the current index prevents the same item twice in a row: with four items and
    // current 2, the draw is among 0, 1 and 3. Empty handles are skipped.
    for (int i = 0; i < static_cast<int>(fruits.size()); ++i)
        if (i != current && fruits[static_cast<std::size_t>(i)])
            others.push_back(i);
    if (others.empty())
        return;
    const int next =
        others[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
    if (old)
        old->Hide();
    current = next;
    FDFruit* now = Current();
    // A bomb leaves the flag as it was, so the hard bot looks at the item again before it taps.
    if (now->IsFruit())
        botCanSlash = true;
    now->Show();
}

void FDFruitManager::StopChangeFruit() {
    if (changeFruitRoutine_)
        StopRoutine(changeFruitRoutine_);
    // Restart reads this id as a running cycle, so it must be cleared along with the stop.
    changeFruitRoutine_ = {};
}

void FDFruitManager::Restart(float delay) {
    if (!changeFruitRoutine_)
        changeFruitRoutine_ = StartRoutine(EnumChangeFruit(delay));
}

void FDFruitManager::OnEndFruitAnim(FDFruit::FruitType type) {
    StopChangeFruit();
    // After a cut fruit the next item comes without delay; a bomb stays one second more.
    Restart(type == FDFruit::FruitType::Bomb ? 1.0f : 0.0f);
}

void FDFruitManager::BeCut(FDPlayer& player) {
    FDFruit* f = Current();
    if (!f)
        return;
    f->isCut = true;
    // Holds the cycle until CutTween opens the gate again at its end.
    CanChangeFruit = false;
    f->KillTween();
    f->tweening = true;
    PlayEffect(f->fruitSplash);
    // The number is read after KillTween raised it, so this tween owns the current one. Red's cut
    // sends the fruit up and right, blue's down and left.
    StartRoutine(
        CutTween(f, f->tweenGen, player.red ? glm::vec2{0.75f, 2.0f} : glm::vec2{-0.75f, -2.0f}));
}

// Moves the picture in a straight line while it turns by 270 degrees. Halfway, a fruit cut by red
// is 0.375 right and 1.0 up from home, turned by 135.
engine::Routine FDFruitManager::CutTween(FDFruit* f, int gen, glm::vec2 move) {
    const glm::vec3 from = f->homePosition;
    const float turnFrom = f->homeDegrees;
    for (float t = 0.0f; t < FDFruit::kCutSeconds;) {
        co_await engine::NextFrame{};
        // A newer tween or a reset has taken over and the flags are now its own, so they are left
        // alone.
        if (f->tweenGen != gen)
            co_return;
        t += engine::Time::deltaTime();
        // Capped at 1 so that a long last frame still ends exactly on the target.
        const float k = std::min(t / FDFruit::kCutSeconds, 1.0f);
        if (engine::Object* p = f->picture.get()) {
            p->transform().setLocalPosition(from + glm::vec3(move * k, 0.0f));
            p->transform().setLocalEulerAngles({0.0f, 0.0f, turnFrom + 270.0f * k});
        }
    }
    // Both flags are released before the cycle restarts, since the new routine waits on them.
    f->tweening = false;
    CanChangeFruit = true;
    OnEndFruitAnim(FDFruit::FruitType::Fruit);
}

// Unlike a fruit, a bomb may be struck again while its isCut is set; each strike replaces the turn
// in progress. The effect and the shake come only for a player in the Fail motion.
void FDFruitManager::RotateBomb(FDPlayer& player) {
    FDFruit* f = Current();
    if (!f)
        return;
    f->isCut = true;
    f->KillTween();
    f->tweening = true;
    CanChangeFruit = false;
    if (player.motion == FDPlayer::Motion::Fail) {
        PlayEffect(player.red ? f->redFailEffect : f->blueFailEffect);
        StartRoutine(Shake());
    }
    StartRoutine(BombTween(f, f->tweenGen));
}

engine::Routine FDFruitManager::BombTween(FDFruit* f, int gen) {
    engine::Object* p = f->picture.get();
    // Starts from the present angle rather than home, so a new strike carries on from where the
    // last turn stopped.
    const float from = p ? p->transform().localEulerAngles().z : 0.0f;
    for (float t = 0.0f; t < FDFruit::kBombTurnSeconds;) {
        co_await engine::NextFrame{};
        if (f->tweenGen != gen)
            co_return;
        t += engine::Time::deltaTime();
        const float k = std::min(t / FDFruit::kBombTurnSeconds, 1.0f);
        if (engine::Object* pic = f->picture.get())
            pic->transform().setLocalEulerAngles(
                {0.0f, 0.0f, from + FDFruit::kBombTurnDegrees * k});
    }
    f->tweening = false;
    // Only the first turn of a showing puts the next item off; otherwise a side
    // that slashes the bomb again as soon as it is armed would keep it for ever.
    const bool first = !f->turnedThisShow;
    f->turnedThisShow = true;
    if (first)
        OnEndFruitAnim(FDFruit::FruitType::Bomb);
    CanChangeFruit = true;
}

// A short fading shake of the main camera, put back where it was.
engine::Routine FDFruitManager::Shake() {
    engine::Camera* cam = engine::Camera::Main(world());
    if (!cam)
        co_return;
    engine::Object* o = &cam->object();
    const glm::vec3 home = o->transform().position();
    constexpr float kSeconds = 0.1f, kStrength = 0.1f;
    for (float t = 0.0f; t < kSeconds;) {
        // The strength falls in a straight line: after 0.05 of the 0.1 seconds the offset is at
        // most 0.05 on each axis.
        const float fade = 1.0f - t / kSeconds;
        o->transform().setPosition({home.x + engine::Random::Range(-1.0f, 1.0f) * kStrength * fade,
                                    home.y + engine::Random::Range(-1.0f, 1.0f) * kStrength * fade,
                                    -10.0f});
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    o->transform().setPosition(home);
}

void FDFruitManager::StopAll() {
    StopAllRoutines();
    // StopAllRoutines ends the cycle too; a stale id would make the next Restart do nothing.
    changeFruitRoutine_ = {};
}

// ---- a swordsman --------------------------------------------------------------------

void FDPlayer::SetUpData() {
    canSlash = false;
    canEnableSlash = false;
}

// The bots tap through here as well, so they too are ignored while disarmed or in the middle of a
// motion.
void FDPlayer::OnClicked() {
    if (!canSlash || motion != Motion::Idle)
        return;
    if (OnTap)
        OnTap(*this);
}

void FDPlayer::EnableTap() {
    canSlash = true;
    canEnableSlash = false;
}

void FDPlayer::DisableTap() {
    canSlash = false;
    canEnableSlash = false;
}

// Starts the timeline and disarms the player; EnableTapRoutine arms him again later.
void FDPlayer::Slash(Motion m) {
    if (!canSlash)
        return;
    DisableTap();
    motion = m;
    swingTime_ = 0.0f;
}

// The slash's timeline, kept by Update: the blade reaches the item, leaves it
// (which re-arms the player once the item's animation is over), and the motion
// ends.
void FDPlayer::Advance(float dt) {
    // A negative time means that no slash is under way.
    if (swingTime_ < 0.0f)
        return;
    const float before = swingTime_;
    swingTime_ += dt;
    const float length = motion == Motion::Fail ? failSeconds : successSeconds;
    // Testing for the crossing fires the touch once per slash even when a frame jumps over the
    // moment: a step from 0.1 to 0.2 still catches 0.15. The touch comes before the leaving test,
    // so if one frame covers both, the item's tween has already begun when it is looked at below.
    if (before < reachAt && swingTime_ >= reachAt)
        if (FDFruitManager* m = items.get(); m && m->OnSaberTouch)
            m->OnSaberTouch(*this);
    if (before < leaveAt && swingTime_ >= leaveAt)
        if (FDFruitManager* m = items.get()) {
            // Remembers the tween running as the blade leaves, so that the wait is for that one
            // and not for a later one.
            FDFruit* f = m->Current();
            StartRoutine(EnableTapRoutine(f, f && f->tweening, f ? f->tweenGen : 0));
        }
    if (swingTime_ >= length)
        OnEndMove();
}

void FDPlayer::OnEndMove() {
    // Lets the waiting EnableTapRoutine go on; the tap itself stays off until that routine has
    // finished.
    canEnableSlash = true;
    motion = Motion::Idle;
    swingTime_ = -1.0f;
    TurnShadowOff();
}

// Arms the player only after three waits in turn: his own motion is over, the tween seen by the
// blade has ended or been replaced, and kRearmWait has passed.
engine::Routine FDPlayer::EnableTapRoutine(FDFruit* f, bool hadTween, int gen) {
    while (!canEnableSlash)
        co_await engine::NextFrame{};
    if (hadTween)
        while (f->tweening && f->tweenGen == gen)
            co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{kRearmWait};
    EnableTap();
}

void FDPlayer::TurnShadowOn() {
    // Ends an earlier flash and restores the colour, so two flashes never write to the blade at
    // once.
    TurnShadowOff();
    flash_ = StartRoutine(Flash());
}

void FDPlayer::TurnShadowOff() {
    if (flash_)
        StopRoutine(flash_);
    flash_ = {};
    if (engine::SpriteRenderer* s = bladeSprite.get())
        s->color = bladeColour;
}

engine::Routine FDPlayer::Flash() {
    for (float t = 0.0f; t < 2.0f * kFlashSeconds;) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
        // Rises to 1 at kFlashSeconds and falls back to 0 at twice that; halfway through either
        // part it is 0.5. The last frame can overshoot below 0, hence the clamp.
        const float k = t < kFlashSeconds ? t / kFlashSeconds : 2.0f - t / kFlashSeconds;
        if (engine::SpriteRenderer* s = bladeSprite.get())
            s->color = glm::mix(bladeColour, color, std::clamp(k, 0.0f, 1.0f));
    }
    if (engine::SpriteRenderer* s = bladeSprite.get())
        s->color = bladeColour;
    // The routine is ending, so its id is dropped and TurnShadowOff will not try to stop it.
    flash_ = {};
}

// The blade sweeps across the table while the motion lasts; a failed swordsman
// greys out.
void FDPlayer::Update() {
    Advance(engine::Time::deltaTime());
    if (engine::Object* b = blade.get()) {
        float degrees = 60.0f;
        if (swingTime_ >= 0.0f) {
            // The blade goes from 60 degrees through 0 to -60 as it leaves the item, stays there
            // until the motion ends, then returns to 60. The lower limit on leaveAt prevents a
            // division by zero.
            const float k = std::min(swingTime_ / std::max(leaveAt, 0.01f), 1.0f);
            degrees = 60.0f - 120.0f * k;
        }
        b->transform().setLocalEulerAngles({0.0f, 0.0f, degrees});
    }
    if (engine::SpriteRenderer* s = body.get()) {
        glm::vec4 c = s->color;
        // Only the alpha is changed, so the body keeps its own colour.
        c.a = motion == Motion::Fail ? 0.45f : 1.0f;
        s->color = c;
    }
}

void FDPlayer::StartBot() {
    takesTouches = false;
    // Stopping first keeps one bot routine at a time if this is called again.
    StopBot();
    switch (botState) {
    case 2:
        botRoutine_ = StartRoutine(BotHardRoutine());
        break;
    case 1:
        botRoutine_ = StartRoutine(BotMediumRoutine());
        break;
    default:
        botRoutine_ = StartRoutine(BotEasyRoutine());
        break;
    }
}

void FDPlayer::StopBot() {
    if (botRoutine_)
        StopRoutine(botRoutine_);
    botRoutine_ = {};
}

void FDPlayer::StopAll() {
    StopAllRoutines();
    botRoutine_ = {};
    flash_ = {};
}

// Tries every half second whatever is on show, so this bot strikes bombs too.
engine::Routine FDPlayer::BotEasyRoutine() {
    for (;;) {
        co_await engine::WaitForSeconds{0.5f};
        OnClicked();
    }
}

engine::Routine FDPlayer::BotMediumRoutine() {
    for (;;) {
        // A wait between 0.3 and 0.5 seconds; like the easy bot it does not look at the item.
        co_await engine::WaitForSeconds{0.4f + engine::Random::Range(-0.1f, 0.1f)};
        OnClicked();
    }
}

// Once per fresh fruit, after a human-like reaction; never at a bomb.
engine::Routine FDPlayer::BotHardRoutine() {
    for (;;) {
        FDFruitManager* m = items.get();
        if (!m)
            co_return;
        while (!m->botCanSlash)
            co_await engine::NextFrame{};
        co_await engine::WaitForSeconds{engine::Random::Range(0.25f, 0.35f)};
        // Cleared before the item is checked, so one signal gives one try. If a bomb replaced the
        // fruit during the reaction, the bot lets it pass and waits for the next signal.
        m->botCanSlash = false;
        if (const FDFruit* f = m->Current(); f && f->IsFruit())
            OnClicked();
    }
}

// ---- the match --------------------------------------------------------------------

namespace Brimo {

void FDManager::SetUpData() {
    redPlayerScore = 0;
    bluePlayerScore = 0;
    winScore = 10;
    IsPlaying = false;
    FDFruitManager* items = fruitManager.get();
    if (items) {
        // These callbacks hold this manager's address, so it must outlive any call the items or
        // players make through them.
        items->OnSaberTouch = [this](FDPlayer& p) { OnSaberTouchFruit(p); };
        items->ResetFirstPlayer = [this] { firstPlayer = nullptr; };
        items->SetUpData();
    }
    for (FDPlayer* p : {playerRed.get(), playerBlue.get()})
        if (p) {
            p->OnTap = [this](FDPlayer& who) { OnTap(who); };
            p->SetUpData();
        }
    match.OnCountdownEnd([this] { OnStartGame(); });
}

void FDManager::OnStartGame() {
    // The match may already be over when the countdown ends; then nothing is started.
    if (match.Ended())
        return;
    if (FDFruitManager* items = fruitManager.get())
        items->OnStartGame();
    for (FDPlayer* p : {playerRed.get(), playerBlue.get()})
        if (p)
            p->OnStartGame();
}

// Has to run before SetWinScoreAndStart, which starts the bot only if IsBot is set and then uses
// the level stored here.
void FDManager::SetComEnviroment() {
    IsBot = true;
    if (FDPlayer* blue = playerBlue.get())
        blue->botState = difficulty;
}

void FDManager::SetWinScoreAndStart() {
    maxScore = winScore; // the base halved it for the shorter match
    if (match.Ended())
        return;
    IsPlaying = true;
    if (IsBot)
        if (FDPlayer* blue = playerBlue.get())
            blue->StartBot();
}

void FDManager::OnTap(FDPlayer& player) {
    if (match.Ended() || !player.canSlash)
        return;
    MakeDecision(player);
}

// The item on show at the tap chooses the motion. For a fruit, firstPlayer only earns the flash;
// the point goes to the first blade that touches it.
void FDManager::MakeDecision(FDPlayer& player) {
    FDFruitManager* items = fruitManager.get();
    FDFruit* f = items ? items->Current() : nullptr;
    if (!f)
        return;
    if (!f->IsFruit()) {
        player.SlashFail();
    } else {
        if (!firstPlayer) {
            firstPlayer = &player;
            player.TurnShadowOn();
        }
        player.SlashSuccess();
    }
    // Stopping the cycle keeps the item on the table until the blade arrives. For an item already
    // cut the cycle is left as it is.
    PlaySound(kSlash);
    if (!f->isCut)
        items->StopChangeFruit();
}

// Judges the item on show at the touch, not the one at the tap. A fruit already cut gives nothing
// to a second blade.
void FDManager::OnSaberTouchFruit(FDPlayer& player) {
    if (match.Ended())
        return;
    FDFruitManager* items = fruitManager.get();
    FDFruit* f = items ? items->Current() : nullptr;
    if (!f)
        return;
    if (!f->IsFruit()) {
        PlaySound(kFail);
        items->RotateBomb(player);
        return;
    }
    if (f->isCut)
        return;
    PlaySound(kSuccess);
    // One point per fruit: the claim lasts until ChangeFruit clears it.
    if (!items->currentPlayer) {
        items->currentPlayer = &player;
        UpdateScore(player.red, 1);
        CheckWin();
    }
    // The point may have just ended the match and stopped every routine, so no new tween may be
    // started after it.
    if (!match.Ended())
        items->BeCut(player);
}

// Called after each point. Only one side scores at a time, so the order of the two tests cannot
// decide a tie.
void FDManager::CheckWin() {
    if (match.Ended())
        return;
    if (redPlayerScore >= maxScore)
        match.End(GamePlayer::P1);
    else if (bluePlayerScore >= maxScore)
        match.End(GamePlayer::P2);
    else
        return;
    // Everything of the game stops at the end.
    IsPlaying = false;
    StopAllRoutines();
    if (FDFruitManager* items = fruitManager.get())
        items->StopAll();
    for (FDPlayer* p : {playerRed.get(), playerBlue.get()})
        if (p) {
            // Stops the bot and any pending re-arm, so that nothing enables the tap again after it
            // is switched off here.
            p->StopAll();
            p->DisableTap();
        }
}

} // namespace Brimo
