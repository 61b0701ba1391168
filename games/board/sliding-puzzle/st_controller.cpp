/*
 * Runs one round of the puzzle, from building the tiles to the buttons of the completed panel.
 * SlidingGrid holds the true arrangement; the tile objects follow it through their targets, which
 * PlaceAtTargets sets and Update eases towards. Start builds the board and starts JugglePuzzle,
 * whose last act is to set `scrambled`, and from then on taps count. Once the grid is solved,
 * Update calls EndMode, which sets `complete` and starts EndModeGame. That routine sets
 * `panelShown`, which turns touches from the board to the buttons.
 */
#include "games/board/sliding-puzzle/st_controller.h"

#include "games/common/build_helpers.h"
#include "games/common/particle_burst.h"
#include "games/common/touch_points.h"

#include "shell/audio_in_game.h"
#include "shell/panels/in_game_panel.h"
#include "shell/sound_manager.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// ---- types
enum Order { kTile = 2, kNumber = 3 };

} // namespace

// ---- set-up -----------------------------------------------------------------------

ST_Controller::ST_Controller(SlidingPuzzleConfig config, Parts parts)
    : config_(std::move(config)), parts_(std::move(parts)) {}

void ST_Controller::Awake() {
    // The static handle follows the controller that woke last.
    instance_ = handleAs<ST_Controller>();
    // The count plays over the scramble; the puzzle does not wait for it.
    match_.StartCountdown();
}

void ST_Controller::Start() {
    // A one-player mode keeps no score in the bar.
    if (auto* bar = world().FindObjectOfType<Brimo::InGamePanel>(true))
        bar->OnDisabeScorePanel.Invoke();
    SetCom();
}

void ST_Controller::OnDestroy() {
    match_.Disconnect();
}

// The level picks the side; a level outside 0..2 plays the smallest board.
void ST_Controller::SetCom() {
    // The grid and the picture must both be set before CreatePuzzleTiles, which reads them, and
    // the tiles must exist before JugglePuzzle checks for them.
    const int side = config_.SizeFor(static_cast<int>(Brimo::MatchLink::Level()));
    grid_ = SlidingGrid(side, side);
    picture = config_.pictures.empty()
                  ? -1
                  : engine::Random::Engine().Index(static_cast<int>(config_.pictures.size()));
    CreatePuzzleTiles();
    SetCountText();
    StartRoutine(JugglePuzzle());
}

float ST_Controller::TileSide() const {
    return config_.boardSide / static_cast<float>(grid_.width());
}

// The position is relative to the board's centre, and the added half aims at the middle of the
// cell. On a 3 x 3 board of side 8.4, cell (0, 0) has uv 1/6 and lands at -2.8 on both axes.
glm::vec3 ST_Controller::CellPosition(glm::ivec2 cell) const {
    const glm::vec2 uv = (glm::vec2(cell) + 0.5f) / glm::vec2(grid_.width(), grid_.height());
    return {(uv - 0.5f) * config_.boardSide, 0.0f};
}

void ST_Controller::CreatePuzzleTiles() {
    engine::Object* board = parts_.board.get();
    if (!board)
        return;
    const float side = TileSide();
    // A side of 2.8 less a gap of 0.1 leaves a face of 2.7. The lower limit keeps the face above
    // zero when the authored gap is as wide as the tile.
    const float face = std::max(0.05f, side - config_.tileGap);
    const SlidingPuzzleConfig::Picture* pic =
        picture >= 0 ? &config_.pictures[static_cast<size_t>(picture)] : nullptr;
    // Tiles are added in grid order, so an index into tiles_ is also the grid's tile index;
    // PlaceAtTargets, TapCell and the gap's lookups rely on this.
    tiles_.clear();
    for (int t = 0; t < grid_.tiles(); ++t) {
        const glm::ivec2 home = grid_.HomeOf(t);
        engine::Object* tile =
            games::Child(world(), *board, "Tile " + std::to_string(grid_.NumberOf(t)));
        // Each tile takes one colour, the picture's at the centre of its home cell. It keeps that
        // colour wherever it slides, so the blend comes together again when the puzzle is solved.
        const glm::vec2 uv = (glm::vec2(home) + 0.5f) / glm::vec2(grid_.width(), grid_.height());
        auto* sprite = games::Draw(*tile, engine::Sprite2D::RoundedRect(face * config_.tileCorner),
                                   glm::vec2(face), pic ? pic->At(uv) : glm::vec4(0.6f), kTile);
        engine::Object* label = games::Child(world(), *tile, "Number");
        auto* text = label->AddComponent<engine::WorldText>();
        text->text = std::to_string(grid_.NumberOf(t));
        text->bold = true;
        text->fontSize = 10.0f * face * config_.numberScale;
        text->color = config_.numberColour;
        text->sortingOrder = kNumber;
        // Tiles start at the middle and slide out to their cells.
        tiles_.push_back(
            {tile->handle(), sprite->handleAs<engine::SpriteRenderer>(), CellPosition(home)});
    }
    // The preview: the whole picture, small.
    if (engine::Object* preview = parts_.preview.get()) {
        // Preview cells take the full pitch with no gap between them, and no handles are kept
        // because they do not move.
        const float cell = config_.previewSide / static_cast<float>(grid_.width());
        for (int t = 0; t < grid_.tiles(); ++t) {
            const glm::ivec2 home = grid_.HomeOf(t);
            const glm::vec2 uv =
                (glm::vec2(home) + 0.5f) / glm::vec2(grid_.width(), grid_.height());
            games::Sprite(world(), *preview, "Cell", (uv - 0.5f) * config_.previewSide,
                          glm::vec2(cell), engine::Sprite2D::Rect(),
                          pic ? pic->At(uv) : glm::vec4(0.6f), kTile);
        }
    }
}

// ---- update -----------------------------------------------------------------------

engine::Routine ST_Controller::JugglePuzzle() {
    co_await engine::WaitForSeconds{config_.startWait};
    // Without a board object CreatePuzzleTiles makes no tiles, and the lookup of the gap's tile
    // below would read past the end. Leaving here keeps `scrambled` false, so taps stay ignored
    // and the game cannot count as solved.
    if (tiles_.size() != static_cast<size_t>(grid_.tiles())) {
        engine::Log::Error("SlidingPuzzle: the board has no tiles; the puzzle does not start");
        co_return;
    }
    // The gap remains a tile in the grid and in tiles_; only its object is hidden, so that
    // EndModeGame can show it again.
    grid_.MakeGap();
    if (auto* face = tiles_[static_cast<size_t>(grid_.gapTile())].tile.get())
        face->SetActive(false);
    // There is one pause per row of each pass: 3 s, 20 passes and 3 rows give 2.85 / 60 = 0.0475
    // s.
    const float pause = (config_.scrambleTime - 0.15f) /
                        static_cast<float>(config_.scramblePasses * grid_.height());
    for (int pass = 0; pass < config_.scramblePasses; ++pass)
        for (int row = 0; row < grid_.height(); ++row) {
            grid_.ScrambleRow(row);
            // Tiles snap during the scramble, since the next row may move them again before an
            // eased slide would arrive.
            PlaceAtTargets(true);
            co_await engine::WaitForSeconds{pause};
        }
    // `scrambled` is set last because it opens both taps and the solved check in Update. The grid
    // starts out solved, so without that flag the game would end on its first frame.
    countStep = 0;
    SetCountText();
    scrambled = true;
}

// Each tile's target is its cell; a snap puts it there at once.
void ST_Controller::PlaceAtTargets(bool snap) {
    // The hidden gap tile gets a target too, so it is already heading for its home cell when the
    // solved picture brings it back.
    for (int t = 0; t < static_cast<int>(tiles_.size()); ++t) {
        TileLook& look = tiles_[static_cast<size_t>(t)];
        look.target = CellPosition(grid_.CellOf(t));
        if (snap)
            if (engine::Object* o = look.tile.get())
                o->transform().setLocalPosition(look.target);
    }
}

SlidingGrid::Tap ST_Controller::TapCell(glm::ivec2 cell) {
    // Taps are refused while the scramble runs and after the solve, so the player cannot disturb
    // either the shuffling or the finished picture.
    if (!scrambled || complete)
        return SlidingGrid::Tap::Ignored;
    const int tapped = grid_.TileAt(cell);
    const SlidingGrid::Tap result = grid_.TapCell(cell);
    if (result == SlidingGrid::Tap::NotInLine) {
        Play("None");
        // The grid answers NotInLine only for a cell inside it, so `tapped` is a valid index here.
        TileLook& look = tiles_[static_cast<size_t>(tapped)];
        if (engine::Object* o = look.tile.get()) {
            // A shake may still be running from an earlier tap. It is stopped and the tile put
            // back on its target, so repeated taps do not start from a shifted place and let the
            // tile drift.
            engine::KillTweens(*o, true);
            o->transform().setLocalPosition(look.target);
            // This timer makes Update leave the tile alone for as long as the shake lasts;
            // otherwise both would write its position.
            look.shaking = config_.shakeTime;
            engine::DOShakePosition(o->transform(), config_.shakeTime,
                                    glm::vec3(config_.shakeStrength, config_.shakeStrength, 0.0f),
                                    90, 90.0f);
        }
    } else if (result == SlidingGrid::Tap::Slid) {
        PlaceAtTargets(false);
        Play("Move");
        // The count goes up by one per tap, even when the tap moved a run of several tiles.
        ++countStep;
        SetCountText();
    }
    return result;
}

void ST_Controller::ReadTouches() {
    const engine::Camera* camera = parts_.camera.get();
    const engine::Object* board = parts_.board.get();
    if (!camera || !board)
        return;
    for (const glm::vec2 at : games::BegunTouches(*camera)) {
        if (panelShown) {
            for (int b = 0; b < 3; ++b) {
                const engine::Object* button = parts_.buttons[static_cast<size_t>(b)].get();
                if (!button)
                    continue;
                // A touch hits when it is within half the button's size of its centre on both
                // axes: 1.2 across and 0.6 up or down for a 2.4 x 1.2 button.
                const glm::vec2 d = glm::abs(at - glm::vec2(button->transform().position()));
                if (d.x > config_.buttonSize.x * 0.5f || d.y > config_.buttonSize.y * 0.5f)
                    continue;
                if (b == kReplay)
                    OnReplayButtonClicked();
                else if (b == kNext)
                    OnNextButtonClicked();
                else
                    OnExitButtonClicked();
                // The handler has hidden the panel, so further touches of this frame are dropped
                // rather than read as taps on the board.
                return;
            }
            continue;
        }
        // This undoes CellPosition, giving 0..1 across the board. Only the board's position is
        // used, so it must be neither scaled nor turned.
        const glm::vec2 local =
            (at - glm::vec2(board->transform().position())) / config_.boardSide + 0.5f;
        // Floor matters just outside the left and bottom edges: -0.3 becomes -1, which is outside
        // the grid, while a plain cast would give 0 and hit the first cell.
        const glm::ivec2 cell(static_cast<int>(std::floor(local.x * grid_.width())),
                              static_cast<int>(std::floor(local.y * grid_.height())));
        // The gap has no face to tap.
        if (grid_.TileAt(cell) >= 0 && cell != grid_.gap())
            TapCell(cell);
    }
}

void ST_Controller::Update() {
    ReadTouches();
    // The fraction is capped at 1 so a slow frame cannot overshoot: at rate 10, a frame of 0.2 s
    // would otherwise give 2 and throw the tile past its target.
    const float f = std::min(1.0f, config_.slideRate * engine::Time::deltaTime());
    for (TileLook& look : tiles_) {
        engine::Object* o = look.tile.get();
        if (!o)
            continue;
        // A tile whose target changes during its shake waits here and slides once the time has run
        // out.
        if (look.shaking > 0.0f) {
            look.shaking -= engine::Time::deltaTime();
            continue;
        }
        const glm::vec3 p = o->transform().localPosition();
        const glm::vec3 d = look.target - p;
        // Covering a fraction of what is left never quite arrives, so within 0.00001 units the
        // tile is set on its target.
        o->transform().setLocalPosition(glm::dot(d, d) < 1e-10f ? look.target : p + d * f);
    }
    // The grid is checked, not the drawn positions, so the win can come while the last tiles are
    // still sliding.
    if (scrambled && !complete && grid_.Solved())
        EndMode();
}

void ST_Controller::EndMode() {
    // Set before anything else, this stops further taps and keeps Update from ending the game
    // again on the next frame.
    complete = true;
    Play("Win");
    Brimo::MatchLink::LogOnePlayerWin();
    StartRoutine(EndModeGame());
}

engine::Routine ST_Controller::EndModeGame() {
    // The whole picture: the gap's tile comes back.
    if (grid_.HasGap())
        if (engine::Object* gap = tiles_[static_cast<size_t>(grid_.gapTile())].tile.get())
            gap->SetActive(true);
    if (engine::Object* final = parts_.final.get()) {
        final->SetActive(true);
        if (auto* burst = final->GetComponentInChildren<engine::ParticleSystem>())
            burst->Play();
    }
    // Until the wait is over touches do nothing: `complete` blocks the board and `panelShown` is
    // still false, so the buttons are not read.
    co_await engine::WaitForSeconds{config_.panelDelay};
    Brimo::MatchLink::ShowGameInterstitial();
    if (engine::Object* panel = parts_.panel.get())
        panel->SetActive(true);
    panelShown = true;
}

// ---- the completed panel ------------------------------------------------------------

void ST_Controller::HidePanel() {
    // All three buttons go through here before they act, so the panel is gone and touches no
    // longer reach the buttons by the time the match is told.
    if (auto* sound = Brimo::SoundManager::Instance())
        sound->Play(SFX::Button);
    if (engine::Object* panel = parts_.panel.get())
        panel->SetActive(false);
    panelShown = false;
}

// The running entry is played again, whichever it is.
void ST_Controller::OnReplayButtonClicked() {
    HidePanel();
    match_.Replay();
}

void ST_Controller::OnNextButtonClicked() {
    HidePanel();
    Brimo::MatchLink::NextRandomGame();
}

void ST_Controller::OnExitButtonClicked() {
    HidePanel();
    // The end names no winning player; the win itself was logged in EndMode.
    match_.End(GamePlayer::None);
}

// Adds the cell's offset to the board's world position and projects it; without a camera or a
// board the answer is (-1, -1).
glm::vec2 ST_Controller::CellScreen(glm::ivec2 cell) const {
    const engine::Camera* camera = parts_.camera.get();
    const engine::Object* board = parts_.board.get();
    if (!camera || !board)
        return glm::vec2(-1.0f);
    return glm::vec2(
        camera->WorldToScreenPoint(board->transform().position() + CellPosition(cell)));
}

glm::vec2 ST_Controller::ButtonScreen(Button b) const {
    // The button's value is the index into `buttons`, so the array must be filled in the order
    // Replay, Next, Exit.
    return games::ScreenOf(parts_.camera.get(), parts_.buttons[static_cast<size_t>(b)].get());
}

// ---- draw -------------------------------------------------------------------------

void ST_Controller::SetCountText() {
    if (auto* text = parts_.countText.get())
        text->text = config_.counterLabel + " " + std::to_string(countStep);
}

void ST_Controller::Play(const char* sound) const {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(sound);
}
