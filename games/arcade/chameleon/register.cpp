/*
 * Builds the chameleon match under one root: field and lick zones, dragonfly, chameleon, two
 * joysticks and the controller. Dragonfly and chameleon each carry a human component and a bot
 * component that share the same pictures, with the bot switched off. The dragonfly comes before
 * the chameleon because the eyes need it as their target. The controller comes last, since it
 * takes handles to nearly everything built before it.
 */
#include "games/arcade/chameleon/register.h"

#include "games/arcade/chameleon/chameleon_config.h"
#include "games/arcade/chameleon/st_camaleonte.h"
#include "games/arcade/chameleon/st_game_controller.h"
#include "games/arcade/chameleon/st_libellula.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/portrait.h"
#include "games/common/side_stick.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/joystick.h"
#include "engine/ui/make.h"

#include <string>

namespace {

using games::Child;
using games::Shade;
using games::Sprite;

constexpr const char* kTemplateName = "Chameleon";

// The dragonfly flies beneath the chameleon, legs lie under the trunk, and the tongue covers both
// animals; the hit ring goes over them all.
enum Order {
    kGround = -100,
    kLeaf = -90,
    kArea = -80,
    kShadow = -20,
    kDragonfly = -10,
    kWing = -9,
    kLegs = 0,
    kBody = 1,
    kHead = 2,
    kEye = 3,
    kPupil = 4,
    kTongue = 10,
    kEffect = 20,
};

void BuildField(engine::World& world, engine::Object& root, const ChameleonConfig& c) {
    const glm::vec2 half = games::FieldHalf(c.cameraSize);
    engine::Object* field = Child(world, root, "Field");
    // Two units more than the view on each axis leave one unit to spare beyond each edge.
    Sprite(world, *field, "Ground", {0, 0}, {2 * half.x + 2, 2 * half.y + 2},
           engine::Sprite2D::Rect(), c.backgroundColour, kGround);
    // Big leaves around the glade, fixed so every match looks alike.
    const glm::vec3 leaves[] = {{-4.6f, 8.2f, 3.2f}, {4.4f, 6.0f, 2.6f},   {-4.8f, 2.0f, 2.2f},
                                {4.9f, -1.0f, 3.0f}, {-4.4f, -5.6f, 2.8f}, {4.2f, -8.4f, 3.4f},
                                {0.6f, 9.4f, 2.0f}};
    int i = 0;
    for (const glm::vec3& l : leaves) {
        // Each leaf entry holds x, y and width; the height is 0.7 of the width, so 3.2 gives 2.24.
        // The shade steps through 0.9, 0.95 and 1.0 and then repeats.
        Sprite(world, *field, "Leaf" + std::to_string(i), {l.x, l.y}, {l.z, l.z * 0.7f},
               engine::Sprite2D::Circle(), Shade(c.leafColour, 0.9f + 0.05f * (i % 3)), kLeaf);
        ++i;
    }
    const glm::vec2 mid = (c.flightTopLeft + c.flightBottomRight) * 0.5f;
    // The difference of the corners has a negative x, hence the abs. The defaults (-4.2, 7) and
    // (4.2, -3.5) give a centre of (0, 1.75) and a size of (9.6, 11.7), which is 0.6 of margin on
    // each side.
    const glm::vec2 size = glm::abs(c.flightTopLeft - c.flightBottomRight) + 1.2f;
    Sprite(world, *field, "FlightArea", mid, size, engine::Sprite2D::RoundedRect(0.1f),
           glm::vec4(1, 1, 1, 0.1f), kArea);
    i = 0;
    for (const ChameleonZone& z : c.zones) {
        // The name's last digit is the zone as well, for readers of the scene.
        engine::Object* o = Child(
            world, *field, "LickZone" + std::to_string(i++) + "_" + std::to_string(z.zone), z.at);
        // DrawTongue picks the zone under the tip by this tag, so that the dragonfly and other
        // colliders are passed over.
        o->setTag(ST_LickZone::kTag);
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->setSize(z.size);
        box->setIsTrigger(true);
        o->AddComponent<ST_LickZone>()->zone = z.zone;
    }
}

engine::Object* BuildDragonfly(engine::World& world, engine::Object& root,
                               const ChameleonConfig& c) {
    engine::Object* o = Child(world, root, ST_Libellula::kName);
    o->setTag(ST_Libellula::kTag);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // Kinematic, so no force or collision pushes the dragonfly off its path.
    rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto* col = o->AddComponent<engine::CircleCollider2D>();
    // This circle is what a tap has to touch, so a larger radius makes the dragonfly easier to
    // catch.
    col->setRadius(c.dragonflyRadius);
    col->setIsTrigger(true);

    // Drawn heading along +x; both pictures turn toward the flight.
    engine::Object* ombra = Child(world, *o, "Ombra", {0.18f, -0.26f});
    Sprite(world, *ombra, "Body", {0, 0}, {1.4f, 0.3f}, engine::Sprite2D::RoundedRect(0.14f),
           glm::vec4(0, 0, 0, 0.25f), kShadow);
    Sprite(world, *ombra, "Wings", {0.1f, 0}, {0.5f, 1.5f}, engine::Sprite2D::Circle(),
           glm::vec4(0, 0, 0, 0.15f), kShadow);
    engine::Object* mesh = Child(world, *o, "Mesh");
    Sprite(world, *mesh, "Tail", {-0.25f, 0}, {1.0f, 0.18f}, engine::Sprite2D::RoundedRect(0.09f),
           Shade(c.dragonflyColour, 0.8f), kDragonfly);
    Sprite(world, *mesh, "Thorax", {0.3f, 0}, {0.42f, 0.34f}, engine::Sprite2D::Circle(),
           c.dragonflyColour, kDragonfly);
    Sprite(world, *mesh, "Head", {0.55f, 0}, {0.3f, 0.34f}, engine::Sprite2D::Circle(),
           Shade(c.dragonflyColour, 0.6f), kDragonfly);
    // Four wings: the pair with k 0 sits at x 0.22, the pair with k 1 at x -0.06, mirrored in y
    // about the body.
    for (int s : {-1, 1})
        for (int k : {0, 1})
            Sprite(world, *mesh, "Wing" + std::to_string(k) + (s < 0 ? "L" : "R"),
                   {0.22f - 0.28f * static_cast<float>(k), s * 0.42f}, {0.36f, 0.78f},
                   engine::Sprite2D::Circle(), glm::vec4(0.92f, 0.98f, 1.0f, 0.65f), kWing);

    // One setup serves both components, because the bot is an ST_Libellula too. A new shared field
    // belongs here, or the two would fly by different values.
    auto setUp = [&](ST_Libellula& d) {
        d.speed = c.dragonflySpeed;
        d.topLeft = c.flightTopLeft;
        d.bottomRight = c.flightBottomRight;
        d.mesh = mesh->handle();
        d.ombra = ombra->handle();
    };
    setUp(*o->AddComponent<ST_Libellula>());
    auto* bot = o->AddComponent<ST_Libellula_Bot>();
    setUp(*bot);
    bot->timeToMove = c.timeToMove;
    // Only one of the two may steer the shared object at a time; the human one is enabled at the
    // start.
    bot->setEnabled(false);
    return o;
}

engine::LineRenderer* Line(engine::World& world, engine::Object& parent, std::string name,
                           glm::vec4 colour, float width, int order) {
    engine::Object* o = Child(world, parent, std::move(name));
    auto* l = o->AddComponent<engine::LineRenderer>();
    l->startWidth = width;
    // The line narrows toward its end: a tongue of width 0.28 ends at 0.224.
    l->endWidth = width * 0.8f;
    l->startColor = l->endColor = colour;
    l->sortingOrder = order;
    return l;
}

// Values that come straight from the config and are the same for the human and the bot hunter;
// handles to scene objects are filled in by the caller.
void SetUpHunter(ST_Camaleonte& h, const ChameleonConfig& c) {
    h.x1 = c.x1;
    h.x2 = c.x2;
    h.numberPoints = c.numberPoints;
    h.areas = c.areas;
    h.color = c.colour;
}

engine::Object* BuildChameleonPiece(engine::World& world, engine::Object& root,
                                    const ChameleonConfig& c, engine::Object& dragonfly) {
    // The perch stays still while the chameleon moves beneath it in local space. Show ends its hop
    // at local zero, and DrawTongue uses the perch as the origin of its curve, so moving the perch
    // moves both.
    engine::Object* perch = Child(world, root, "Perch", {0.0f, c.chameleonY});
    engine::Object* o = Child(world, *perch, "Camaleonte");
    o->transform().setLocalPosition(ST_Camaleonte::kHidden);
    engine::Object* body = Child(world, *o, "Body");
    // The first colour belongs to player 0, who hunts first, so the skin already matches what
    // SwapColor sets at the start.
    const glm::vec4 skin = c.colour[0];
    std::vector<engine::Handle<engine::SpriteRenderer>> sprites;
    // Parts passed through here change colour with the hunter. The crest is left out: it is a
    // faint white sheen that suits both skins.
    auto tinted = [&](engine::SpriteRenderer* s) {
        sprites.push_back(s->handleAs<engine::SpriteRenderer>());
    };
    tinted(Sprite(world, *body, "Trunk", {0.0f, -0.3f}, {1.9f, 2.3f}, engine::Sprite2D::Circle(),
                  skin, kBody));
    Sprite(world, *body, "Crest", {0.0f, -0.1f}, {0.5f, 1.9f}, engine::Sprite2D::Circle(),
           glm::vec4(1, 1, 1, 0.18f), kBody);
    tinted(Sprite(world, *body, "Tail", {0.0f, -1.7f}, {1.2f, 1.2f}, engine::Sprite2D::Ring(0.28f),
                  skin, kBody));
    tinted(Sprite(world, *body, "Head", {0.0f, 0.8f}, {1.5f, 1.3f}, engine::Sprite2D::Circle(),
                  skin, kHead));
    std::vector<engine::Handle<engine::LineRenderer>> hands;
    for (int s : {-1, 1}) {
        engine::LineRenderer* leg =
            Line(world, *body, s < 0 ? "HandLeft" : "HandRight", skin, 0.26f, kLegs);
        // Limb points are relative to the body, so the legs hop and turn with it. The tongue keeps
        // world points instead.
        leg->useWorldSpace = false;
        leg->SetPositions({{s * 0.5f, 0.2f, 0}, {s * 1.3f, 0.5f, 0}, {s * 1.5f, 1.0f, 0}});
        hands.push_back(leg->handleAs<engine::LineRenderer>());
        leg = Line(world, *body, s < 0 ? "FootLeft" : "FootRight", skin, 0.26f, kLegs);
        leg->useWorldSpace = false;
        leg->SetPositions({{s * 0.5f, -0.8f, 0}, {s * 1.3f, -1.0f, 0}, {s * 1.4f, -1.5f, 0}});
        hands.push_back(leg->handleAs<engine::LineRenderer>());
    }
    for (int s : {-1, 1}) {
        // ST_Eye turns this object, not the pupil. The pupil sits 0.14 above the centre, which
        // agrees with an eye angle of 0 meaning up, so a turn swings it round inside the white.
        engine::Object* eye = Child(world, *body, s < 0 ? "EyeLeft" : "EyeRight", {s * 0.5f, 1.2f});
        Sprite(world, *eye, "White", {0, 0}, {0.62f, 0.62f}, engine::Sprite2D::Circle(),
               glm::vec4(1.0f), kEye);
        Sprite(world, *eye, "Pupil", {0.0f, 0.14f}, {0.26f, 0.26f}, engine::Sprite2D::Circle(),
               glm::vec4(0.1f, 0.1f, 0.12f, 1.0f), kPupil);
        eye->AddComponent<ST_Eye>()->target = dragonfly.handle();
    }
    // The mouth is a child of the body and follows its turn, while the tip below hangs on the
    // root, so that it can travel to a world point without being carried along by the body.
    engine::Object* mouth = Child(world, *body, "BeginPos", {0.0f, 1.25f});
    engine::Object* tip = Child(world, root, "EndPos", {0.0f, c.chameleonY});
    engine::LineRenderer* tongue =
        Line(world, root, "Tongue", c.tongueColour, c.tongueWidth, kTongue);
    engine::Object* fx = Child(world, root, "EffectHit");
    Sprite(world, *fx, "Ring", {0, 0}, {1.2f, 1.2f}, engine::Sprite2D::Ring(0.12f),
           glm::vec4(1, 1, 1, 0.8f), kEffect);
    // Hidden until a lick lands; LickMotion shows it and hides it again.
    fx->SetActive(false);

    auto setUp = [&](ST_Camaleonte& h) {
        SetUpHunter(h, c);
        h.body = body->handle();
        h.sprites = sprites;
        h.hands = hands;
        h.tongue = {tongue->handleAs<engine::LineRenderer>()};
        h.beginPos = mouth->handle();
        h.endPos = tip->handle();
        h.effect = fx->handle();
    };
    // Both hunters receive the same body, tongue, tip and ring, so two licks at once would fight
    // over them.
    setUp(*o->AddComponent<ST_Camaleonte>());
    auto* bot = o->AddComponent<ST_Camaleonte_Bot>();
    setUp(*bot);
    // The bot alone needs a catch chance per level and the flight rectangle, from which it draws
    // the points of its misses.
    bot->winRate = c.winRate;
    bot->TopLeft = c.flightTopLeft;
    bot->BottomRight = c.flightBottomRight;
    bot->setEnabled(false);
    return o;
}

} // namespace

void BuildChameleon(engine::World& world, engine::Object& root, const ChameleonConfig& c) {
    games::SoundTable sounds("Chameleon");
    sounds.Add("Slurp", c.slurpClip);
    root.AddComponent<Brimo::AudioInGame>(sounds.ShellSounds());
    engine::Camera* camera = games::AddMainCamera(world, root, c.cameraSize, c.backgroundColour);

    BuildField(world, root, c);
    engine::Object* dragonfly = BuildDragonfly(world, root, c);
    engine::Object* chameleonObj = BuildChameleonPiece(world, root, c, *dragonfly);

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "ChameleonCanvas", 0, &root);
    engine::ui::Joystick* red =
        games::SideStick(canvas->object(), "JoystickRed", false, 300.0f, 230.0f, c.colour[0]);
    engine::ui::Joystick* blue =
        games::SideStick(canvas->object(), "JoystickBlue", true, 300.0f, 230.0f, c.colour[1]);
    // Red hunts first, so blue's stick is the one that flies.
    red->object().SetActive(false);
    // The stick belongs to the class, not to one dragonfly, so both components see it, and
    // building another board replaces it.
    ST_Libellula::joyStick() = blue->handleAs<engine::ui::Joystick>();

    engine::Object* o = Child(world, root, "ST_GameController");
    auto* controller = o->AddComponent<Brimo::ST_GameController>();
    controller->cam = camera->object().handle();
    controller->chameleonObject = chameleonObj->handle();
    controller->humanChameleon =
        chameleonObj->GetComponent<ST_Camaleonte>()->handleAs<ST_Camaleonte>();
    controller->botChameleon =
        chameleonObj->GetComponent<ST_Camaleonte_Bot>()->handleAs<ST_Camaleonte_Bot>();
    controller->humanDragonfly = dragonfly->GetComponent<ST_Libellula>()->handleAs<ST_Libellula>();
    controller->botDragonfly =
        dragonfly->GetComponent<ST_Libellula_Bot>()->handleAs<ST_Libellula_Bot>();
    // Red is index 0 and blue index 1, the same order as the colour pair and playerID.
    controller->joySticks = {red->handleAs<engine::ui::Joystick>(),
                             blue->handleAs<engine::ui::Joystick>()};
    controller->cameraTurnSeconds = c.cameraTurnSeconds;
}

void RegisterChameleon(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildChameleon(w, root, ChameleonConfig::Load());
    });
}
