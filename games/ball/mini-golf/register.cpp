/*
 * Builds the whole mini-golf scene from a MiniGolfConfig and registers it as a world template.
 * BuildMiniGolf creates the controller inactive, then the board, courses, hole, ball, both sides,
 * aiming input and Continue button, storing handles between them as it goes. Hole and ball come
 * before the sides and the aiming input, which take references to them. The controller is
 * activated last, and from then on it drives the objects through those handles.
 */
#include "games/ball/mini-golf/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/continue_button.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/ball/mini-golf/mini_golf_ball.h"
#include "games/ball/mini-golf/mini_golf_bot.h"
#include "games/ball/mini-golf/mini_golf_config.h"
#include "games/ball/mini-golf/mini_golf_game_controller.h"
#include "games/ball/mini-golf/mini_golf_pista.h"
#include "games/ball/mini-golf/mini_golf_player.h"
#include "games/ball/mini-golf/mini_golf_trigger_touchable.h"

#include "shell/audio_in_game.h"
#include "shell/framework/match_link.h"

#include "engine/core/world.h"
#include "engine/input/monkey_target.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/layers.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/selectable.h"

#include <string>

namespace {

// ---- types
using games::Child;
using games::Sprite;

constexpr const char* kTemplateName = "MiniGolf";
// Sorting orders from back to front, where a higher number is drawn over a lower one. The gaps
// leave room for values derived in the builders, such as kObstacle - 1 for an obstacle's shadow,
// which still lies above the hole and its rim.
enum Order {
    kGround = -100,
    kFelt = -90,
    kStripe = -89,
    kTee = -80,
    kWall = -70,
    kHole = -60,
    kObstacle = -50,
    kLine = -20,
    kBallShadow = -11,
    kBall = -10,
    kRing = -9
};

// ---- set-up
void Barrier(engine::Object& o) {
    // Walls and obstacles share this one tag, so the ball can recognise both by the same test.
    o.setTag(MiniGoftBall::kBarrierTag);
}

void BuildBoard(engine::World& world, engine::Object& root, const MiniGolfConfig& c,
                MiniGolfGameController& controller) {
    const glm::vec2 h = c.boardHalf;
    const float t = c.wallThickness;
    // The backdrop is one unit larger than the camera's field, so its edge stays out of view.
    games::Sprite(world, root, "Ground", {0, 0}, games::FieldSize(c.cameraSize) + 1.0f,
                  games::Radial(engine::Sprite2D::Rect(), games::Lighten(c.backgroundColour, 0.1f),
                                games::Shade(c.backgroundColour, 0.7f)),
                  glm::vec4(1.0f), kGround);
    engine::SpriteRenderer* felt =
        Sprite(world, root, "Board", {0, 0}, 2.0f * h, engine::Sprite2D::Rect(), c.feltRed, kFelt);
    // The controller tints this renderer in the colour of the side on turn; feltRed is just the
    // colour until the first turn.
    controller.MeshBoard = felt->handleAs<engine::SpriteRenderer>();
    // Mowing stripes across the felt, whichever colour it takes.
    for (int i = 0; i < 7; i += 2) {
        // Seven bands, of which the even ones are painted, so both ends carry a stripe. For a half
        // height of 7 a band is 2 high and the centres lie at -6, -2, 2 and 6.
        const float band = 2.0f * h.y / 7.0f;
        Sprite(world, root, "Stripe", {0.0f, -h.y + band * (static_cast<float>(i) + 0.5f)},
               {2.0f * h.x, band}, engine::Sprite2D::Rect(), {1.0f, 1.0f, 1.0f, 0.07f}, kStripe);
    }
    // Each wall sits outside the felt with its inner face on the edge: for a half width of 4 and a
    // thickness of 1 the right wall is centred at 4.5 and covers 4 to 5. The lengths include the
    // thickness at both ends, so the walls overlap in the corners and leave no gap for the ball.
    const struct {
        const char* name;
        glm::vec2 at, size;
    } walls[] = {{"WallLeft", {-h.x - t / 2, 0}, {t, 2 * (h.y + t)}},
                 {"WallRight", {h.x + t / 2, 0}, {t, 2 * (h.y + t)}},
                 {"WallBottom", {0, -h.y - t / 2}, {2 * (h.x + t), t}},
                 {"WallTop", {0, h.y + t / 2}, {2 * (h.x + t), t}}};
    for (const auto& w : walls) {
        engine::Object* o = Child(world, root, w.name, w.at);
        Barrier(*o);
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->setSize(w.size);
        box->setSharedMaterial({0.0f, c.wallBounciness});
        games::Draw(*o, engine::Sprite2D::Rect(), w.size, c.wallColour, kWall);
    }
}

void BuildCourse(engine::World& world, engine::Object& parent, const MiniGolfCourseConfig& course,
                 int index, const MiniGolfConfig& c, MiniGolfGameController& controller) {
    engine::Object* o = Child(world, parent, "Pista" + std::to_string(index + 1));
    // MiniGoftPista::SetUp takes whatever child is in front, so nothing may be added to the course
    // before this one.
    Child(world, *o, "BotTarget", course.botTarget); // the first child: the bot's aim point
    auto* pista = o->AddComponent<MiniGoftPista>();
    int n = 0;
    for (const MiniGolfObstacleConfig& ob : course.obstacles) {
        engine::Object* piece = Child(world, *o, "Ostacolo" + std::to_string(++n), ob.at, ob.angle);
        Barrier(*piece);
        const bool round = ob.shape == MiniGolfObstacleConfig::Shape::Circle;
        // A circle takes size.x as its diameter and ignores size.y; collider, shadow and sprite
        // below use this same size.
        const glm::vec2 size = round ? glm::vec2(ob.size.x) : ob.size;
        if (round) {
            auto* circle = piece->AddComponent<engine::CircleCollider2D>();
            circle->setRadius(size.x / 2.0f);
            circle->setSharedMaterial({0.0f, c.wallBounciness});
        } else {
            auto* box = piece->AddComponent<engine::BoxCollider2D>();
            box->setSize(size);
            box->setSharedMaterial({0.0f, c.wallBounciness});
        }
        const engine::Sprite2D shape =
            round ? engine::Sprite2D::Circle() : engine::Sprite2D::RoundedRect(0.4f);
        // As a child of the piece, the shadow grows, shrinks and turns with it.
        Sprite(world, *piece, "Shadow", {0.08f, -0.1f}, size + 0.12f, games::Soft(shape, 0.3f),
               {0.0f, 0.0f, 0.0f, 0.35f}, kObstacle - 1);
        games::Draw(*piece,
                    games::Linear(shape, c.obstacleColour, games::Shade(c.obstacleColour, 0.8f)),
                    size, glm::vec4(1.0f), kObstacle);
        // A piece without spin gets no rotating component and so has no update to run for it. The
        // sign of the spin gives the direction.
        if (ob.spin != 0.0f)
            piece->AddComponent<MiniGolfRotate>()->speed = ob.spin;
        // Only obstacles in this list are grown and shrunk with the course; a piece left out would
        // stay on the board through every course.
        pista->Ostacolo.push_back(
            piece->AddComponent<MiniGolfOstacolo>()->handleAs<MiniGolfOstacolo>());
    }
    // The order of this list is the order of play, since ChangeRound steps through it by index.
    controller.Pista.push_back(pista->handleAs<MiniGoftPista>());
}

MiniGoftHole* BuildHole(engine::World& world, engine::Object& root, const MiniGolfConfig& c) {
    // The red position is only a start value: on each turn the side to play moves the hole to its
    // own spawn point.
    engine::Object* o = Child(world, root, "Hole", c.redHole);
    o->setTag(MiniGoftBall::kHoleTag);
    auto* trigger = o->AddComponent<engine::CircleCollider2D>();
    trigger->setRadius(c.holeRadius);
    // As a trigger the hole reports the ball without pushing it away.
    trigger->setIsTrigger(true);
    games::Draw(*o,
                games::Radial(engine::Sprite2D::Circle(), c.holeColour,
                              games::Lighten(c.holeColour, 0.25f)),
                glm::vec2(2.0f * c.holeRadius), glm::vec4(1.0f), kHole);
    // The rim is 0.16 wider than the hole, so it shows 0.08 beyond the edge all round; the
    // collider keeps the plain radius.
    Sprite(world, *o, "Rim", {0, 0}, glm::vec2(2.0f * c.holeRadius + 0.16f),
           engine::Sprite2D::Ring(0.12f), {1.0f, 1.0f, 1.0f, 0.8f}, kHole + 1);
    engine::Object* fx = Child(world, *o, "EffectInHole");
    games::BurstLook look;
    look.count = 18;
    look.colour = {1.0f, 0.95f, 0.6f, 1.0f};
    look.size = {0.12f, 0.28f};
    look.radius = c.holeRadius;
    look.shrink = true;
    // One above the ring, so the burst shows over the ball and everything else on the board.
    look.order = kRing + 1;
    auto* hole = o->AddComponent<MiniGoftHole>();
    hole->effectInHole = games::AddBurst(*fx, look)->handleAs<engine::ParticleSystem>();
    return hole;
}

MiniGoftBall* BuildBall(engine::World& world, engine::Object& root, const MiniGolfConfig& c) {
    engine::Object* o = Child(world, root, "Ball", c.redBall);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // A kinematic body does not react to forces or collisions, so the ball rests on its tee until
    // its body type is changed.
    rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    // The board is seen from above, so no gravity may pull the ball down the screen; drag slows it
    // instead.
    rb->setGravityScale(0.0f);
    rb->setMass(c.ballMass);
    rb->setLinearDrag(c.ballDrag);
    // Without this a glancing hit would spin the ball and carry its offset shadow around with it.
    rb->setFreezeRotation(true);
    // Continuous detection keeps a fast ball from passing through a thin wall between two physics
    // steps.
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* circle = o->AddComponent<engine::CircleCollider2D>();
    circle->setRadius(c.ballRadius);
    circle->setSharedMaterial({0.0f, c.wallBounciness});
    // Stays off until MarkThePutt finds that a pull is allowed.
    o->AddComponent<engine::MonkeyTarget>()->setEnabled(false);
    const glm::vec2 d{2.0f * c.ballRadius};
    Sprite(world, *o, "Shadow", {0.07f, -0.09f}, d + 0.1f, games::SoftCircle(0.3f),
           {0.0f, 0.0f, 0.0f, 0.4f}, kBallShadow);
    games::Draw(
        *o,
        games::Radial(engine::Sprite2D::Circle(), c.ballColour, games::Shade(c.ballColour, 0.82f)),
        d, glm::vec4(1.0f), kBall);
    engine::SpriteRenderer* ring = Sprite(world, *o, "CircleWhiteOutSide", {0, 0}, d + 0.5f,
                                          engine::Sprite2D::Ring(0.1f), c.lineColour, kRing);
    // The ring shows only during a pull; SetLineRenderer switches it together with the aim line.
    ring->object().SetActive(false);

    auto* ball = o->AddComponent<MiniGoftBall>();
    ball->thisRigidbody2D = rb->handleAs<engine::Rigidbody2D>();
    ball->thisCollider2D = circle->handleAs<engine::Collider2D>();
    ball->CircleWhiteOutSide = ring->object().handle();
    // The current force and the default it can be set back to start out equal.
    ball->force = ball->defaultForce = c.defaultForce;
    ball->magnitudeVelocity = c.magnitudeVelocity;
    ball->speedDecayRate = c.speedDecayRate;
    return ball;
}

MiniGolfPlayer* BuildSide(engine::World& world, engine::Object& root, const MiniGolfConfig& c,
                          bool blue, MiniGoftBall& ball, MiniGoftHole& hole) {
    engine::Object* o = Child(world, root, blue ? "BluePlayer" : "RedPlayer");
    // MiniGolfPlayer::SetUp reads its spawn points by child index, hole at 0 and ball at 1. The
    // tee ring is also a child and therefore has to come after both.
    Child(world, *o, "HoleSpawn", blue ? c.blueHole : c.redHole);
    const glm::vec2 tee = blue ? c.blueBall : c.redBall;
    Child(world, *o, "BallSpawn", tee);
    // The tee in the side's colour shows where its shots start.
    const glm::vec4 colour = blue ? c.feltBlue : c.feltRed;
    Sprite(world, *o, "Tee", tee, glm::vec2(2.0f * c.ballRadius + 0.5f),
           engine::Sprite2D::Ring(0.14f), games::Lighten(colour, 0.35f), kTee);
    auto* side = o->AddComponent<MiniGolfPlayer>();
    side->gamePlayer = blue ? GamePlayer::P2 : GamePlayer::P1;
    side->Ball = ball.handleAs<MiniGoftBall>();
    side->Hole = hole.handleAs<MiniGoftHole>();
    // Red gets no bot and its handle stays empty, which MiniGolfPlayer::SetUp accepts. The blue
    // bot is always built but starts disabled, because only SetUpSides knows whether this is a bot
    // match.
    if (blue) {
        auto* bot = o->AddComponent<MiniGolfBot>();
        bot->ball = ball.handleAs<MiniGoftBall>();
        bot->setEnabled(false);
        side->bot = bot->handleAs<MiniGolfBot>();
    }
    return side;
}

MiniGolfTriggerTouchable* BuildAim(engine::World& world, engine::Object& root,
                                   const MiniGolfConfig& c, MiniGoftBall& ball) {
    engine::Object* o = Child(world, root, "TriggerTouchable", c.aimRed);
    o->setLayer(engine::Layers::IgnoreRaycast);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    // The area is as wide as the board and half as high, enough for one side's half; the turn
    // event moves it between the two aim positions.
    box->setSize({2.0f * c.boardHalf.x, c.boardHalf.y});
    box->setIsTrigger(true);
    // Off until the first turn event, so no pull can begin during the countdown.
    box->setEnabled(false);
    // The line needs an object of its own: SetLineRenderer deactivates the line's whole object,
    // which would take the aiming input with it if they shared one.
    engine::Object* lineObj = Child(world, root, "AimLine");
    auto* line = lineObj->AddComponent<engine::LineRenderer>();
    // The line runs from the ball to the finger, so it is thick at the ball and thins and fades
    // toward the finger.
    line->startWidth = 0.22f;
    line->endWidth = 0.06f;
    line->startColor = c.lineColour;
    line->endColor = games::Alpha(c.lineColour, 0.3f);
    line->sortingOrder = kLine;
    lineObj->SetActive(false);
    auto* aim = o->AddComponent<MiniGolfTriggerTouchable>();
    aim->Ball = ball.handleAs<MiniGoftBall>();
    aim->LineRenderer = line->handleAs<engine::LineRenderer>();
    aim->colliderTrigger = box->handleAs<engine::Collider2D>();
    aim->positionInPlayerRed = {c.aimRed, 0.0f};
    aim->positionInPlayerBlue = {c.aimBlue, 0.0f};
    aim->maxDistance = c.maxDistance;
    aim->touchRadius = c.touchRadius;
    // The link goes both ways: the input fires the ball, and the ball can reach the input.
    ball.triggerTouchable = aim->handleAs<MiniGolfTriggerTouchable>();
    return aim;
}

games::SoundTable Sounds(const MiniGolfConfig& c) {
    // The names are the keys used for playback; the controller plays "ChangeTurn" by this exact
    // text, so a rename has to be made in both places.
    return games::SoundTable("MiniGolf", {{"InHole", c.inHoleClip},
                                          {"Collision", c.collisionClip},
                                          {"ChangeTurn", c.changeTurnClip}});
}

} // namespace

void BuildMiniGolf(engine::World& world, engine::Object& root, const MiniGolfConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.backgroundColour);

    // Wired while inactive, so the controller wakes with its fields set.
    engine::Object* controllerObj = Child(world, root, "MiniGolfGameController");
    controllerObj->SetActive(false);
    auto* controller = controllerObj->AddComponent<MiniGolfGameController>();
    controller->MaterialBoardRed = c.feltRed;
    controller->MaterialBoardBlue = c.feltBlue;
    controller->timeShowingPista = c.timeShowingPista;
    controller->maxScore = c.maxScore;
    controller->botTimeToShoot.assign(c.botTimeToShoot.begin(), c.botTimeToShoot.end());
    controller->botForce.assign(c.botForce.begin(), c.botForce.end());

    BuildBoard(world, root, c, *controller);
    engine::Object* courses = Child(world, root, "Pistas");
    // Courses keep the order of the config, and the index only serves to number their names from
    // 1.
    for (std::size_t i = 0; i < c.courses.size(); ++i)
        BuildCourse(world, *courses, c.courses[i], static_cast<int>(i), c, *controller);
    // Building goes on without courses; the controller's Start then ends the match instead of
    // starting it.
    if (c.courses.empty())
        engine::Log::Error("MiniGolf: the course list is empty; the match will refuse to start");

    MiniGoftHole* hole = BuildHole(world, root, c);
    MiniGoftBall* ball = BuildBall(world, root, c);
    // The ball needs the hole for MarkThePutt, which works out the pull from the positions of
    // both.
    ball->hole = hole->handleAs<MiniGoftHole>();
    controller->RedPlayer =
        BuildSide(world, root, c, false, *ball, *hole)->handleAs<MiniGolfPlayer>();
    controller->BluePlayer =
        BuildSide(world, root, c, true, *ball, *hole)->handleAs<MiniGolfPlayer>();
    BuildAim(world, root, c, *ball);
    // Has to be set before the activation below, because Awake hides this button and adds the
    // click handler only once.
    controller->ButtonContinue =
        games::ContinueButton(world, root, "MiniGolfCanvas", "ButtonContinue")
            ->handleAs<engine::ui::Button>();
    // Waking the controller comes last: Awake and Start use the button, the courses and both
    // players, so anything wired after this line could be missed.
    controllerObj->SetActive(true);
}

void RegisterMiniGolf(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        // The config is loaded inside the callback, so it is read anew for each build of the
        // template and not once at registration.
        BuildMiniGolf(w, root, MiniGolfConfig::Load());
    });
}
