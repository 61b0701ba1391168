/*
 * Builds the whole match as objects under one root and registers it as a template, along with the
 * spark that is copied at wall hits. BuildMiniFootball makes MCSystem before the pitch because
 * walls and goals keep a handle to it, then adds the ball, the sticks and the footballers, whose
 * handles it stores back in MCSystem. Blue footballers get a human and a bot component, both
 * disabled; MCGameManager, added last, has one kind enabled when it starts. Blue's places are
 * red's with the sign flipped, so one set of numbers serves both sides.
 */
#include "games/ball/mini-football/register.h"

#include "games/common/bob_clips.h"
#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/field_bodies.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/side_stick.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/ball/mini-football/mc_ball.h"
#include "games/ball/mini-football/mc_player_movement.h"
#include "games/ball/mini-football/mc_system.h"
#include "games/ball/mini-football/mini_football_config.h"

#include "shell/audio_in_game.h"

#include "engine/anim/anim_clip.h"
#include "engine/anim/animation.h"
#include "engine/core/world.h"
#include "engine/input/monkey_target.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_text.h"
#include "engine/ui/joystick.h"
#include "engine/ui/make.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using games::Child;
using games::Sprite;

// ---- types -------------------------------------------------------------------

constexpr const char* kTemplateName = "MiniFootball";
constexpr const char* kHitTemplate = "MiniFootballHit";
// Must equal the tag MCBall tests for in mc_ball.cpp, or touches would neither speed the ball up
// nor release held footballers.
constexpr const char* kPlayerTag = "Player";
// Draw order, low to high: the clock lies above the pitch lines but under the players, and the
// ball passes over them. The gaps leave room for parts drawn at kHead + 1 and kBall + 1.
enum Order {
    kGrass = -100,
    kStripe = -99,
    kLine = -90,
    kClock = -80,
    kGoalNet = -70,
    kShadow = -10,
    kBody = 0,
    kHead = 1,
    kBall = 10,
    kSpark = 20,
};

// ---- set-up ------------------------------------------------------------------

// Running bobs the shirt; standing keeps it still.
std::shared_ptr<const engine::AnimClipSet> FootballerClips() {
    // Built on the first call and shared by every footballer; the names have to be those Run
    // plays.
    static const std::shared_ptr<const engine::AnimClipSet> clips =
        games::BobClips(mini_football::kRunClip, mini_football::kIdleClip, 0.3f, {1.08f, 0.94f});
    return clips;
}

engine::Object* Wall(engine::World& world, engine::Object& root, std::string name, glm::vec2 at,
                     glm::vec2 size, const MiniFootballConfig& c, MCSystem& sys) {
    engine::Object* o = Child(world, root, std::move(name), at);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->setSize(size);
    box->setSharedMaterial({0.0f, c.wallBounciness});
    o->AddComponent<MCMuroSuCollision>()->mcSystem = sys.handleAs<MCSystem>();
    Sprite(world, *o, "Look", {0, 0}, size, engine::Sprite2D::Rect(), c.border, kLine);
    return o;
}

void Markings(engine::World& world, engine::Object& root, const MiniFootballConfig& c) {
    const glm::vec2 h = c.pitchHalf;
    Sprite(world, root, "Grass", {0, 0}, 2.0f * h, engine::Sprite2D::Rect(), c.grass, kGrass);
    const int stripes = 8;
    // Only the even bands are drawn. With a half height of 17 each is 4.25 high, and the first is
    // centred at -17 + 2.125 = -14.875.
    const float band = 2.0f * h.y / stripes;
    for (int i = 0; i < stripes; i += 2)
        Sprite(world, root, "Stripe", {0.0f, -h.y + band * (i + 0.5f)}, {2.0f * h.x, band},
               engine::Sprite2D::Rect(), c.grassStripe, kStripe);
    const float w = 0.16f;
    Sprite(world, root, "Halfway", {0, 0}, {2.0f * h.x, w}, engine::Sprite2D::Rect(), c.line,
           kLine);
    Sprite(world, root, "CentreCircle", {0, 0}, glm::vec2(7.0f), engine::Sprite2D::Ring(0.05f),
           c.line, kLine);
    for (int side : {-1, 1}) {
        const float y = side * (h.y - 2.5f);
        Sprite(world, root, "BoxFront", {0.0f, side * (h.y - 5.0f)}, {c.goalWidth + 5.0f, w},
               engine::Sprite2D::Rect(), c.line, kLine);
        for (int edge : {-1, 1})
            Sprite(world, root, "BoxSide", {edge * (c.goalWidth + 5.0f) / 2, y}, {w, 5.0f},
                   engine::Sprite2D::Rect(), c.line, kLine);
    }
}

// The end walls beside each goal mouth, the pocket behind it and the goal
// trigger inside the pocket, past the line by more than the ball's radius.
void Goals(engine::World& world, engine::Object& root, const MiniFootballConfig& c, MCSystem& sys) {
    const glm::vec2 h = c.pitchHalf;
    const float t = c.wallThickness, mouth = c.goalWidth / 2, depth = c.goalDepth;
    // The side walls run past the pockets to the outer face of the nets: 2 * (17 + 1.8 + 1) = 39.6
    // by default. Their centres lie half a thickness outside, so the inner faces stand on the
    // pitch's edge.
    Wall(world, root, "WallLeft", {-h.x - t / 2, 0}, {t, 2 * (h.y + depth + t)}, c, sys);
    Wall(world, root, "WallRight", {h.x + t / 2, 0}, {t, 2 * (h.y + depth + t)}, c, sys);
    // Cut corners: a ball pinned in a corner would wait there for ever.
    for (glm::vec2 corner :
         {glm::vec2{-h.x, -h.y}, glm::vec2{h.x, -h.y}, glm::vec2{-h.x, h.y}, glm::vec2{h.x, h.y}}) {
        const glm::vec2 in{corner.x < 0 ? 1.0f : -1.0f, corner.y < 0 ? 1.0f : -1.0f};
        engine::Object* o = Child(world, root, "Corner", {0, 0});
        auto* poly = o->AddComponent<engine::PolygonCollider2D>();
        // Two points lie on the pitch's edges and the third a wall's thickness outside, so the
        // triangle overlaps both walls and leaves no gap. For the corner (-8.4, -17) they are
        // (-6.4, -17), (-9.4, -18) and (-8.4, -15).
        const std::vector<glm::vec2> points{corner + glm::vec2{in.x * c.cornerCut, 0},
                                            corner - in * t,
                                            corner + glm::vec2{0, in.y * c.cornerCut}};
        poly->setPoints(points);
        poly->setSharedMaterial({0.0f, c.wallBounciness});
        o->AddComponent<MCMuroSuCollision>()->mcSystem = sys.handleAs<MCSystem>();
        std::vector<glm::vec2> unit;
        const glm::vec2 lo = glm::min(glm::min(points[0], points[1]), points[2]);
        const glm::vec2 hi = glm::max(glm::max(points[0], points[1]), points[2]);
        // The outline is passed as fractions of its bounding box, and the position and size below
        // put it back in place: in the box from (-9.4, -18) to (-6.4, -15) the point (-6.4, -17)
        // becomes (1, 0.33).
        for (glm::vec2 p : points)
            unit.push_back((p - lo) / (hi - lo));
        Sprite(world, *o, "Look", (lo + hi) / 2.0f, hi - lo, engine::Sprite2D::Polygon(unit),
               c.border, kLine);
    }
    // From the mouth's edge to the side wall: 8.4 - 2.5 = 5.9 by default, so each piece is centred
    // 2.5 + 2.95 = 5.45 from the middle.
    const float endLength = h.x - mouth;
    for (int side : {-1, 1}) {
        const bool top = side > 0;
        const std::string end = top ? "Top" : "Bottom";
        const float y = side * (h.y + t / 2);
        Wall(world, root, "Wall" + end + "Left", {-(mouth + endLength / 2), y}, {endLength, t}, c,
             sys);
        Wall(world, root, "Wall" + end + "Right", {mouth + endLength / 2, y}, {endLength, t}, c,
             sys);
        const float pocketY = side * (h.y + depth / 2);
        // A post is half a wall thick, so a quarter of t puts its inner face level with the
        // mouth's edge: centre 2.75, width 0.5, face at 2.5.
        Wall(world, root, "Post" + end + "Left", {-(mouth + t / 4), pocketY}, {t / 2, depth}, c,
             sys);
        Wall(world, root, "Post" + end + "Right", {mouth + t / 4, pocketY}, {t / 2, depth}, c, sys);
        // Widened by t to cover the backs of both posts.
        Wall(world, root, "Net" + end, {0, side * (h.y + depth + t / 2)}, {c.goalWidth + t, t}, c,
             sys);
        Sprite(world, root, "GoalMouth" + end, {0.0f, pocketY}, {c.goalWidth, depth},
               engine::Sprite2D::Rect(), games::Shade(c.grass, 0.75f), kGoalNet);
        // The trigger starts this far behind the goal line: 0.6 + 0.2 = 0.8 by default, so the
        // ball first touches it when its centre is 0.2 past the line. The cap keeps a fifth of the
        // depth for the trigger in a shallow goal: a depth of 0.5 gives a lip of 0.4 and a trigger
        // 0.1 deep.
        const float lip = std::min(c.ballRadius + 0.2f, depth * 0.8f);
        engine::Object* goal = Child(world, root, top ? "GoalBlue" : "GoalRed",
                                     {0, side * (h.y + lip + (depth - lip) / 2)});
        auto* box = goal->AddComponent<engine::BoxCollider2D>();
        box->setSize({c.goalWidth, depth - lip});
        // A trigger lets the ball through to the net instead of bouncing it off.
        box->setIsTrigger(true);
        auto* target = goal->AddComponent<MCTarget>();
        // The owner of the goal, not the scorer: MCSystem::Goal credits the other side.
        target->player = top ? GamePlayer::P2 : GamePlayer::P1;
        target->mcSystem = sys.handleAs<MCSystem>();
        (top ? sys.BlueTarget : sys.RedTarget) = target->handleAs<MCTarget>();
    }
}

MCBall* Ball(engine::World& world, engine::Object& root, const MiniFootballConfig& c) {
    engine::Object* o = Child(world, root, "Ball", {0, 0});
    o->setTag(MCBall::kTag);
    games::AddRollingBall(*o, {c.ballRadius, c.ballMass, c.ballDrag, 0.0f, c.ballBounciness});
    const glm::vec2 d{2.0f * c.ballRadius};
    Sprite(world, *o, "Shadow", {0.15f, -0.2f}, d * 1.05f, games::SoftCircle(0.35f),
           {0.0f, 0.0f, 0.0f, 0.3f}, kShadow);
    games::Draw(*o, games::Radial(engine::Sprite2D::Circle(), c.ball, games::Shade(c.ball, 0.8f)),
                d, glm::vec4(1.0f), kBall);
    Sprite(world, *o, "Patch", {0, 0}, d * 0.42f, engine::Sprite2D::RegularPolygon(5),
           {0.12f, 0.12f, 0.14f, 1.0f}, kBall + 1);
    return o->AddComponent<MCBall>();
}

// A round player seen from above, shirt in the side's colour, facing up its axis.
template <class Mover>
Mover* Footballer(engine::World& world, engine::Object& root, const std::string& name,
                  const MiniFootballerConfig& f, bool top, const MiniFootballConfig& c) {
    const float s = top ? -1.0f : 1.0f; // blue's are red's turned through the centre
    engine::Object* o = Child(world, root, name, f.start * s, top ? games::kTopTurn : 0.0f);
    o->setTag(kPlayerTag);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    rb->setGravityScale(0.0f);
    rb->setMass(c.footballerMass);
    // Run turns the footballer to face its way, so knocks must not spin it.
    rb->setFreezeRotation(true);
    auto* circle = o->AddComponent<engine::CircleCollider2D>();
    circle->setRadius(c.footballerRadius);
    circle->setSharedMaterial({0.0f, 0.2f});
    const float r = c.footballerRadius;
    const glm::vec4 shirt = top ? c.blue : c.red;
    Sprite(world, *o, "Shadow", {0.15f * s, -0.2f * s}, glm::vec2(2.2f * r),
           games::SoftCircle(0.35f), {0.0f, 0.0f, 0.0f, 0.3f}, kShadow);
    engine::Object* body = Child(world, *o, "Body");
    Sprite(world, *body, "Shirt", {0, 0}, {2.0f * r, 1.3f * r}, engine::Sprite2D::RoundedRect(0.5f),
           shirt, kBody);
    Sprite(world, *body, "Head", {0.0f, 0.05f * r}, glm::vec2(0.9f * r),
           games::Radial(engine::Sprite2D::Circle(), {0.98f, 0.85f, 0.7f, 1.0f},
                         {0.85f, 0.68f, 0.52f, 1.0f}),
           glm::vec4(1.0f), kHead);
    Sprite(world, *body, "Nose", {0.0f, 0.5f * r}, glm::vec2(0.24f * r), engine::Sprite2D::Circle(),
           games::Shade(shirt, 0.7f), kHead + 1);
    o->AddComponent<engine::Animation>(FootballerClips(), mini_football::kIdleClip);
    // Comes after Rigidbody2D and Animation, which its Awake looks up on the same object.
    auto* mover = o->AddComponent<Mover>();
    // Turning swaps the corners: for blue the box (-8, -16) to (8, 12) becomes (8, 16) to (-8,
    // -12). Sorting them again gives y from -12 to 16; std::clamp in Run needs the lower bound
    // first.
    const glm::vec2 a = f.boxMin * s, b = f.boxMax * s;
    mover->startX = std::min(a.x, b.x);
    mover->endX = std::max(a.x, b.x);
    mover->startY = std::min(a.y, b.y);
    mover->endY = std::max(a.y, b.y);
    return mover;
}

// A white spark: the template is built without the match's record.
void HitEffect(engine::Object& root) {
    games::BurstLook look;
    look.count = 10;
    look.colour = glm::vec4(1.0f);
    look.size = {0.12f, 0.3f};
    look.radius = 0.3f;
    look.shrink = true;
    look.order = kSpark;
    auto* fx = games::AddBurst(root, look);
    fx->Play();
    // Removes the copy after its life, or one would stay behind for each wall hit.
    root.AddComponent<MCEffectHit>();
}

// Maps the names that the code plays to the clips that the record chooses, so a sound can be
// changed without touching the callers.
games::SoundTable Sounds(const MiniFootballConfig& c) {
    return games::SoundTable("MiniFootball", {{MCBall::kKickSound, c.kickClip},
                                              {MCMuroSuCollision::kSound, c.wallClip},
                                              {MCTarget::kGoalSound, c.goalClip}});
}

} // namespace

void BuildMiniFootball(engine::World& world, engine::Object& root, const MiniFootballConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.border);
    auto* sys = Child(world, root, "MCSystem")->AddComponent<MCSystem>();
    sys->EffectHit = kHitTemplate;
    Markings(world, root, c);
    Goals(world, root, c, *sys);

    engine::Object* clock = Child(world, root, "TimeText", {0.0f, 0.0f});
    auto* text = clock->AddComponent<engine::WorldText>();
    text->fontSize = 30.0f;
    text->bold = true;
    text->color = c.clock;
    text->sortingOrder = kClock;
    // A first value only; StartSystem writes 30 instead in the shorter match.
    text->text = std::to_string(static_cast<int>(MCSystem::kFullTime));
    sys->TimeText = text->handleAs<engine::WorldText>();

    MCBall* ball = Ball(world, root, c);
    sys->ball = ball->handleAs<MCBall>();

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "MiniFootballCanvas", 0, &root);
    engine::ui::Joystick* redStick = games::SideStick(canvas->object(), "RedJoystick", false,
                                                      c.stickDiameter, c.stickInset, c.red);
    engine::ui::Joystick* blueStick = games::SideStick(canvas->object(), "BlueJoystick", true,
                                                       c.stickDiameter, c.stickInset, c.blue);
    if (blueStick) {
        sys->blueJoysticks = blueStick->object().handle();
        blueStick->object().SetActive(false); // shown for a second player
    }

    int n = 0;
    for (const MiniFootballerConfig& f : c.footballers) {
        const std::string index = std::to_string(++n);
        auto* red = Footballer<MCPlayerMovement>(world, root, "Red" + index, f, false, c);
        red->player = GamePlayer::P1;
        red->speed = c.playerSpeed;
        if (redStick)
            red->joystick = redStick->handleAs<engine::ui::Joystick>();
        sys->players.push_back(red->handleAs<MCPlayerMovement>());

        auto* blue = Footballer<MCPlayerMovement>(world, root, "Blue" + index, f, true, c);
        blue->player = GamePlayer::P2;
        blue->speed = c.playerSpeed;
        if (blueStick)
            blue->joystick = blueStick->handleAs<engine::ui::Joystick>();
        // Both blue components stay off until PvsPSetUp or BotSetUp enables one; with both on they
        // would fight over one body's velocity.
        blue->setEnabled(false);
        sys->players.push_back(blue->handleAs<MCPlayerMovement>());
        auto* bot = blue->object().AddComponent<MCBotMovement>();
        // Copied from blue because that box has already been turned for the top side.
        bot->startX = blue->startX;
        bot->endX = blue->endX;
        bot->startY = blue->startY;
        bot->endY = blue->endY;
        bot->speed = c.botSpeed;
        bot->left = c.botLeft;
        bot->right = c.botRight;
        bot->up = c.botUp;
        bot->down = c.botDown;
        bot->ball = ball->handleAs<MCBall>();
        bot->setEnabled(false);
        sys->bots.push_back(bot->handleAs<MCBotMovement>());
    }
    // Headless random fingers are shown red's stick pulled towards the ball from the
    // nearest red footballer, while play runs.
    engine::Object* mark = Child(world, root, "RedStickMark");
    mark->AddComponent<engine::MonkeyTarget>()->setEnabled(false);
    auto* aim = mark->AddComponent<games::StickMark>();
    aim->stickCentre = games::SideStickCentre(false, c.stickInset);
    aim->stickRadius = c.stickDiameter / 2.0f;
    std::vector<engine::Handle<MCPlayerMovement>> reds;
    // The list holds both sides, so red's are picked out here.
    for (auto& p : sys->players)
        if (p->player == GamePlayer::P1)
            reds.push_back(p);
    // Captures handles by value, as the call comes after this function has returned and an object
    // may be gone by then.
    aim->pull = [system = sys->handleAs<MCSystem>(), reds]() -> std::optional<glm::vec2> {
        const MCSystem* s = system.get();
        const MCBall* b = s ? s->ball.get() : nullptr;
        if (!b || !s->isGamePlaying)
            return std::nullopt;
        const glm::vec2 at(b->transform().position());
        std::optional<glm::vec2> best;
        // The nearest red gives the pull as a plain offset to the ball. From the default starts
        // with the ball at the centre the offsets are (0, 14.5), (4, 7) and (-4, 7); the last two
        // are equally long and the strict comparison keeps the earlier, (4, 7).
        for (const auto& h : reds)
            if (const MCPlayerMovement* p = h.get()) {
                const glm::vec2 way = at - glm::vec2(p->transform().position());
                if (!best || glm::length(way) < glm::length(*best))
                    best = way;
            }
        return best;
    };
    // Its Start has MCSystem go through players and bots, so both lists must be full by then.
    Child(world, root, "MCGameManager")->AddComponent<MCGameManager>();
}

void RegisterMiniFootball(engine::World& world) {
    world.RegisterTemplate(kHitTemplate,
                           [](engine::World&, engine::Object& root) { HitEffect(root); });
    // The record is loaded on each build, not at registration.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildMiniFootball(w, root, MiniFootballConfig::Load());
    });
}
