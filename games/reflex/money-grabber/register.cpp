/*
 * Builds the whole money-grabber table out of a config: felt, edges, safes, arms, pieces, bot,
 * touch reader and match controller. Nothing is played here; the builders create objects and join
 * them by handles, so the order matters: the camera comes before the arms that look through it,
 * the arms' owner before the pieces that hold it, and both owners before the bot. Pieces and arms
 * are built inactive and wait to be taken into use. The template registered at the end runs the
 * same build with a config loaded from the record.
 */
#include "games/reflex/money-grabber/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/field_bodies.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/reflex/money-grabber/money_grabber.h"
#include "games/reflex/money-grabber/money_grabber_config.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

#include <memory>

namespace {

using games::Child;
using games::Sprite;

// ---- types -------------------------------------------------------------------

constexpr const char* kTemplateName = "MoneyGrabber";
// Higher numbers draw on top. Shadows share one layer below every piece body, so one piece's
// shadow never darkens another piece. The safe's dial and slot use kSafeDoor + 1, which is -54 and
// still under the shadows.
enum Order {
    kFelt = -100,
    kSafe = -60,
    kSafeDoor = -55,
    kShadow = -10,
    kPiece = 0,
    kPieceMark = 1,
    kArm = 10,
    kPalm = 11,
    kFinger = 12,
    kEffect = 20
};

// ---- set-up ------------------------------------------------------------------

void Safe(engine::World& world, engine::Object& root, const MoneyGrabberConfig& c, bool top) {
    const glm::vec4 colour = top ? c.blue : c.red;
    engine::Object* o =
        Child(world, root, top ? "SafeBlue" : "SafeRed", {0.0f, games::SideSign(top) * c.safeY});
    games::FacePlayer(*o, top);
    auto* trigger = o->AddComponent<engine::BoxCollider2D>();
    // The safe is a trigger, so a piece slides into it and raises trigger events instead of
    // bouncing off.
    trigger->setSize(c.safeSize);
    trigger->setIsTrigger(true);
    auto* safe = o->AddComponent<MoneyGrabberSafeBox>();
    safe->IsRedPlayer = !top;
    Sprite(world, *o, "Body", {0, 0}, c.safeSize, engine::Sprite2D::RoundedRect(0.35f),
           games::Shade(colour, 0.7f), kSafe);
    // The door is an object of its own, so moving or scaling it carries the plate, dial and slot
    // along while the safe's body and its trigger stay as they are.
    engine::Object* door = Child(world, *o, "Door");
    Sprite(world, *door, "Plate", {0, 0}, c.safeSize - 0.5f, engine::Sprite2D::RoundedRect(0.25f),
           colour, kSafeDoor);
    Sprite(world, *door, "Dial", {0.0f, 0.1f}, glm::vec2(1.1f), engine::Sprite2D::Ring(0.18f),
           games::Lighten(colour, 0.5f), kSafeDoor + 1);
    Sprite(world, *door, "Slot", {0.0f, c.safeSize.y * 0.5f - 0.45f}, {c.safeSize.x * 0.6f, 0.18f},
           engine::Sprite2D::RoundedRect(0.08f), games::Shade(colour, 0.4f), kSafeDoor + 1);
    safe->door = door->handle();
}

MoneyGrabberObject* Piece(engine::World& world, engine::Object& parent, const MoneyGrabberConfig& c,
                          std::size_t index) {
    const bool note = c.IsNote(index);
    engine::Object* o = Child(world, parent, note ? "Note" : "Coin");
    // The tag carries the worth, so it has to agree with the collider and component chosen below;
    // all three follow from the same `note` flag.
    o->setTag(note ? MoneyGrabberObject::kNoteTag : MoneyGrabberObject::kCoinTag);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // The table is seen from above, so gravity is off and only drag brings a piece to rest.
    // Continuous detection keeps a piece hauled at speed from passing through an edge between two
    // physics steps.
    rb->setGravityScale(0.0f);
    rb->setLinearDrag(c.pieceDrag);
    rb->setAngularDrag(c.pieceAngularDrag);
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    MoneyGrabberObject* piece = nullptr;
    if (note) {
        o->AddComponent<engine::BoxCollider2D>()->setSize(c.noteSize);
        auto* dollar = o->AddComponent<MoneyGrabberDollar>();
        // All the paper hangs from a child, so stretching the drawn note leaves the box collider
        // on the parent at its size. A coin needs no such child and is drawn on its own object.
        engine::Object* drawn = Child(world, *o, "Dollar");
        Sprite(world, *drawn, "Shadow", {0.08f, -0.1f}, c.noteSize + 0.1f,
               games::SoftRoundedRect(0.1f, 0.3f), {0, 0, 0, 0.3f}, kShadow);
        Sprite(world, *drawn, "Paper", {0, 0}, c.noteSize, engine::Sprite2D::RoundedRect(0.08f),
               c.note, kPiece);
        Sprite(world, *drawn, "Frame", {0, 0}, c.noteSize - 0.18f, engine::Sprite2D::Ring(0.05f),
               games::Shade(c.note, 0.6f), kPieceMark);
        Sprite(world, *drawn, "Seal", {0, 0}, glm::vec2(c.noteSize.y * 0.6f),
               engine::Sprite2D::Circle(), games::Shade(c.note, 0.7f), kPieceMark);
        dollar->Dollar = drawn->handle();
        piece = dollar;
    } else {
        o->AddComponent<engine::CircleCollider2D>()->setRadius(c.coinRadius);
        // The shadow is a little wider than the coin: with a radius of 0.6 it measures 1.32
        // against 1.2, and its offset lets it show at the lower right.
        Sprite(world, *o, "Shadow", {0.08f, -0.1f}, glm::vec2(2.2f * c.coinRadius),
               games::SoftCircle(0.35f), {0, 0, 0, 0.3f}, kShadow);
        games::Draw(*o,
                    games::Radial(engine::Sprite2D::Circle(), games::Lighten(c.coin, 0.4f),
                                  games::Shade(c.coin, 0.75f)),
                    glm::vec2(2.0f * c.coinRadius), glm::vec4(1.0f), kPiece);
        Sprite(world, *o, "Rim", {0, 0}, glm::vec2(1.5f * c.coinRadius),
               engine::Sprite2D::Ring(0.08f), games::Shade(c.coin, 0.65f), kPieceMark);
        piece = o->AddComponent<MoneyGrabberCoin>();
    }
    // The Id equals the piece's place in the spawner's Objects, because the build loop pushes the
    // pieces in index order. Keep the two in step when changing that loop.
    piece->Id = static_cast<int>(index);
    piece->Rb = rb->handleAs<engine::Rigidbody2D>();
    o->SetActive(false);
    return piece;
}

// One arm: a palm with fingers on its grip and a line to the point it pulls to.
MoneyGrabberHand* Hand(engine::World& world, engine::Object& parent, const MoneyGrabberConfig& c,
                       engine::Handle<engine::Camera> camera) {
    engine::Object* o = Child(world, parent, "Hand");
    auto* hand = o->AddComponent<MoneyGrabberHand>();
    hand->Camera = camera;
    hand->Speed = c.handSpeed;
    hand->RedOrBlue = {c.red, c.blue};
    engine::Object* palm = Child(world, *o, "Palm");
    // Only the back of the palm and the cuff go into HandParts. The fingers are left out, so
    // recolouring through that list leaves them skin-coloured.
    hand->HandParts.push_back(Sprite(world, *palm, "Back", {0.0f, -0.1f}, glm::vec2(c.palmSize),
                                     engine::Sprite2D::Circle(), c.red, kPalm)
                                  ->handleAs<engine::SpriteRenderer>());
    engine::Object* fingers = Child(world, *palm, "Fingers", {0.0f, 0.35f * c.palmSize});
    // Three fingers stand side by side around the middle: with a palm of 0.9 they sit at x -0.198,
    // 0 and 0.198.
    for (int f = -1; f <= 1; ++f)
        Sprite(world, *fingers, "Finger", {0.22f * c.palmSize * static_cast<float>(f), 0.0f},
               {0.16f * c.palmSize, 0.45f * c.palmSize}, engine::Sprite2D::RoundedRect(0.05f),
               {1.0f, 0.85f, 0.7f, 1.0f}, kFinger);
    hand->HandParts.push_back(Sprite(world, *palm, "Cuff", {0.0f, -0.55f * c.palmSize},
                                     {0.7f * c.palmSize, 0.25f * c.palmSize},
                                     engine::Sprite2D::RoundedRect(0.06f), c.red, kPalm)
                                  ->handleAs<engine::SpriteRenderer>());
    engine::Object* armEnd = Child(world, *o, "ArmEnd");
    auto* line = Child(world, *o, "Arm")->AddComponent<engine::LineRenderer>();
    line->startWidth = c.armWidth;
    line->endWidth = c.armWidth * 1.3f;
    line->sortingOrder = kArm;
    hand->PalmTrans = palm->handle();
    hand->ArmTrans = armEnd->handle();
    hand->armLine = line->handleAs<engine::LineRenderer>();
    o->SetActive(false);
    return hand;
}

} // namespace

void BuildMoneyGrabber(engine::World& world, engine::Object& root, const MoneyGrabberConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("MoneyGrabber", {{"Bank", c.bankClip}, {"Break", c.tearClip}})
            .ShellSounds());
    engine::Physics2D::Of(world);
    engine::Camera* camera = games::AddMainCamera(world, root, c.cameraSize, c.background);
    const engine::Handle<engine::Camera> cam = camera->handleAs<engine::Camera>();
    const glm::vec2 half = games::FieldHalf(c.cameraSize);
    Sprite(world, root, "Felt", {0, 0}, 2.0f * half - 0.3f,
           games::Radial(engine::Sprite2D::RoundedRect(0.6f), games::Lighten(c.felt, 0.12f),
                         games::Shade(c.felt, 0.8f)),
           glm::vec4(1.0f), kFelt);
    // The table's edges keep the money on screen.
    for (float s : {-1.0f, 1.0f}) {
        // Each wall is one unit thick and centred half a unit outside the field, so its inner face
        // lies right on the border. The extra two units of length make the walls overlap at the
        // corners and leave no gap there.
        games::SolidBox(world, root, "Edge", {s * (half.x + 0.5f), 0.0f},
                        {1.0f, 2.0f * half.y + 2.0f}, 0.2f);
        games::SolidBox(world, root, "Edge", {0.0f, s * (half.y + 0.5f)},
                        {2.0f * half.x + 2.0f, 1.0f}, 0.2f);
    }
    Safe(world, root, c, false);
    Safe(world, root, c, true);

    engine::Object* handsObj = Child(world, root, "Hands");
    auto* spawnHand = handsObj->AddComponent<MoneyGrabberSpawnHand>();
    // A look the grabs build with when every hand is taken.
    auto look = std::make_shared<MoneyGrabberConfig>(c);
    // The lambda outlives this call, so it holds its own copy of the config through the shared
    // pointer; capturing `c` by reference would leave it dangling once the build returns.
    spawnHand->makeHand = [look, cam](MoneyGrabberSpawnHand& owner) {
        return Hand(owner.world(), owner.object(), *look, cam);
    };
    // Nine arms are made on purpose: index 0 is the template, which leaves eight for grabs, one
    // for each of the default eight pieces. The Id again matches the place in the list.
    for (int i = 0; i <= 8; ++i) {
        MoneyGrabberHand* h = Hand(world, *handsObj, c, cam);
        h->Id = i;
        spawnHand->Hands.push_back(h->handleAs<MoneyGrabberHand>());
    }

    engine::Object* piecesObj = Child(world, root, "Pieces");
    auto* spawner = piecesObj->AddComponent<MoneyGrabberSpawnObject>();
    spawner->spawnHalf = c.spawnHalf;
    spawner->delay = c.spawnDelay;
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
        MoneyGrabberObject* piece = Piece(world, *piecesObj, c, i);
        piece->hands = spawnHand->handleAs<MoneyGrabberSpawnHand>();
        piece->spawner = spawner->handleAs<MoneyGrabberSpawnObject>();
        spawner->Objects.push_back(piece->handleAs<MoneyGrabberObject>());
    }
    // One burst object serves every spawn, so it belongs to the spawner and not to a piece.
    engine::Object* fx = Child(world, root, "SpawnEffect");
    games::BurstLook burst;
    burst.count = 16;
    burst.colour = games::Lighten(c.coin, 0.4f);
    burst.size = {0.08f, 0.2f};
    burst.radius = 0.5f;
    burst.shrink = true;
    burst.order = kEffect;
    spawner->Effect = games::AddBurst(*fx, burst)->handleAs<engine::ParticleSystem>();

    engine::Object* botObj = Child(world, root, "MoneyGrabberCom");
    auto* bot = botObj->AddComponent<MoneyGrabberCom>();
    bot->spawnObject = spawner->handleAs<MoneyGrabberSpawnObject>();
    bot->spawnHand = spawnHand->handleAs<MoneyGrabberSpawnHand>();
    // The bot is built for every table but starts disabled, since whether it plays is not decided
    // during the build.
    bot->setEnabled(false);

    Child(world, root, "TouchSystem")->AddComponent<MoneyGrabberTouchSystem>()->Camera = cam;
    auto* game =
        Child(world, root, "MoneyGrabberController")->AddComponent<Brimo::MoneyGrabberController>();
    game->MoneyGrabberCom = bot->handleAs<MoneyGrabberCom>();
}

void RegisterMoneyGrabber(engine::World& world) {
    // The record is loaded inside the builder, so it is read each time the template is built and
    // not once at registration.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildMoneyGrabber(w, root, MoneyGrabberConfig::Load());
    });
}
