/*
 * Builds the whole game in code and links its parts by handles. BuildPaintTheFloor makes the
 * manager first and then the parts in order of need: the camera before the tiles and joysticks,
 * the path points before the floor and the pick-up, and the floor's surface before the decals that
 * paint on it. The helpers each build one part and return what the caller has to link. Walls and
 * path points start at the origin and wait for the floor's InitFloor. RegisterPaintTheFloor offers
 * the build to the world as a named template.
 */
#include "games/arcade/paint-the-floor/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/arcade/paint-the-floor/floating_joystick.h"
#include "games/arcade/paint-the-floor/paint_decal.h"
#include "games/arcade/paint-the-floor/paint_the_floor_config.h"
#include "games/arcade/paint-the-floor/pf_buff.h"
#include "games/arcade/paint-the-floor/pf_buff_manager.h"
#include "games/arcade/paint-the-floor/pf_floor.h"
#include "games/arcade/paint-the-floor/pf_hit_effect.h"
#include "games/arcade/paint-the-floor/pf_manager.h"
#include "games/arcade/paint-the-floor/pf_path.h"
#include "games/arcade/paint-the-floor/pf_player_com.h"
#include "games/arcade/paint-the-floor/pf_sound_management.h"
#include "games/arcade/paint-the-floor/pf_time_counter.h"

#include "shell/framework/match_link.h"

#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/color_counter.h"
#include "engine/render/paintable_surface.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using games::Alpha;
using games::Child;
using games::ShadeClamped;
using games::SoftCircle;
using games::Sprite;

constexpr const char* kTemplateName = "PaintTheFloor";
// Has to equal PFPlayerCom::kWallTag, or the bot no longer reacts when it is pressed against a
// wall.
constexpr const char* kWallTag = "Muro";
constexpr const char* kPlayerTag = "Player";
// The floor sits just behind the painting plane, where the painters' rays meet it.
constexpr float kFloorDepth = 1.0f;

// Draw order, back to front.
enum Order {
    // Grout and tiles stay below kPaint so that paint covers them; everything from 0 up is drawn
    // over the paint.
    kGrout = -101,
    kTiles = -100,
    kPaint = -50,
    kBuffGlow = 0,
    kBuff = 1,
    kBuffIcon = 2,
    kHitFlash = 3,
    kShadow = 10,
    kParticles = 11,
    kRoller = 12,
    kBody = 13,
    kBodyRing = 14,
    kEyes = 15,
    kPupils = 16,
    kClockBadge = 40,
    kClockText = 41,
    kStickRing = 50,
    kStickKnob = 51,
};

// The colours are baked into the sprite, which is why the painter's body and the clock badge are
// drawn with a white tint.
engine::Sprite2D Radial(glm::vec4 centre, glm::vec4 rim) {
    return games::Radial(engine::Sprite2D::Circle(), centre, rim);
}

// A solid polygon whose colour is baked in (the pick-up's icon renderer stays white
// while its sprite changes).
engine::Sprite2D Icon(std::vector<glm::vec2> points, glm::vec4 colour) {
    return games::Filled(engine::Sprite2D::Polygon(std::move(points)), colour);
}

// ---- the floor ------------------------------------------------------------------

// Square tiles with grout lines, a faint checker so the floor reads as tiled.
void BuildTiles(engine::World& world, engine::Object& root, const PaintTheFloorConfig& c,
                const engine::Camera& camera) {
    engine::Object* tiles = Child(world, root, "Tiles", {0, 0});
    // The orthographic size is half the view's height, so these are half-extents in world units,
    // measured from the centre.
    const glm::vec2 half = {camera.orthographicSize * camera.aspect(), camera.orthographicSize};
    // The extra 2 units leave one spare unit of grout beyond each edge of the view.
    Sprite(world, *tiles, "Grout", {0, 0}, half * 2.0f + 2.0f, engine::Sprite2D::Rect(),
           c.groutColour, kGrout);
    const float t = c.tileSize;
    // One tile more than needed on each side: a half-width of 9 with tiles of 2 gives ceil(4.5) +
    // 1 = 6, so columns -6 to 5 cover -12 to 12.
    const int cols = static_cast<int>(std::ceil(half.x / t)) + 1;
    const int rows = static_cast<int>(std::ceil(half.y / t)) + 1;
    // The grout line is a tenth of the tile, capped at 0.12: a tile of 1 gets 0.1 and a tile of 2
    // gets 0.12.
    const float gap = std::min(0.12f, t * 0.1f);
    for (int y = -rows; y < rows; ++y)
        for (int x = -cols; x < cols; ++x) {
            // The low bit keeps alternating across negative indices: a sum of -3 gives 1 and a sum
            // of -2 gives 0, so the checker has no seam at the origin.
            const bool odd = ((x + y) & 1) != 0;
            // The half offset centres a tile between its grid lines, so tiles -1 and 0 meet at the
            // origin. Shrinking the tile by the gap lets the grout show through.
            Sprite(world, *tiles, "Tile", {(x + 0.5f) * t, (y + 0.5f) * t}, glm::vec2(t - gap),
                   engine::Sprite2D::RoundedRect(t * 0.08f),
                   odd ? ShadeClamped(c.tileColour, 0.96f) : c.tileColour, kTiles);
        }
}

// Builds a wall at the origin, to be placed later through the handle the floor keeps. The tag is
// what the bot's collision handler looks for.
engine::BoxCollider2D* Wall(engine::World& world, engine::Object& parent, std::string name,
                            glm::vec2 size) {
    engine::Object* o = Child(world, parent, std::move(name), {0, 0});
    o->setTag(kWallTag);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->setSize(size);
    return box;
}

PFFloor* BuildFloor(engine::World& world, engine::Object& root, const PaintTheFloorConfig& c,
                    engine::Object& spawnPoints) {
    engine::Object* floorObj = Child(world, root, "Floor", {0, 0});
    floorObj->transform().setLocalPosition({0.0f, 0.0f, kFloorDepth});
    auto* surface = floorObj->AddComponent<engine::PaintableSurface>(c.paintResolution);
    // Surface and hit box are both one unit wide and high, so scaling the object keeps the paint
    // and the ray hits lined up.
    surface->size = {1.0f, 1.0f};
    surface->sortingOrder = kPaint;
    // These are the same config values that go to the floor's score colours below and to the
    // painters' decals, so a change of colour reaches all three.
    surface->AddColor(c.redPaint);
    surface->AddColor(c.bluePaint);
    auto* counter = floorObj->AddComponent<engine::ColorCounter>();
    // The painters' rays meet this; the floor's scale stretches it over the view.
    auto* hitBox = floorObj->AddComponent<engine::BoxCollider>();
    hitBox->setSize({1.0f, 1.0f, 0.2f});
    auto* floor = floorObj->AddComponent<PFFloor>();
    floor->colorCounter = counter->handleAs<engine::ColorCounter>();
    floor->redColor = c.redPaint;
    floor->blueColor = c.bluePaint;
    floor->spawnPrefab = spawnPoints.handle();

    // Walls stand outside the view on every side, long enough for any screen.
    engine::Object* walls = Child(world, root, "Walls", {0, 0});
    // At 0.6 thick, a wall centred kWallGap (0.3) beyond an edge has its inner face on that edge.
    // The length is ten times the full view height at the authored camera size.
    const float thick = 2 * PFFloor::kWallGap, length = 20 * c.cameraSize;
    floor->topWall =
        Wall(world, *walls, "TopWall", {length, thick})->handleAs<engine::BoxCollider2D>();
    floor->bottomWall =
        Wall(world, *walls, "BottomWall", {length, thick})->handleAs<engine::BoxCollider2D>();
    floor->leftWall =
        Wall(world, *walls, "LeftWall", {thick, length})->handleAs<engine::BoxCollider2D>();
    floor->rightWall =
        Wall(world, *walls, "RightWall", {thick, length})->handleAs<engine::BoxCollider2D>();
    return floor;
}

engine::Object* BuildSpawnPoints(engine::World& world, engine::Object& root,
                                 const PaintTheFloorConfig& c) {
    engine::Object* holder = Child(world, root, "SpawnPoints", {0, 0});
    // A count of zero leaves the holder without children; the bot then still has one point, as it
    // counts the holder itself.
    for (int i = 0; i < c.pathPointCount; ++i)
        Child(world, *holder, "Path" + std::to_string(i), {0, 0})->AddComponent<PFPath>();
    return holder;
}

// ---- painters -------------------------------------------------------------------

engine::ParticleSystem* Particles(engine::World& world, engine::Object& parent, std::string name,
                                  glm::vec4 colour, bool burst) {
    engine::Object* o = Child(world, parent, std::move(name), {0, 0});
    // The burst is the bomb's single splash of 48 particles; the speed trail below sets no count
    // and gets a steady rate instead.
    if (burst)
        return games::AddBurst(*o, {.duration = 0.6f,
                                    .lifetime = {0.35f, 0.6f},
                                    .speed = {6.0f, 12.0f},
                                    .size = {0.5f, 1.1f},
                                    .colour = colour,
                                    .count = 48,
                                    .maxParticles = 80,
                                    .radius = 0.6f,
                                    .shrink = true,
                                    .order = kParticles});
    // The speed trail streams for as long as it plays.
    auto* ps = games::AddBurst(*o, {.duration = 1.0f,
                                    .lifetime = {0.25f, 0.45f},
                                    .speed = {0.5f, 2.0f},
                                    .size = {0.25f, 0.5f},
                                    .colour = colour,
                                    .maxParticles = 60,
                                    .radius = 0.8f,
                                    .shrink = true,
                                    .order = kParticles});
    // At 45 particles a second living at most 0.45 s, about 20 are alive at once, well under the
    // cap of 60.
    ps->main.loop = true;
    ps->emission.rateOverTime = 45.0f;
    return ps;
}

// Makes a decal at its parent's own position, so it travels with the painter. It starts square:
// Equip makes the bomb round, and the painter's ChangeTexture rounds the brush during play. A null
// surface leaves the decal's handle empty.
PaintDecal* Decal(engine::World& world, engine::Object& parent, std::string name,
                  engine::PaintableSurface* surface, glm::vec4 colour, float size, float hardness) {
    engine::Object* o = Child(world, parent, std::move(name), {0, 0});
    auto* d = o->AddComponent<PaintDecal>();
    d->color = colour;
    d->scale = {size, size, 1.0f};
    d->hardness = hardness;
    d->texture = engine::BrushShape::Square;
    if (surface)
        d->surface = surface->handleAs<engine::PaintableSurface>();
    return d;
}

// A round painter seen from above pushing a roller, looking along its up axis.
engine::Object* BuildPainterBody(engine::World& world, engine::Object& root, std::string name,
                                 glm::vec2 start, bool top, glm::vec4 colour,
                                 const PaintTheFloorConfig& c) {
    // The parts below are sized in multiples of the radius, so the painter scales as one, and the
    // drawn body, 2r across, matches the circle collider.
    const float r = c.painterRadius;
    engine::Object* o = Child(world, root, std::move(name), start);
    o->setTag(kPlayerTag);
    games::FacePlayer(*o, top);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // Seen from above there is no falling, so gravity is off. Frozen rotation keeps collisions
    // from spinning the painter, whose heading TurnTowards sets.
    rb->setGravityScale(0.0f);
    rb->setFreezeRotation(true);
    // Continuous detection helps keep a fast painter from skipping through the thin walls between
    // two physics steps.
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    o->AddComponent<engine::CircleCollider2D>()->setRadius(r);

    Sprite(world, *o, "Shadow", {0.12f * r, -0.22f * r}, glm::vec2(2.5f * r), SoftCircle(14.0f),
           {0, 0, 0, 0.32f}, kShadow);
    // The roller sits ahead on +y, the axis TurnTowards points along the direction of travel.
    Sprite(world, *o, "Roller", {0.0f, 1.05f * r}, {2.3f * r, 0.62f * r},
           engine::Sprite2D::RoundedRect(0.3f * r), ShadeClamped(colour, 0.75f), kRoller);
    Sprite(world, *o, "RollerShine", {0.0f, 1.12f * r}, {2.0f * r, 0.2f * r},
           engine::Sprite2D::RoundedRect(0.1f * r), Alpha(ShadeClamped(colour, 1.5f), 0.9f),
           kRoller);
    Sprite(world, *o, "Body", {0, 0}, glm::vec2(2.0f * r),
           Radial(ShadeClamped(colour, 1.35f), ShadeClamped(colour, 0.85f)), glm::vec4(1.0f),
           kBody);
    Sprite(world, *o, "Outline", {0, 0}, glm::vec2(2.0f * r), engine::Sprite2D::Ring(0.13f * r),
           {1, 1, 1, 0.95f}, kBodyRing);
    // One eye on each side of the middle line; the pupils sit 0.08 r further forward than the
    // eyes, so the painter looks where it is heading.
    for (float side : {-1.0f, 1.0f}) {
        Sprite(world, *o, "Eye", {side * 0.36f * r, 0.42f * r}, glm::vec2(0.42f * r),
               engine::Sprite2D::Circle(), {1, 1, 1, 1}, kEyes);
        Sprite(world, *o, "Pupil", {side * 0.36f * r, 0.5f * r}, glm::vec2(0.2f * r),
               engine::Sprite2D::Circle(), {0.08f, 0.08f, 0.12f, 1}, kPupils);
    }
    return o;
}

// The brush, the bomb decal and the effects every painter carries.
void Equip(engine::World& world, engine::Object& body, PFPlayer& p,
           engine::PaintableSurface* surface, glm::vec4 paint, const PaintTheFloorConfig& c) {
    p.Brush = Decal(world, body, "Brush", surface, paint, c.brushSize, c.brushHardness)
                  ->handleAs<PaintDecal>();
    PaintDecal* bomb = Decal(world, body, "BombDecal", surface, paint, c.bombSize, c.brushHardness);
    // Decal hands out a square stamp, and ChangeTexture touches only the brush, so the bomb has to
    // be made round here.
    bomb->texture = engine::BrushShape::Circle;
    p.BombDecal = bomb->handleAs<PaintDecal>();
    p.speedParticle = Particles(world, body, "SpeedParticle", {1.0f, 0.93f, 0.55f, 0.9f}, false)
                          ->handleAs<engine::ParticleSystem>();
    p.bombParticle = Particles(world, body, "BombParticle", Alpha(paint, 0.95f), true)
                         ->handleAs<engine::ParticleSystem>();
    // Only the two human drivers pass through here. The bot keeps the turning speed from its
    // constructor and gets its move speed from SetDifficulty.
    p.moveSpeed = c.moveSpeed;
    p.rotateSpeed = c.rotateSpeed;
}

// ---- joysticks ------------------------------------------------------------------

FloatingJoystick* BuildJoystick(engine::World& world, engine::Object& root, std::string name,
                                bool top, glm::vec4 colour, engine::Camera* camera,
                                const PaintTheFloorConfig& c) {
    // The camera pointer is dereferenced here, so the camera has to exist before the joysticks are
    // built.
    return AddFloatingJoystick(world, root, std::move(name), top, *camera, c.joystickRadius,
                               Radial(ShadeClamped(colour, 1.4f), ShadeClamped(colour, 0.9f)),
                               {1, 1, 1, 0.8f}, kStickRing, kStickKnob);
}

// ---- pick-up --------------------------------------------------------------------

std::vector<engine::Sprite2D> BuffIcons() {
    // Lightning bolt (speed), paint splat (bomb), four-way arrows (bigger brush).
    std::vector<glm::vec2> bolt{{0.58f, 1.0f},  {0.18f, 0.45f}, {0.46f, 0.45f}, {0.36f, 0.0f},
                                {0.82f, 0.58f}, {0.54f, 0.58f}, {0.7f, 1.0f}};
    std::vector<glm::vec2> splat;
    // Sixteen corners alternate between radius 0.5 and 0.3 around (0.5, 0.5), which makes an
    // eight-pointed star: corner 0 lies at (1.0, 0.5) and corner 4 at (0.5, 1.0).
    for (int i = 0; i < 16; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 16.0f;
        const float rr = (i % 2 == 0) ? 0.5f : 0.3f;
        splat.push_back({0.5f + rr * std::cos(a), 0.5f + rr * std::sin(a)});
    }
    // The outline runs clockwise from the top tip, six corners for each arrow, and stays inside
    // the unit square like the other two icons.
    std::vector<glm::vec2> grow{
        {0.5f, 1.0f}, {0.68f, 0.8f}, {0.57f, 0.8f}, {0.57f, 0.57f}, {0.8f, 0.57f}, {0.8f, 0.68f},
        {1.0f, 0.5f}, {0.8f, 0.32f}, {0.8f, 0.43f}, {0.57f, 0.43f}, {0.57f, 0.2f}, {0.68f, 0.2f},
        {0.5f, 0.0f}, {0.32f, 0.2f}, {0.43f, 0.2f}, {0.43f, 0.43f}, {0.2f, 0.43f}, {0.2f, 0.32f},
        {0.0f, 0.5f}, {0.2f, 0.68f}, {0.2f, 0.57f}, {0.43f, 0.57f}, {0.43f, 0.8f}, {0.32f, 0.8f}};
    // The spawner receives the icons in this order as buffSprites, so inserting or moving one
    // shifts the index of those after it.
    return {Icon(bolt, {0.98f, 0.66f, 0.06f, 1}), Icon(splat, {0.55f, 0.2f, 0.75f, 1}),
            Icon(grow, {0.16f, 0.66f, 0.32f, 1})};
}

PFBuffManager* BuildBuffs(engine::World& world, engine::Object& root, engine::Object& spawnPoints,
                          const PaintTheFloorConfig& c) {
    engine::Object* holder = Child(world, root, "Buffs", {0, 0});
    auto* spawner = holder->AddComponent<PFBuffManager>();
    spawner->buffSpawnDelay = c.buffSpawnDelay;
    spawner->buffSprites = BuffIcons();
    // Despite its name, this field gets the holder of the path points, where pick-ups are placed.
    // The pick-up itself is built below and linked through currentBuff.
    spawner->buffPrefab = spawnPoints.handle();

    const float s = c.buffSize;
    engine::Object* pick = Child(world, *holder, "Buff", {0, 0});
    Sprite(world, *pick, "Glow", {0, 0}, glm::vec2(1.7f * s), SoftCircle(18.0f),
           {1.0f, 0.85f, 0.3f, 0.55f}, kBuffGlow);
    Sprite(world, *pick, "Disc", {0, 0}, glm::vec2(s), engine::Sprite2D::RoundedRect(0.28f * s),
           {1, 1, 1, 1}, kBuff);
    Sprite(world, *pick, "Rim", {0, 0}, glm::vec2(s), engine::Sprite2D::Ring(0.09f * s),
           {1.0f, 0.74f, 0.16f, 1.0f}, kBuff);
    // Starts with an empty sprite; the pick-up keeps this renderer's handle so that the icon can
    // be changed later.
    auto* icon = Sprite(world, *pick, "Icon", {0, 0}, glm::vec2(0.68f * s), engine::Sprite2D{},
                        {1, 1, 1, 1}, kBuffIcon);
    auto* trigger = pick->AddComponent<engine::CircleCollider2D>();
    trigger->setRadius(0.5f * s);
    // As a trigger the pick-up reports a painter's touch without blocking its way. The radius is
    // half the disc's width.
    trigger->setIsTrigger(true);
    auto* buff = pick->AddComponent<PFBuff>();
    buff->buffSpriteRenderer = icon->handleAs<engine::SpriteRenderer>();
    buff->durationTime = c.buffDuration;
    buff->spawner = spawner->handleAs<PFBuffManager>();
    spawner->currentBuff = buff->handleAs<PFBuff>();

    // The flash is a sibling of the pick-up, not its child, so it can play on while the pick-up is
    // inactive.
    engine::Object* fxObj = Child(world, *holder, "HitEffect", {0, 0});
    auto* flash = fxObj->AddComponent<engine::SpriteRenderer>();
    flash->sprite = engine::Sprite2D::Ring(0.12f * s);
    flash->size = glm::vec2(s);
    // Alpha 0 keeps the ring unseen until PFHitEffect sets it, and matches the state in which the
    // effect ends.
    flash->color = {1.0f, 0.9f, 0.45f, 0.0f};
    flash->sortingOrder = kHitFlash;
    auto* fx = fxObj->AddComponent<PFHitEffect>();
    fx->flash = flash->handleAs<engine::SpriteRenderer>();
    buff->HitEffect = fx->handleAs<PFHitEffect>();
    fxObj->SetActive(false);
    // The bot heads for currentBuff only while it is active in the hierarchy, so until the first
    // pick-up is shown it wanders between path points.
    pick->SetActive(false);
    return spawner;
}

// ---- clock ----------------------------------------------------------------------

PFTimeCounter* BuildClock(engine::World& world, engine::Object& root) {
    // The clock stands in the middle of the floor; its draw orders put it above the painters and
    // below the joysticks.
    engine::Object* o = Child(world, root, "Clock", {0, 0});
    Sprite(world, *o, "Badge", {0, 0}, glm::vec2(3.4f),
           Radial({0.16f, 0.18f, 0.28f, 0.85f}, {0.08f, 0.09f, 0.16f, 0.85f}), glm::vec4(1.0f),
           kClockBadge);
    Sprite(world, *o, "Rim", {0, 0}, glm::vec2(3.4f), engine::Sprite2D::Ring(0.22f),
           {1, 1, 1, 0.85f}, kClockBadge);
    engine::Object* label = Child(world, *o, "CounterText", {0, 0});
    auto* text = label->AddComponent<engine::WorldText>();
    text->fontSize = 17.0f;
    text->bold = true;
    text->color = {1, 1, 1, 1};
    text->anchor = engine::gfx::TextAnchor::MiddleCenter;
    text->sortingOrder = kClockText;
    auto* clock = o->AddComponent<PFTimeCounter>();
    // Linked here because the clock's Start already writes the first number; without a text, Show
    // returns and nothing is displayed.
    clock->CounterText = text->handleAs<engine::WorldText>();
    return clock;
}

games::SoundTable Sounds(const PaintTheFloorConfig& c) {
    using Buff = PFBuff::BuffType;
    games::SoundTable table("PaintTheFloor");
    // The names come from the constants the game's classes provide, so renaming a sound there
    // changes this list too; the rows in the config need the same names.
    table.LimitTo({Brimo::PFManager::kMoveSound, PFBuff::SoundName(Buff::SpeedUp),
                   PFBuff::SoundName(Buff::BombUp), PFBuff::SoundName(Buff::ScaleUp)});
    for (const PaintTheFloorConfig::SoundRow& row : c.sounds)
        table.Add({row.name, row.clip, row.volume, 1.0f, row.loop});
    return table;
}

} // namespace

void BuildPaintTheFloor(engine::World& world, engine::Object& root, const PaintTheFloorConfig& c) {
    // Called for its effect on the world, as the result is dropped; it comes before the floor's 3D
    // hit box and the painters' raycasts.
    engine::Physics3D::Of(world);

    // The adapter comes first so its set-up (the floor's layout) runs before any
    // other part's first frame reads the layout.
    engine::Object* managerObj = Child(world, root, "PFManager", {0, 0});
    auto* manager = managerObj->AddComponent<Brimo::PFManager>();
    manager->IsCountDownOnStart = c.countDownOnStart;
    const auto managerHandle = manager->handleAs<Brimo::PFManager>();
    // The table goes in through the constructor because Awake makes one source for each entry it
    // finds; entries added after that would stay silent.
    auto* sound = managerObj->AddComponent<PFSoundManagement>(Sounds(c).QuovSounds());
    manager->sound = sound->handleAs<PFSoundManagement>();

    // The floor is the camera's whole view, and the view keeps to the band the
    // in-game bar leaves clear, so no score or button lies on the paint. The
    // authored size is the half-height of the whole screen, so a floor keeps
    // its scale in any band.
    const Brimo::FieldBand band = Brimo::FieldBandOf(Brimo::MatchLink::BarLayout());
    // A band from 0.1 to 0.9 of the screen gives a share of 0.8: a camera size of 10 becomes 8 on
    // 0.8 of the height, so a world unit covers as many pixels as before.
    const float share = band.top - band.bottom;
    engine::Camera* camera = games::AddMainCamera(world, root, c.cameraSize * share, c.groutColour);
    camera->rect = {0.0f, band.bottom, 1.0f, share};
    if (share < 1.0f) {
        // The bar's bands get a dark grout tone rather than the bare clear colour.
        auto* backdrop = Child(world, root, "Backdrop", {0, 0})->AddComponent<engine::Camera>();
        // The lower depth draws this camera before the main one, and the empty culling mask makes
        // it draw no objects, so it adds only its background colour.
        backdrop->depth = camera->depth - 1;
        backdrop->cullingMask = 0;
        backdrop->backgroundColor = ShadeClamped(c.groutColour, 0.45f);
    }

    BuildTiles(world, root, c, *camera);
    engine::Object* spawnPoints = BuildSpawnPoints(world, root, c);
    // The floor keeps the handle of the path-point holder, which therefore has to be built first.
    PFFloor* floor = BuildFloor(world, root, c, *spawnPoints);
    floor->camera = camera->handleAs<engine::Camera>();
    floor->manager = managerHandle;
    manager->floor = floor->handleAs<PFFloor>();
    // Taken back from the floor's object because both painters' decals have to stamp on this one
    // surface.
    engine::PaintableSurface* surface = floor->GetComponent<engine::PaintableSurface>();

    PFBuffManager* spawner = BuildBuffs(world, root, *spawnPoints, c);
    // BuildBuffs has already filled currentBuff, so it can be followed here without a test.
    spawner->currentBuff->manager = managerHandle;
    manager->buffManager = spawner->handleAs<PFBuffManager>();

    engine::Object* redObj =
        BuildPainterBody(world, root, "RedPainter", c.redStart, false, c.redPaint, c);
    auto* red = redObj->AddComponent<PFPlayer>();
    Equip(world, *redObj, *red, surface, c.redPaint, c);

    // The top painter carries both drivers, the human one first: a pick-up taken
    // in a two-player match goes to the first that is not the bot.
    engine::Object* blueObj =
        BuildPainterBody(world, root, "BluePainter", c.blueStart, true, c.bluePaint, c);
    auto* blue = blueObj->AddComponent<PFPlayer>();
    Equip(world, *blueObj, *blue, surface, c.bluePaint, c);
    auto* bot = blueObj->AddComponent<PFPlayerCom>();
    // The bot borrows the human driver's decals and particles, so blue paints from the same brush
    // in the same colour whichever of the two is driving. SetUpData leaves only one of them
    // enabled.
    bot->Brush = blue->Brush;
    bot->BombDecal = blue->BombDecal;
    bot->speedParticle = blue->speedParticle;
    bot->bombParticle = blue->bombParticle;
    bot->buffManager = spawner->handleAs<PFBuffManager>();
    bot->pathPrefab = spawnPoints->handle();
    // Off until SetUpData has decided who plays blue.
    bot->setEnabled(false);

    FloatingJoystick* redStick =
        BuildJoystick(world, root, "RedJoystick", false, c.redPaint, camera, c);
    FloatingJoystick* blueStick =
        BuildJoystick(world, root, "BlueJoystick", true, c.bluePaint, camera, c);
    red->floatJoystick = redStick->handleAs<FloatingJoystick>();
    blue->floatJoystick = blueStick->handleAs<FloatingJoystick>();

    // The cast gives the list a single element type, which a braced range needs. manager->sound
    // was set above, so the painters share the manager's table.
    for (PFPlayer* p : {red, blue, static_cast<PFPlayer*>(bot)}) {
        p->manager = managerHandle;
        p->sound = manager->sound;
    }
    manager->redPlayer = red->handleAs<PFPlayer>();
    manager->bluePlayer = blue->handleAs<PFPlayer>();
    manager->com = bot->handleAs<PFPlayerCom>();
    // The manager holds the joysticks' objects rather than the components, so it can show or hide
    // a whole stick at once.
    manager->redJoystick = redStick->object().handle();
    manager->blueJoystick = blueStick->object().handle();

    // The clock is linked both ways: it reads isPlayingGame from the manager, and SetUpData
    // reaches it through timeCounter to hook up GameOver.
    PFTimeCounter* clock = BuildClock(world, root);
    clock->manager = managerHandle;
    manager->timeCounter = clock->handleAs<PFTimeCounter>();
}

void RegisterPaintTheFloor(engine::World& world) {
    // The config is loaded on each build, not at registration, so the callback has nothing to
    // capture and no config has to outlive this call.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildPaintTheFloor(w, root, PaintTheFloorConfig::Load());
    });
}
