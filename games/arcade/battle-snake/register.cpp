/*
 * Builds the game's scene under one root object from a BattleSnakeConfig: camera, snake with guns,
 * field, stick, level controller and panels. No play rules live here; the builders create objects,
 * fill the public fields of the components and link them through handles. RegisterBattleSnake puts
 * BuildBattleSnake behind a template, and that function fixes the order. The snake comes before
 * the field, which gives it its limit points, and the main camera before the stick, whose own
 * camera takes its depth from it. Body parts, bullets and flashes are handed over as templates to
 * be created later.
 */
#include "games/arcade/battle-snake/register.h"

#include "games/arcade/battle-snake/battle_snake_config.h"
#include "games/arcade/battle-snake/battle_snake_cubes_guns.h"
#include "games/arcade/battle-snake/battle_snake_game.h"
#include "games/arcade/battle-snake/battle_snake_snake.h"
#include "games/arcade/paint-the-floor/floating_joystick.h"
#include "games/board/shared/board_refusal.h"
#include "games/common/ground_mark.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"
#include "games/party/shared/duel_look.h"

#include "foundation/quov/quov_pooling.h"
#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/make.h"
#include "engine/ui/rect_transform.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

// ---- types
using engine::Meshes;
using games::Block;

// Shared by the registered template, the sound table and the refusal of an unplayable first level.
constexpr const char* kTemplateName = "BattleSnake";
constexpr const char* kObstacleTag = "Obstacle";
// The stick is drawn by a camera of its own over the 3D field.
constexpr int kStickLayer = 10;
constexpr int kCanvasOrder = 45; // over the in-game bar
enum Order { kRing = 0, kKnob = 1 };

// Null gives an empty handle, so a pointer can be passed on without a check. The inner template
// keyword is needed because handleAs belongs to a dependent type.
template <class T> engine::Handle<T> H(T* c) {
    return c ? c->template handleAs<T>() : engine::Handle<T>();
}

// The position is relative to the parent, so points placed under the head or a gun move and turn
// with it.
engine::Object* At(engine::World& world, engine::Object& parent, std::string name, glm::vec3 p) {
    engine::Object* o = world.CreateObject(std::move(name), &parent);
    o->transform().setLocalPosition(p);
    return o;
}

// ---- set-up: the field
void BuildField(engine::World& world, engine::Object& root, const BattleSnakeConfig& c,
                BattleSnake_Snake& snake) {
    engine::Object* field = world.CreateObject("Field", &root);
    // A chequered floor of tiles side by side (overlapping faces would fight in the
    // depth sort), top at y = 0.
    const glm::vec2 size = c.fieldMax - c.fieldMin;
    // Tiles are about 2 units wide and then stretched to fill the field exactly: 15 units give
    // round(7.5) = 8 tiles of 1.875. At least one tile is kept, so the division below never meets
    // a zero.
    const int nx = std::max(1, static_cast<int>(std::round(size.x / 2.0f)));
    const int nz = std::max(1, static_cast<int>(std::round(size.y / 2.0f)));
    const glm::vec2 tile = size / glm::vec2(nx, nz);
    engine::Object* floor = world.CreateObject("Floor", field);
    // Ground beyond the walls, so a camera at an edge never looks into the void.
    const glm::vec2 mid0 = (c.fieldMin + c.fieldMax) / 2.0f;
    const float rim = 24.0f;
    // The two side strips run past the field by rim at both ends and fill the corners, so the
    // other two need only the field's width and no strips overlap.
    const struct {
        glm::vec2 at, size;
    } grounds[] = {
        {{c.fieldMin.x - rim / 2, mid0.y}, {rim, size.y + 2 * rim}},
        {{c.fieldMax.x + rim / 2, mid0.y}, {rim, size.y + 2 * rim}},
        {{mid0.x, c.fieldMin.y - rim / 2}, {size.x, rim}},
        {{mid0.x, c.fieldMax.y + rim / 2}, {size.x, rim}},
    };
    // Centred at -0.3 and 0.5 thick, the ground has its top at -0.05, just under the tiles, so the
    // two never share a plane.
    for (const auto& g : grounds)
        Block(world, *floor, "Ground", Meshes::Box(), {g.at.x, -0.3f, g.at.y},
              {g.size.x, 0.5f, g.size.y}, c.ground);
    for (int x = 0; x < nx; ++x)
        for (int z = 0; z < nz; ++z) {
            // The added half moves from a tile's corner to its centre: with fieldMin.x at -8 and
            // tiles 2 wide, tile 0 is centred at -7.
            const glm::vec2 at = c.fieldMin + tile * (glm::vec2(x, z) + 0.5f);
            Block(world, *floor, "Tile", Meshes::Box(), {at.x, -0.25f, at.y},
                  {tile.x, 0.5f, tile.y}, (x + z) % 2 ? c.floorLine : c.floor);
        }
    games::OnFloorLayer(*floor);

    const float t = 0.6f;
    const glm::vec2 mid = (c.fieldMin + c.fieldMax) / 2.0f;
    // The walls stand outside the field with their inner faces on its edge: with fieldMax.x at 8
    // the right wall is centred at 8.3 and covers 8 to 8.6. The left and right walls are longer by
    // 2 * t to close the corners.
    const struct {
        const char* name;
        glm::vec2 at, size;
    } walls[] = {
        {"WallLeft", {c.fieldMin.x - t / 2, mid.y}, {t, size.y + 2 * t}},
        {"WallRight", {c.fieldMax.x + t / 2, mid.y}, {t, size.y + 2 * t}},
        {"WallBack", {mid.x, c.fieldMin.y - t / 2}, {size.x, t}},
        {"WallFront", {mid.x, c.fieldMax.y + t / 2}, {size.x, t}},
    };
    for (const auto& w : walls) {
        engine::Object* o = At(world, *field, w.name, {w.at.x, c.wallHeight / 2, w.at.y});
        o->setTag(kObstacleTag);
        const glm::vec3 box{w.size.x, c.wallHeight, w.size.y};
        // Kinematic, so the bullets' triggers are told they met it.
        o->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
        // The collider and the look share one box, so a change of wall size keeps what is seen and
        // what is hit together.
        o->AddComponent<engine::BoxCollider>()->setSize(box);
        Block(world, *o, "Look", Meshes::Box(), {}, box, c.wall);
    }
    // The limit points: the head keeps half its size inside the walls.
    const float in = c.headSize / 2.0f;
    // A field from -8 to 8 with a head of size 1 gives limits of -7.5 and 7.5.
    const glm::vec2 lo = c.fieldMin + in, hi = c.fieldMax - in;
    const glm::vec2 corners[] = {{lo.x, lo.y}, {hi.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}};
    int i = 0;
    // BattleSnake_Snake::CalculateMinMaxPositions reduces these points to their extremes in x and
    // z; their height plays no part in holding the head.
    for (const glm::vec2 p : corners)
        snake.limitTransforms.push_back(
            At(world, *field, "Limit" + std::to_string(++i), {p.x, 0.5f, p.y})->handle());
}

// ---- set-up: the snake and its guns
// A kinematic trigger ball of `size` in `colour`: what touches it is reported.
engine::MeshRenderer* TriggerBall(engine::World& world, engine::Object& o, float size,
                                  glm::vec4 colour) {
    o.AddComponent<engine::Rigidbody>()->setIsKinematic(true);
    auto* col = o.AddComponent<engine::SphereCollider>();
    // The size is a diameter, as for the look, hence the half.
    col->setRadius(size / 2.0f);
    col->setIsTrigger(true);
    return Block(world, o, "Look", Meshes::Sphere(), {}, glm::vec3(size), colour);
}

engine::Template BodyPart(const BattleSnakeConfig& c) {
    const float size = c.partSize;
    const glm::vec4 colour = c.body;
    // Size and colour are copied into the lambda because it also runs after the build, when the
    // config reference may no longer be valid. The bullet and flash templates do the same.
    return {"BattleSnake_SnakeBody", [size, colour](engine::World& w, engine::Object& o) {
                TriggerBall(w, o, size, colour);
                o.AddComponent<BattleSnake_SnakeBody>();
            }};
}

engine::Template Bullet(const BattleSnakeConfig& c) {
    const float size = c.bulletSize;
    const glm::vec4 colour = c.bullet;
    return {"BattleSnake_Bullet", [size, colour](engine::World& w, engine::Object& o) {
                // TriggerBall returns the look's renderer so that the shading can be changed here
                // without searching for it.
                TriggerBall(w, o, size, colour)->material.shading = engine::gfx::Shading::Unlit;
                o.AddComponent<BattleSnake_Bullet>();
            }};
}

engine::Template FireEffect(const BattleSnakeConfig& c) {
    const glm::vec4 colour = games::Alpha(c.fire, 0.8f);
    // Only a look: unlike a bullet it gets no rigidbody or collider, so it cannot set off a
    // trigger.
    return {"BattleSnake_FireEffect", [colour](engine::World& w, engine::Object& o) {
                auto* look =
                    Block(w, o, "Flash", Meshes::Sphere(), {0, 0.35f, 0}, glm::vec3(0.7f), colour);
                look->material.shading = engine::gfx::Shading::Unlit;
            }};
}

void BuildGun(engine::World& world, engine::Object& head, const BattleSnakeConfig& c, glm::vec2 at,
              int index) {
    // The gun hangs under the head and rides along with it; the config's pair gives x and z in the
    // head's own space.
    engine::Object* o =
        At(world, head, "BattleSnake_Gun" + std::to_string(index), {at.x, 0.45f, at.y});
    Block(world, *o, "Base", Meshes::Cylinder(), {}, {0.5f, 0.1f, 0.5f}, c.gun);
    auto* barrel = Block(world, *o, "Barrel", Meshes::Cylinder(), {0, 0.08f, 0.35f},
                         {0.18f, 0.3f, 0.18f}, c.gun);
    // The cylinder stands along y, and a quarter turn about x lays it along z, the line on which
    // the two shoot points sit.
    barrel->object().transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto* gun = o->AddComponent<BattleSnake_Gun>();
    // Both points are children of the gun, one unit apart on its z axis (0.7 and 1.7), so the line
    // from one to the other keeps turning with the gun.
    gun->ShootPoint = At(world, *o, "ShootPoint", {0, 0.08f, 0.7f})->handle();
    gun->ShootVector = At(world, *o, "ShootVector", {0, 0.08f, 1.7f})->handle();
    gun->bulletTemplate = Bullet(c);
    gun->FireEffect = FireEffect(c);
    gun->turnRange = c.gunTurn;
    gun->delayShootDefault = c.fireInterval;
    gun->bulletSpeed = c.bulletSpeed;
    gun->bulletLife = c.bulletLife;
    gun->hitReturn = c.hitReturn;
}

BattleSnake_Snake* BuildSnake(engine::World& world, engine::Object& root,
                              const BattleSnakeConfig& c) {
    engine::Object* o = world.CreateObject("BattleSnake_Snake", &root);
    auto* snake = o->AddComponent<BattleSnake_Snake>();
    // Half the head's size above the floor, so the ball rests on y = 0. BuildCamera works out the
    // same start point for its offset, so a change here belongs there too.
    engine::Object* head =
        At(world, *o, "SnakeHead", {c.headStart.x, c.headSize / 2.0f, c.headStart.y});
    Block(world, *head, "Look", Meshes::Sphere(), {}, glm::vec3(c.headSize), c.head);
    // The eyes sit on the +z side, the way an unturned head faces, and scale with headSize. At
    // size 1 a pupil of radius 0.07 lies 0.1 ahead of the centre of a white of radius 0.14, so it
    // stands out by 0.03.
    for (float side : {-1.0f, 1.0f}) {
        engine::Object* eye =
            At(world, *head, "Eye",
               {side * 0.22f * c.headSize, 0.18f * c.headSize, 0.4f * c.headSize});
        Block(world, *eye, "White", Meshes::Sphere(), {}, glm::vec3(0.28f * c.headSize),
              glm::vec4(1.0f));
        Block(world, *eye, "Pupil", Meshes::Sphere(), {0, 0, 0.1f * c.headSize},
              glm::vec3(0.14f * c.headSize), glm::vec4(0.05f, 0.05f, 0.08f, 1.0f));
    }
    int i = 0;
    for (const glm::vec2 at : c.guns)
        BuildGun(world, *head, c, at, ++i);
    snake->snakeHead = head->handle();
    // The container is a sibling of the head, not its child. MoveSnakeBodyParts places the parts
    // itself, and under the head they would also be dragged and turned by every head movement.
    snake->snakeBodyContainer = world.CreateObject("SnakeBodyContainer", o)->handle();
    snake->bodyPartTemplate = BodyPart(c);
    snake->moveSpeed = c.moveSpeed;
    snake->rotateSpeed = c.rotateSpeed;
    snake->ShootingCountToNextBodyPart = c.growEvery;
    return snake;
}

// ---- set-up: the camera and the stick
engine::Camera* BuildCamera(engine::World& world, engine::Object& root,
                            const BattleSnakeConfig& c) {
    const glm::vec3 head{c.headStart.x, c.headSize / 2.0f, c.headStart.y};
    engine::Object* o = At(world, root, "Main Camera", head + c.cameraOffset);
    o->setTag("MainCamera");
    // Looking down at the head from the offset.
    const float pitch =
        glm::degrees(std::atan2(c.cameraOffset.y, std::max(0.1f, -c.cameraOffset.z)));
    // An offset of (0, 12, -8) gives atan2(12, 8), about 56 degrees downwards. The lower bound of
    // 0.1 keeps the pitch from passing straight down when the offset is not behind the head.
    o->transform().setLocalEulerAngles({pitch, 0.0f, 0.0f});
    auto* camera = o->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = c.fieldOfView;
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 200.0f;
    camera->backgroundColor = c.background;
    // Clears only the stick's bit, so the ring and knob are left to their own camera and the other
    // layers stay as they were.
    camera->cullingMask &= ~(1u << kStickLayer);
    games::AddFloorCamera(world, *camera);
    engine::Object* sun = world.CreateObject("Light", &root);
    sun->transform().setLocalEulerAngles({55.0f, -30.0f, 0.0f});
    sun->AddComponent<engine::Light>();
    return camera;
}

FloatingJoystick* BuildStick(engine::World& world, engine::Object& root, const BattleSnakeConfig& c,
                             const engine::Camera& main) {
    // An orthographic camera far from the field draws the stick's ring and knob.
    engine::Object* o = At(world, root, "StickCamera", {0.0f, -500.0f, -10.0f});
    auto* cam = o->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 10.0f;
    // Clearing depth alone leaves the field's picture standing, and the depth one above the main
    // camera's makes this one draw after it.
    cam->clearFlags = engine::CameraClearFlags::Depth;
    cam->depth = main.depth + 1.0f;
    cam->cullingMask = 1u << kStickLayer;
    FloatingJoystick* stick =
        AddFloatingJoystick(world, root, "FloatingJoystick", false, *cam, c.stickRadius,
                            engine::Sprite2D::Circle(), games::Alpha(c.head, 0.85f), kRing, kKnob);
    // This camera's mask holds a single layer, so a part left on any other would not be drawn by
    // it.
    for (engine::Object* part : {stick->ring.get(), stick->knob.get()})
        if (part)
            part->setLayer(kStickLayer);
    // One player: a finger anywhere off the interface takes the stick.
    stick->areaMin = glm::vec2(0.0f);
    // The screen size is taken once, when the stick is built.
    stick->areaMax = engine::Camera::ScreenSize();
    return stick;
}

// ---- set-up: the panels
engine::ui::Button* PanelButton(engine::Object& panel, const std::string& name,
                                const std::string& label, glm::vec2 at, glm::vec4 colour) {
    engine::ui::Button* b = engine::ui::MakeButton(panel, name, label, {520.0f, 150.0f}, colour);
    engine::ui::RectOf(b->object()).anchoredPosition = at;
    return b;
}

engine::Object* Window(engine::Object& canvas, const std::string& name, glm::vec2 size,
                       const std::string& title, engine::ui::Text** label) {
    engine::ui::Image* panel = engine::ui::MakePanel(canvas, name);
    engine::ui::RectTransform& rect = engine::ui::RectOf(panel->object());
    rect.sizeDelta = size;
    engine::ui::Text* text = engine::ui::MakeText(*panel, "Title", title, 72.0f);
    engine::ui::RectTransform& tr = engine::ui::RectOf(text->object());
    tr.sizeDelta = {size.x - 60.0f, 140.0f};
    // The title's centre lies 110 below the top edge. In a window 460 high that is y 120, so the
    // 140 high title ends at 50, clear of a button at -80 whose top is at -5.
    tr.anchoredPosition = {0.0f, size.y / 2.0f - 110.0f};
    // Callers whose title stays fixed pass null and get no pointer back.
    if (label)
        *label = text;
    return &panel->object();
}

void BuildPanels(engine::World& world, engine::Object& root, const BattleSnakeConfig& c) {
    engine::ui::Canvas* canvas =
        engine::ui::MakeCanvas(world, "BattleSnakeCanvas", kCanvasOrder, &root);
    // The controller sits on the canvas and not on a panel, so switching panels off does not
    // switch it off with them.
    auto* ui = canvas->object().AddComponent<BattleSnakeUIController>();
    ui->startText = c.startText;
    ui->playingText = c.playingText;
    const glm::vec4 go{0.20f, 0.72f, 0.42f, 1.0f};
    const glm::vec4 warm{0.98f, 0.62f, 0.16f, 1.0f};

    engine::ui::Text* text = nullptr;
    // The windows sit above the snake's start, which stays in sight.
    engine::Object* start =
        Window(canvas->object(), "ContainerStarting", {860.0f, 460.0f}, c.startText + "1", &text);
    engine::ui::RectOf(*start).anchoredPosition = {0.0f, 380.0f};
    ui->TextLevelInStart = H(text);
    ui->ButtonStart = H(PanelButton(*start, "ButtonStart", c.startButton, {0.0f, -80.0f}, go));
    ui->ContainerStarting = start->handle();

    // A bare rectangle without the panel image the windows have, so the field stays in view behind
    // the level text.
    engine::ui::RectTransform* playing = engine::ui::MakeRect(canvas, "ContainerPlaying");
    playing->sizeDelta = {700.0f, 120.0f};
    playing->anchoredPosition = {0.0f, 800.0f};
    engine::ui::Text* level = engine::ui::MakeText(*playing, "TextLevel", c.playingText, 64.0f);
    ui->TextLevelInPlaying = H(level);
    ui->ContainerPlaying = playing->object().handle();

    engine::Object* over =
        Window(canvas->object(), "ContainerGameOver", {860.0f, 620.0f}, c.gameOverText, nullptr);
    // The two buttons are 200 apart and 150 high, which leaves a gap of 50 between them.
    ui->ButtonRevive = H(PanelButton(*over, "ButtonRevive", c.reviveButton, {0.0f, 10.0f}, warm));
    ui->ButtonPlayAgain = H(PanelButton(*over, "ButtonPlayAgain", c.playAgainButton,
                                        {0.0f, -190.0f}, engine::ui::style::kButton));
    engine::ui::RectOf(*over).anchoredPosition = {0.0f, 330.0f};
    ui->ContainerGameOver = over->handle();

    engine::Object* done = Window(canvas->object(), "ContainerLevelCompleted", {860.0f, 460.0f},
                                  c.completedText, nullptr);
    ui->ButtonNextLevel =
        H(PanelButton(*done, "ButtonNextLevel", c.nextLevelButton, {0.0f, -80.0f}, go));
    engine::ui::RectOf(*done).anchoredPosition = {0.0f, 380.0f};
    ui->ContainerLevelCompleted = done->handle();
    // None of the four shows after the build; which one appears first is left to
    // BattleSnakeUIController.
    for (engine::Object* panel : {start, &playing->object(), over, done})
        panel->SetActive(false);
}

games::SoundTable Sounds(const BattleSnakeConfig& c) {
    games::SoundTable table(kTemplateName);
    // The permitted names are set before the rows go in, so a new sound needs its name here as
    // well as its row in the config.
    table.LimitTo({"Button", "Win", "Lose", "Shoot", "Hit"});
    for (const games::SoundRow& row : c.sounds)
        table.Add(row);
    return table;
}

} // namespace

void BuildBattleSnake(engine::World& world, engine::Object& root, const BattleSnakeConfig& c) {
    // A game whose first level cannot be played does not start.
    std::string why;
    // LoadLevel puts its reason into why, and RefuseBoard's answer decides: true ends the build
    // before the game's own objects exist, false lets it go on.
    if (!battle_snake::LoadLevel(battle_snake::kMinLevel, why))
        if (RefuseBoard(root, kTemplateName,
                        "level " + std::to_string(battle_snake::kMinLevel) + " " + why))
            return;
    // Called for its effect, as the result is not kept, and placed ahead of the first rigidbody
    // and collider.
    engine::Physics3D::Of(world);
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    root.AddComponent<QuovPoolingGameManager>();

    // BattleSnake_Snake::Start looks this controller up through Instance() and connects nothing
    // when it gets null, so it has to be known by then or the snake never hears OnSetupGame.
    engine::Object* gameObj = world.CreateObject("BattleSnakeGameController", &root);
    auto* game = gameObj->AddComponent<BattleSnakeGameController>();
    engine::Camera* camera = BuildCamera(world, root, c);
    BattleSnake_Snake* snake = BuildSnake(world, root, c);
    // The snake's Awake measures its offset from this camera and reads the limit points, so both
    // this link and BuildField below have to be done before it runs.
    snake->mainCamera = H(camera);
    game->Snake = H(snake);
    BuildField(world, root, c, *snake);
    snake->floatingJoystick = H(BuildStick(world, root, c, *camera));

    engine::Object* levelsObj = world.CreateObject("BattleSnakeLevelController", &root);
    auto* levels = levelsObj->AddComponent<BattleSnakeLevelController>();
    // The level controller gets its own shared copy, because it goes on using the config after the
    // reference passed in here has ended.
    levels->config = std::make_shared<const BattleSnakeConfig>(c);
    levels->materialsOfCubes = c.cubeColours;
    BuildPanels(world, root, c);
}

void RegisterBattleSnake(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        // The config is loaded when the template is built, not when it is registered.
        BuildBattleSnake(w, root, BattleSnakeConfig::Load());
    });
}
