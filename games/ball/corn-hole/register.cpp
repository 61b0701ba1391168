/*
 * Assembles the whole corn-hole scene in code and registers it as a template. BuildCornHole lays
 * down the camera, the field, the trigger colliders, the drag area, both players and the break
 * panel, then hands their handles to the controller, which is activated last. Bags are not made
 * during that build: BuildPlayer gives each player a makeBag function, and CornHolePlayer calls it
 * when it fills its tray. The board rectangle, the lawn size and the draw orders are shared
 * constants, so what is drawn and what collides stay in step.
 */
#include "games/ball/corn-hole/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/particle_burst.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/ball/corn-hole/corn_hole_bag.h"
#include "games/ball/corn-hole/corn_hole_bot.h"
#include "games/ball/corn-hole/corn_hole_camera.h"
#include "games/ball/corn-hole/corn_hole_config.h"
#include "games/ball/corn-hole/corn_hole_controller.h"
#include "games/ball/corn-hole/corn_hole_drag_area.h"
#include "games/ball/corn-hole/corn_hole_player.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/make.h"
#include "engine/ui/rect_transform.h"

#include <string>

namespace {

using games::Child;
using games::Sprite;

// ---- types
constexpr const char* kTemplateName = "CornHole";
constexpr const char* kBagTag = "Palla";
constexpr const char* kBoardTag = "Box";
// The scoring rectangle of the board (the bag's own bounds) and its drawn rim.
constexpr glm::vec2 kBoardMin{-4.0f, 11.15f};
// The drawn board, the trigger collider and every bag's score limits all come from these two
// corners, so an edit moves them together. The present values give a centre of (0, 16.825) and a
// size of 8 by 11.35.
constexpr glm::vec2 kBoardMax{4.0f, 22.5f};
constexpr float kBoardRim = 0.45f;
// The lawn runs past the board's end, where the camera looks while a bag lands;
// the turn's colour frames it at the thrower's end and the sides.
constexpr glm::vec2 kLawnSize{26.0f, 64.0f};
// Distance from the camera's authored position down to the lawn's lower edge; the drag area's
// height is twice this.
constexpr float kLawnBelowCamera = 23.25f;

// Draw orders from back to front. The gaps matter: the board's rim uses kBoardShadow + 1 and the
// hole's rim kHole - 1, so keep neighbours apart when adding a layer.
enum Order {
    kLawn = -100,
    kLine = -90,
    kBoardShadow = -80,
    kBoard = -70,
    kHole = -60,
    kScoreEffect = -55,
    kLandEffect = -50,
    kTrail = 30,
    kBagShadow = 40,
    kActiveCircle = 45,
    kTray = 90,
};

// Turns a null pointer into an empty handle, so callers can wrap a component without testing it
// first.
template <class T> engine::Handle<T> H(T* c) {
    return c ? c->template handleAs<T>() : engine::Handle<T>();
}

// The names on the left have to match the strings given to AudioInGame::Play, such as "GoIn" in
// CornHolePlayer and "FingerDown" in CornHoleDragArea.
games::SoundTable Sounds(const CornHoleConfig& c) {
    return games::SoundTable("CornHole", {{"Throw", c.clipThrow},
                                          {"PutInBoard", c.clipPutInBoard},
                                          {"Destroy", c.clipDestroy},
                                          {"GoIn", c.clipGoIn},
                                          {"ScoreInHole", c.clipScoreInHole},
                                          {"FingerDown", c.clipFingerDown},
                                          {"FingerUp", c.clipFingerUp}});
}

// ---- set-up
void BuildField(engine::World& world, engine::Object& root, const CornHoleConfig& c) {
    // The centre lies 64 / 2 - 23.25 = 8.75 above the camera, so the lawn reaches from 23.25 below
    // it to 40.75 above.
    const glm::vec2 lawnCentre =
        c.cameraPosition + glm::vec2(0.0f, kLawnSize.y / 2.0f - kLawnBelowCamera);
    Sprite(world, root, "Lawn", lawnCentre, kLawnSize,
           games::Radial(engine::Sprite2D::RoundedRect(1.2f), games::Lighten(c.lawn, 0.12f),
                         games::Shade(c.lawn, 0.8f)),
           glm::vec4(1.0f), kLawn);
    // The foul line the bags are thrown from.
    Sprite(world, root, "FoulLine", {0.0f, c.launchPoint.y + 2.6f}, {kLawnSize.x - 2.0f, 0.18f},
           engine::Sprite2D::Rect(), glm::vec4(1.0f, 1.0f, 1.0f, 0.55f), kLine);

    const glm::vec2 centre = (kBoardMin + kBoardMax) / 2.0f;
    const glm::vec2 size = kBoardMax - kBoardMin;
    // The shadow is 2 * 0.45 + 0.6 = 1.5 larger than the board each way, 9.5 by 12.85, and shifted
    // right and down so that it shows past the rim.
    Sprite(world, root, "BoardShadow", centre + glm::vec2(0.35f, -0.45f),
           size + glm::vec2(2 * kBoardRim + 0.6f),
           games::Filled(games::SoftRoundedRect(0.6f, 0.5f), glm::vec4(0, 0, 0, 0.35f)),
           glm::vec4(1.0f), kBoardShadow);
    // Stands out 0.45 on each side and is drawn between shadow and board, so only its edge is
    // seen.
    Sprite(world, root, "BoardRim", centre, size + glm::vec2(2 * kBoardRim),
           engine::Sprite2D::RoundedRect(0.4f), games::Shade(c.board, 0.62f), kBoardShadow + 1);
    Sprite(world, root, "Board", centre, size,
           games::Linear(engine::Sprite2D::RoundedRect(0.25f), games::Shade(c.board, 0.9f),
                         games::Lighten(c.board, 0.15f), 90.0f),
           glm::vec4(1.0f), kBoard);
    // Half of the extra 0.3 shows on each side, which leaves a ring 0.15 wide around the hole
    // drawn over it.
    Sprite(world, root, "HoleRim", c.hole, glm::vec2(2 * c.holeRadius + 0.3f),
           engine::Sprite2D::Circle(), games::Shade(c.board, 0.55f), kHole - 1);
    Sprite(world, root, "Hole", c.hole, glm::vec2(2 * c.holeRadius),
           games::Radial(engine::Sprite2D::Circle(), glm::vec4(0.02f, 0.02f, 0.03f, 1.0f),
                         glm::vec4(0.15f, 0.11f, 0.08f, 1.0f)),
           glm::vec4(1.0f), kHole);
}

// Builds one side's glow around the hole, reaching 1.5 past its edge. It is left inactive, and
// BuildCornHole passes it to the controller as RedScoreEffect or BlueScoreEffect.
engine::Object* ScoreEffect(engine::World& world, engine::Object& root, const CornHoleConfig& c,
                            bool red) {
    engine::Object* e = Child(world, root, red ? "RedScoreEffect" : "BlueScoreEffect", c.hole);
    Sprite(world, *e, "Glow", {0, 0}, glm::vec2(2 * c.holeRadius + 3.0f),
           games::Filled(games::SoftCircle(0.5f), games::Alpha(red ? c.red : c.blue, 0.8f)),
           glm::vec4(1.0f), kScoreEffect);
    e->SetActive(false);
    return e;
}

// Builds a bag under the tray and returns it still inactive. The caller has to run the bag's SetUp
// and then activate it, as CornHolePlayer::SetUpCornBags does.
CornHoleBag* MakeBag(engine::World& world, engine::Object& tray, glm::vec3 at,
                     const CornHoleConfig& c, engine::Object& effects) {
    engine::Object* o = world.CreateObject("Bag", &tray);
    // Switched off before any component is added, so the bag does not go live half wired.
    o->SetActive(false);
    o->setTag(kBagTag);
    // The point comes from a spawn point's position(), not from an offset in the tray, so it is
    // set with setPosition after the parent is known.
    o->transform().setPosition(at);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // Gravity would pull the bag down the field along y; with it off, the body's own brake is its
    // drag.
    rb->setGravityScale(0.0f);
    rb->setMass(c.bagMass);
    rb->setLinearDrag(c.bagDrag);
    rb->setAngularDrag(c.bagDrag);
    auto* circle = o->AddComponent<engine::CircleCollider2D>();
    circle->setRadius(c.bagRadius);
    circle->setSharedMaterial({0.4f, 0.1f});
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->setSize(glm::vec2(c.bagSize * 0.8f));
    // As a trigger the box reports overlaps without pushing anything; the circle above is the
    // solid shape, and the one CornHoleDragArea switches off during a drag.
    box->setIsTrigger(true);

    auto* look = games::Draw(*o,
                             games::Radial(engine::Sprite2D::RoundedRect(c.bagSize * 0.28f),
                                           glm::vec4(1.0f), glm::vec4(0.72f, 0.72f, 0.72f, 1.0f)),
                             glm::vec2(c.bagSize), glm::vec4(1.0f), 100);
    auto* ring = Sprite(world, *o, "ActiveCircle", {0, 0}, glm::vec2(c.bagSize * 1.9f),
                        engine::Sprite2D::Circle(), glm::vec4(1.0f), kActiveCircle);
    // The sprite hangs under an object of its own, so that the shadow can be switched apart from
    // the bag; CornHolePlayer::CallBag turns it on at the launch point.
    engine::Object* shadow = Child(world, *o, "Shadow", {0.25f, -0.3f});
    Sprite(world, *shadow, "ShadowSprite", {0, 0}, glm::vec2(c.bagSize * 1.1f),
           games::Filled(games::SoftRoundedRect(c.bagSize * 0.3f, 0.35f), glm::vec4(0, 0, 0, 0.4f)),
           glm::vec4(1.0f), kBagShadow);
    auto* trail = o->AddComponent<engine::TrailRenderer>();
    trail->time = 0.35f;
    trail->startWidth = c.bagSize * 0.6f;
    trail->endWidth = 0.0f;
    trail->sortingOrder = kTrail;

    auto* bag = o->AddComponent<CornHoleBag>();
    bag->spriteBag = H(look);
    bag->spriteActiveCircle = H(ring);
    bag->trailRenderer = H(trail);
    bag->Shadow = shadow->handle();
    // These limits are in field coordinates and must stay equal to the board collider's edges.
    bag->minXGotScore = kBoardMin.x;
    bag->maxXGotScore = kBoardMax.x;
    bag->minYGotScore = kBoardMin.y;
    bag->maxYGotScore = kBoardMax.y;
    bag->reachSeconds = c.reachSeconds;
    bag->landingSlide = c.landingSlide;
    // The callback lives as long as the bag, so it holds a handle to the effects object and checks
    // it on each landing instead of keeping a raw pointer.
    engine::Handle<engine::Object> under = effects.handle();
    const glm::vec4 dust = games::Lighten(c.board, 0.4f);
    bag->landEffect = [under, dust](glm::vec2 p) {
        engine::Object* parent = under.get();
        if (!parent)
            return;
        // Parented to the effects object and not to the bag, so the dust stays where the bag came
        // down.
        engine::Object* e = Child(parent->world(), *parent, "LandEffect", p);
        games::BurstLook burst;
        burst.colour = dust;
        burst.count = 14;
        burst.radius = 0.6f;
        burst.shrink = true;
        burst.order = kLandEffect;
        games::AddBurst(*e, burst)->Play();
        // The delay of one second gives the burst time to play before its object is removed.
        parent->world().Destroy(e, 1.0f);
    };
    return bag;
}

CornHolePlayer* BuildPlayer(engine::World& world, engine::Object& root, const CornHoleConfig& c,
                            bool red, engine::Object& effects) {
    engine::Object* o = Child(world, root, red ? "RedPlayer" : "BluePlayer");
    const glm::vec4 colour = red ? c.red : c.blue;
    // The tray is the player's first child, drawn at the tray's small scale.
    engine::Object* tray = Child(world, *o, "Tray", red ? c.redTray : c.blueTray);
    tray->transform().setLocalScale(glm::vec3(CornHolePlayer::kTrayScale));
    // Cancels the tray's scale so that sizes and offsets can be given in field units: the factor
    // is 1 / 0.2 = 5, so an offset of 2 is stored as 10 and shows as 2 again.
    const float inv = 1.0f / CornHolePlayer::kTrayScale;
    // The plank is centred on the tray, so its width is twice the farthest offset: offsets of -2,
    // 0 and 2 give 4, and offsets of -1 and 3 give 6. With no offsets it stays 0 and the plank is
    // just the margin of 1.4 bags.
    float width = 0.0f;
    for (glm::vec2 off : c.spawnOffsets)
        width = std::max(width, 2.0f * std::abs(off.x));
    Sprite(world, *tray, "Plank", {0, 0},
           glm::vec2(width + c.bagSize * 1.4f, c.bagSize * 1.5f) * inv,
           engine::Sprite2D::RoundedRect(0.5f * inv), games::Shade(colour, 0.45f), kTray);
    auto* player = o->AddComponent<CornHolePlayer>();
    // CornHolePlayer::SetUp looks for a bot on P2 only, which is why blue takes P2 and gets the
    // CornHoleBot below.
    player->gamePlayer = red ? GamePlayer::P1 : GamePlayer::P2;
    player->Color = colour;
    player->GradientColor =
        engine::Gradient::Linear(games::Alpha(colour, 0.6f), games::Alpha(colour, 0.0f));
    // The order of the offsets is the order of play, since CallBag takes bags from the front of
    // the list filled from these points.
    int i = 0;
    for (glm::vec2 off : c.spawnOffsets)
        player->SpawnPoints.push_back(
            Child(world, *tray, "Spawn" + std::to_string(i++), off * inv)->handle());
    engine::Handle<engine::Object> under = effects.handle();
    // The config is copied because this function runs after the build, when the caller's record
    // may be gone. The world is held by reference and has to outlive the player.
    player->makeBag = [&world, c, under](engine::Object& t, glm::vec3 at) -> CornHoleBag* {
        engine::Object* fx = under.get();
        return fx ? MakeBag(world, t, at, c, *fx) : nullptr;
    };
    // Starts disabled; CornHolePlayer::SetUp enables it when the match is not player against
    // player.
    if (!red)
        o->AddComponent<CornHoleBot>()->setEnabled(false);
    return player;
}

// A dimmed screen with its Continue, shown over play at every second turn switch.
std::pair<engine::Object*, engine::ui::Button*> BuildBreakPanel(engine::World& world,
                                                                engine::Object& root) {
    auto* canvas = engine::ui::MakeCanvas(world, "CornHoleCanvas", 20, &root);
    auto* panel = engine::ui::MakeImage(*canvas, "PauseForInterPanel", {},
                                        glm::vec4(0.02f, 0.03f, 0.08f, 0.72f));
    auto* rect = panel->object().GetComponent<engine::ui::RectTransform>();
    // Stretched anchors with a zero sizeDelta make the panel fill the canvas at any size.
    rect->SetAnchors(engine::ui::AnchorPreset::Stretch);
    rect->sizeDelta = {0, 0};
    auto* text = engine::ui::MakeText(*panel, "Title", "Break time", 84.0f);
    text->object().GetComponent<engine::ui::RectTransform>()->anchoredPosition = {0, 120};
    text->bold = true;
    auto* button = engine::ui::MakeButton(*panel, "ButtonContinue", "CONTINUE", {760, 240},
                                          glm::vec4(0.18f, 0.72f, 0.36f, 1.0f));
    button->object().GetComponent<engine::ui::RectTransform>()->anchoredPosition = {0, -260};
    if (auto* label = button->object().GetComponentInChildren<engine::ui::Text>()) {
        label->fontSize = 72;
        label->bold = true;
    }
    // Hidden only after its children are made; the panel and button are returned so that the
    // controller can be given both.
    panel->object().SetActive(false);
    return {&panel->object(), button};
}

} // namespace

void BuildCornHole(engine::World& world, engine::Object& root, const CornHoleConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    engine::Camera* view = games::AddMainCamera(world, root, 15.0f, c.red);
    view->transform().setLocalPosition({c.cameraPosition, -games::kCameraDistance});
    auto* cam = view->object().AddComponent<CornHoleCamera>();

    BuildField(world, root, c);
    // Uses the drawn board's centre and size, and is a trigger so that bags can slide over it
    // instead of stopping at its edge.
    engine::Object* board = Child(world, root, "BoardCollider", (kBoardMin + kBoardMax) / 2.0f);
    board->setTag(kBoardTag);
    auto* boardBox = board->AddComponent<engine::BoxCollider2D>();
    boardBox->setSize(kBoardMax - kBoardMin);
    boardBox->setIsTrigger(true);
    // The trigger has the radius of the drawn hole. It carries no tag, unlike the board; the
    // controller receives it as HoleCollider.
    engine::Object* hole = Child(world, root, "HoleCollider", c.hole);
    auto* holeCircle = hole->AddComponent<engine::CircleCollider2D>();
    holeCircle->setRadius(c.holeRadius);
    holeCircle->setIsTrigger(true);
    // CornHolePlayer::CallBag moves each called bag here. The next point has its own config entry,
    // separate from the hole's centre.
    engine::Object* launch = Child(world, root, "BagLaunchPoint", c.launchPoint);
    engine::Object* holePoint = Child(world, root, "BagHolePoint", c.holePointForCamera);
    engine::Object* redEffect = ScoreEffect(world, root, c, true);
    engine::Object* blueEffect = ScoreEffect(world, root, c, false);
    engine::Object* effects = Child(world, root, "Effects");

    engine::Object* areaObj = Child(world, root, "DragArea", c.cameraPosition);
    // The area's collider catches the held bag's finger anywhere on the screen.
    auto* areaBox = areaObj->AddComponent<engine::BoxCollider2D>();
    // Centred on the camera's authored position, the box is 26 wide and 2 * 23.25 = 46.5 high, so
    // its lower edge meets the lawn's.
    areaBox->setSize({kLawnSize.x, 2.0f * kLawnBelowCamera});
    areaBox->setIsTrigger(true);
    auto* area = areaObj->AddComponent<CornHoleDragArea>();
    area->boxCollider2D = H(areaBox);
    area->flickSpeedScale = c.flickSpeedScale;
    area->touchRadius = c.touchRadius;

    // Both players need the effects object to exist already, since their bags put landing bursts
    // under it.
    CornHolePlayer* red = BuildPlayer(world, root, c, true, *effects);
    CornHolePlayer* blue = BuildPlayer(world, root, c, false, *effects);
    auto [panel, button] = BuildBreakPanel(world, root);

    // Wired while inactive, so the controller wakes with its parts set.
    engine::Object* controllerObj = world.CreateObject("CornHoleGameController", &root);
    controllerObj->SetActive(false);
    auto* controller = controllerObj->AddComponent<CornHoleGameController>();
    controller->RedPlayer = H(red);
    controller->BluePlayer = H(blue);
    controller->cornHoleCamera = H(cam);
    controller->BagLaunchPoint = launch->handle();
    controller->BagHolePoint = holePoint->handle();
    controller->DragArea = H(area);
    // Naming the base type converts the circle and box pointers to Collider2D first, so the
    // handles have the type used for both shapes.
    controller->HoleCollider = H<engine::Collider2D>(holeCircle);
    controller->BoardCollider = H<engine::Collider2D>(boardBox);
    controller->RedScoreEffect = redEffect->handle();
    controller->BlueScoreEffect = blueEffect->handle();
    controller->PauseForInterPanel = panel->handle();
    controller->ButtonContinue = H(button);
    // Has to stay the last step: a part assigned after this line would not be there when the
    // controller wakes.
    controllerObj->SetActive(true);
}

// The config is loaded inside the callback, so each build of the template calls Load again and
// registering alone reads nothing.
void RegisterCornHole(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildCornHole(w, root, CornHoleConfig::Load());
    });
}
