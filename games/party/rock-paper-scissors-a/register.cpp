#include "games/party/rock-paper-scissors-a/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/hand_signs.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/party/rock-paper-scissors-a/rps_button.h"
#include "games/party/rock-paper-scissors-a/rps_config.h"
#include "games/party/rock-paper-scissors-a/rps_game_controller.h"
#include "games/party/rock-paper-scissors-a/rps_player_controller.h"

#include "shell/audio_in_game.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/make.h"

#include <string>

namespace {

// ---- types ---------------------------------------------------------------------

constexpr const char* kTemplateName = "RockPaperScissors";
enum Order { kFloor = -100, kHalf = -90, kLine = -80, kHand = -10, kBurst = 10 };
constexpr const char* kSignNames[] = {"SCISSORS", "ROCK", "PAPER"};

template <class T> engine::Handle<T> H(T* c) {
    return c->template handleAs<T>();
}

engine::ui::RectTransform* RectOf(engine::Component* c) {
    return c->object().GetComponent<engine::ui::RectTransform>();
}

// ---- set-up --------------------------------------------------------------------

games::SoundTable Sounds(const RockPaperScissorsConfig& c) {
    return games::SoundTable("RockPaperScissors", {{"ArrowThrow", c.countClip},
                                                   {"Pop", c.pickClip},
                                                   {"Clang123", c.scissorsClip},
                                                   {"CrashCar123", c.rockClip},
                                                   {"BookPage123", c.paperClip}});
}

// One pick button: the sign's name as its icon, the picked bar and the no-pick cover.
RPS_Button* PickButton(engine::ui::Parent row, const RockPaperScissorsConfig& c, int type,
                       glm::vec4 colour, engine::Handle<RPS_PlayerController> player) {
    auto* b = engine::ui::MakeButton(row, std::string("Button") + kSignNames[type],
                                     kSignNames[type], c.buttonSize, colour);
    b->transition = engine::ui::Selectable::Transition::None;
    RectOf(b)->anchoredPosition = {c.buttonStep * static_cast<float>(type - 1), 0.0f};
    auto* icon = b->object().GetComponentInChildren<engine::ui::Text>(true);
    icon->object().setName("Icon");
    icon->fontSize = 44;
    icon->bold = true;

    auto* active = engine::ui::MakePanel(*b, "Active", c.activeColour, 10.0f);
    active->raycastTarget = false;
    RectOf(active)->sizeDelta = {c.buttonSize.x - 50.0f, 18.0f};
    RectOf(active)->anchoredPosition = {0.0f, -c.buttonSize.y * 0.5f + 24.0f};
    auto* cover = engine::ui::MakePanel(*b, "NoPress", {0.0f, 0.0f, 0.0f, 0.5f}, 28.0f);
    cover->raycastTarget = false;
    RectOf(cover)->sizeDelta = c.buttonSize;
    auto* cross = engine::ui::MakeText(*cover, "Cross", "X", 120, {1.0f, 1.0f, 1.0f, 0.8f});
    cross->bold = true;

    auto* button = b->object().AddComponent<RPS_Button>();
    button->type = type;
    button->Active = active->object().handle();
    button->NoPress = cover->object().handle();
    button->Icon = icon->object().handle();
    button->iconImage = H<engine::ui::Graphic>(icon);
    button->button = H(b);
    button->Anim = H(b->object().AddComponent<engine::Animator>(games::HandAnimations()));
    button->setInitialState();
    b->onClick.Add([player, type] {
        if (RPS_PlayerController* p = player.get())
            p->changeResult(type);
    });
    return button;
}

RPS_ButtonController* Row(engine::ui::Parent canvas, const RockPaperScissorsConfig& c,
                          const std::string& name, bool top, glm::vec4 colour,
                          engine::Handle<RPS_PlayerController> player) {
    auto* rect = engine::ui::MakeRect(canvas, name);
    rect->sizeDelta = {c.buttonStep * 2.0f + c.buttonSize.x, c.buttonSize.y};
    rect->anchoredPosition = {0.0f, games::SideSign(top) * c.rowDistance};
    games::FacePlayer(rect->object(), top);
    auto* row = rect->object().AddComponent<RPS_ButtonController>();
    for (int type = 0; type < games::kSignCount; ++type)
        row->Buttons.push_back(H(PickButton(*rect, c, type, colour, player)));
    return row;
}

// A side: its hand (pictures under an animated pivot) facing the middle.
template <class Player>
Player* Side(engine::World& world, engine::Object& root, const RockPaperScissorsConfig& c,
             const std::string& name, bool top, glm::vec4 colour) {
    engine::Object* side =
        games::Child(world, root, name, {0.0f, games::SideSign(top) * c.handDistance});
    games::FacePlayer(*side, top);
    engine::Object* scaled = games::Child(world, *side, "HandRoot", {0.0f, -0.6f});
    scaled->transform().setLocalScale({c.handScale, c.handScale, 1.0f});
    engine::Object* hand = games::Child(world, *scaled, "Hand");
    auto* anim = hand->AddComponent<engine::Animator>(games::HandAnimations());
    const games::HandPictures pictures =
        games::BuildHandPictures(world, *hand, c.skin, colour, kHand);
    auto* player = side->AddComponent<Player>();
    for (int i = 0; i < 4; ++i)
        player->HandSprites[static_cast<std::size_t>(i)] =
            pictures[static_cast<std::size_t>(i)]->handle();
    player->Anim = H(anim);
    player->changeSprite(RPS_PlayerController::None);
    return player;
}

void BuildField(engine::World& world, engine::Object& root, const RockPaperScissorsConfig& c) {
    const glm::vec2 field = games::FieldSize(c.cameraSize);
    games::Sprite(world, root, "Floor", {0, 0}, field + 1.0f, engine::Sprite2D::Rect(),
                  c.background, kFloor);
    for (bool top : {false, true})
        games::Sprite(world, root, top ? "HalfBlue" : "HalfRed",
                      {0.0f, games::SideSign(top) * (c.cameraSize * 0.5f + 0.15f)},
                      {field.x + 1.0f, c.cameraSize - 0.3f},
                      games::Linear(engine::Sprite2D::Rect(),
                                    games::Shade(top ? c.blueHalf : c.redHalf, 1.3f),
                                    top ? c.blueHalf : c.redHalf, top ? 90.0f : -90.0f),
                      glm::vec4(1.0f), kHalf);
    games::Sprite(world, root, "MiddleLine", {0, 0}, {field.x + 1.0f, 0.08f},
                  engine::Sprite2D::Rect(), games::Alpha(glm::vec4(1.0f), 0.25f), kLine);
}

} // namespace

void BuildRockPaperScissors(engine::World& world, engine::Object& root,
                            const RockPaperScissorsConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.background);
    BuildField(world, root, c);

    auto* red = Side<RPS_PlayerController>(world, root, c, "Player1", false, c.red);
    auto* blue = Side<RPS_PlayerController>(world, root, c, "Player2", true, c.blue);
    auto* bot = Side<RPS_ComputerController>(world, root, c, "Computer", true, c.blue);

    auto* canvas = engine::ui::MakeCanvas(world, "RPSCanvas", 5, &root);
    red->ButtonBar = H(Row(*canvas, c, "RowRed", false, c.red, H(red)));
    blue->ButtonBar = H(Row(*canvas, c, "RowBlue", true, c.blue, H(blue)));
    bot->ButtonBar = H(Row(*canvas, c, "RowComputer", true, c.blue, H<RPS_PlayerController>(bot)));
    auto* count = engine::ui::MakeText(*canvas, "CountText", "3", 220, c.countColour);
    count->bold = true;
    RectOf(count)->sizeDelta = {400, 300};

    engine::Object* redHit = games::Child(world, root, "RedHit", {0.0f, -1.4f});
    engine::Object* blueHit = games::Child(world, root, "BlueHit", {0.0f, 1.4f});
    engine::Object* burst = games::Child(world, root, "WinParticle");
    games::BurstLook look;
    look.count = 40;
    look.colour = c.activeColour;
    look.speed = {3.0f, 7.0f};
    look.size = {0.12f, 0.32f};
    look.shrink = true;
    look.order = kBurst;
    auto* particle = games::AddBurst(*burst, look);

    engine::Object* game = games::Child(world, root, "RPS_GameController");
    auto* controller = game->AddComponent<Brimo::RPS_GameController>();
    controller->WinScore = c.winScore;
    controller->timePerTurn = c.timePerTurn;
    controller->doiShowAnim = c.revealSeconds;
    controller->winRates = c.winRates;
    controller->Player1 = H(red);
    controller->Player2 = H(blue);
    controller->Computer = H(bot);
    controller->myText = H(count);
    controller->winParticle = H(particle);
    controller->RedHit = redHit->handle();
    controller->BlueHit = blueHit->handle();
}

void RegisterRockPaperScissors(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildRockPaperScissors(w, root, RockPaperScissorsConfig::Load());
    });
}
