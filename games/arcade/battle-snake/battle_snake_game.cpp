/*
 * Runs a battle snake session from set-up to the end of a level. After a short delay the game
 * controller raises OnSetupGame; the level controller then builds the level whose number is stored
 * in the prefs, and the panels show the start screen. The start button raises OnStartingGame,
 * which sets play going, and the level item raises OnLevelCompleted once its last cube is gone.
 * The play-again and next-level buttons first change the stored number and put the snake back,
 * then raise OnSetupGame again. The controllers find one another through Instance, set in Awake,
 * and so connect to each other's events in Start.
 */
#include "games/arcade/battle-snake/battle_snake_game.h"

#include "games/arcade/battle-snake/battle_snake_cubes_guns.h"
#include "games/arcade/battle-snake/battle_snake_snake.h"
#include "games/board/shared/board_refusal.h"
#include "games/party/shared/duel_look.h"

#include "services/ads/ad_assignment.h"
#include "shell/audio_in_game.h"
#include "shell/panels/in_game_panel.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh3d.h"
#include "engine/routine/routine.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

#include <algorithm>

namespace {

// ---- types
constexpr const char* kGame = "BattleSnake";
// The bullets' code compares against its own constant with this same text; if the two differ,
// obstacles no longer stop bullets.
constexpr const char* kObstacleTag = "Obstacle";

// ---- set-up: one level's cubes and obstacles, built from its record
BattleSnake_Cube* BuildCube(engine::World& world, engine::Object& parent,
                            const BattleSnakeLevelData::Cube& data, const BattleSnakeConfig& c,
                            const std::vector<glm::vec4>& materials) {
    // The tag, body and collider sit on the root, the mesh and number on its Look child. The hit
    // animation scales Look alone, so the collider keeps its size during a pop.
    engine::Object* o = world.CreateObject("Cube_Score_" + std::to_string(data.score), &parent);
    o->setTag(BattleSnake_Cube::kTag);
    const float side = c.cubeSize;
    // Raised by half its side to stand on the floor: a side of 1.5 puts the centre at 0.75.
    o->transform().setLocalPosition({data.at.x, side / 2.0f, data.at.y});
    // Moved with its group by its transform; a kinematic body reports the touches.
    o->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
    o->AddComponent<engine::BoxCollider>()->setSize(glm::vec3(side));
    engine::Object* look = world.CreateObject("Look", o);
    auto* mesh = games::Block(world, *look, "Box", engine::Meshes::Box(), {}, glm::vec3(side),
                              glm::vec4(1.0f));
    engine::Object* label = world.CreateObject("TextScore", look);
    // The extra 0.01 keeps the number just above the top face, so the two do not flicker into each
    // other.
    label->transform().setLocalPosition({0.0f, side / 2.0f + 0.01f, 0.0f});
    // The quad faces -z; turned to face up, read from the camera behind.
    label->transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto* text = label->AddComponent<engine::TextMesh3D>();
    text->fontSize = 7.0f * side;
    text->bold = true;
    text->color = c.cubeText;
    // The cube's Awake colours the mesh from MaxScore, materials and meshRenderer, so these have
    // to be filled in before it runs.
    auto* cube = o->AddComponent<BattleSnake_Cube>();
    cube->MaxScore = data.score;
    cube->materials = materials;
    cube->meshRenderer = mesh->handleAs<engine::MeshRenderer>();
    cube->TextScore = text->handleAs<engine::TextMesh3D>();
    cube->look = look->handle();
    return cube;
}

// Fills the level root from the record. Loose cubes and cubes in groups go into the one list
// item->cubes, and the level counts as won when that list is empty; a cube left out of it would
// not be needed to win.
void BuildLevel(engine::World& world, engine::Object& root, const BattleSnakeLevelData& data,
                const BattleSnakeConfig& c, const std::vector<glm::vec4>& materials, int n) {
    auto* item = root.AddComponent<BattleSnakeLevelItem>();
    item->level = n;
    for (const BattleSnakeLevelData::Cube& cube : data.cubes)
        item->cubes.push_back(
            BuildCube(world, root, cube, c, materials)->handleAs<BattleSnake_Cube>());
    int g = 0;
    for (const BattleSnakeLevelData::Group& group : data.groups) {
        engine::Object* o = world.CreateObject("CubeContainer" + std::to_string(++g), &root);
        o->transform().setLocalPosition({group.at.x, 0.0f, group.at.y});
        auto* container = o->AddComponent<BattleSnake_CubeContainer>();
        // The same point as the local position above; the group returns here at each start and
        // measures its targets from it.
        container->defaultPos = {group.at.x, 0.0f, group.at.y};
        container->minRangeMove = c.groupMinRange;
        container->maxRangeMove = c.groupMaxRange;
        container->speedMove = c.groupSpeed;
        item->groups.push_back(container->handleAs<BattleSnake_CubeContainer>());
        // Grouped cubes are children of the container, so their positions are offsets and they
        // walk with it. A group at (2, 3) with a cube at (1, 0) puts that cube at (3, 3) in the
        // level.
        for (const BattleSnakeLevelData::Cube& cube : group.cubes)
            item->cubes.push_back(
                BuildCube(world, *o, cube, c, materials)->handleAs<BattleSnake_Cube>());
    }
    for (const BattleSnakeLevelData::Obstacle& ob : data.obstacles) {
        engine::Object* o = world.CreateObject("Obstacle", &root);
        o->setTag(kObstacleTag);
        // The authored size is x by z; the height comes from the walls. With wallHeight 1.4 the
        // centre sits at 0.7, so the block stands on the floor.
        const glm::vec3 size{ob.size.x, c.wallHeight, ob.size.y};
        o->transform().setLocalPosition({ob.at.x, c.wallHeight / 2.0f, ob.at.y});
        // Kinematic, so the bullets' triggers are told they met it.
        o->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
        o->AddComponent<engine::BoxCollider>()->setSize(size);
        games::Block(world, *o, "Look", engine::Meshes::Box(), {}, size, c.obstacle);
    }
}

} // namespace

namespace battle_snake {

void Play(const char* sound) {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(sound);
}

void Interstitial() {
    if (AdAssignment* ads = AdAssignment::Instance())
        ads->ShowInterstitial(Brimo::MatchLink::GameName(), 10);
}

} // namespace battle_snake

// ---- the game controller -------------------------------------------------------------

bool BattleSnakeGameController::IsPlaying() {
    const BattleSnakeGameController* c = Instance();
    return c && c->stateGame == StateGame::Playing;
}

// The state changes only through these events, so whoever raises one also switches play on or off;
// a revive resumes play just by raising OnStartingGame.
void BattleSnakeGameController::Awake() {
    instance_ = handleAs<BattleSnakeGameController>();
    own_.push_back(OnStartingGame.Connect([this] { stateGame = StateGame::Playing; }));
    own_.push_back(OnGameOver.Connect([this] { stateGame = StateGame::Pause; }));
    own_.push_back(OnLevelCompleted.Connect([this] { stateGame = StateGame::Pause; }));
}

void BattleSnakeGameController::Start() {
    // A one-player game of levels keeps no score in the bar.
    if (auto* bar = world().FindObjectOfType<Brimo::InGamePanel>(true))
        bar->OnDisabeScorePanel.Invoke();
    StartRoutine(SetupAfterStart());
}

// The delay gives the other controllers time to connect in their Start. Play does not begin here:
// stateGame is left alone until OnStartingGame, so the guns stay silent behind the start panel.
engine::Routine BattleSnakeGameController::SetupAfterStart() {
    co_await engine::WaitForSeconds{setupDelay};
    OnSetupGame.Invoke();
    Brimo::MatchLink::SetState(GameState::PLAY);
}

void BattleSnakeGameController::OnDestroy() {
    // The connected lambdas hold a bare this, so they must not outlive the controller.
    own_.clear();
}

// ---- the level root ------------------------------------------------------------------

void BattleSnakeLevelItem::Awake() {
    // Handles the cubes and groups already listed, so the lists must be filled before Awake. A
    // cube added later would have no starting number and no level to report to.
    for (const auto& cube : cubes)
        if (BattleSnake_Cube* c = cube.get())
            c->SetUp(*this);
    for (const auto& group : groups)
        if (BattleSnake_CubeContainer* g = group.get())
            g->SetUp(*this);
    OnDestroyedCube.Add(this, &BattleSnakeLevelItem::DestroyCube);
}

// Takes a cube off the list when it reports itself. One that is not listed is ignored, so a
// repeated report neither grows the snake nor ends the level twice.
void BattleSnakeLevelItem::DestroyCube(BattleSnake_Cube* cube) {
    const auto at =
        std::find_if(cubes.begin(), cubes.end(), [cube](const auto& h) { return h.get() == cube; });
    if (at == cubes.end())
        return;
    cubes.erase(at);
    if (auto* game = BattleSnakeGameController::Instance()) {
        // The snake is told before the completion test, so the last cube counts towards its growth
        // too.
        if (BattleSnake_Snake* snake = game->Snake.get())
            snake->AddBodyPartWhenShooting();
        if (cubes.empty())
            game->OnLevelCompleted.Invoke();
    }
}

// ---- the level controller ------------------------------------------------------------

void BattleSnakeLevelController::Awake() {
    instance_ = handleAs<BattleSnakeLevelController>();
}

void BattleSnakeLevelController::Start() {
    if (auto* game = BattleSnakeGameController::Instance())
        onSetup_ = game->OnSetupGame.Connect(this, &BattleSnakeLevelController::SetupGame);
}

void BattleSnakeLevelController::OnDestroy() {
    onSetup_.reset();
}

// A missing entry reads as minLevel and one out of range is held to the nearest end: a stored 25
// with maxLevel 20 gives 20. The stored value itself is not changed here.
int BattleSnakeLevelController::CurrentLevelIndex() const {
    const int stored = engine::Prefs::Shared().GetInt(battle_snake::kLevelKey, minLevel);
    return battle_snake::ClampLevel(stored, minLevel, maxLevel);
}

void BattleSnakeLevelController::SetCurrentLevelIndex(int level) {
    engine::Prefs::Shared().SetInt(battle_snake::kLevelKey, level);
}

// Builds level n under this object and returns false, with currentLevel untouched, when it cannot.
// It does not remove an earlier level, so callers run DestroyCurrent first. The completed callback
// runs only after success, when currentLevel is already set.
bool BattleSnakeLevelController::LoadLevel(int n, const std::function<void()>& completed) {
    if (!config)
        return false;
    std::string why;
    const std::optional<BattleSnakeLevelData> data = battle_snake::LoadLevel(n, why);
    if (!data) {
        engine::Log::Warning(std::string(kGame) + ": level " + std::to_string(n) +
                             " cannot be played: " + why);
        return false;
    }
    std::shared_ptr<const BattleSnakeConfig> c = config;
    const std::vector<glm::vec4> materials = materialsOfCubes;
    // The builder holds its own copies of the level data and materials and a share of the config,
    // so it does not depend on this function's locals.
    const engine::Template level{
        "Level" + std::to_string(n),
        [d = *data, c, materials, n](engine::World& w, engine::Object& root) {
            BuildLevel(w, root, d, *c, materials, n);
        }};
    engine::Object* o = world().Instantiate(level, &object(), true);
    if (!o)
        return false;
    o->transform().setLocalPosition(glm::vec3(0.0f));
    o->transform().setLocalScale(glm::vec3(1.0f));
    o->transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Relies on BuildLevel having put the level item on the root; the result is used without a
    // null test.
    currentLevel = o->GetComponent<BattleSnakeLevelItem>()->handleAs<BattleSnakeLevelItem>();
    if (completed)
        completed();
    return true;
}

// Replaces the current level with the stored one. A refused level falls back to minLevel, and if
// that is refused as well the whole board is.
void BattleSnakeLevelController::LoadCurrentLevel(const std::function<void()>& completed) {
    DestroyCurrent();
    const int stored = engine::Prefs::Shared().GetInt(battle_snake::kLevelKey, minLevel);
    int n = CurrentLevelIndex();
    if (n != stored) {
        engine::Log::Warning(std::string(kGame) + ": the stored level " + std::to_string(stored) +
                             " is outside " + std::to_string(minLevel) + ".." +
                             std::to_string(maxLevel) + "; level " + std::to_string(n) +
                             " is played");
        // The corrected number is saved, so the warning does not come back at the next load.
        SetCurrentLevelIndex(n);
    }
    if (LoadLevel(n, completed))
        return;
    // Never a field without cubes that can not be won: back to the first level.
    if (n != minLevel) {
        engine::Log::Warning(std::string(kGame) + ": level " + std::to_string(minLevel) +
                             " is played instead");
        // The stored number drops as well, so the level texts and the next-level step go on from
        // the level that is really played. If level 7 is refused, level 1 is played and level 2
        // follows.
        SetCurrentLevelIndex(minLevel);
        if (LoadLevel(minLevel, completed))
            return;
    }
    // Climbs to the topmost parent, because the refusal concerns the whole board and not just this
    // controller's branch.
    engine::Object* root = &object();
    while (root->parent())
        root = root->parent();
    RefuseBoard(*root, kGame, "level " + std::to_string(minLevel) + " cannot be played");
}

// Only clears the field and stores the next number; the level is built when OnSetupGame is raised
// afterwards. After maxLevel it wraps, so 20 is followed by 1.
void BattleSnakeLevelController::LoadNextLevel() {
    DestroyCurrent();
    SetCurrentLevelIndex(battle_snake::NextLevel(CurrentLevelIndex(), minLevel, maxLevel));
}

// Like LoadNextLevel, builds nothing itself. The earlier progress is overwritten.
void BattleSnakeLevelController::RestartLevelToFirst() {
    DestroyCurrent();
    SetCurrentLevelIndex(minLevel);
}

void BattleSnakeLevelController::SetupGame() {
    LoadCurrentLevel();
}

// Does nothing to the world when no level is loaded, so it can be called twice in a row, as
// happens when a button clears the level and LoadCurrentLevel then clears again.
void BattleSnakeLevelController::DestroyCurrent() {
    if (BattleSnakeLevelItem* level = currentLevel.get())
        world().Destroy(&level->object());
    currentLevel = {};
}

// ---- the panels ----------------------------------------------------------------------

void BattleSnakeUIController::Awake() {
    instance_ = handleAs<BattleSnakeUIController>();
    // Pairs each button handle with its click method. A button that is not set is skipped, so a
    // partly built panel still works.
    const std::pair<engine::Handle<engine::ui::Button>*, void (BattleSnakeUIController::*)()>
        buttons[] = {{&ButtonStart, &BattleSnakeUIController::OnClickStart},
                     {&ButtonRevive, &BattleSnakeUIController::OnClickRevive},
                     {&ButtonPlayAgain, &BattleSnakeUIController::OnClickPlayAgain},
                     {&ButtonNextLevel, &BattleSnakeUIController::OnClickNextLevel}};
    for (const auto& [button, click] : buttons)
        if (engine::ui::Button* b = button->get())
            links_.push_back(b->onClick.Connect(this, click));
}

void BattleSnakeUIController::Start() {
    if (auto* game = BattleSnakeGameController::Instance()) {
        links_.push_back(game->OnSetupGame.Connect(this, &BattleSnakeUIController::SetupGame));
        links_.push_back(
            game->OnStartingGame.Connect(this, &BattleSnakeUIController::StartingGame));
        links_.push_back(game->OnGameOver.Connect(this, &BattleSnakeUIController::GameOver));
        links_.push_back(
            game->OnLevelCompleted.Connect(this, &BattleSnakeUIController::LevelCompleted));
    }
}

void BattleSnakeUIController::OnDestroy() {
    links_.clear();
}

// Turns one panel on and the others off: 0 starting, 1 playing, 2 game over, 3 level completed.
// Any other number hides all four.
void BattleSnakeUIController::Show(int panel) {
    const engine::Handle<engine::Object>* panels[] = {&ContainerStarting, &ContainerPlaying,
                                                      &ContainerGameOver, &ContainerLevelCompleted};
    for (int i = 0; i < 4; ++i)
        if (engine::Object* o = panels[i]->get())
            o->SetActive(i == panel);
}

// Uses the same order as Show, so the two arrays must be changed together. It gives the first
// active panel, or -1 when none is.
int BattleSnakeUIController::ShownPanel() const {
    const engine::Handle<engine::Object>* panels[] = {&ContainerStarting, &ContainerPlaying,
                                                      &ContainerGameOver, &ContainerLevelCompleted};
    for (int i = 0; i < 4; ++i)
        if (engine::Object* o = panels[i]->get(); o && o->activeSelf())
            return i;
    return -1;
}

// Reads the clamped stored number rather than the built level, so the text does not depend on
// whether the level or the panels handle OnSetupGame first.
static int LevelShown() {
    const BattleSnakeLevelController* levels = BattleSnakeLevelController::Instance();
    return levels ? levels->CurrentLevelIndex() : battle_snake::kMinLevel;
}

void BattleSnakeUIController::SetupGame() {
    Show(0);
    if (engine::ui::Text* t = TextLevelInStart.get())
        t->text = startText + std::to_string(LevelShown());
}

void BattleSnakeUIController::StartingGame() {
    Show(1);
    if (engine::ui::Text* t = TextLevelInPlaying.get())
        t->text = playingText + std::to_string(LevelShown());
}

void BattleSnakeUIController::GameOver() {
    battle_snake::Play("Lose");
    for (const auto* panel : {&ContainerStarting, &ContainerPlaying})
        if (engine::Object* o = panel->get())
            o->SetActive(false);
    if (engine::Object* o = ContainerGameOver.get())
        o->SetActive(true);
    battle_snake::Interstitial();
}

void BattleSnakeUIController::LevelCompleted() {
    battle_snake::Play("Win");
    Show(3);
    battle_snake::Interstitial();
}

// Shared by the start button and the revive. The one event sets the state to playing, sends the
// groups home and swaps the panels.
void BattleSnakeUIController::PlayStartAction() {
    battle_snake::Play("Button");
    if (auto* game = BattleSnakeGameController::Instance())
        game->OnStartingGame.Invoke();
}

void BattleSnakeUIController::OnClickStart() {
    PlayStartAction();
}

void BattleSnakeUIController::OnClickRevive() {
    battle_snake::Play("Button");
    AdAssignment* ads = AdAssignment::Instance();
    if (!ads)
        return;
    // The video ends at some later time, so the callback holds a handle and does nothing if the
    // panels are gone by then.
    ads->ShowRewardedVideo(
        [self = handleAs<BattleSnakeUIController>()] {
            if (BattleSnakeUIController* me = self.get())
                me->Revive();
        },
        nullptr, Brimo::MatchLink::GameName(), 0);
}

void BattleSnakeUIController::Revive() {
    // A video that finishes after the player has moved on revives nothing.
    const engine::Object* over = ContainerGameOver.get();
    auto* game = BattleSnakeGameController::Instance();
    BattleSnake_Snake* snake = game ? game->Snake.get() : nullptr;
    // The game over panel must still be up and the snake must have no parts left. reviving_ blocks
    // a second revive during the delay, when that panel is still showing.
    if (reviving_ || !over || !over->activeSelf() || !snake || snake->parts() > 0)
        return;
    // OnSetupGame is not raised, so the level is not rebuilt: destroyed cubes stay gone and
    // damaged ones keep their lowered numbers.
    BattleSnake_Snake::SetPartsCount(2);
    snake->AddDefaultBodyPart();
    snake->ResetSnakeToDefaultPos();
    reviving_ = true;
    StartRoutine(StartAfterRevive());
}

engine::Routine BattleSnakeUIController::StartAfterRevive() {
    co_await engine::WaitForSeconds{reviveStartDelay};
    // Cleared before play starts, so a later game over can be revived again.
    reviving_ = false;
    PlayStartAction();
}

// Starts over from the first level. The stored number and the snake are reset before OnSetupGame,
// because its handlers build the level and write the level text from that number.
void BattleSnakeUIController::OnClickPlayAgain() {
    battle_snake::Play("Button");
    if (auto* levels = BattleSnakeLevelController::Instance())
        levels->RestartLevelToFirst();
    BattleSnake_Snake::SetPartsCount(2);
    auto* game = BattleSnakeGameController::Instance();
    if (BattleSnake_Snake* snake = game ? game->Snake.get() : nullptr) {
        // A snake that still has parts gets no default ones on top.
        if (snake->parts() == 0)
            snake->AddDefaultBodyPart();
        snake->ResetSnakeToDefaultPos();
    }
    if (game)
        game->OnSetupGame.Invoke();
    battle_snake::Interstitial();
}

// Unlike play again, this leaves the body parts alone, so the snake keeps its length. The next
// number is stored before OnSetupGame: after level 3 the handlers read 4, build that level and
// show it on the start panel.
void BattleSnakeUIController::OnClickNextLevel() {
    battle_snake::Play("Button");
    if (auto* levels = BattleSnakeLevelController::Instance())
        levels->LoadNextLevel();
    auto* game = BattleSnakeGameController::Instance();
    if (BattleSnake_Snake* snake = game ? game->Snake.get() : nullptr)
        snake->ResetSnakeToDefaultPos();
    if (game)
        game->OnSetupGame.Invoke();
    battle_snake::Interstitial();
}
