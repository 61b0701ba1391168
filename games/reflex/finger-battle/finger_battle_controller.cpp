/*
 * Runs a tug of war between two bars: each press raises the presser's bar and lowers the other by
 * the same amount, until one is full. Start hooks the countdown and the buttons, and against the
 * bot it also starts a routine that presses for blue. Presses move the bars during the first count
 * too, but winning is judged only once it is over. A bot win leads to a revive offer, and
 * accepting it restarts the bars, the count and the bot.
 */
#include "games/reflex/finger-battle/finger_battle_controller.h"

#include "shell/audio_in_game.h"

#include "engine/app/app_info.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/make.h"
#include "services/revive/string_popup_revival_bot_mode.h"

namespace Brimo {

// ---- set-up ------------------------------------------------------------------

void FingerBattleController::Awake() {
    // The authored heights are kept because a revive puts the bars back to them.
    if (engine::ui::RectTransform* r = Red.get())
        defaultScaleRed = r->transform().localScale();
    if (engine::ui::RectTransform* b = Blue.get())
        defaultScaleBlue = b->transform().localScale();
}

void FingerBattleController::Start() {
    // Hooked up before the count starts, so its end cannot go by unheard.
    match_.OnCountdownEnd([this] { OnEndCountdown(); });
    match_.StartCountdown();
    // Read before it is overwritten. It stays empty if Start never ran, and OnDestroy then leaves
    // the screen's setting alone.
    sleepBefore_ = engine::Application::SleepTimeout();
    engine::Application::SetSleepTimeout(engine::Application::kNeverSleep);
    SetPvPOrCom();
}

// The screen goes back to sleeping as the player had it.
void FingerBattleController::OnDestroy() {
    match_.Disconnect();
    if (sleepBefore_)
        engine::Application::SetSleepTimeout(*sleepBefore_);
}

void FingerBattleController::SetPvPOrCom() {
    percentRevive = 0.0f;
    // Red's buttons work in both modes. Blue's are wired only for two players, so touches cannot
    // press for the bot.
    if (engine::ui::Button* press = pressRed.get())
        press->onClick.Add([this] { OnPress(true); });
    if (engine::ui::Button* ready = btn_Red.get())
        ready->onClick.Add([this] { OnClickPlay(btn_Red.get()); });
    if (MatchLink::PvsP())
        SetPvP();
    else
        SetCom();
}

void FingerBattleController::SetPvP() {
    if (engine::ui::Button* press = pressBlue.get())
        press->onClick.Add([this] { OnPress(false); });
    if (engine::ui::Button* ready = btn_Blue.get())
        ready->onClick.Add([this] { OnClickPlay(btn_Blue.get()); });
}

void FingerBattleController::SetCom() {
    isComPlaying = true;
    const BotState level = MatchLink::Level();
    // Any strength but Normal and Hard plays Easy.
    speedBot = botSeconds[level == BotState::Hard ? 2 : level == BotState::Normal ? 1 : 0];
    match_.OnRevive([this] { RevivalPlayerRed(); });
    StartRoutine(BotPlay());
}

void FingerBattleController::SetBot(int botStage) {
    // Stages 1 to 3 pick entries 0 to 2; other values keep the present pace. The bot reads the
    // pace anew each round, so a change counts from its next wait.
    if (botStage >= 1 && botStage <= 3)
        speedBot = botSeconds[static_cast<std::size_t>(botStage - 1)];
}

void FingerBattleController::OnEndCountdown() {
    MatchLink::SetState(GameState::PLAY);
    countOver_ = true;
    CheckWin(); // a bar may have filled during the count
}

// ---- update ------------------------------------------------------------------

float FingerBattleController::RedHeight() const {
    const engine::ui::RectTransform* r = Red.get();
    return r ? r->transform().localScale().y : 0.0f;
}

float FingerBattleController::BlueHeight() const {
    const engine::ui::RectTransform* b = Blue.get();
    return b ? b->transform().localScale().y : 0.0f;
}

void FingerBattleController::SetHeights(float red, float blue) {
    if (engine::ui::RectTransform* r = Red.get()) {
        glm::vec3 s = r->transform().localScale();
        s.y = red;
        r->transform().setLocalScale(s);
    }
    if (engine::ui::RectTransform* b = Blue.get()) {
        glm::vec3 s = b->transform().localScale();
        s.y = blue;
        b->transform().setLocalScale(s);
    }
}

// Nothing moves after the result, nor while the revive offer waits for an answer.
bool FingerBattleController::Holding() const {
    return match_.Ended() || match_.OfferUp() || MatchLink::State() == GameState::END;
}

void FingerBattleController::OnPress(bool isRed) {
    if (Holding())
        return;
    if (auto* audio = AudioInGame::Instance())
        audio->Play(kPressSound);
    // With Percent at 0.05 and both bars at 0.50, a red press gives 0.55 and 0.45, and a blue
    // press the reverse. After a revive red moves 0.10. The two heights keep their sum.
    const float d = isRed ? Percent + percentRevive : -Percent;
    SetHeights(RedHeight() + d, BlueHeight() - d);
    if (countOver_)
        CheckWin();
}

// Full height is 1; twenty float steps of 0.05 may land a hair below it.
void FingerBattleController::CheckWin() {
    constexpr float kFull = 1.0f - 1e-4f;
    if (RedHeight() >= kFull) {
        match_.End(GamePlayer::P1);
    } else if (BlueHeight() >= kFull) {
        // A full blue bar ends the match only between two people. Against the bot it opens the
        // offer, and Holding then blocks further presses while the offer is up.
        if (MatchLink::PvsP())
            match_.End(GamePlayer::P2);
        else
            match_.OfferRevive(StringPopupRevivalBotMode::ReviveInFingerBattle);
    }
}

void FingerBattleController::OnClickPlay(engine::ui::Button* btn) {
    if (!btn)
        return;
    btn->interactable = false;
    const engine::ui::Button* red = btn_Red.get();
    const engine::ui::Button* blue = btn_Blue.get();
    // A missing button counts as ready. The first player to get ready hears the press sound; the
    // second closes the panel.
    if ((red && red->interactable) || (blue && blue->interactable)) {
        if (auto* audio = AudioInGame::Instance())
            audio->Play(kPressSound);
    } else if (engine::Object* panel = StartPanel.get()) {
        panel->SetActive(false);
    }
}

engine::Routine FingerBattleController::BotPlay() {
    while (isComPlaying) {
        if (match_.Ended() || MatchLink::State() == GameState::END)
            co_return;
        if (MatchLink::State() != GameState::PLAY || match_.OfferUp()) {
            // Waiting a frame here is what lets the game go on; without it the loop would spin
            // without end.
            co_await engine::WaitForEndOfFrame{};
            continue;
        }
        co_await engine::WaitForSeconds{speedBot};
        // The state may have changed during the wait, so it is checked again before pressing.
        // Going back to the top then either ends the routine or idles frame by frame.
        if (MatchLink::State() != GameState::PLAY || Holding())
            continue;
        OnClickPlay(btn_Blue.get());
        OnPress(false);
    }
}

// A watched revive: red presses count double, the bars start over and the bot
// comes back after a fresh count.
void FingerBattleController::RevivalPlayerRed() {
    // The old bot routine must stop first, or it would press alongside the one started after the
    // count and double blue's pace.
    StopAllRoutines();
    StartRoutine(EnumRevivalPlayerRed());
}

engine::Routine FingerBattleController::EnumRevivalPlayerRed() {
    percentRevive = Percent;
    SetHeights(defaultScaleRed.y, defaultScaleBlue.y);
    match_.StartCountdown();
    co_await engine::WaitForSeconds{kReviveWait};
    // The match may have ended during the wait, and setting PLAY then would bring a finished game
    // back to life.
    if (match_.Ended())
        co_return;
    MatchLink::SetState(GameState::PLAY);
    isComPlaying = true;
    StartRoutine(BotPlay());
}

} // namespace Brimo
