/*
 * Assembles the game's object tree under the root: sounds, camera, a table of hidden cards, the
 * turn panel and the two controllers. Handles to the camera, cards and panel are gathered in Parts
 * and moved into the card controller, so all of them have to exist before it is added. The match
 * adapter comes last because it needs the card controller's handle. Registration wraps this in a
 * template that loads the record at each build.
 */
#include "games/board/memory-cards/register.h"

#include "games/board/memory-cards/memo_card_controller.h"
#include "games/board/memory-cards/memo_game_controller.h"
#include "games/board/memory-cards/memory_cards_config.h"
#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"

#include <cmath>
#include <string>

namespace {

using games::Child;
using Shape = MemoryCardsConfig::Shape;

// ---- types
constexpr const char* kTemplateName = "MemoryCards";
// Drawing layers, low to high. The front lies above the back and its mark, so an active face
// covers them; the panel and its text lie above every card layer.
enum Order { kShadow = 0, kBack = 1, kMark = 2, kFront = 3, kIcon = 4, kPanel = 20, kText = 21 };

// ---- set-up
games::SoundTable Sounds(const MemoryCardsConfig& c) {
    games::SoundTable table("MemoryCards");
    table.LimitTo({"DealCard", "FlipCard", "Success"});
    for (const games::SoundRow& row : c.sounds)
        table.Add(row);
    return table;
}

engine::Sprite2D Star() {
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float a = 3.14159265f * (0.5f + static_cast<float>(i) / 5.0f);
        const float r = i % 2 == 0 ? 0.5f : 0.2f;
        points.push_back({0.5f + r * std::cos(a), 0.5f + r * std::sin(a)});
    }
    return engine::Sprite2D::Polygon(std::move(points));
}

engine::Sprite2D PictureSprite(Shape shape) {
    switch (shape) {
    case Shape::Circle:
        return engine::Sprite2D::Circle();
    case Shape::Square:
        return engine::Sprite2D::RoundedRect(0.12f);
    case Shape::Triangle:
        return engine::Sprite2D::RegularPolygon(3);
    case Shape::Diamond:
        return engine::Sprite2D::RegularPolygon(4);
    case Shape::Pentagon:
        return engine::Sprite2D::RegularPolygon(5);
    case Shape::Hexagon:
        return engine::Sprite2D::RegularPolygon(6);
    case Shape::Star:
        return Star();
    case Shape::Ring:
        return engine::Sprite2D::Ring(0.16f);
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new Shape lacks a case.
    return engine::Sprite2D::Circle();
}

// Builds one card, face down and undealt. Its id stays -1 and its icon is a plain white circle,
// since the deal decides which picture it carries.
MemoCardController::MemoCard BuildCard(engine::World& world, engine::Object& table,
                                       const MemoryCardsConfig& c, int index) {
    MemoCardController::MemoCard card;
    engine::Object* o = Child(world, table, "Card " + std::to_string(index), c.dealFrom);
    card.card = o->handle();
    const glm::vec2 size = c.cardSize;
    const float corner = size.x * 0.12f;
    games::Sprite(world, *o, "Shadow", {0.06f, -0.09f}, size * 1.04f,
                  games::SoftRoundedRect(corner, 6.0f), c.shadowColour, kShadow);
    engine::Object* back = Child(world, *o, "Bg");
    games::Draw(*back, engine::Sprite2D::RoundedRect(corner), size, c.backColour, kBack);
    games::Sprite(world, *back, "Mark", {0, 0}, size * 0.62f, engine::Sprite2D::RegularPolygon(4),
                  c.backMark, kMark);
    engine::Object* face = Child(world, *o, "Front");
    games::Draw(*face, engine::Sprite2D::RoundedRect(corner), size, c.frontColour, kFront);
    // The icon is square and sized from the card's width alone: 1.55 x 0.62 gives about 0.96 a
    // side by default.
    card.icon = games::Sprite(world, *face, "Icon", {0, 0}, glm::vec2(size.x * c.iconScale),
                              engine::Sprite2D::Circle(), glm::vec4(1.0f), kIcon)
                    ->handleAs<engine::SpriteRenderer>();
    face->SetActive(false);
    card.face = face->handle();
    // The whole card starts hidden because the table can hold more than a level deals: Easy uses
    // 12 of the default 20.
    o->SetActive(false);
    return card;
}

} // namespace

void BuildMemoryCards(engine::World& world, engine::Object& root, const MemoryCardsConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    // The camera starts on red's background, matching the card controller, whose turn flag also
    // starts at red.
    engine::Camera* camera = games::AddMainCamera(world, root, c.cameraSize, c.redColour);

    MemoCardController::Parts parts;
    parts.camera = camera->handleAs<engine::Camera>();
    // Kept in the config's order, so one index finds both the sprite here and its colour, which
    // stays in the config.
    for (const MemoryCardsConfig::Picture& p : c.pictures)
        parts.pictures.push_back(PictureSprite(p.shape));
    engine::Object* table = Child(world, root, "Table");
    for (int i = 0; i < c.tableCards; ++i)
        parts.cards.push_back(BuildCard(world, *table, c, i));

    engine::Object* panel = Child(world, root, "ChangeTurnPanel");
    games::Draw(*panel, engine::Sprite2D::RoundedRect(0.5f), c.turnPanelSize, c.turnPanelColour,
                kPanel);
    auto* text = Child(world, *panel, "Text")->AddComponent<engine::WorldText>();
    text->text = c.turnText;
    text->bold = true;
    text->fontSize = 8.0f;
    text->sortingOrder = kText;
    panel->SetActive(false);
    parts.turnPanel = panel->handle();

    engine::Object* game = Child(world, root, "MemoCardController");
    // Parts is moved from here, so nothing may be read from it afterwards.
    auto* cards = game->AddComponent<MemoCardController>(c, std::move(parts));
    auto* adapter = Child(world, root, "MemoGameController")->AddComponent<MemoGameController>();
    adapter->cardController = cards->handleAs<MemoCardController>();
}

void RegisterMemoryCards(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildMemoryCards(w, root, MemoryCardsConfig::Load());
    });
}
