/*
 * Assembles the whole penalty scene in code from a config and registers it as a template.
 * BuildPenaltyKicks makes the view and its turn component first, because BuildKeeper stores the
 * keeper figures and gloves in it, then the pitch, goal, keeper and ball, then the two sides, the
 * bot, the touch areas and the controller. The parts find each other through handles filled in
 * here, so a new part has to be wired up in the same function. The goal line lies at kGoalLineY
 * and the goal is centred on x 0, matching the box that the scoring rule tests.
 */
#include "games/ball/penalty-kicks/register.h"

#include "games/board/shared/board_refusal.h"
#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/field_bodies.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/ball/penalty-kicks/penalty_kicks_ball.h"
#include "games/ball/penalty-kicks/penalty_kicks_camera_turn.h"
#include "games/ball/penalty-kicks/penalty_kicks_config.h"
#include "games/ball/penalty-kicks/penalty_kicks_controller.h"
#include "games/ball/penalty-kicks/penalty_kicks_goal.h"
#include "games/ball/penalty-kicks/penalty_kicks_input.h"
#include "games/ball/penalty-kicks/penalty_kicks_rules.h"

#include "shell/audio_in_game.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/input/monkey_target.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/make.h"
#include "engine/ui/pointer_events.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <memory>
#include <string>

namespace {

using games::Child;
using games::Sprite;
using penalty_kicks::kGoalHalfWidth;
using penalty_kicks::kGoalLineY;

// ---- types -------------------------------------------------------------------

constexpr const char* kTemplateName = "PenaltyKicks";
// Drawing order from back to front. The gaps matter, since some parts add small offsets: the
// keeper's body uses kKeeper to kKeeper + 4 and has to stay below kGlove, and the posts use kFrame
// + 1, just under the ball.
enum Order {
    kGrass = -100,
    kStripe = -99,
    kLine = -90,
    kNet = -80,
    kStand = -70,
    kShadow = -10,
    kTrail = -5,
    kKeeper = 0,
    kGlove = 6,
    kFrame = 8,
    kBall = 10,
    kPatch = 11,
};

// Makes a typed handle from a raw pointer; null becomes an empty handle, so callers need no check
// of their own.
template <class T> engine::Handle<T> H(T* c) {
    return c ? c->template handleAs<T>() : engine::Handle<T>{};
}

// ---- set-up ------------------------------------------------------------------

// The keeper stretches as it dives.
std::shared_ptr<const engine::AnimatorController> JumpAnimation() {
    // Built once, on the first call, and shared by later keepers. Jump may interrupt itself, so a
    // second dive within the 0.3 s clip starts the stretch again; left alone, the state returns to
    // Idle at the clip's end. The trigger's name has to match PenaltyKicksGoal::kJumpTrigger.
    static const auto controller = engine::AnimatorController::FromJson(
        R"({"defaultState": "Idle",
            "parameters": [{"name": "Jump", "type": "Trigger"}],
            "states": [{"name": "Idle"}, {"name": "Jump", "clip": "Jump"}],
            "transitions": [
                {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]},
                {"from": "Jump", "to": "Jump", "canTransitionToSelf": true,
                 "conditions": [{"parameter": "Jump", "mode": "If"}]},
                {"from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1}],
            "clips": [{"name": "Jump", "length": 0.3, "tracks": [
                {"path": "Figure", "property": "localScale",
                 "keys": [{"t": 0, "v": [1, 1, 1]}, {"t": 0.12, "v": [1.22, 0.86, 1]},
                          {"t": 0.3, "v": [1, 1, 1]}]}]}]})",
        "penalty keeper");
    return controller;
}

// The pitch from the spot to the stands behind the goal; the boards keep the ball
// in view, and the back board closes the goal so no ball gets behind the net.
void BuildPitch(engine::World& world, engine::Object& root, const PenaltyKicksConfig& c) {
    const glm::vec2 h = c.pitchHalf, mid = c.viewCentre;
    const float t = c.boardThickness;
    // The grass is one board thickness larger on each side, so it reaches the outer edges of the
    // side and bottom boards.
    Sprite(world, root, "Grass", mid, 2.0f * h + 2.0f * t, engine::Sprite2D::Rect(), c.grass,
           kGrass);
    const float band = 4.0f;
    // The step is two bands, so stripes cover every other one: 0 to 4, 8 to 12 and so on, measured
    // from the bottom edge.
    for (float y = mid.y - h.y; y < mid.y + h.y; y += 2.0f * band)
        Sprite(world, root, "Stripe", {mid.x, y + band / 2}, {2.0f * h.x + 2.0f * t, band},
               engine::Sprite2D::Rect(), c.grassStripe, kStripe);

    const float back = kGoalLineY + c.goalDepth;
    // What is left between the back of the goal and the top edge of the grass. The config has to
    // leave room for it: with a goalDepth of 5, back is 25, and the pitch's top plus t must lie
    // above that.
    const float stands = mid.y + h.y + t - back;
    Sprite(world, root, "Stands", {mid.x, back + stands / 2}, {2.0f * h.x + 2.0f * t, stands},
           games::Linear(engine::Sprite2D::Rect(), c.board, games::Shade(c.board, 0.6f)),
           glm::vec4(1.0f), kStand);

    const float lw = 0.22f;
    Sprite(world, root, "GoalLine", {mid.x, kGoalLineY}, {2.0f * h.x, lw}, engine::Sprite2D::Rect(),
           c.line, kLine);
    // The box sides stand at x -13.5 and 13.5. The front line gets one extra line width, 27.22 in
    // all, so that it closes the corners flush with the sides' outer edges.
    const float boxHalf = kGoalHalfWidth + 2.5f, boxDepth = 6.0f;
    for (int s : {-1, 1})
        Sprite(world, root, "BoxSide", {s * boxHalf, kGoalLineY - boxDepth / 2}, {lw, boxDepth},
               engine::Sprite2D::Rect(), c.line, kLine);
    Sprite(world, root, "BoxFront", {0.0f, kGoalLineY - boxDepth}, {2.0f * boxHalf + lw, lw},
           engine::Sprite2D::Rect(), c.line, kLine);
    Sprite(world, root, "Spot", c.ballStart, glm::vec2(0.7f), engine::Sprite2D::Circle(), c.line,
           kLine);

    // Each side board's centre lies half a thickness outside the pitch, which puts its inner face
    // exactly on the edge. The extra t at both ends closes the corners, where a fast ball could
    // otherwise slip through.
    games::SolidBox(world, root, "BoardLeft", {mid.x - h.x - t / 2, mid.y}, {t, 2.0f * (h.y + t)},
                    c.boardBounciness);
    games::SolidBox(world, root, "BoardRight", {mid.x + h.x + t / 2, mid.y}, {t, 2.0f * (h.y + t)},
                    c.boardBounciness);
    games::SolidBox(world, root, "BoardBottom", {mid.x, mid.y - h.y - t / 2}, {2.0f * (h.x + t), t},
                    c.boardBounciness);
    // This board stands at the back of the goal and not at the top of the pitch, and it bounces
    // like the net, not like the other boards.
    games::SolidBox(world, root, "BoardBack", {mid.x, back + t / 2}, {2.0f * (h.x + t), t},
                    c.netBounciness);
}

// The goal's frame as one colour's keeper's: posts, side bars and crossbar shadow.
engine::Object* GoalFrame(engine::World& world, engine::Object& root, const std::string& name,
                          glm::vec4 colour, float depth, float post) {
    // Children are placed relative to the middle of the goal line. The frame is only drawn; the
    // colliders are made once in BuildGoal, so changing which colour is shown leaves the physics
    // alone.
    engine::Object* o = Child(world, root, name, {0.0f, kGoalLineY});
    const glm::vec4 frame = games::Mix(glm::vec4(1.0f), colour, 0.55f);
    const float w = kGoalHalfWidth, bar = 0.32f;
    Sprite(world, *o, "Crossbar", {0.0f, 0.0f}, {2.0f * w, bar}, engine::Sprite2D::Rect(), frame,
           kFrame);
    for (int s : {-1, 1}) {
        // The drawn post has the radius of the post's collider, since both come from postRadius;
        // change them together or the ball will bounce off thin air.
        Sprite(world, *o, "Post", {s * w, 0.0f}, glm::vec2(2.0f * post), engine::Sprite2D::Circle(),
               frame, kFrame + 1);
        Sprite(world, *o, "SideBar", {s * w, depth / 2}, {bar * 0.6f, depth},
               engine::Sprite2D::Rect(), games::Alpha(frame, 0.8f), kFrame);
    }
    Sprite(world, *o, "BackBar", {0.0f, depth}, {2.0f * w, bar * 0.6f}, engine::Sprite2D::Rect(),
           games::Alpha(frame, 0.8f), kFrame);
    return o;
}

void BuildGoal(engine::World& world, engine::Object& root, const PenaltyKicksConfig& c,
               engine::Object*& red, engine::Object*& blue) {
    const float d = c.goalDepth, w = kGoalHalfWidth;
    // The net object sits at the middle of the goal's depth, so the mesh lines below use
    // coordinates that run from -d / 2 to d / 2 in y.
    engine::Object* net = Child(world, root, "Net", {0.0f, kGoalLineY + d / 2});
    games::Draw(*net, engine::Sprite2D::Rect(), {2.0f * w, d}, games::Alpha(c.net, 0.25f), kNet);
    const float mesh = 1.0f;
    // Starts one mesh in from the side and stops before the other, giving 21 lines from x -10 to
    // 10; the edges are left to the frame.
    for (float x = -w + mesh; x < w; x += mesh)
        Sprite(world, *net, "Mesh", {x, 0.0f}, {0.06f, d}, engine::Sprite2D::Rect(), c.net, kNet);
    for (float y = mesh; y < d; y += mesh)
        Sprite(world, *net, "Mesh", {0.0f, y - d / 2}, {2.0f * w, 0.06f}, engine::Sprite2D::Rect(),
               c.net, kNet);
    const float side = 0.3f;
    for (int s : {-1, 1}) {
        // Centred at x 11.15 with a width of 0.3, the wall's inner face meets the goal's half
        // width of 11, so the inside stays as wide as the scoring box.
        games::SolidBox(world, root, "SideNet", {s * (w + side / 2), kGoalLineY + d / 2}, {side, d},
                        c.netBounciness);
        // A round collider at the front end of each side wall makes a ball that clips the post
        // glance off at an angle that depends on where it hits.
        engine::Object* post = Child(world, root, "Post", {s * w, kGoalLineY});
        auto* circle = post->AddComponent<engine::CircleCollider2D>();
        circle->setRadius(c.postRadius);
        circle->setSharedMaterial({0.0f, c.boardBounciness});
    }
    // Both frames lie in the same place; the caller receives them through the reference parameters
    // and hands them to the turn.
    red = GoalFrame(world, root, "GoalRed", c.red, d, c.postRadius);
    blue = GoalFrame(world, root, "GoalBlue", c.blue, d, c.postRadius);
}

// A keeper of one colour as the kicker sees it: arms spread to the gloves, the
// jersey, head and hair.
engine::Object* KeeperFigure(engine::World& world, engine::Object& goalie, const std::string& name,
                             glm::vec4 colour, const PenaltyKicksConfig& c) {
    // Two levels on purpose: the returned object is the one the turn holds for its colour, while
    // the Figure inside it carries the body parts and is the name the jump clip scales.
    engine::Object* o = Child(world, goalie, name);
    engine::Object* figure = Child(world, *o, "Figure");
    const glm::vec2 s = c.keeperSize;
    // Each arm spans 0.07 to 0.47 of the width from the middle. Its inner end is hidden under the
    // jersey, which reaches 0.18 and is drawn one step higher, and its outer end runs under the
    // glove at 0.44.
    for (int side : {-1, 1})
        Sprite(world, *figure, "Arm", {side * s.x * 0.27f, 0.0f}, {s.x * 0.4f, s.y * 0.26f},
               engine::Sprite2D::RoundedRect(0.1f), games::Shade(colour, 0.8f), kKeeper);
    Sprite(world, *figure, "Jersey", {0.0f, 0.0f}, {s.x * 0.36f, s.y * 0.85f},
           games::Radial(engine::Sprite2D::RoundedRect(0.3f), games::Lighten(colour, 0.2f),
                         games::Shade(colour, 0.8f)),
           glm::vec4(1.0f), kKeeper + 1);
    Sprite(world, *figure, "Number", {0.0f, -0.12f * s.y}, {s.x * 0.12f, s.y * 0.3f},
           engine::Sprite2D::RoundedRect(0.05f), games::Alpha(glm::vec4(1.0f), 0.8f), kKeeper + 2);
    Sprite(world, *figure, "Head", {0.0f, 0.12f * s.y}, glm::vec2(s.y * 0.5f),
           engine::Sprite2D::Circle(), c.skin, kKeeper + 3);
    Sprite(world, *figure, "Hair", {0.0f, 0.2f * s.y}, {s.y * 0.46f, s.y * 0.3f},
           engine::Sprite2D::Circle(), {0.2f, 0.14f, 0.1f, 1.0f}, kKeeper + 4);
    return o;
}

engine::Sprite2D Glove(glm::vec4 colour) {
    return games::Radial(engine::Sprite2D::Circle(), games::Lighten(colour, 0.35f),
                         games::Shade(colour, 0.75f));
}

PenaltyKicksGoal* BuildKeeper(engine::World& world, engine::Object& root,
                              const PenaltyKicksConfig& c, PenaltyKicksCameraTurn& turn) {
    // The keeper component sits on a fixed parent on the goal line and moves the Goalie child, so
    // the slots and keeperY are offsets from the middle of that line, not world positions.
    engine::Object* line = Child(world, root, "Keeper", {0.0f, kGoalLineY});
    auto* keeper = line->AddComponent<PenaltyKicksGoal>();
    // Starts in the centre slot, the second entry, so the config must supply at least two; the
    // Position enum expects three.
    engine::Object* goalie = Child(world, *line, "Goalie", {c.keeperSlots[1], c.keeperY});
    goalie->setTag("Player");
    auto* rb = goalie->AddComponent<engine::Rigidbody2D>();
    // Kinematic, so a ball that hits the keeper rebounds without pushing it out of its slot.
    rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto* box = goalie->AddComponent<engine::BoxCollider2D>();
    box->setSize(c.keeperSize);
    box->setSharedMaterial({0.0f, c.keeperBounciness});
    Sprite(world, *goalie, "Shadow", {0.25f, 0.3f}, c.keeperSize * glm::vec2(0.85f, 0.9f),
           games::SoftCircle(0.3f), {0.0f, 0.0f, 0.0f, 0.25f}, kShadow);
    // Both figures share the one body, collider and shadow of the goalie, so a change of colour
    // needs no change to the physics.
    turn.GoalieRed = KeeperFigure(world, *goalie, "GoalieRed", c.red, c)->handle();
    turn.GoalieBlue = KeeperFigure(world, *goalie, "GoalieBlue", c.blue, c)->handle();
    turn.RedHand = Glove(c.red);
    turn.BlueHand = Glove(c.blue);
    // The hands belong to neither figure. They start with blue's glove, as blue keeps first, and
    // the turn holds both glove sprites along with the two hands.
    for (int side : {-1, 1})
        turn.Hands.push_back(
            H(Sprite(world, *goalie, "Hand", {side * c.keeperSize.x * 0.44f, 0.0f},
                     glm::vec2(c.keeperSize.y * 0.55f), turn.BlueHand, glm::vec4(1.0f), kGlove)));
    keeper->Goalie = goalie->handle();
    keeper->ani = H(goalie->AddComponent<engine::Animator>(JumpAnimation()));
    // The config replaces the component's defaults; these are the same slots and height used to
    // place the goalie above, so its start agrees with the Center slot.
    keeper->slots = c.keeperSlots;
    keeper->slotY = c.keeperY;
    keeper->speed = c.keeperSpeed;
    return keeper;
}

PenaltyKicksBall* BuildBall(engine::World& world, engine::Object& root,
                            const PenaltyKicksConfig& c) {
    engine::Object* o = Child(world, root, PenaltyKicksBall::kObjectName, c.ballStart);
    // The ball's name doubles as its tag, so both come from the one constant.
    o->setTag(PenaltyKicksBall::kObjectName);
    engine::Rigidbody2D* rb =
        games::AddRollingBall(*o, {c.ballRadius, c.ballMass, c.ballDrag, 0.2f, c.ballBounciness});
    const glm::vec2 d{2.0f * c.ballRadius};
    Sprite(world, *o, "Shadow", {0.2f, -0.25f}, d * 1.05f, games::SoftCircle(0.35f),
           {0.0f, 0.0f, 0.0f, 0.3f}, kShadow);

    // The trail starts at 70% of the ball's diameter and tapers to nothing while it fades, and it
    // is drawn below the keeper and the ball.
    auto* trail = o->AddComponent<engine::TrailRenderer>();
    trail->time = c.trailTime;
    trail->startWidth = 1.4f * c.ballRadius;
    trail->endWidth = 0.0f;
    trail->colorGradient =
        engine::Gradient::Linear(games::Alpha(c.ball, 0.55f), games::Alpha(c.ball, 0.0f));
    trail->sortingOrder = kTrail;

    // The art is drawn 1 / 0.9 of the ball, so at rest (scale 0.9) it fits the body.
    engine::Object* fx = Child(world, *o, "BallEffect");
    fx->transform().setLocalScale({0.9f, 0.9f, 0.9f});
    // For a radius of 0.9 the diameter is 1.8 and the art 2.0, which the 0.9 scale brings back to
    // 1.8.
    const glm::vec2 art = d / 0.9f;
    Sprite(world, *fx, "Leather", {0, 0}, art,
           games::Radial(engine::Sprite2D::Circle(), c.ball, games::Shade(c.ball, 0.8f)),
           glm::vec4(1.0f), kBall);
    Sprite(world, *fx, "Patch", {0, 0}, art * 0.34f, engine::Sprite2D::RegularPolygon(5),
           c.ballPatch, kPatch);
    for (int i = 0; i < 5; ++i) {
        // Five patches, 72 degrees apart, with the first at the top. Their centres lie at 0.36 of
        // the art's size and their radius is 0.1, so they end at 0.46, inside the leather's 0.5.
        const float a = glm::radians(90.0f + 72.0f * i);
        Sprite(world, *fx, "Patch", art * 0.36f * glm::vec2(std::cos(a), std::sin(a)), art * 0.2f,
               engine::Sprite2D::Circle(), c.ballPatch, kPatch);
    }
    auto* effect = fx->AddComponent<PenaltyKicksBallEffect>();
    effect->BallRb = H(rb);

    o->AddComponent<engine::MonkeyTarget>()->setEnabled(false);
    auto* ball = o->AddComponent<PenaltyKicksBall>();
    ball->rb = H(rb);
    ball->trail = H(trail);
    return ball;
}

// A side's touch area: its half of the screen, as its player holds the phone.
void TouchArea(engine::ui::Canvas& canvas, const std::string& name, bool top,
               PenaltyKicksInput& input) {
    // The image is fully transparent: it is there to catch presses, not to be seen.
    engine::ui::Image* area = engine::ui::MakeImage(canvas, name, {}, glm::vec4(0.0f));
    auto& rect = engine::ui::RectOf(area->object());
    // The anchors span the full width and one half of the height, and with sizeDelta at zero the
    // area follows them on any screen size.
    rect.anchorMin = {0.0f, top ? 0.5f : 0.0f};
    rect.anchorMax = {1.0f, top ? 1.0f : 0.5f};
    rect.sizeDelta = {0.0f, 0.0f};
    rect.anchoredPosition = {0.0f, 0.0f};
    auto* trigger = area->object().AddComponent<engine::ui::EventTrigger>();
    // The callback keeps a handle and not the reference, so a press after the input is destroyed
    // does nothing.
    trigger->onPointerDown.Add([side = H(&input)](const engine::ui::PointerEventData&) {
        if (PenaltyKicksInput* i = side.get())
            i->PointDown();
    });
}

// Ties the names under which the ball, controller and turn play their sounds to the clips chosen
// in the config.
games::SoundTable Sounds(const PenaltyKicksConfig& c) {
    return games::SoundTable(kTemplateName,
                             {{PenaltyKicksBall::kKickSound, c.kickClip},
                              {Brimo::PenaltyKicksController::kGoalSound, c.goalClip},
                              {PenaltyKicksCameraTurn::kWhistleSound, c.whistleClip}});
}

} // namespace

void BuildPenaltyKicks(engine::World& world, engine::Object& root, const PenaltyKicksConfig& c) {
    // A refused config ends here, before anything is added to the root.
    if (RefuseBoard(root, kTemplateName, c.refusal))
        return;
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    engine::Physics2D::Of(world);

    // The view turns about its centre for blue's kicks.
    engine::Object* view = Child(world, root, "CameraTurn", c.viewCentre);
    auto* turn = view->AddComponent<PenaltyKicksCameraTurn>();
    engine::Camera* camera = games::AddMainCamera(world, *view, c.cameraSize, c.board);

    BuildPitch(world, root, c);
    engine::Object* goalRed = nullptr;
    engine::Object* goalBlue = nullptr;
    BuildGoal(world, root, c, goalRed, goalBlue);
    PenaltyKicksGoal* keeper = BuildKeeper(world, root, c, *turn);
    PenaltyKicksBall* ball = BuildBall(world, root, c);
    keeper->Camera = H(camera);
    ball->Camera = H(camera);
    // The turn has its figures, gloves, frames, ball and keeper before ShowKeeper is called on it
    // below.
    turn->GoalRed = goalRed->handle();
    turn->GoalBlue = goalBlue->handle();
    turn->ball = H(ball);
    turn->goal = H(keeper);
    // Red kicks first, so blue keeps.
    turn->ShowKeeper(false);

    // Both sides share the same ball and keeper and differ only in the starting flag, so just one
    // of them kicks at the start.
    auto side = [&](const std::string& name, bool kicks) {
        auto* input = Child(world, root, name)->AddComponent<PenaltyKicksInput>();
        input->IsKickBallTurn = kicks;
        input->ball = H(ball);
        input->goal = H(keeper);
        return input;
    };
    PenaltyKicksInput* red = side("Player1Input", true);
    PenaltyKicksInput* blue = side("Player2Input", false);
    engine::Object* comObject = Child(world, root, "ComInput");
    // Switched off before the component is added, so the bot's OnEnable does not run during
    // set-up. It runs once the object is activated, and then puts the bot in the turn's blue slot
    // in place of the touch input set below.
    comObject->SetActive(false);
    auto* bot = comObject->AddComponent<PenaltyKicksCom>();
    bot->ball = H(ball);
    bot->goal = H(keeper);
    bot->cameraTurn = H(turn);
    turn->RedPlayerInput = H(red);
    turn->BluePlayerInput = H(blue);

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "PenaltyCanvas", 0, &root);
    // Red has the lower half of the screen and blue the upper, so two players can face each other
    // across one phone.
    TouchArea(*canvas, "RedTouchArea", false, *red);
    TouchArea(*canvas, "BlueTouchArea", true, *blue);

    auto* controller =
        Child(world, root, "PenaltyKicksController")->AddComponent<Brimo::PenaltyKicksController>();
    // The controller gets both candidates for blue's side, the touch input's object and the bot's.
    controller->Player2Input = blue->object().handle();
    controller->ComInput = comObject->handle();
    controller->bot = H(bot);
    controller->cameraTurn = H(turn);
    controller->ball = H(ball);
    ball->controller = H(controller);
}

void RegisterPenaltyKicks(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        // The config is loaded at each build, not at registration, so registering the template
        // costs no load.
        BuildPenaltyKicks(w, root, PenaltyKicksConfig::Load());
    });
}
