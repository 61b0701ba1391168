/*
 * Builds one complete set: the table at the origin and a figure on each side of it. The template's
 * lambda calls BuildTable, then BuildFigure for red and blue, and stores handles to the results in
 * the TTBGameInit on the set's root, through which the play code reaches them. BuildFigure works
 * out the joints from the config's lengths, makes the segments with ArmPart and joins them with
 * Hinge. Each figure object sits at the set's origin, so its trunk and arms are placed directly in
 * the set's frame.
 */
#include "games/arcade/table-push/table_push_set.h"

#include "games/common/build_helpers.h"
#include "games/common/soft_shapes.h"
#include "games/common/tints.h"

#include "games/arcade/table-push/table_push_config.h"
#include "games/arcade/table-push/ttb_com.h"
#include "games/arcade/table-push/ttb_game_init.h"
#include "games/arcade/table-push/ttb_player.h"
#include "games/arcade/table-push/ttb_table_grip.h"

#include "engine/core/object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/joint2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

namespace table_push {
namespace {

using games::Child;
using games::Draw;
using games::Lighten;
using games::Shade;
using games::Soft;

// ---- drawing helpers ----------------------------------------------------------------

constexpr glm::vec4 kSkin{0.96f, 0.78f, 0.62f, 1.0f};
constexpr glm::vec4 kHair{0.22f, 0.15f, 0.11f, 1.0f};
constexpr glm::vec4 kShadow{0.0f, 0.0f, 0.0f, 0.28f};

// A drawn part with no body of its own, riding on `parent`.
void Part(engine::World& world, engine::Object& parent, std::string name, glm::vec2 at,
          engine::Sprite2D sprite, glm::vec2 size, glm::vec4 color, int order) {
    Draw(*Child(world, parent, std::move(name), at), std::move(sprite), size, color, order);
}

// A body that slides on the floor: seen from above, so no gravity.
engine::Rigidbody2D* Body(engine::Object& o, float mass, float drag, int constraints) {
    auto* rb = o.AddComponent<engine::Rigidbody2D>();
    rb->setGravityScale(0.0f);
    rb->setMass(mass);
    rb->setLinearDrag(drag);
    rb->setAngularDrag(2.0f);
    rb->setConstraints(constraints);
    return rb;
}

// ---- the table ----------------------------------------------------------------------

engine::Object* BuildTable(engine::World& world, engine::Object& set, const TablePushConfig& c,
                           glm::vec4 red, glm::vec4 blue) {
    engine::Object* table = Child(world, set, "Table", {0.0f, 0.0f});
    table->setTag(kTableTag);
    table->setLayer(kTableLayer);
    // Only the push along x counts; a table that spun or slid sideways would hide it.
    Body(*table, c.tableMass, c.tableDrag,
         engine::RigidbodyConstraints2D::FreezeRotation |
             engine::RigidbodyConstraints2D::FreezePositionY);
    auto* grip = table->AddComponent<TTBTableGrip>();
    grip->gripDrag = c.tableGripDrag;
    grip->slideDrag = c.tableDrag;
    grip->breakSpeed = c.tableBreakSpeed;
    auto* box = table->AddComponent<engine::BoxCollider2D>();
    // The config holds half extents and the box takes full ones: 1.2 by 2.6 becomes 2.4 by 5.2.
    box->setSize(2.0f * c.tableHalfSize);
    box->setSharedMaterial({0.4f, 0.0f});

    const glm::vec2 size = 2.0f * c.tableHalfSize;
    const float corner = 0.18f;
    // Draw orders run through the whole set: table shadow -20, table 0 to 3, figure shadow 4,
    // forearms 9, upper arms 10, hands 11, shoulders and head 12 to 15. A new part needs an order
    // that fits between them.
    Part(world, *table, "Shadow", {0.18f, 0.12f},
         Soft(engine::Sprite2D::RoundedRect(corner), 10.0f), size + glm::vec2(0.25f), kShadow, -20);
    Draw(*table, engine::Sprite2D::RoundedRect(corner), size, c.tableEdgeColor, 0);
    // Each long edge wears the colour of the side pushing on it.
    const float rim = 0.16f;
    Part(world, *table, "RimRed", {c.tableHalfSize.x - rim / 2, 0.0f},
         engine::Sprite2D::RoundedRect(rim / 2), {rim, size.y - 0.1f}, red, 1);
    Part(world, *table, "RimBlue", {-c.tableHalfSize.x + rim / 2, 0.0f},
         engine::Sprite2D::RoundedRect(rim / 2), {rim, size.y - 0.1f}, blue, 1);

    Part(world, *table, "Top", {0.0f, 0.0f},
         games::Linear(engine::Sprite2D::RoundedRect(corner * 0.7f), Lighten(c.tableColor, 0.12f),
                       Shade(c.tableColor, 0.9f)),
         size - glm::vec2(2.0f * rim + 0.08f, 0.22f), glm::vec4(1.0f), 2);
    // Planks along the table's length.
    const float inner = c.tableHalfSize.x - rim - 0.04f;
    // Three lines at the quarter points of the top: with `inner` = 1.0 they stand at x = -0.5, 0
    // and 0.5.
    for (int i = 1; i < 4; ++i) {
        const float x = -inner + 2.0f * inner * static_cast<float>(i) / 4.0f;
        Part(world, *table, "Plank" + std::to_string(i), {x, 0.0f}, engine::Sprite2D::Rect(),
             {0.035f, size.y - 0.3f}, Shade(c.tableColor, 0.72f), 3);
    }
    return table;
}

// ---- a figure -----------------------------------------------------------------------

struct Segment {
    // A built arm part: the object that carries its hinge, and the body that the next part's hinge
    // connects to. Neither pointer is owned here.
    engine::Object* obj;
    engine::Rigidbody2D* rb;
};

// One arm segment from `from` to `to` (set frame), with its hinge at `from`.
Segment ArmPart(engine::World& world, engine::Object& figure, std::string name, glm::vec2 from,
                glm::vec2 to, const TablePushConfig& c, glm::vec4 color, int order) {
    // The object is centred between the joints and turned so that its local +x runs from `from` to
    // `to`. Hinge and the palm rely on this: the near joint is at -length / 2, the far end at
    // +length / 2. Red's first upper arm runs towards -x and slightly +y, so it is turned by 173
    // degrees.
    const glm::vec2 d = to - from;
    const float length = glm::length(d);
    const float degrees = glm::degrees(std::atan2(d.y, d.x));
    engine::Object* o = Child(world, figure, std::move(name), (from + to) * 0.5f, degrees);
    o->setTag(kFigureTag);
    o->setLayer(kFigureLayer);
    auto* rb = Body(*o, c.armMass, 0.5f, engine::RigidbodyConstraints2D::None);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->setSize({length, c.armWidth});
    box->setSharedMaterial({0.6f, 0.0f});
    // Drawn one arm width longer than the collider, so the round caps are centred on the joints
    // and neighbouring parts overlap without a gap.
    Draw(*o, engine::Sprite2D::RoundedRect(c.armWidth / 2), {length + c.armWidth, c.armWidth},
         color, order);
    return {o, rb};
}

// Joins `own` at its near end to `to`. `length` must be the one the segment was built with, or the
// anchor misses the joint. `lo` must not exceed `hi`, which is why the mirrored arm swaps the
// limits as well as negating them. The motor starts on, so a new figure is braced.
engine::HingeJoint2D* Hinge(Segment& own, engine::Rigidbody2D* to, float length, float lo, float hi,
                            float speed, const TablePushConfig& c) {
    auto* h = own.obj->AddComponent<engine::HingeJoint2D>();
    h->setConnectedBody(to);
    h->setAnchor({-length / 2, 0.0f});
    h->setUseLimits(true);
    h->setLimits({lo, hi});
    h->setMotor({speed, c.motorTorque});
    h->setUseMotor(true);
    return h;
}

// Red stands on +x facing -x, blue on -x facing +x. Worked out for red's arm on
// the +y side and mirrored: a mirror in one axis turns hinge angles round.
TTBPlayer* BuildFigure(engine::World& world, engine::Object& set, bool red,
                       const TablePushConfig& c, glm::vec4 color, bool withBot, TTBCom** bot) {
    const float mx = red ? 1.0f : -1.0f;
    // Half the bend goes to each part: 14 degrees leans the upper arm 7 degrees outwards and the
    // forearm 7 back, so the hand ends level with its shoulder.
    const float a = glm::radians(c.restBend / 2.0f);
    const float reach = (c.upperArmLength + c.foreArmLength) * std::cos(a);
    // Worked from the table outwards: the palm's edge starts 0.02 clear of the table. With the
    // defaults handX = 1.42, reach = 1.5 * cos 7 = 1.489 and trunkX = 2.909, so longer arms move
    // the trunk back and leave the hands in place.
    const float handX = c.tableHalfSize.x + c.handRadius + 0.02f;
    const float trunkX = handX + reach;

    engine::Object* figure = Child(world, set, red ? "RedPlayer" : "BluePlayer", {0.0f, 0.0f});
    figure->setTag(kFigureTag);

    engine::Object* trunk = Child(world, *figure, "Body", {mx * trunkX, 0.0f});
    trunk->setTag(kFigureTag);
    trunk->setLayer(kFigureLayer);
    // The trunk keeps facing the table and stays on the push line.
    auto* trunkRb = Body(*trunk, c.trunkMass, c.trunkDrag,
                         engine::RigidbodyConstraints2D::FreezeRotation |
                             engine::RigidbodyConstraints2D::FreezePositionY);
    auto* chest = trunk->AddComponent<engine::CapsuleCollider2D>();
    // Round-ended across the push line.
    chest->setSize(c.trunkSize);
    chest->setDirection(engine::CapsuleDirection2D::Vertical);
    chest->setSharedMaterial({0.4f, 0.0f});

    // Drawn: shadow, shoulders, head (hair, with the face towards the table).
    Part(world, *trunk, "Shadow", {0.12f, 0.1f}, Soft(engine::Sprite2D::Circle(), 12.0f),
         c.trunkSize + glm::vec2(0.5f), kShadow, 4);
    Draw(*trunk, engine::Sprite2D::Circle(), c.trunkSize, color, 12);
    Part(world, *trunk, "Collar", {-mx * 0.02f, 0.0f}, engine::Sprite2D::Circle(),
         c.trunkSize * glm::vec2(0.55f, 0.6f), Shade(color, 0.8f), 13);
    const float head = c.trunkSize.x * 0.78f;
    // The face lies under the hair and is shifted towards the table, the hair slightly away, so a
    // strip of skin shows on the side the figure looks to.
    Part(world, *trunk, "Face", {-mx * head * 0.22f, 0.0f}, engine::Sprite2D::Circle(),
         {head * 0.8f, head * 0.72f}, kSkin, 14);
    Part(world, *trunk, "Head", {mx * head * 0.06f, 0.0f}, engine::Sprite2D::Circle(), {head, head},
         kHair, 15);

    TTBPlayer* player = figure->AddComponent<TTBPlayer>();
    TTBCom* com = withBot ? figure->AddComponent<TTBCom>() : nullptr;
    // The bot's component gets the same body, force and sounds as the human one, so either can
    // drive the figure. `com` is null for red and is skipped.
    for (TTBPlayer* p : {player, static_cast<TTBPlayer*>(com)}) {
        if (!p)
            continue;
        p->Body = trunkRb->handleAs<engine::Rigidbody2D>();
        p->Force = {-mx * c.push, 0.0f};
        p->IsRedPlayer = red;
        p->kickSounds = c.kickSounds;
        p->braceSound = c.braceSound;
    }

    for (float my : {1.0f, -1.0f}) {
        const std::string side = my > 0 ? "L" : "R";
        // Red's L and blue's R arm have s = +1, red's R and blue's L arm -1.
        const float s = mx * my; // +1: the worked-out arm, -1: its mirror
        const glm::vec2 shoulder{mx * trunkX, my * c.shoulderY};
        // With the defaults the elbow lies 0.75 * sin 7 = 0.091 further out than the shoulder, and
        // the forearm brings the hand back to y = 0.6 or -0.6.
        const glm::vec2 elbow =
            shoulder + c.upperArmLength * glm::vec2(-mx * std::cos(a), my * std::sin(a));
        const glm::vec2 hand =
            elbow + c.foreArmLength * glm::vec2(-mx * std::cos(a), -my * std::sin(a));

        Segment upper = ArmPart(world, *figure, "UpperArm" + side, shoulder, elbow, c, color, 10);
        Segment fore =
            ArmPart(world, *figure, "ForeArm" + side, elbow, hand, c, Lighten(color, 0.18f), 9);
        // A second collider on the forearm's own body, at its far end, so the hand needs no hinge.
        auto* palm = fore.obj->AddComponent<engine::CircleCollider2D>();
        palm->setRadius(c.handRadius);
        palm->setOffset({c.foreArmLength / 2, 0.0f});
        palm->setSharedMaterial({0.6f, 0.0f});
        Part(world, *fore.obj, "Hand", {c.foreArmLength / 2, 0.0f}, engine::Sprite2D::Circle(),
             glm::vec2(2.0f * c.handRadius + 0.06f), kSkin, 11);

        // Braced, each motor holds its joint against the limit of the rest pose; limp,
        // the shoulder swings the elbow out and the elbow folds.
        const float v = c.motorSpeed;
        // For s = +1 the shoulder may turn from -65 to 0 and its motor runs at +800; the elbow may
        // turn from 0 to 130 and runs at -800, so both press towards 0. The mirror negates speeds
        // and ranges together; flipping one alone would make the motor fold the arm.
        auto* shoulderHinge =
            s > 0 ? Hinge(upper, trunkRb, c.upperArmLength, -c.shoulderBend, 0.0f, v, c)
                  : Hinge(upper, trunkRb, c.upperArmLength, 0.0f, c.shoulderBend, -v, c);
        auto* elbowHinge = s > 0 ? Hinge(fore, upper.rb, c.foreArmLength, 0.0f, c.elbowBend, -v, c)
                                 : Hinge(fore, upper.rb, c.foreArmLength, -c.elbowBend, 0.0f, v, c);
        for (TTBPlayer* p : {player, static_cast<TTBPlayer*>(com)}) {
            if (!p)
                continue;
            p->HingeJoints.push_back(shoulderHinge->handleAs<engine::HingeJoint2D>());
            p->HingeJoints.push_back(elbowHinge->handleAs<engine::HingeJoint2D>());
        }
    }
    // Off until TTBGameInit::Init picks which of the two blue components runs; both on would drive
    // the same body.
    if (com)
        com->setEnabled(false);
    if (bot)
        *bot = com;
    return player;
}

} // namespace

engine::Template MakeSetTemplate(const TablePushConfig& config, glm::vec4 red, glm::vec4 blue) {
    // Config and colours are captured by value, because the template is run again for each rebuilt
    // set, when the caller's arguments may be gone.
    return {kSetName, [config, red, blue](engine::World& world, engine::Object& set) {
                auto* init = set.AddComponent<TTBGameInit>();
                engine::Object* table = BuildTable(world, set, config, red, blue);
                TTBCom* com = nullptr;
                TTBPlayer* redPlayer = BuildFigure(world, set, true, config, red, false, nullptr);
                TTBPlayer* bluePlayer = BuildFigure(world, set, false, config, blue, true, &com);
                init->TableTrans = table->handle();
                init->RedPlayer = redPlayer->handleAs<TTBPlayer>();
                init->BluePlayer = bluePlayer->handleAs<TTBPlayer>();
                init->Com = com->handleAs<TTBCom>();
            }};
}

} // namespace table_push
