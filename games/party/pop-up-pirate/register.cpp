/*
 * Builds the whole pop-up pirate scene in code and registers it as a world template. The system is
 * made before the slots because each slot is pushed onto its list as it is built; the banners, the
 * bot and the manager are joined to it by handles afterwards. The slots get no system handle and
 * no fatal mark here: the system's Start gives out both, so the list has to be full before Start
 * runs.
 */
#include "games/party/pop-up-pirate/register.h"

#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/party/pop-up-pirate/popup_pirate.h"
#include "games/party/pop-up-pirate/popup_pirate_config.h"
#include "games/party/shared/duel_look.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

#include <cmath>
#include <string>

namespace {

using games::Block;

// ---- types
constexpr const char* kTemplateName = "PopUpPirate";
constexpr float kColumnDegrees = 30.0f; // between slot columns round the barrel
constexpr float kSlotFill = 0.8f;       // of the barrel's height the slot rows take
constexpr float kDeckDepth = 6.0f;      // behind the barrel, away from the camera

// ---- set-up
void BuildBarrel(engine::World& world, engine::Object& barrel, const PopUpPirateConfig& c) {
    const float d = 2.0f * c.barrelRadius, h = c.barrelHeight;
    // The staves take half the height as their y scale, as for a mesh two units tall. With a
    // height of 6.4 the top lies at 3.2, which is where the rim and the pirate are placed.
    Block(world, barrel, "Staves", engine::Meshes::Cylinder(), {0, 0, 0}, {d, h * 0.5f, d}, c.wood);
    // The hoops are 4 % wider than the staves so that they stand out instead of being buried in
    // them.
    for (float y : {-0.42f, 0.0f, 0.42f})
        Block(world, barrel, "Hoop", engine::Meshes::Cylinder(), {0.0f, y * h, 0.0f},
              {d * 1.04f, 0.12f, d * 1.04f}, c.hoop);
    Block(world, barrel, "Rim", engine::Meshes::Cylinder(), {0.0f, h * 0.5f, 0.0f},
          {d * 1.02f, 0.08f, d * 1.02f}, games::Shade(c.wood, 0.7f));
}

// The ship's deck behind the barrel, planks running up the screen.
void BuildDeck(engine::World& world, engine::Object& root, const PopUpPirateConfig& c) {
    engine::Object* deck = world.CreateObject("Deck", &root);
    deck->transform().setLocalPosition({0.0f, 0.0f, kDeckDepth});
    Block(world, *deck, "Boards", engine::Meshes::Box(), {0, 0, 0}, {40.0f, 50.0f, 0.2f}, c.deck);
    // Seventeen seams 2.2 apart run from -17.6 to 17.6, inside the 40 wide boards. Their z of
    // -0.12 lies just in front of the boards' face at -0.1, towards the camera, so they aren't
    // hidden.
    for (int i = -8; i <= 8; ++i)
        Block(world, *deck, "Seam", engine::Meshes::Box(), {i * 2.2f, 0.0f, -0.12f},
              {0.12f, 50.0f, 0.05f}, games::Shade(c.deck, 0.6f));
}

engine::Object* BuildPirate(engine::World& world, engine::Object& barrel,
                            const PopUpPirateConfig& c) {
    engine::Object* pirate = world.CreateObject("Pirate", &barrel);
    // The head's centre is 0.6 above the rim and its radius 1.1, so it starts partly sunk in the
    // barrel. As the pirate is the barrel's child, the jump moves it in the barrel's space.
    pirate->transform().setLocalPosition({0.0f, c.barrelHeight * 0.5f + 0.6f, 0.0f});
    Block(world, *pirate, "Head", engine::Meshes::Sphere(), {0, 0, 0}, glm::vec3(2.2f), c.skin);
    Block(world, *pirate, "Bandana", engine::Meshes::Sphere(), {0.0f, 0.45f, 0.0f},
          {2.3f, 1.3f, 2.3f}, c.bandana);
    for (float x : {-0.4f, 0.4f})
        Block(world, *pirate, "Eye", engine::Meshes::Sphere(), {x, 0.0f, -1.0f}, glm::vec3(0.28f),
              glm::vec4(0.05f, 0.05f, 0.05f, 1.0f));
    Block(world, *pirate, "EyePatch", engine::Meshes::Box(), {0.0f, 0.15f, -1.02f},
          {1.9f, 0.08f, 0.05f}, glm::vec4(0.05f, 0.05f, 0.05f, 1.0f));
    return pirate;
}

// A sword pushed into a slot: the grip and the guard stand out of the barrel.
engine::Object* Sword(engine::World& world, engine::Object& parent, const std::string& name,
                      glm::vec4 colour) {
    engine::Object* s = world.CreateObject(name, &parent);
    Block(world, *s, "Guard", engine::Meshes::Box(), {0.0f, 0.0f, -0.25f}, {0.9f, 0.18f, 0.18f},
          glm::vec4(0.85f, 0.75f, 0.3f, 1.0f));
    Block(world, *s, "Grip", engine::Meshes::Box(), {0.0f, 0.0f, -0.85f}, {0.28f, 0.28f, 1.1f},
          colour);
    // Both swords start hidden; SwordsAnim shows the one that fits the player when the slot is
    // filled.
    s->SetActive(false);
    return s;
}

} // namespace

void BuildPopUpPirate(engine::World& world, engine::Object& root, const PopUpPirateConfig& c) {
    engine::Physics3D::Of(world);
    // The keys Sword, LamaRotante and Fall are the names that the game code passes to Play, so
    // they must stay the same on both sides; only the clips come from the config.
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("PopUpPirate", {{"Sword", c.clipSword},
                                          {"LamaRotante", c.clipFly},
                                          {"Fall", c.clipFall},
                                          {"PowerUp_Ingrandimento", c.clipBanner}})
            .ShellSounds());
    engine::Camera* camera =
        games::AddDuelCamera(world, root, c.fieldOfView, c.cameraDistance, c.background);

    BuildDeck(world, root, c);
    engine::Object* barrel = world.CreateObject("Barrel", &root);
    barrel->transform().setLocalPosition({c.barrelCentre.x, c.barrelCentre.y, 0.0f});
    BuildBarrel(world, *barrel, c);
    engine::Object* pirateObj = BuildPirate(world, *barrel, c);

    engine::Object* systemObj = world.CreateObject("PopupPirateSystem", &root);
    auto* system = systemObj->AddComponent<Brimo::PopupPirateSystem>();
    system->CamTrans = camera->object().handle();
    system->CamTime = c.camTime;

    auto* pirate = pirateObj->AddComponent<PopupPirateCharacterAnim>();
    // The fatal slot reads this same jumpTime to time the match's end, so the jump and the result
    // stay in step.
    pirate->jumpTime = c.jumpTime;
    pirate->jumpHeight = c.jumpHeight;
    pirate->PopupPirateSystem = system->handleAs<Brimo::PopupPirateSystem>();

    // With the defaults this is 6.4 * 0.8 / 4 = 1.28, and the rows lie at -1.92, -0.64, 0.64 and
    // 1.92 from the barrel's middle, the lowest first.
    const float rowGap = c.barrelHeight * kSlotFill / c.slotRows;
    int index = 0;
    for (int r = 0; r < c.slotRows; ++r) {
        for (int k = 0; k < c.slotColumns; ++k) {
            // Subtracting half of the last index centres the columns on the side facing the
            // camera: four columns give -45, -15, 15 and 45 degrees.
            const float deg = (static_cast<float>(k) - (c.slotColumns - 1) * 0.5f) * kColumnDegrees;
            const float a = glm::radians(deg);
            const float y = (static_cast<float>(r) - (c.slotRows - 1) * 0.5f) * rowGap;
            engine::Object* o = world.CreateObject("Slot " + std::to_string(++index), barrel);
            o->transform().setLocalPosition(
                {c.barrelRadius * std::sin(a), y, -c.barrelRadius * std::cos(a)});
            // The turn by -deg points the slot's own -z straight out of the barrel, which is why
            // the guard and the grip are built along -z.
            o->transform().setLocalEulerAngles({0.0f, -deg, 0.0f});
            Block(world, *o, "Hole", engine::Meshes::Box(), {0, 0, 0}, {0.8f, 0.5f, 0.2f}, c.slot);
            // The box is larger than the drawn hole, so a finger slightly off still hits; its 0.9
            // height stays under the default row gap of 1.28. It sits on the slot's own object
            // because SwordsTrigger looks for it there in Start.
            o->AddComponent<engine::BoxCollider>()->setSize({1.1f, 0.9f, 0.8f});
            engine::Object* swordsObj = world.CreateObject("SwordsAnim", o);
            auto* swords = swordsObj->AddComponent<SwordsAnim>();
            swords->RedSword = Sword(world, *swordsObj, "RedSword", c.red)->handle();
            swords->BlueSword = Sword(world, *swordsObj, "BlueSword", c.blue)->handle();
            auto* slot = o->AddComponent<SwordsTrigger>();
            slot->swords = swords->handleAs<SwordsAnim>();
            system->SwordsTriggers.push_back(slot->handleAs<SwordsTrigger>());
        }
    }

    const games::TurnBanners banners =
        games::BuildTurnBanners(world, root, c.red, c.blue, c.redBannerY, c.blueBannerY);
    system->RedTurnShow = banners.red->handle();
    system->BlueTurnShow = banners.blue->handle();

    engine::Object* botObj = world.CreateObject("PopupPirateCOM", &root);
    // The handle is of the base type, and the system casts it back to PopupPirateCOM before asking
    // for a move; with another type of bot, no move would be made.
    system->bot = botObj->AddComponent<PopupPirateCOM>()->handleAs<TurnDuelBot>();
    auto* manager = world.CreateObject("PopupPirateGameManager", &root)
                        ->AddComponent<Brimo::PopupPirateGameManager>();
    manager->system = system->handleAs<TurnDuelSystem>();
    manager->botObject = botObj->handle();
}

void RegisterPopUpPirate(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        // The config is loaded each time the template is built, not once at registration.
        BuildPopUpPirate(w, root, PopUpPirateConfig::Load());
    });
}
