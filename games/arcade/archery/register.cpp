/*
 * Builds the whole archery match as a tree of objects under one root. RegisterArchery stores a
 * template whose builder loads the config and hands it to BuildArchery, which makes the camera and
 * field, the target layouts, the hit effect, two player bows and the bot's bow. The controller
 * comes last, since it is given handles to the parts made before it. The field's half size is
 * worked out from cameraSize in the same way for the drawing, the targets and the arrows, so the
 * three agree.
 */
#include "games/arcade/archery/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/continue_button.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/arcade/archery/archery.h"
#include "games/arcade/archery/archery_arrow.h"
#include "games/arcade/archery/archery_bot.h"
#include "games/arcade/archery/archery_config.h"
#include "games/arcade/archery/archery_controller.h"
#include "games/arcade/archery/archery_effect.h"
#include "games/arcade/archery/archery_spawn_target.h"
#include "games/arcade/archery/archery_target.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/make.h"
#include "engine/ui/rect_transform.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using games::Child;
using games::Shade;
using games::SoftCircle;
using games::Sprite;

constexpr const char* kTemplateName = "Archery";
// Physics layer of the target balls, which the bot's aim ray looks for.
constexpr int kBallLayer = 8;

// Sorting orders from back to front. Grass, stripes and tint lie lowest, balls stay behind the
// bows, and the arrow is drawn over limb and string, so a new sprite needs a value between its
// neighbours here.
enum Order {
    kGrass = -100,
    kStripes = -95,
    kHalfTint = -90,
    kWall = -80,
    kBallShadow = -20,
    kBall = -10,
    kBallShine = -9,
    kIcon = 0,
    kBowLimb = 10,
    kString = 11,
    kArrow = 12,
    kEffect = 20,
};

// ---- field -------------------------------------------------------------------

void BuildField(engine::World& world, engine::Object& root, const ArcheryConfig& c) {
    const glm::vec2 half = games::FieldHalf(c.cameraSize);
    const float halfH = half.y, halfW = half.x;
    engine::Object* field = Child(world, root, "Field", {0, 0});
    Sprite(world, *field, "Grass", {0, 0}, {2 * halfW + 1, 2 * halfH + 1}, engine::Sprite2D::Rect(),
           c.grassColour, kGrass);
    // Mown stripes across the field.
    const int stripes = 12;
    const float stripeH = 2 * halfH / stripes;
    // Every second stripe is drawn and the grass shows between them. With halfH 6 a stripe is 1
    // high, and the six dark ones are centred at -5.5, -3.5 and so on up to 4.5.
    for (int i = 0; i < stripes; i += 2)
        Sprite(world, *field, "Stripe" + std::to_string(i),
               {0.0f, -halfH + stripeH * (static_cast<float>(i) + 0.5f)}, {2 * halfW + 1, stripeH},
               engine::Sprite2D::Rect(), c.grassDarkColour, kStripes);
    // Each player's half, faintly tinted in his colour.
    Sprite(world, *field, "RedHalf", {0.0f, -halfH / 2}, {2 * halfW + 1, halfH},
           engine::Sprite2D::Rect(), glm::vec4(glm::vec3(c.redColour), 0.07f), kHalfTint);
    Sprite(world, *field, "BlueHalf", {0.0f, halfH / 2}, {2 * halfW + 1, halfH},
           engine::Sprite2D::Rect(), glm::vec4(glm::vec3(c.blueColour), 0.07f), kHalfTint);
    Sprite(world, *field, "CentreLine", {0, 0}, {2 * halfW, 0.06f}, engine::Sprite2D::Rect(),
           glm::vec4(1, 1, 1, 0.35f), kHalfTint);

    // Walls just outside the view stop every arrow; a visible rim marks them.
    const float t = c.wallThickness;
    struct Wall {
        const char* name;
        glm::vec2 pos, size;
    };
    // Each wall's centre lies half its thickness outside the view, so its inner face is exactly on
    // the edge. With halfW 3 and t 1 the left wall spans x from -4 to -3. Each wall is also 2t
    // longer than its side of the field, which makes them overlap at the corners and leaves no gap
    // there for an arrow.
    const Wall walls[] = {
        {"WallLeft", {-halfW - t / 2, 0}, {t, 2 * halfH + 2 * t}},
        {"WallRight", {halfW + t / 2, 0}, {t, 2 * halfH + 2 * t}},
        {"WallTop", {0, halfH + t / 2}, {2 * halfW + 2 * t, t}},
        {"WallBottom", {0, -halfH - t / 2}, {2 * halfW + 2 * t, t}},
    };
    for (const Wall& w : walls) {
        engine::Object* o = Child(world, *field, w.name, w.pos);
        o->setTag(ArcheryArrow::kWallTag);
        o->AddComponent<engine::BoxCollider2D>()->setSize(w.size);
    }
    for (int s : {-1, 1})
        Sprite(world, *field, s < 0 ? "RimLeft" : "RimRight", {s * (halfW - 0.1f), 0.0f},
               {0.2f, 2 * halfH}, engine::Sprite2D::Rect(), c.wallColour, kWall);
}

// ---- targets -----------------------------------------------------------------

ArcheryTarget* AddTarget(engine::Object& o, const ArcheryLayoutConfig& l) {
    using Kind = ArcheryLayoutConfig::Kind;
    switch (l.kind) {
    case Kind::RotateBackOrFront: {
        auto* t = o.AddComponent<TargetRotateBackorFront>();
        t->rotateSpeed = l.speed;
        t->isRotationRight = l.right;
        return t;
    }
    // This kind takes no right flag: the sign of its speed alone sets the way it turns.
    case Kind::RotateCircle: {
        auto* t = o.AddComponent<TargetRotateCircle>();
        t->rotateSpeed = l.speed;
        return t;
    }
    case Kind::Horizontal: {
        auto* t = o.AddComponent<TargetRotateHoriztal>();
        t->tranformSpeed = l.speed;
        t->isTranformRight = l.right;
        return t;
    }
    // A still layout gets the plain base class, whose DoAction does nothing.
    case Kind::Still:
        break;
    }
    return o.AddComponent<ArcheryTarget>();
}

// Makes every configured layout up front, hidden, and lists it in the spawner, which later just
// switches them on and off. An empty list gives a spawner whose SpawnTarget returns false.
ArcherySpawnTarget* BuildTargets(engine::World& world, engine::Object& root,
                                 const ArcheryConfig& c) {
    engine::Object* holder = Child(world, root, "Targets", {0, 0});
    auto* spawner = holder->AddComponent<ArcherySpawnTarget>();
    const glm::vec2 half = games::FieldHalf(c.cameraSize);
    const float r = c.ballRadius;
    for (size_t i = 0; i < c.layouts.size(); ++i) {
        const ArcheryLayoutConfig& l = c.layouts[i];
        engine::Object* layout = Child(world, *holder, "Layout" + std::to_string(i), l.centre);
        ArcheryTarget* target = AddTarget(*layout, l);
        // This limit lets DestroyAll count a ball that has slid out of view as gone; without it a
        // sliding layout could keep a round waiting for a ball nobody can hit.
        target->fieldHalf = half;
        for (size_t b = 0; b < l.balls.size(); ++b) {
            engine::Object* ball = Child(world, *layout, "Ball" + std::to_string(b), l.balls[b]);
            ball->setTag(ArcheryArrow::kBallTag);
            ball->setLayer(kBallLayer);
            ball->AddComponent<engine::CircleCollider2D>()->setRadius(r);
            ball->AddComponent<ArcheryBersaglio>();
            Sprite(world, *ball, "Shadow", {0.06f, -0.08f}, glm::vec2(2.5f * r), SoftCircle(12),
                   glm::vec4(0, 0, 0, 0.3f), kBallShadow);
            Sprite(world, *ball, "Body", {0, 0}, glm::vec2(2 * r),
                   games::Radial(engine::Sprite2D::Circle(), Shade(c.ballColour, 1.15f),
                                 Shade(c.ballColour, 0.78f)),
                   glm::vec4(1.0f), kBall);
            Sprite(world, *ball, "Ring", {0, 0}, glm::vec2(2 * r), engine::Sprite2D::Ring(0.07f),
                   Shade(c.ballColour, 0.6f), kBallShine);
            Sprite(world, *ball, "Shine", {-0.3f * r, 0.3f * r}, glm::vec2(0.6f * r), SoftCircle(8),
                   glm::vec4(1, 1, 1, 0.6f), kBallShine);
            target->balls.push_back(ball->handle());
        }
        // Hidden until SpawnTarget picks it; otherwise all layouts would stand on the field at
        // once.
        layout->SetActive(false);
        spawner->Targets.push_back(target->handleAs<ArcheryTarget>());
    }
    return spawner;
}

ArcheryEffect* BuildEffect(engine::World& world, engine::Object& root, const ArcheryConfig& c) {
    engine::Object* o = Child(world, root, "EffectHit", {0, 0});
    // The controller emits the particles itself, as many as the hit asks for.
    games::AddBurst(*o, {.duration = 0.4f,
                         .lifetime = {0.3f, 0.45f},
                         .speed = {3.0f, 5.0f},
                         .size = {0.18f, 0.32f},
                         .colour = Shade(c.ballColour, 1.1f),
                         .maxParticles = 200,
                         .radius = 0.2f,
                         .shrink = true,
                         .order = kEffect});
    // ArcheryEffect looks for its particle system on its own object, hence the burst is added to
    // the same object first. It emits index particles a hit, so at 8 the limit of 200 leaves room
    // for 25 bursts alive together.
    auto* fx = o->AddComponent<ArcheryEffect>();
    fx->index = c.effectIndex;
    return fx;
}

// ---- bows --------------------------------------------------------------------

// A bow's limb seen from above: a crescent bulging forward (+y).
engine::Sprite2D Limb() {
    // Points lie in a unit square. In the middle the outer edge reaches 1.0 and the inner 0.62, so
    // the limb is 0.38 thick there, and at the tips 0.08. The inner edge is walked backwards so
    // that the outline goes round once without crossing itself.
    std::vector<glm::vec2> pts;
    const int n = 14;
    for (int i = 0; i <= n; ++i) { // outer edge, left to right
        const float t = static_cast<float>(i) / n;
        pts.push_back({t, 0.08f + 0.92f * std::sin(t * 3.14159f)});
    }
    for (int i = n; i >= 0; --i) { // inner edge, right to left
        const float t = static_cast<float>(i) / n;
        pts.push_back({t, 0.0f + 0.62f * std::sin(t * 3.14159f)});
    }
    return engine::Sprite2D::Polygon(pts);
}

// Draws an arrow pointing to +y with its origin at the tail, so turning or scaling the object
// works from the nock end. It adds no collider or behaviour, which lets the flying arrows and the
// spare icons share it.
engine::Object* ArrowShape(engine::World& world, engine::Object& parent, std::string name,
                           float length, glm::vec4 fletch, const ArcheryConfig& c, int order) {
    engine::Object* a = Child(world, parent, std::move(name), {0, 0});
    Sprite(world, *a, "Shaft", {0.0f, length / 2}, {0.09f, length},
           engine::Sprite2D::RoundedRect(0.04f), Shade(c.woodColour, 1.3f), order);
    Sprite(world, *a, "Head", {0.0f, length}, {0.3f, 0.36f}, engine::Sprite2D::RegularPolygon(3),
           glm::vec4(0.82f, 0.84f, 0.88f, 1.0f), order);
    for (int s : {-1, 1})
        Sprite(world, *a, s < 0 ? "FletchLeft" : "FletchRight", {s * 0.08f, 0.16f}, {0.12f, 0.34f},
               engine::Sprite2D::RoundedRect(0.05f), fletch, order);
    return a;
}

// Builds one bow under its side object, for Archery as well as ArcheryBot, so the fields set here
// must exist in both. Limb, tips, pull points and arrows are children of the bow and turn with it;
// the string and the icons hang on the side.
template <class Bow>
Bow* BuildBow(engine::World& world, engine::Object& side, std::string name, bool red, bool bot,
              const ArcheryConfig& c, engine::Object& root) {
    const glm::vec4 colour = red ? c.redColour : c.blueColour;
    engine::Object* o = Child(world, side, std::move(name), {0, 0});
    const float w = c.bowWidth;
    // Limb, grip and tips, with the bow's pivot at the nock.
    Sprite(world, *o, "Limb", {0.0f, 0.45f}, {w, 0.9f}, Limb(), Shade(c.woodColour, 1.0f),
           kBowLimb);
    Sprite(world, *o, "Grip", {0.0f, 1.2f}, {0.36f, 0.3f}, engine::Sprite2D::RoundedRect(0.1f),
           colour, kBowLimb);
    // The tips sit 0.05 in from the ends of the limb: a bowWidth of 3 puts them at -1.45 and 1.45.
    // Between NoPullPoint at 0.1 and PullPoint at -1.9 lies a full draw of 2 units.
    engine::Object* left = Child(world, *o, "posLeftAr", {-w / 2 + 0.05f, 0.1f});
    engine::Object* right = Child(world, *o, "posRightAr", {w / 2 - 0.05f, 0.1f});
    engine::Object* rest = Child(world, *o, "NoPullPoint", {0.0f, 0.1f});
    engine::Object* pull = Child(world, *o, "PullPoint", {0.0f, -1.9f});
    for (engine::Object* tip : {left, right})
        Sprite(world, *tip, "Tip", {0, 0}, {0.22f, 0.22f}, engine::Sprite2D::Circle(), colour,
               kBowLimb);

    auto* bow = o->AddComponent<Bow>();
    bow->isRedPlayer = red;
    bow->isBot = bot;
    bow->gamePlayer = red ? GamePlayer::P1 : GamePlayer::P2;
    bow->speedRotate = c.speedRotate;
    bow->timeAllowTouch = c.timeAllowTouch;
    bow->posLeftAr = left->handle();
    bow->posRightAr = right->handle();
    bow->NoPullPoint = rest->handle();
    bow->PullPoint = pull->handle();
    bow->bowTransform = o->handle();

    engine::Object* string = Child(world, side, "String", {0, 0});
    auto* line = string->AddComponent<engine::LineRenderer>();
    line->startWidth = line->endWidth = 0.06f;
    line->startColor = line->endColor = c.stringColour;
    line->sortingOrder = kString;
    bow->lr = line->template handleAs<engine::LineRenderer>();

    const glm::vec2 half = games::FieldHalf(c.cameraSize);
    for (int i = 0; i < Archery::kArrows; ++i) {
        engine::Object* arrow =
            ArrowShape(world, *o, "Arrow" + std::to_string(i), c.arrowLength, colour, c, kArrow);
        arrow->transform().setLocalScale(glm::vec3(0.0f));
        auto* rb = arrow->AddComponent<engine::Rigidbody2D>();
        rb->setGravityScale(0.0f);
        rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
        auto* box = arrow->AddComponent<engine::BoxCollider2D>();
        box->setSize({0.16f, c.arrowLength});
        // The arrow's origin is its tail, so the box is moved forward by half its length to cover
        // the shaft from 0 to arrowLength.
        box->setOffset({0.0f, c.arrowLength / 2});
        box->setIsTrigger(true);
        auto* a = arrow->AddComponent<ArcheryArrow>();
        a->speed = c.arrowSpeed;
        // The limit lies 1 unit beyond the outer faces of the walls: a half field of 3 by 6 with
        // walls 1 thick gives 5 by 8.
        a->fieldLimit = half + c.wallThickness + 1.0f;
        bow->arrows.push_back(a->template handleAs<ArcheryArrow>());

        // The spare-arrow icons stand beside the bow and do not turn with it.
        engine::Object* icon =
            ArrowShape(world, side, "ArrowIcon" + std::to_string(i), 0.9f, colour, c, kIcon);
        icon->transform().setLocalPosition(
            {w / 2 + 0.55f + 0.35f * static_cast<float>(i), -0.9f, 0.0f});
        icon->transform().setLocalScale(glm::vec3(0.0f));
        bow->arrowSpawns.push_back(icon->handle());
    }
    (void)root;
    // The bot's component starts switched off and the players' on, which fits the controller's
    // isPvP starting as true.
    bow->setEnabled(!bot);
    return bow;
}

// Clip lists count from 0 and sound names from 1, so throwClips[0] becomes Arrow_Throw_1. Both
// lists must hold at least three entries.
games::SoundTable Sounds(const ArcheryConfig& c) {
    games::SoundTable table("Archery");
    for (int i = 0; i < 3; ++i) {
        table.Add("Arrow_Throw_" + std::to_string(i + 1), c.throwClips[static_cast<size_t>(i)]);
        table.Add("Arrow_Hit_" + std::to_string(i + 1), c.hitClips[static_cast<size_t>(i)]);
    }
    return table;
}

} // namespace

void BuildArchery(engine::World& world, engine::Object& root, const ArcheryConfig& c) {
    // An empty list is just logged here and the rest is still built; the refusal comes when the
    // spawner finds nothing to pick.
    if (c.layouts.empty())
        engine::Log::Error("Archery: the layout list is empty; the match will refuse to start");
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.grassColour);

    BuildField(world, root, c);
    ArcherySpawnTarget* spawner = BuildTargets(world, root, c);
    ArcheryEffect* effect = BuildEffect(world, root, c);

    engine::Object* redSide = Child(world, root, "RedSide", {0.0f, -c.bowY});
    engine::Object* blueSide = Child(world, root, "BlueSide", {0.0f, c.bowY});
    games::FacePlayer(*blueSide, true);
    Archery* red = BuildBow<Archery>(world, *redSide, "BowRed", true, false, c, root);
    Archery* blue = BuildBow<Archery>(world, *blueSide, "BowBlue", false, false, c, root);
    // The bot's side takes the same spot as the blue one, and its bow also plays as P2, since red
    // is false.
    engine::Object* botSide = Child(world, root, "BotSide", {0.0f, c.bowY});
    games::FacePlayer(*botSide, true);
    ArcheryBot* bot = BuildBow<ArcheryBot>(world, *botSide, "BowBot", false, true, c, root);
    // Made from the constant that sets the balls' layer, so that the two cannot drift apart.
    bot->layerMask = engine::Layers::Mask(kBallLayer);
    bot->angleLimitMin = c.botAngleMin;
    bot->angleLimitMax = c.botAngleMax;
    bot->rotateSpeed = c.botRotateSpeed;

    engine::ui::Button* button = games::ContinueButton(world, root, "ArcheryCanvas", "btnContinue",
                                                       /*bothSides=*/true);

    engine::Object* controllerObj = Child(world, root, "ArcheryController", {0, 0});
    auto* controller = controllerObj->AddComponent<ArcheryController>();
    controller->redArchery = red->handleAs<Archery>();
    controller->blueArchery = blue->handleAs<Archery>();
    controller->aIArchery = bot->handleAs<ArcheryBot>();
    controller->spawnTarget = spawner->handleAs<ArcherySpawnTarget>();
    controller->EffectHit = effect->handleAs<ArcheryEffect>();
    controller->btnContinue = button->handleAs<engine::ui::Button>();
}

void RegisterArchery(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        // The config is loaded each time the template is built, not when it is registered.
        BuildArchery(w, root, ArcheryConfig::Load());
    });
}
