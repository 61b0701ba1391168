/*
 * Runs a dots-and-boxes match: taps, line drawing, box filling, turns and the bot. A finger or the
 * bot picks a line, OnSelectLine draws it, and the end of the stroke starts Decide, which either
 * passes the turn or fills the closed boxes, follows the chain they open and lets the same side
 * move again. Taps are off from the pick until that sequence has finished. isRed selects the
 * colours, the scoring player and whether the bot moves, and the shared isPlaying flag stops new
 * picks once every box is filled.
 */
#include "games/board/dots-and-boxes/dot_board_manager.h"

#include "games/board/dots-and-boxes/dot_game_manager.h"
#include "games/board/dots-and-boxes/dot_parts.h"

#include "foundation/quov/quov_sound_management.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics2d/physics2d.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/lean.h"
#include "engine/ui/ui_tweens.h"

#include <glm/geometric.hpp>
#include <memory>

namespace Games::_63_DOTSBOXES::Scripts {
namespace {

void PlaySound(const char* name) {
    if (auto* sounds = QuovSoundManagement::instance())
        sounds->Play(name);
}

engine::ui::CanvasGroup* GroupOf(engine::Object* panel) {
    return panel ? panel->GetComponent<engine::ui::CanvasGroup>() : nullptr;
}

} // namespace

// ---- set-up -------------------------------------------------------------------------

void DotBoardManager::SetUpData() {
    SetIsRed(true);
    selectingLines.clear();
    SetUpAction();
}

// Connects boxes and lines to this manager. The callbacks hold a raw this, so they must not be
// called once the manager is gone.
void DotBoardManager::SetUpAction() {
    for (const auto& box : dotBoxes)
        if (DotBox* b = box.get()) {
            b->SetUpData();
            b->CheckEndGameAction = [this] { CheckEndGame(); };
        }
    for (const auto& line : currentLines)
        if (DotLine* l = line.get()) {
            l->OnSelectLineAction = [this](DotLine& picked) { OnSelectLine(picked); };
            l->SetUpData();
        }
}

// ---- taps ---------------------------------------------------------------------------

void DotBoardManager::EnableTap() {
    // Two flags for two gates: Update reads tapOn_ before looking for touches, and OnSelectLine
    // reads CanTouch before accepting a pick. Change them together.
    tapOn_ = true;
    CanTouch = true;
}

void DotBoardManager::DisableTap() {
    tapOn_ = false;
    CanTouch = false;
}

DotLine* DotBoardManager::LineAt(glm::vec2 world) const {
    DotLine* best = nullptr;
    float bestGap = 0.0f;
    for (engine::Collider2D* hit :
         engine::Physics2D::Of(this->world()).scene().OverlapPointAll(world)) {
        DotLine* line = hit->GetComponent<DotLine>();
        // Drawn lines are passed over, so they can't hide an open neighbour under the same finger.
        if (!line || line->isSelected)
            continue;
        // Neighbouring lines' circles overlap near the dots: the nearest centre wins.
        const float gap = glm::distance(glm::vec2(line->transform().position()), world);
        if (!best || gap < bestGap) {
            best = line;
            bestGap = gap;
        }
    }
    return best;
}

// A finger that comes down on an open line draws it, whichever finger it is.
void DotBoardManager::Update() {
    // A time scale near zero means the game is paused, and taps on the board are ignored.
    if (!tapOn_ || engine::Time::timeScale() < kMinTimeScale || engine::Input::touchCount() < 1)
        return;
    const engine::Camera* camera = mainCamera.get();
    if (!camera)
        return;
    for (const engine::Touch& touch : engine::Input::touches()) {
        // Only the first contact counts; sliding a finger onto a line draws nothing.
        if (touch.phase != engine::TouchPhase::Began)
            continue;
        if (DotLine* line = LineAt(glm::vec2(camera->ScreenToWorldPoint({touch.position, 0.0f})))) {
            line->OnSelectLine();
            // One line per frame: a second finger landing in the same frame is dropped.
            return;
        }
    }
}

// ---- drawing a line -------------------------------------------------------------------

bool DotBoardManager::BotsTurn() const {
    return DotGameManager::IsBot && !isRed;
}

void DotBoardManager::OnSelectLine(DotLine& line) {
    if (!DotGameManager::isPlaying || line.isSelected)
        return;
    // The bot picks while taps are off, so the touch gate applies to human turns only.
    if (!BotsTurn() && !CanTouch)
        return;
    // The last move keeps its mover's colour until the next pick. The list can hold several lines,
    // because DrawMissingLine adds each line of a chain to it.
    for (const auto& drawn : selectingLines)
        if (DotLine* l = drawn.get())
            if (auto* sprite = l->spriteRenderer.get())
                sprite->color = unselectedLineColor;
    selectingLines.clear();
    selectingLines.push_back(line.handleAs<DotLine>());
    DisableTap();
    PlaySound("FillLine");
    // The stroke ends later, when the line may be gone, so the callback takes a handle and not the
    // reference.
    engine::Handle<DotLine> drawn = line.handleAs<DotLine>();
    Draw(line, kLineTime, [this, drawn] { StartRoutine(Decide(drawn)); });
}

// Selects the line, counts a side of each of its boxes and grows its stroke in
// the mover's colour; `done` runs when it has grown.
void DotBoardManager::Draw(DotLine& line, float seconds, std::function<void()> done) {
    // Marked and counted before the stroke grows, so no search can offer this line again and the
    // box counts are right when `done` runs.
    line.isSelected = true;
    line.DisableTouchAction();
    for (const auto& box : line.linkedBoxes)
        if (DotBox* b = box.get())
            ++b->selectedLineCount;
    engine::SpriteRenderer* sprite = line.spriteRenderer.get();
    if (!sprite) {
        // Without a sprite there is nothing to wait for; calling `done` now keeps the turn moving.
        done();
        return;
    }
    sprite->color = currentLineColor;
    engine::Tween grow = engine::DOScale(sprite->transform(), glm::vec3(1.0f), seconds)
                             .SetEase(engine::Ease::OutBack)
                             .OnComplete(std::move(done));
    if (!grow.IsActive())
        engine::Log::Warning("DotBoardManager: no tween engine; the line does not grow");
}

engine::Routine DotBoardManager::Decide(engine::Handle<DotLine> line) {
    // The match may have ended, or the line been destroyed, while the stroke grew.
    if (!DotGameManager::isPlaying || !line)
        co_return;
    std::vector<DotBox*> closed = line->ClosedBoxes();
    if (closed.empty()) {
        co_await ChangeTurn();
        co_return;
    }
    // Named first: GCC 12 destroys the temporaries of a co_await operand twice.
    engine::Routine fill = FillBoxes(line, std::move(closed));
    co_await std::move(fill);
    // A box keeps the turn.
    if (BotsTurn()) {
        co_await BotAfterWait();
    } else {
        EnableTap();
    }
}

// Fills the closed boxes, then draws the missing side of each three-sided neighbour and calls
// itself for what that side closes. If a move closes A and leaves B with three sides, B's last
// side is drawn and B filled, then any box that line leaves with three sides, so one move can run
// down a whole corridor.
engine::Routine DotBoardManager::FillBoxes(engine::Handle<DotLine> line,
                                           std::vector<DotBox*> boxes) {
    std::vector<engine::Handle<DotBox>> started;
    for (DotBox* box : boxes) {
        // A box that Fill refuses is neither scored nor waited for.
        if (!box->Fill(currentBoxColor))
            continue;
        started.push_back(box->handleAs<DotBox>());
        if (OnPlusScoreAction)
            OnPlusScoreAction(isRed ? GamePlayer::P1 : GamePlayer::P2);
        PlaySound(isRed ? "FillBoxRed" : "FillBoxBlue");
    }
    // All fills have started by now, so waiting for them in turn lasts as long as the slowest, not
    // their sum.
    for (const auto& box : started) {
        // A destroyed box counts as filled; otherwise the wait would never end.
        std::function<bool()> filled = [box] { return !box || box->isChecked; };
        co_await engine::WaitUntil(std::move(filled));
    }
    if (!line)
        co_return;
    // The chain: each three-sided box next to the move gets its missing side, looked
    // up now, so a side an earlier step drew is not drawn twice.
    for (DotBox* box : line->GetBoxesToFill()) {
        DotLine* missing = box->GetMissingLine();
        if (!missing)
            continue;
        engine::Handle<DotLine> next = missing->handleAs<DotLine>();
        engine::Routine draw = DrawMissingLine(next);
        co_await std::move(draw);
        // The line can disappear during the stroke, so the handle is checked again before use.
        if (!next)
            continue;
        engine::Routine fill = FillBoxes(next, next->ClosedBoxes());
        co_await std::move(fill);
    }
}

engine::Routine DotBoardManager::DrawMissingLine(engine::Handle<DotLine> line) {
    if (!line || line->isSelected)
        co_return;
    // Added to the list, not replacing it, so the whole chain keeps the mover's colour until the
    // next pick.
    selectingLines.push_back(line);
    // Shared: the tween may outlive this routine when the game is torn down.
    auto grown = std::make_shared<bool>(false);
    Draw(*line, kChainLineTime, [grown] { *grown = true; });
    std::function<bool()> done = [grown, line] { return *grown || !line; };
    co_await engine::WaitUntil(std::move(done));
}

// ---- turns --------------------------------------------------------------------------

engine::Routine DotBoardManager::ChangeTurn() {
    // Flips the side first, then holds the next move until the background tint is over. The lambda
    // keeps its own copy of the tween, so it watches this turn's tint.
    SetIsRed(!isRed);
    std::function<bool()> tinting = [tint = changeTurnAnim] { return tint.IsActive(); };
    co_await engine::WaitWhile(std::move(tinting));
    if (BotsTurn()) {
        co_await BotAfterWait();
    } else {
        EnableTap();
    }
}

engine::Routine DotBoardManager::BotAfterWait() {
    // No finger may draw a line during the bot's pause.
    DisableTap();
    co_await engine::WaitForSeconds{kBotWait};
    BotChooseLine();
}

void DotBoardManager::SetIsRed(bool red) {
    isRed = red;
    const int side = red ? 0 : 1;
    currentBoxColor = boxColors[side];
    currentLineColor = lineColors[side];
    // The old tint is stopped first, or two tweens would write the same background colour.
    changeTurnAnim.Kill();
    changeTurnAnim = {};
    if (engine::Camera* camera = mainCamera.get()) {
        engine::Handle<engine::Camera> cam = mainCamera;
        changeTurnAnim = engine::lean::Value(camera->backgroundColor, backgroundColors[side],
                                             kTurnTint, [cam](glm::vec4 c) {
                                                 if (engine::Camera* k = cam.get())
                                                     k->backgroundColor = c;
                                             });
        engine::BindTo(changeTurnAnim, camera->object());
    }
    // An older panel routine left running would fade out and hide the panel of the new turn.
    if (panelRoutine_.value != 0)
        StopRoutine(panelRoutine_);
    panelRoutine_ = StartRoutine(ShowTurnPanel(red, changeTurnDelay));
}

engine::Routine DotBoardManager::ShowTurnPanel(bool red, float delay) {
    engine::Object* panel = changeTurnPanel.get();
    engine::ui::CanvasGroup* group = GroupOf(panel);
    if (!panel || !group)
        co_return;
    // The panel faces the mover: upside down for the top player.
    panel->transform().setLocalEulerAngles({0.0f, 0.0f, red ? 0.0f : 180.0f});
    group->alpha = 0.0f;
    // Active but at alpha 0, so the panel stays invisible until the delay is over.
    panel->SetActive(true);
    co_await engine::WaitForSeconds{delay};
    engine::ui::DOFade(*group, 1.0f, kPanelFade);
    // DOFade returns at once, so this wait covers the fade-in as well as the hold.
    co_await engine::WaitForSeconds{kPanelFade + kPanelHold};
    engine::ui::DOFade(*group, 0.0f, kPanelFade);
    co_await engine::WaitForSeconds{kPanelFade};
    panel->SetActive(false);
    // The delay applies until one panel has run to its end; later turns show theirs without it.
    changeTurnDelay = 0.0f;
}

// ---- the bot ------------------------------------------------------------------------

DotLine* DotBoardManager::ChooseBotLine() {
    // A rate of 0.7 takes the best line about seven times in ten and a random one otherwise.
    return engine::Random::Value() < rateToChooseBestLine ? GetBestLine() : GetRandomLine();
}

void DotBoardManager::BotChooseLine() {
    DotLine* line = ChooseBotLine();
    // Takes the same callback as a picked line, so the bot's move goes through OnSelectLine like a
    // player's.
    if (line && line->OnSelectLineAction)
        line->OnSelectLineAction(*line);
}

// Gathers open lines that would close a box, meaning one with three sides drawn, and picks one at
// random; with none it falls back to any open line.
DotLine* DotBoardManager::GetBestLine() {
    std::vector<DotLine*> closing;
    for (const auto& handle : currentLines) {
        DotLine* line = handle.get();
        if (!line || line->isSelected)
            continue;
        for (const auto& box : line->linkedBoxes)
            if (box && box->selectedLineCount == 3) {
                closing.push_back(line);
                // A line between two such boxes is listed once, so it is no likelier than the
                // others.
                break;
            }
    }
    if (closing.empty())
        return GetRandomLine();
    return closing[static_cast<std::size_t>(
        engine::Random::Engine().Index(static_cast<int>(closing.size())))];
}

DotLine* DotBoardManager::GetRandomLine() {
    std::vector<DotLine*> open;
    for (const auto& handle : currentLines)
        if (DotLine* line = handle.get(); line && !line->isSelected)
            open.push_back(line);
    // Null once every line is drawn; BotChooseLine then does nothing.
    if (open.empty())
        return nullptr;
    return open[static_cast<std::size_t>(
        engine::Random::Engine().Index(static_cast<int>(open.size())))];
}

// ---- the end ------------------------------------------------------------------------

bool DotBoardManager::IsEndGame() const {
    // Boxes that no longer exist don't hold up the end, and an empty list counts as finished.
    for (const auto& box : dotBoxes)
        if (box && !box->isChecked)
            return false;
    return true;
}

void DotBoardManager::CheckEndGame() {
    if (!DotGameManager::isPlaying || !IsEndGame())
        return;
    // Cleared before the callback, so a later call from another box returns early and the end is
    // announced once.
    DotGameManager::isPlaying = false;
    if (OnEndGameAction)
        OnEndGameAction();
}

} // namespace Games::_63_DOTSBOXES::Scripts
