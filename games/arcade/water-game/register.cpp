/*
 * Builds the water game's scene in code from a WaterGameConfig. The registered template loads the
 * config and calls BuildWaterGame, which puts sound, camera, backdrop and manager on the root,
 * then builds a tank and two pump buttons for each player. BuildTank hands its parts back as raw
 * pointers in a Tank, and these become handles on the one ball controller that serves both sides.
 * Tanks, controller and buttons hang under an object that stays inactive until all of them are
 * wired.
 */
#include "games/arcade/water-game/register.h"

#include "games/arcade/water-game/water_game_arena.h"
#include "games/arcade/water-game/water_game_balls.h"
#include "games/arcade/water-game/water_game_basket.h"
#include "games/arcade/water-game/water_game_button.h"
#include "games/arcade/water-game/water_game_config.h"
#include "games/arcade/water-game/water_game_manager.h"
#include "games/board/shared/board_refusal.h"
#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/make.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

#include <string>

namespace {

using games::Child;
using games::Sprite;
using Side = WaterGame_Manager::Side;

// ---- types
constexpr const char* kTemplateName = "WaterGame";
constexpr float kCupWall = 0.12f;
constexpr float kZoneHeight = 0.3f;

// Higher values draw in front. The cup's inside lies behind the balls and its rim before them, so
// a ball appears to drop into the cup.
enum Order { kFloor = -100, kWater = -90, kNet = -40, kBall = 0, kRim = 10, kGlass = 20 };

// A null component gives an empty handle, so callers need no check of their own. The `template`
// keyword is required because the type of c depends on T.
template <class T> engine::Handle<T> H(T* c) {
    return c ? c->template handleAs<T>() : engine::Handle<T>();
}

// Four button sounds share one clip and both score sounds another, yet each keeps its own id, so
// one side can be given a different clip here alone.
games::SoundTable Sounds(const WaterGameConfig& c) {
    return games::SoundTable("WaterGame", {{WaterGame_Manager::ButtonSoundRedLeft, c.clipButton},
                                           {WaterGame_Manager::ButtonSoundRedRight, c.clipButton},
                                           {WaterGame_Manager::ButtonSoundBlueLeft, c.clipButton},
                                           {WaterGame_Manager::ButtonSoundBlueRight, c.clipButton},
                                           {WaterGame_Manager::ScoreSoundRed, c.clipScore},
                                           {WaterGame_Manager::ScoreSoundBlue, c.clipScore}});
}

// ---- set-up
void Wall(engine::World& world, engine::Object& tank, std::string name, glm::vec2 at,
          glm::vec2 size) {
    engine::Object* w = Child(world, tank, std::move(name), at);
    // No rigid body is added, so the collider stays fixed and only the balls move against it.
    w->AddComponent<engine::BoxCollider2D>()->setSize(size);
}

WaterGame_Basket* BuildBasket(engine::World& world, engine::Object& tank, const WaterGameConfig& c,
                              GamePlayer player, int size, glm::vec4 colour) {
    static const char* kNames[] = {"BasketSmall", "BasketMedium", "BasketLarge"};
    engine::Object* o = Child(world, tank, kNames[size], {0.0f, c.basketY});
    // size, from 0 to 2, picks the name, the width and the BasketSize alike, so the three must
    // keep the same order.
    const float w = c.basketWidths[size];
    // A cup: two walls and a floor, so a ball can only drop in from above.
    const float depth = c.basketDepth, th = kCupWall;
    // The basket's origin is the middle of the mouth and the cup hangs below it. For w = 1 and th
    // = 0.12 the side walls are centred at -0.56 and 0.56, which leaves their inner faces exactly
    // 1 apart, and the floor is 1.24 wide to close the cup under both walls.
    const struct {
        const char* name;
        glm::vec2 at, size;
    } walls[] = {{"CupLeft", {-(w + th) / 2, -depth / 2}, {th, depth}},
                 {"CupRight", {(w + th) / 2, -depth / 2}, {th, depth}},
                 {"CupFloor", {0.0f, -depth - th / 2}, {w + 2 * th, th}}};
    for (const auto& wall : walls) {
        engine::Object* part = Child(world, *o, wall.name, wall.at);
        part->AddComponent<engine::BoxCollider2D>()->setSize(wall.size);
        Sprite(world, *part, "Look", {0, 0}, wall.size, engine::Sprite2D::RoundedRect(th / 2),
               colour, kRim);
    }
    Sprite(world, *o, "Inside", {0.0f, -depth / 2}, {w, depth}, engine::Sprite2D::Rect(),
           games::Alpha(glm::vec4(1.0f), 0.22f), kNet);
    // The ball must pass the mouth, then the zone at the cup's floor.
    const struct {
        const char* name;
        WaterGame_Ball::Zone side;
        float y;
    } zones[] = {{"ScoreTop", WaterGame_Ball::Zone::Top, kZoneHeight / 2},
                 {"ScoreBottom", WaterGame_Ball::Zone::Bottom, -depth + kZoneHeight / 2}};
    // With a depth of 1 the top zone covers y from 0 to 0.3, just above the mouth, and the bottom
    // zone from -1 to -0.7, resting on the cup's floor.
    for (const auto& z : zones) {
        engine::Object* zo = Child(world, *o, z.name, {0.0f, z.y});
        auto* box = zo->AddComponent<engine::BoxCollider2D>();
        // The zone stays 0.05 clear of each wall, so a ball sliding down the outside does not
        // count. The lower limit keeps the size positive for cups narrower than 0.2.
        box->setSize({std::max(0.1f, w - 0.1f), kZoneHeight});
        // A trigger reports the ball without stopping it.
        box->setIsTrigger(true);
        auto* zone = zo->AddComponent<WaterGame_ScoreColliders>();
        zone->gamePlayer = player;
        zone->side = z.side;
    }
    auto* basket = o->AddComponent<WaterGame_Basket>();
    basket->gamePlayer = player;
    basket->basketSize = static_cast<WaterGame_Basket::BasketSize>(size);
    return basket;
}

// Carries the parts from BuildTank to the wiring in BuildWaterGame. The pointers own nothing and
// serve only while the scene is being built; whatever lasts longer takes a handle.
struct Tank {
    WaterGame_Arena* arena = nullptr;
    std::vector<WaterGame_Ball*> balls;
    std::vector<WaterGame_Basket*> baskets;
    engine::ParticleSystem* scoreEffect = nullptr;
    engine::Object* pumpLeft = nullptr;
    engine::Object* pumpRight = nullptr;
};

// Both tanks are laid out with the same local coordinates. FacePlayer turns the whole tank towards
// its player, so the parts below need no mirrored positions.
Tank BuildTank(engine::World& world, engine::Object& parent, const WaterGameConfig& c, bool top) {
    Tank t;
    const GamePlayer player = top ? GamePlayer::P2 : GamePlayer::P1;
    const glm::vec4 colour = top ? c.blue : c.red;
    engine::Object* tank = Child(world, parent, top ? "TankBlue" : "TankRed",
                                 {0.0f, games::SideSign(top) * c.tankOffset});
    games::FacePlayer(*tank, top);

    const float hw = c.tankHalfWidth, th = c.wallThickness;
    const float height = c.ceilingY - c.floorY;
    const float midY = (c.ceilingY + c.floorY) / 2;
    // The frame reaches one wall thickness past the water on every side: with hw = 2 and th = 0.2
    // it is 4.4 wide around 4 of water.
    Sprite(world, *tank, "Frame", {0.0f, midY}, {2 * hw + 2 * th, height + 2 * th},
           engine::Sprite2D::RoundedRect(0.35f), games::Shade(colour, 0.7f), kFloor);
    Sprite(world, *tank, "Water", {0.0f, midY}, {2 * hw, height},
           games::Linear(engine::Sprite2D::RoundedRect(0.2f), games::Shade(c.water, 0.6f),
                         games::Lighten(c.water, 0.1f), 90.0f),
           glm::vec4(1.0f), kWater);
    Sprite(world, *tank, "Glass", {-hw * 0.6f, midY + height * 0.25f}, {0.25f, height * 0.4f},
           games::SoftRoundedRect(0.12f, 6), games::Alpha(glm::vec4(1.0f), 0.18f), kGlass);
    // Walls are centred half a thickness outside the water, so their inner faces meet its edge: hw
    // = 2 and th = 0.2 give a centre at 2.1 and a face at 2. Side walls, floor and ceiling all run
    // on by th at both ends and overlap in the corners, leaving no gap for a ball.
    Wall(world, *tank, "WallLeft", {-hw - th / 2, midY}, {th, height + 2 * th});
    Wall(world, *tank, "WallRight", {hw + th / 2, midY}, {th, height + 2 * th});
    Wall(world, *tank, "Floor", {0.0f, c.floorY - th / 2}, {2 * hw + 2 * th, th});
    Wall(world, *tank, "Ceiling", {0.0f, c.ceilingY + th / 2}, {2 * hw + 2 * th, th});

    // Authored points: the blue tank's left pump is blue's left, at world +x.
    t.pumpLeft = Child(world, *tank, "LeftPumpPoint", {-c.pumpX, c.floorY});
    t.pumpRight = Child(world, *tank, "RightPumpPoint", {c.pumpX, c.floorY});
    engine::Object* mid = Child(world, *tank, "MidPoint", {0.0f, c.midY});
    engine::Object* centre = Child(world, *tank, "CenterPoint", {0.0f, c.midY});
    // The nozzle's width comes from the same rangeToPump that the arena receives, so the drawing
    // follows when the range is tuned.
    for (engine::Object* pump : {t.pumpLeft, t.pumpRight})
        Sprite(world, *pump, "Nozzle", {0.0f, 0.12f}, {2 * c.rangeToPump, 0.24f},
               engine::Sprite2D::RoundedRect(0.1f), games::Shade(colour, 0.85f), kRim);

    auto* arena = tank->AddComponent<WaterGame_Arena>();
    arena->gamePlayer = player;
    arena->LeftPumpPoint = t.pumpLeft->handle();
    arena->RightPumpPoint = t.pumpRight->handle();
    arena->MidPoint = mid->handle();
    arena->CenterPoint = centre->handle();
    arena->rangeToPump = c.rangeToPump;
    arena->SetUp();
    t.arena = arena;

    for (int size = 0; size < 3; ++size)
        t.baskets.push_back(BuildBasket(world, *tank, c, player, size, colour));

    // Numbering starts again in each tank, so both have a Ball0; the parent tells them apart.
    int i = 0;
    for (glm::vec2 at : c.balls) {
        engine::Object* o = Child(world, *tank, "Ball" + std::to_string(i++), at);
        o->setTag(WaterGame_Ball::kTag);
        auto* rb = o->AddComponent<engine::Rigidbody2D>();
        rb->setMass(c.ballMass);
        rb->setLinearDrag(c.ballDrag);
        rb->setAngularDrag(c.ballDrag);
        // The blue tank is upside down: its water falls towards the top of the screen.
        rb->setGravityScale(top ? -c.ballGravity : c.ballGravity);
        // Continuous detection sweeps the path between steps; with discrete checks a fast ball
        // could pass through a cup wall only 0.12 thick.
        rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
        auto* circle = o->AddComponent<engine::CircleCollider2D>();
        circle->setRadius(c.ballRadius);
        circle->setSharedMaterial({0.1f, c.ballBounce});
        // Drawn at twice the collider's radius, so the visible edge is the edge that collides.
        games::Draw(*o,
                    games::Radial(engine::Sprite2D::Circle(), games::Lighten(c.ball, 0.45f),
                                  games::Shade(c.ball, 0.8f)),
                    glm::vec2(2 * c.ballRadius), glm::vec4(1.0f), kBall);
        auto* ball = o->AddComponent<WaterGame_Ball>();
        ball->gamePlayer = player;
        ball->_rigidbody2D = H(rb);
        t.balls.push_back(ball);
    }

    engine::Object* fx = Child(world, *tank, "EffectScore", {0.0f, c.basketY});
    games::BurstLook burst;
    burst.colour = games::Lighten(colour, 0.3f);
    burst.count = 24;
    burst.radius = 0.5f;
    burst.speed = {2.0f, 5.0f};
    burst.shrink = true;
    // One above the glass, so the burst is not covered by any part of the tank.
    burst.order = kGlass + 1;
    t.scoreEffect = games::AddBurst(*fx, burst);
    return t;
}

// Makes one pump button on the canvas and ties it to its player, its side and the bubbles at its
// pump. The tank must already stand in its final place, because the button's position is computed
// through its transform.
WaterGame_Button* BuildButton(engine::World& world, engine::Object& canvas, engine::Object& tank,
                              const WaterGameConfig& c, engine::Object& pump, bool top, Side side) {
    const glm::vec4 colour = top ? c.blue : c.red;
    const std::string name =
        std::string(top ? "Blue" : "Red") + (side == Side::Left ? "LeftButton" : "RightButton");
    auto* b = engine::ui::MakeButton(canvas, name, "PUMP", c.buttonSize, colour);
    auto& rect = engine::ui::RectOf(b->object());
    // The button sits under its pump, in the tank's own frame.
    const glm::vec2 local{pump.transform().localPosition().x, c.buttonY};
    // Going through the tank's transform puts the blue buttons on blue's own left and right. The
    // world point is then divided by the units per pixel to get canvas pixels: at 0.02 units per
    // pixel, x = 1.5 becomes 75.
    const glm::vec2 world2 = glm::vec2(tank.transform().TransformPoint({local, 0.0f}));
    rect.anchoredPosition = world2 / games::UnitsPerPixel(c.cameraSize);
    // Turns the button as well, so its label reads upright for the player on that side.
    games::FacePlayer(b->object(), top);
    if (auto* label = b->object().GetComponentInChildren<engine::ui::Text>()) {
        label->fontSize = 60;
        label->bold = true;
    }
    auto* button = b->object().AddComponent<WaterGame_Button>();
    button->gamePlayer = top ? GamePlayer::P2 : GamePlayer::P1;
    button->Side = side;
    button->button = H(b);
    auto* trigger = b->object().AddComponent<engine::ui::EventTrigger>();
    // The pointer callbacks keep a handle instead of the raw pointer, so an event that arrives
    // after the button is gone does nothing.
    engine::Handle<WaterGame_Button> h = H(button);
    trigger->onPointerDown.Add([h](const engine::ui::PointerEventData&) {
        if (WaterGame_Button* p = h.get())
            p->ButtonDown();
    });
    trigger->onPointerUp.Add([h](const engine::ui::PointerEventData&) {
        if (WaterGame_Button* p = h.get())
            p->ButtonUp();
    });
    // Bubbles rise from the pump it drives.
    engine::Object* fx = Child(world, pump, "Bubbles", {0.0f, 0.3f});
    games::BurstLook bubbles;
    bubbles.colour = games::Alpha(glm::vec4(1.0f), 0.7f);
    bubbles.count = 12;
    bubbles.radius = c.rangeToPump;
    bubbles.speed = {1.0f, 3.0f};
    bubbles.size = {0.08f, 0.22f};
    bubbles.order = kGlass;
    button->particleSystemEffect = H(games::AddBurst(*fx, bubbles));
    return button;
}

} // namespace

void BuildWaterGame(engine::World& world, engine::Object& root, const WaterGameConfig& c) {
    // A refusal in the config ends the build here, before camera, manager or tanks are added.
    if (RefuseBoard(root, kTemplateName, c.refusal))
        return;
    auto* audio = root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.background);
    // The backdrop is one unit larger than the field, half a unit beyond each edge, so no border
    // shows. Its order of -110 keeps it behind the tank frames at -100.
    Sprite(
        world, root, "Floor", {0, 0}, games::FieldSize(c.cameraSize) + 1.0f,
        games::Radial(engine::Sprite2D::Rect(), games::Lighten(c.background, 0.1f), c.background),
        glm::vec4(1.0f), kFloor - 10);
    // Comes after the audio component, whose handle it takes.
    auto* manager = root.AddComponent<WaterGame_Manager>();
    manager->audio = H(audio);

    // Built asleep so every part wakes wired, after the manager.
    engine::Object* play = Child(world, root, "Tanks");
    play->SetActive(false);
    // The canvas hangs under the sleeping object too, so the buttons wake together with the tanks.
    auto* canvas = engine::ui::MakeCanvas(world, "WaterGameCanvas", 5, play);
    engine::Object* ctlObj = Child(world, *play, "WaterGame_BallControler");
    auto* ctl = ctlObj->AddComponent<WaterGame_BallControler>();
    ctl->maxForceTraction = c.maxForceTraction;
    ctl->maxForceUp = c.maxForceUp;
    // false builds red for P1 and true builds blue for P2; the same flag picks the matching list
    // on the controller in each line below.
    for (bool top : {false, true}) {
        Tank t = BuildTank(world, *play, c, top);
        (top ? ctl->BlueArena : ctl->RedArena) = H(t.arena);
        for (WaterGame_Ball* b : t.balls)
            (top ? ctl->BlueBalls : ctl->RedBalls).push_back(H(b));
        for (WaterGame_Basket* b : t.baskets)
            (top ? ctl->BlueBaskets : ctl->RedBaskets).push_back(H(b));
        (top ? ctl->BlueEffectScores : ctl->RedEffectScores).push_back(H(t.scoreEffect));
        engine::Object& tank = t.arena->object();
        // Needs the finished tank: its transform for the position and its pump for the bubbles.
        BuildButton(world, canvas->object(), tank, c, *t.pumpLeft, top, Side::Left);
        BuildButton(world, canvas->object(), tank, c, *t.pumpRight, top, Side::Right);
    }
    // Must stay last. Waking earlier would let components start while the controller's lists are
    // still being filled.
    play->SetActive(true);
}

void RegisterWaterGame(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        // The config is loaded each time the template is built, not once at registration.
        BuildWaterGame(w, root, WaterGameConfig::Load());
    });
}
