/*
 * Runs a match as a loop of turns. SwapPassButton opens the board for the mover and, when that is
 * the bot, starts BotTurn; a person's Pass or the end of BotTurn leads to EndTurn, which either
 * reports the winner or changes the mover and calls SwapPassButton again. Touches go through
 * IsPlayerTurn, so none reach the board before the countdown ends, during the bot's turn or after
 * the result. Turn code changes only the state: LateUpdate reads the board and the mover each
 * frame and draws them.
 */
#include "games/board/pop-it/pop_game_controller.h"

#include "games/common/touch_points.h"

#include "shell/audio_in_game.h"
#include "shell/panels/in_game_panel.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"

#include <algorithm>
#include <cmath>

namespace Brimo {

namespace {

// Scales the colour but keeps its alpha, so a darker bubble is no more transparent.
glm::vec4 Shaded(glm::vec4 c, float by) {
    return {c.r * by, c.g * by, c.b * by, c.a};
}

} // namespace

// ---- set-up -----------------------------------------------------------------------

POP_GameController::POP_GameController(PopItConfig config, Parts parts)
    : config_(std::move(config)), parts_(std::move(parts)), board_(config_.lines) {}

// The match kind is read once here, and the turn code relies on it from then on. The end-of-count
// callback is set before the count starts, and the background takes red's colour with no fade.
void POP_GameController::Awake() {
    instance_ = handleAs<POP_GameController>();
    isPvP = MatchLink::PvsP();
    background_.Start(parts_.camera.get(), config_.turnRed, 0.0f);
    match_.OnCountdownEnd([this] { BeginGame(); });
    match_.StartCountdown();
}

void POP_GameController::Start() {
    // Nobody scores: the bar's score tiles would only cover the board.
    if (auto* bar = world().FindObjectOfType<InGamePanel>(true))
        bar->OnDisabeScorePanel.Invoke();
}

// The link was given a callback that holds `this`, so it is disconnected before the controller
// goes.
void POP_GameController::OnDestroy() {
    match_.Disconnect();
}

// `player` is still 0 here, so red opens and the bot never has the first turn.
void POP_GameController::BeginGame() {
    begun = true;
    SwapPassButton();
}

// ---- turns ------------------------------------------------------------------------

bool POP_GameController::IsPlayerTurn() const {
    // `isBot` stays true from the start of the bot's turn until EndTurn, waits included, so a tap
    // between two of its bubbles is refused too.
    return begun && !ended && (isPvP || !isBot);
}

void POP_GameController::SwapPassButton() {
    MatchLink::AnnounceTurn(player == 0 ? GamePlayer::P1 : GamePlayer::P2);
    board_.Open();
    if (!isPvP && player == 1) {
        // Taps are refused from the first moment of the bot's turn.
        isBot = true;
        StartRoutine(BotTurn());
    }
}

// Call this only after the run has popped and while `player` is still the one who popped it:
// CheckWinLose names the winner from both. On a result it returns early, so no further turn
// begins.
void POP_GameController::EndTurn() {
    isBot = false;
    if (CheckWinLose() > 0)
        return;
    player = (player + 1) % 2;
    background_.Start(parts_.camera.get(), player == 0 ? config_.turnRed : config_.turnBlue,
                      config_.colourSwap);
    SwapPassButton();
}

// If red (0) pops the last bubble, the winner is 2 and P2 is reported. `ended` is set before the
// report, so taps are already refused when the link hears of it.
int POP_GameController::CheckWinLose() {
    if (!board_.IsFull())
        return -1;
    ended = true;
    // The mover popped the last bubble: the other player wins.
    const int winner = player == 0 ? 2 : 1;
    match_.End(winner == 1 ? GamePlayer::P1 : GamePlayer::P2);
    return winner;
}

// The bot's turn is one routine, so its run has popped before the turn passes,
// however long the run.
engine::Routine POP_GameController::BotTurn() {
    // The whole run is drawn before the first wait. It stays valid because taps and passes are
    // refused while the bot plays.
    const PopBoard::Run run = board_.BotRun(engine::Random::Engine(), config_.botGrow);
    // Adds up the waits asked for, not measured time. With the defaults a run of 4 takes 1.0 + 3 *
    // 0.3 + 0.3 = 2.2 s, leaving 0.8 s to reach `botTurn`; a run of 7 takes 3.1 s and gets no
    // extra wait.
    float spent = config_.botFirst;
    co_await engine::WaitForSeconds{config_.botFirst};
    for (int i = run.first; i <= run.last; ++i) {
        // Each step selects the run again from its first bubble, one longer than before.
        board_.Select({run.line, run.first, i});
        Play("Select");
        if (i < run.last) {
            spent += config_.botStep;
            co_await engine::WaitForSeconds{config_.botStep};
        }
    }
    spent += config_.botPopWait;
    co_await engine::WaitForSeconds{config_.botPopWait};
    // Popping comes before the filler wait, so the result is on view while the turn runs out, and
    // before EndTurn, which tests for a full board.
    board_.Pass();
    if (spent < config_.botTurn)
        co_await engine::WaitForSeconds{config_.botTurn - spent};
    EndTurn();
}

// ---- taps -------------------------------------------------------------------------

PopBoard::Tap POP_GameController::TapBubble(int line, int bubble) {
    if (!IsPlayerTurn())
        return PopBoard::Tap::Ignored;
    const PopBoard::Tap result = board_.TapBubble(line, bubble);
    switch (result) {
    case PopBoard::Tap::Refused: {
        Play("Shake");
        // The board and the drawn parts are separate tables, so the indices are checked against
        // the parts before the shake.
        if (line < static_cast<int>(parts_.bubbles.size()) &&
            bubble < static_cast<int>(parts_.bubbles[static_cast<size_t>(line)].size()))
            if (engine::Object* b =
                    parts_.bubbles[static_cast<size_t>(line)][static_cast<size_t>(bubble)]
                        .bubble.get()) {
                // Ends a shake left from an earlier tap, so two never move the same bubble at
                // once.
                engine::KillTweens(*b, true);
                engine::DOShakePosition(b->transform(), 0.2f, glm::vec3(0.25f, 0.25f, 0.0f), 10,
                                        90.0f);
            }
        break;
    }
    case PopBoard::Tap::Selected:
        Play("Select");
        break;
    case PopBoard::Tap::Unselected:
    case PopBoard::Tap::Cleared:
        Play("UnSelect");
        break;
    case PopBoard::Tap::Ignored:
        break;
    }
    return result;
}

// Both the fading of the buttons and the acceptance of a press rest on this test, so a button
// still fading out no longer works.
bool POP_GameController::PassShown(int who) const {
    return IsPlayerTurn() && who == player && board_.HasRun();
}

bool POP_GameController::Pass(int who) {
    if (!PassShown(who))
        return false;
    // The lines open again once, when the next turn begins.
    board_.Pass();
    EndTurn();
    return true;
}

// Gives (-1, -1) for a line or bubble that has no drawn part.
glm::vec2 POP_GameController::BubbleScreen(int line, int bubble) const {
    if (line < 0 || line >= static_cast<int>(parts_.bubbles.size()))
        return glm::vec2(-1.0f);
    const auto& row = parts_.bubbles[static_cast<size_t>(line)];
    if (bubble < 0 || bubble >= static_cast<int>(row.size()))
        return glm::vec2(-1.0f);
    return games::ScreenOf(parts_.camera.get(), row[static_cast<size_t>(bubble)].bubble.get());
}

// The mask keeps the index within the two buttons: 2 reads as 0, 3 as 1.
glm::vec2 POP_GameController::PassScreen(int who) const {
    return games::ScreenOf(parts_.camera.get(),
                           parts_.pass[static_cast<size_t>(who & 1)].button.get());
}

void POP_GameController::ReadTouches() {
    const engine::Camera* camera = parts_.camera.get();
    if (!camera)
        return;
    for (const glm::vec2 at : games::BegunTouches(*camera)) {
        // Asked again for each touch, since an earlier one in the same frame may have passed the
        // turn to the bot.
        if (!IsPlayerTurn())
            continue;
        bool hit = false;
        const float radius = config_.bubbleSize * 0.5f;
        for (size_t l = 0; l < parts_.bubbles.size() && !hit; ++l)
            for (size_t i = 0; i < parts_.bubbles[l].size() && !hit; ++i) {
                const engine::Object* b = parts_.bubbles[l][i].bubble.get();
                if (b && glm::distance(glm::vec2(b->transform().position()), at) <= radius) {
                    TapBubble(static_cast<int>(l), static_cast<int>(i));
                    // The touch is used up even if the board ignored or refused the bubble, so it
                    // cannot also press a button.
                    hit = true;
                }
            }
        for (int who = 0; who < 2 && !hit; ++who) {
            const engine::Object* button = parts_.pass[static_cast<size_t>(who)].button.get();
            if (!button)
                continue;
            const glm::vec2 d = glm::abs(at - glm::vec2(button->transform().position()));
            if (d.x <= config_.passSize.x * 0.5f && d.y <= config_.passSize.y * 0.5f)
                hit = Pass(who);
        }
    }
}

void POP_GameController::Update() {
    ReadTouches();
    background_.Step(parts_.camera.get(), engine::Time::deltaTime());
}

void POP_GameController::Play(const char* sound) const {
    if (auto* audio = AudioInGame::Instance())
        audio->Play(sound);
}

// ---- draw -------------------------------------------------------------------------

void POP_GameController::LateUpdate() {
    for (size_t l = 0; l < parts_.bubbles.size(); ++l) {
        const glm::vec4 base = config_.lineColours.empty()
                                   ? glm::vec4(1.0f)
                                   : config_.lineColours[l % config_.lineColours.size()];
        for (size_t i = 0; i < parts_.bubbles[l].size(); ++i) {
            const BubbleLook& look = parts_.bubbles[l][i];
            const int line = static_cast<int>(l), b = static_cast<int>(i);
            const bool popped = board_.popped(line, b);
            const bool selected = board_.selected(line, b);
            if (auto* up = look.up.get())
                up->color = popped ? Shaded(base, config_.pressedShade) : base;
            if (auto* down = look.down.get()) {
                // A selected bubble shows the dent at 0.8 of its line's colour; a popped one is
                // darker, 0.55 * 0.8 = 0.44 with the default shade.
                down->setEnabled(popped || selected);
                down->color = Shaded(base, popped ? config_.pressedShade * 0.8f : 0.8f);
            }
            if (auto* frame = look.frame.get())
                frame->setEnabled(selected);
        }
        if (l < parts_.barriers.size())
            if (auto* barrier = parts_.barriers[l].get())
                barrier->setEnabled(board_.blocked(static_cast<int>(l)));
    }
    // The share of a full fade covered in this frame: 0.02 s of a 0.5 s fade is 0.04. A fade time
    // of zero switches the buttons at once.
    const float step =
        config_.passFade > 0.0f ? engine::Time::deltaTime() / config_.passFade : 1.0f;
    for (int who = 0; who < 2; ++who) {
        float& a = passAlpha_[static_cast<size_t>(who)];
        a = std::clamp(a + (PassShown(who) ? step : -step), 0.0f, 1.0f);
        const PassLook& look = parts_.pass[static_cast<size_t>(who)];
        const glm::vec4 tint = who == 0 ? config_.passRed : config_.passBlue;
        if (auto* plate = look.plate.get()) {
            plate->color = glm::vec4(glm::vec3(tint), tint.a * a);
            plate->setEnabled(a > 0.0f);
        }
        if (auto* label = look.label.get()) {
            label->color.a = a;
            label->setEnabled(a > 0.0f);
        }
    }
}

} // namespace Brimo
