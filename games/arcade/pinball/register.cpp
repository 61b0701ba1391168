/*
 * Builds the pinball scene in code and registers it as the "Pinball" template. BuildPinball lays
 * out a table centred on the origin, red at the bottom and blue at the top, with everything under
 * one root. Flippers are made before the bot zones and touch areas because both bind to them. The
 * controller comes last and receives handles to the three groups it switches: blue's touch areas,
 * the bot zones and the bumpers. The gameplay components look up "Ball", "Area" and the sounds by
 * string, so those names must stay in step with them.
 */
#include "games/arcade/pinball/register.h"

#include "games/arcade/pinball/pinball_parts.h"
#include "games/arcade/table-push/ttb_hold_button.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/sound_table.h"

#include "shell/audio_in_game.h"
#include "shell/framework/match_link.h"

#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/joint2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/make.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using games::Child;
using games::Sprite;

// The table, in world units: the "Area" trigger reaches past the exit lines so a
// ball leaves it only once it is out at an end.
constexpr float kHalfW = 6.0f;
constexpr float kAreaHalfH = 12.6f;
constexpr float kWallHalfH = 12.0f;
constexpr float kBallRadius = 0.42f;
constexpr float kFlipperY = 10.0f;
constexpr float kPivotX = 3.3f;
// At rest the two tips of an end are about 1.15 apart, so the 0.84-wide ball can drop between
// them. With both arms level the gap is 2 * (3.3 - 2.9) = 0.8, too narrow for it.
constexpr float kFlipperLength = 2.9f;
constexpr float kRestTilt = 25.0f;
// Degrees from rest to full swing: an arm tilted 25 towards its own end finishes 25 the other way.
constexpr float kSwing = 50.0f;
constexpr float kCameraSize = 14.0f;
const glm::vec4 kFloor{0.08f, 0.10f, 0.16f, 1.0f};
const glm::vec4 kWallColour{0.75f, 0.78f, 0.85f, 1.0f};

void Wall(engine::World& world, engine::Object& root, std::string name, glm::vec2 at,
          glm::vec2 size, float degrees) {
    engine::Object* o = Child(world, root, std::move(name), at, degrees);
    // Collider and sprite share one size, so the ball bounces off exactly what is drawn.
    o->AddComponent<engine::BoxCollider2D>()->setSize(size);
    games::Draw(*o, engine::Sprite2D::Rect(), size, kWallColour, 5);
}

// One flipper hinged at its pivot; `side` +1 on the left, -1 on the right, `top` for blue.
PinBallFireTap* Flipper(engine::World& world, engine::Object& root, std::string name, float side,
                        bool top, glm::vec4 colour) {
    const float y = top ? kFlipperY : -kFlipperY;
    // Its arm points inwards, its tip tilted towards its own end.
    const float rest = side * (top ? kRestTilt : -kRestTilt);
    // A right flipper is turned by 180 so that its arm also points inwards. At the bottom the left
    // one rests at -25 degrees and the right one at 205, both drooping towards red's end.
    engine::Object* o =
        Child(world, root, std::move(name), {-side * kPivotX, y}, side > 0 ? rest : 180.0f + rest);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    rb->setGravityScale(0.0f);
    rb->setMass(2.0f);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->setSize({kFlipperLength, 0.45f});
    // Shifts the box by half its length so the object's origin, the pivot, lies at the arm's end
    // and not its middle.
    box->setOffset({kFlipperLength / 2, 0.0f});
    games::Sprite(world, *o, "Arm", {kFlipperLength / 2, 0.0f}, {kFlipperLength, 0.45f},
                  engine::Sprite2D::Rect(), colour, 8);
    auto* hinge = o->AddComponent<engine::HingeJoint2D>();
    // Left bottom and right top swing counter-clockwise, the others clockwise.
    const float dir = (side > 0) != top ? 1.0f : -1.0f;
    hinge->setUseLimits(true);
    // Hinge angle 0 is the rest pose. The bottom left arm runs from 0 to 50, the bottom right one
    // from 0 to -50, so PointUp drives either of them back against the 0 limit.
    hinge->setLimits(dir > 0 ? engine::JointLimits2D{0.0f, kSwing}
                             : engine::JointLimits2D{-kSwing, 0.0f});
    hinge->setUseMotor(true);
    auto* tap = o->AddComponent<PinBallFireTap>();
    tap->hinge = hinge->handleAs<engine::HingeJoint2D>();
    // At full speed the 50 degree swing takes about 0.06 s.
    tap->swingSpeed = dir * 900.0f;
    // Needs the hinge and swingSpeed set above. It starts the motor towards rest, so the arm is
    // held there before the first touch.
    tap->PointUp();
    return tap;
}

// A touch area over half of a player's end, bound to one flipper.
void TouchArea(engine::Object& parent, std::string name, bool red, bool left, PinBallFireTap* tap,
               glm::vec4 colour) {
    engine::ui::Image* img =
        engine::ui::MakePanel(parent, std::move(name), {glm::vec3(colour), 0.18f}, 0.0f);
    engine::ui::RectTransform& rt = img->rectTransform();
    using engine::ui::AnchorPreset;
    rt.SetAnchors(red ? AnchorPreset::Bottom : AnchorPreset::Top);
    rt.SetSize({540.0f, 520.0f});
    rt.anchoredPosition = {left ? 270.0f : -270.0f, red ? 260.0f : -260.0f};
    auto* button = img->object().AddComponent<TTBHoldButton>();
    // The flipper stays driven up from onDown until onUp, through the same two calls the bot zones
    // make.
    button->onDown.Add(tap, &PinBallFireTap::PointDown);
    button->onUp.Add(tap, &PinBallFireTap::PointUp);
}

// The names must match the strings that the flipper, bumper and ball pass to PlaySound.
games::SoundTable Sounds() {
    games::SoundTable table("Pinball");
    for (const char* n : {"FireTap", "Bumper", "Ball", "Fischio"})
        table.Add(n, n, 0.7f);
    return table;
}

void BuildPinball(engine::World& world, engine::Object& root) {
    const glm::vec4 red = Brimo::MatchLink::PlayerColor(true);
    const glm::vec4 blue = Brimo::MatchLink::PlayerColor(false);
    root.AddComponent<Brimo::AudioInGame>(Sounds().ShellSounds());
    games::AddMainCamera(world, root, kCameraSize, kFloor, "PinBallCamera");

    Sprite(world, root, "Table", {0.0f, 0.0f}, {2 * kHalfW, 2 * kWallHalfH},
           engine::Sprite2D::Rect(), {0.12f, 0.28f, 0.30f, 1.0f}, -100);
    Sprite(world, root, "Middle", {0.0f, 0.0f}, {2 * kHalfW, 0.06f}, engine::Sprite2D::Rect(),
           {1.0f, 1.0f, 1.0f, 0.2f}, -90);
    for (int s : {-1, 1}) {
        // The extra 0.25 is half the wall's thickness, so its inner face sits exactly at x = 6.
        const float x = s * (kHalfW + 0.25f);
        Wall(world, root, s < 0 ? "WallLeft" : "WallRight", {x, 0.0f}, {0.5f, 2 * kWallHalfH},
             0.0f);
        // The slopes from the side walls down to each flipper's pivot.
        for (int e : {-1, 1}) {
            // For s = 1 and e = 1 the slope runs from (6, 8) to (3.6, 9.7): centre (4.8, 8.85),
            // length about 2.94, turned about 145 degrees. The factor below converts radians to
            // degrees.
            const glm::vec2 from{s * kHalfW, e * (kFlipperY - 2.0f)};
            const glm::vec2 to{s * (kPivotX + 0.3f), e * (kFlipperY - 0.3f)};
            const glm::vec2 d = to - from;
            Wall(world, root, "Slope", (from + to) * 0.5f, {std::hypot(d.x, d.y), 0.3f},
                 std::atan2(d.y, d.x) * 57.2957795f);
        }
    }
    // The drains are only drawn; points come from the "Area" trigger.
    Sprite(world, root, "DrainRed", {0.0f, -kWallHalfH}, {2 * kHalfW, 0.12f},
           engine::Sprite2D::Rect(), red, -80);
    Sprite(world, root, "DrainBlue", {0.0f, kWallHalfH}, {2 * kHalfW, 0.12f},
           engine::Sprite2D::Rect(), blue, -80);

    // The exit comes when the ball no longer overlaps the box, with its centre near 12.6 + 0.42 =
    // 13.02. That is past the exit line at 12, so ExitScorer can name a side. A box too short for
    // this would let balls leave without a point.
    engine::Object* area = Child(world, root, "Area");
    auto* areaBox = area->AddComponent<engine::BoxCollider2D>();
    areaBox->setSize({2 * kHalfW + 2.0f, 2 * kAreaHalfH});
    areaBox->setIsTrigger(true);

    PinBallFireTap* redLeft = Flipper(world, root, "RedLeft", 1.0f, false, red);
    PinBallFireTap* redRight = Flipper(world, root, "RedRight", -1.0f, false, red);
    PinBallFireTap* blueLeft = Flipper(world, root, "BlueLeft", 1.0f, true, blue);
    PinBallFireTap* blueRight = Flipper(world, root, "BlueRight", -1.0f, true, blue);

    // Bot zones in front of blue's flippers, one per flipper.
    engine::Object* zones = Child(world, root, "ComCheck");
    for (PinBallFireTap* tap : {blueLeft, blueRight}) {
        // Clear of the pocket by the pivot: a ball cradled there leaves the zone
        // and the bot lets go instead of holding it for ever.
        const float x = tap->transform().position().x < 0 ? -1.6f : 1.6f;
        // With its 2.0 by 2.4 box the zone covers heights 6.6 to 9.0 and 0.6 to 2.6 out from the
        // centre line, while the pivot is at 3.3.
        engine::Object* z = Child(world, *zones, "Zone", {x, kFlipperY - 2.2f});
        auto* box = z->AddComponent<engine::BoxCollider2D>();
        box->setSize({2.0f, 2.4f});
        box->setIsTrigger(true);
        z->AddComponent<PinBallCom>()->fireTap = tap->handleAs<PinBallFireTap>();
    }

    engine::Object* bumpers = Child(world, root, "Bumper");
    // Each spot has a partner mirrored through the centre, so both players face the same layout.
    const glm::vec2 spots[] = {{-2.8f, 4.0f}, {2.8f, -4.0f}, {2.6f, 4.5f}, {-2.6f, -4.5f}};
    int n = 0;
    for (glm::vec2 at : spots) {
        engine::Object* b = Child(world, *bumpers, "Bumper" + std::to_string(n++), at);
        auto* c = b->AddComponent<engine::CircleCollider2D>();
        c->setRadius(0.8f);
        // A trigger does not block the ball; the force from OnTriggerStay2D pushes it away
        // instead.
        c->setIsTrigger(true);
        games::Draw(*b, engine::Sprite2D::Circle(), {1.6f, 1.6f}, {0.98f, 0.78f, 0.2f, 1.0f}, 6);
        b->AddComponent<PinBallBumper>();
    }
    // Hidden until CheckWinLose switches the whole group on.
    bumpers->SetActive(false);

    // Rests just off the middle line until the release, over a blue flipper.
    engine::Object* ball = Child(world, root, "Ball", {1.6f, 0.6f});
    auto* rb = ball->AddComponent<engine::Rigidbody2D>();
    // Kinematic keeps the ball on its spot until PingBallBall releases it. From y = 0.6 the hump
    // then pulls each serve towards blue's end.
    rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    rb->setGravityScale(0.0f);
    // A flipper tip can reach about 45 units per second, and a ball struck that hard could skip
    // through a thin slope between two steps without continuous detection.
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* circle = ball->AddComponent<engine::CircleCollider2D>();
    circle->setRadius(kBallRadius);
    circle->setSharedMaterial({0.05f, 0.6f});
    games::Draw(*ball, engine::Sprite2D::Circle(), glm::vec2(2 * kBallRadius),
                {0.95f, 0.95f, 0.98f, 1.0f}, 10);
    ball->AddComponent<PingBallBall>();

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "PinballCanvas", 35, &root);
    engine::ui::RectTransform* ui = engine::ui::MakeRect(*canvas, "UI");
    ui->Stretch();
    TouchArea(ui->object(), "RedLeftTouch", true, true, redLeft, red);
    TouchArea(ui->object(), "RedRightTouch", true, false, redRight, red);
    // Holds both of blue's touch areas so the controller can switch them off together when the bot
    // plays.
    engine::ui::RectTransform* p2 = engine::ui::MakeRect(ui->object(), "Player2Touch");
    p2->Stretch();
    // Seen from the top, blue's left is the screen's right.
    TouchArea(p2->object(), "BlueLeftTouch", false, false, blueLeft, blue);
    TouchArea(p2->object(), "BlueRightTouch", false, true, blueRight, blue);

    engine::Object* ctlObj = Child(world, root, "PinBallController");
    auto* ctl = ctlObj->AddComponent<Brimo::PinBallController>();
    // The controller skips a group whose handle is empty, so a handle left out here would go
    // unnoticed until that group failed to switch.
    ctl->Player2Touch = p2->object().handle();
    ctl->ComCheck = zones->handle();
    ctl->Bumper = bumpers->handle();
}

} // namespace

void RegisterPinball(engine::World& world) {
    // Nothing is built here; BuildPinball runs when the world calls the lambda with a root object.
    world.RegisterTemplate("Pinball",
                           [](engine::World& w, engine::Object& root) { BuildPinball(w, root); });
}
