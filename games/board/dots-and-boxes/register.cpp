/*
 * Builds the whole game under one root: sound, camera, board grid, turn panel and the two
 * managers. Boxes come first, then lines, then dots, because the dots take lists of lines gathered
 * while the lines were built; the line and box links are left to the parts' own set-up, which
 * finds them through the collider radii chosen here. The board manager holds the boxes and lines,
 * and the game manager, made last, holds the board manager.
 */
#include "games/board/dots-and-boxes/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/board/dots-and-boxes/dot_board_manager.h"
#include "games/board/dots-and-boxes/dot_game_manager.h"
#include "games/board/dots-and-boxes/dot_parts.h"
#include "games/board/dots-and-boxes/dots_and_boxes_config.h"

#include "foundation/quov/quov_sound_management.h"

#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/make.h"
#include "engine/ui/rect_transform.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Games::_63_DOTSBOXES::Scripts;
using games::Child;

// ---- types
constexpr const char* kTemplateName = "DotsAndBoxes";
// Drawing order from back to front; the gap at 3 is taken by the dots' glow, kDot - 1.
enum Order { kFill = 0, kGuide = 1, kLine = 2, kDot = 4 };
// Collider radii in spacings: a box reaches its four sides' centres, a line its two
// end dots, and neither the next ones.
constexpr float kBoxReach = 0.6f;
// Two circles meet when their radii add up to more than their distance. A box is 0.5 from its
// sides' centres and about 1.12 from the next lines', and 0.6 + 0.4 = 1.0 lies between the two; a
// line is 0.5 from its end dots, and 0.4 + 0.15 = 0.55 just reaches them. Raising a radius can
// link a wrong neighbour, lowering it can lose a side.
constexpr float kLineReach = 0.4f;
constexpr float kDotReach = 0.15f;
constexpr float kStrokeLength = 0.82f; // of a spacing, between the dots

std::string Key(int i, int j) {
    return std::to_string(i) + " " + std::to_string(j);
}

games::SoundTable Sounds(const DotsAndBoxesConfig& c) {
    games::SoundTable table("DotsAndBoxes");
    table.Add("FillLine", c.fillLineClip, 0.8f);
    table.Add("FillBoxRed", c.fillBoxRedClip);
    table.Add("FillBoxBlue", c.fillBoxBlueClip);
    return table;
}

DotLine* BuildLine(engine::World& world, engine::Object& board, const DotsAndBoxesConfig& c,
                   bool row, int i, int j) {
    const float s = c.spacing;
    const glm::vec2 at = row ? glm::vec2((i + 0.5f) * s, j * s) : glm::vec2(i * s, (j + 0.5f) * s);
    engine::Object* o =
        Child(world, board, std::string(row ? "LineRow " : "LineColumn ") + Key(i, j), at);
    // The line's set-up reads this tag to choose the axis it grows along, so it must be set before
    // then.
    o->setTag(row ? DotLine::kRowTag : DotLine::kColumnTag);
    o->AddComponent<engine::CircleCollider2D>()->setRadius(kLineReach * s);
    const glm::vec2 size = row ? glm::vec2(s * kStrokeLength, c.lineThickness)
                               : glm::vec2(c.lineThickness, s * kStrokeLength);
    const auto capsule = engine::Sprite2D::RoundedRect(c.lineThickness * 0.5f);
    games::Sprite(world, *o, "Guide", {0, 0}, size, capsule, c.guideColor, kGuide);
    auto* stroke =
        games::Sprite(world, *o, "Stroke", {0, 0}, size, capsule, c.unselectedLineColor, kLine);
    auto* line = o->AddComponent<DotLine>();
    // The line would search its children only if this were empty, and that search could settle on
    // the guide instead of the stroke.
    line->spriteRenderer = stroke->handleAs<engine::SpriteRenderer>();
    line->circleCollider2D =
        o->GetComponent<engine::CircleCollider2D>()->handleAs<engine::CircleCollider2D>();
    return line;
}

engine::Object* BuildTurnPanel(engine::World& world, engine::Object& root,
                               const DotsAndBoxesConfig& c) {
    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "TurnCanvas", 4, &root);
    engine::ui::Image* panel = engine::ui::MakePanel(canvas, "ChangeTurnPanel", c.panelColor);
    auto* rt = panel->GetComponent<engine::ui::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {0.0f, 0.0f};
    rt->sizeDelta = {760.0f, 220.0f};
    panel->object().AddComponent<engine::ui::CanvasGroup>()->blocksRaycasts = false;
    engine::ui::Text* label =
        engine::ui::MakeText(panel, "Label", "YOUR TURN", 96.0f, glm::vec4(1.0f));
    label->alignment = engine::ui::TextAnchor::MiddleCenter;
    auto* lrt = label->GetComponent<engine::ui::RectTransform>();
    lrt->anchorMin = {0.0f, 0.0f};
    lrt->anchorMax = {1.0f, 1.0f};
    lrt->sizeDelta = {0.0f, 0.0f};
    panel->object().SetActive(false);
    return &panel->object();
}

} // namespace

void BuildDotsAndBoxes(engine::World& world, engine::Object& root, const DotsAndBoxesConfig& c) {
    engine::Physics2D::Of(world);
    root.AddComponent<QuovSoundManagement>(Sounds(c).QuovSounds());
    engine::Camera* camera =
        games::AddMainCamera(world, root, c.cameraSize, c.backgroundColors[0], "Main Camera");

    // With the defaults, 4 by 5 boxes at a spacing of 1.7, the board's origin lands at x = -3.4
    // and y = -0.2 - 4.25 = -4.45.
    const float s = c.spacing;
    // The board's origin is the bottom-left dot; the grid is centred on (0, boardY).
    engine::Object* board =
        Child(world, root, "Board", {-c.columns * s / 2, c.boardY - c.rows * s / 2});

    auto* manager = Child(world, root, "DotBoardManager")->AddComponent<DotBoardManager>();
    for (int i = 0; i < c.columns; ++i)
        for (int j = 0; j < c.rows; ++j) {
            engine::Object* o =
                Child(world, *board, "Box " + Key(i, j), {(i + 0.5f) * s, (j + 0.5f) * s});
            o->AddComponent<engine::CircleCollider2D>()->setRadius(kBoxReach * s);
            // White for now: Fill sets the side's colour, and the box's set-up scales the sprite
            // to nothing until then.
            auto* fill =
                games::Sprite(world, *o, "Fill", {0, 0}, glm::vec2(s),
                              engine::Sprite2D::RoundedRect(0.18f), glm::vec4(1.0f), kFill);
            auto* box = o->AddComponent<DotBox>();
            box->spriteRenderer = fill->handleAs<engine::SpriteRenderer>();
            manager->dotBoxes.push_back(box->handleAs<DotBox>());
        }

    // Lines by their end dots, so each dot knows the lines that end at it.
    std::map<std::string, std::vector<engine::Handle<DotLine>>> atDot;
    // Row lines need one more row than there are boxes, column lines one more column: a 4 by 5
    // grid has 4 * 6 = 24 row lines and 5 * 5 = 25 column lines, 49 in all.
    for (int j = 0; j <= c.rows; ++j)
        for (int i = 0; i < c.columns; ++i) {
            auto h = BuildLine(world, *board, c, true, i, j)->handleAs<DotLine>();
            // A row line ends at its own dot and the one to the right; a column line, further
            // down, uses the dot above instead.
            atDot[Key(i, j)].push_back(h);
            atDot[Key(i + 1, j)].push_back(h);
            manager->currentLines.push_back(h);
        }
    for (int i = 0; i <= c.columns; ++i)
        for (int j = 0; j < c.rows; ++j) {
            auto h = BuildLine(world, *board, c, false, i, j)->handleAs<DotLine>();
            atDot[Key(i, j)].push_back(h);
            atDot[Key(i, j + 1)].push_back(h);
            manager->currentLines.push_back(h);
        }
    for (int i = 0; i <= c.columns; ++i)
        for (int j = 0; j <= c.rows; ++j) {
            engine::Object* o = Child(world, *board, "Dot " + Key(i, j), {i * s, j * s});
            o->AddComponent<engine::CircleCollider2D>()->setRadius(kDotReach * s);
            games::Sprite(world, *o, "Shine", {0, 0}, glm::vec2(c.dotDiameter * 1.9f),
                          games::SoftCircle(10.0f), games::Alpha(c.dotColor, 0.18f), kDot - 1);
            games::Draw(*o, engine::Sprite2D::Circle(), glm::vec2(c.dotDiameter), c.dotColor, kDot);
            // A dot's lines are set here and not found by overlap, so the lists must be complete
            // by now: a corner dot gets 2 lines, one on an edge 3, an inner one 4.
            o->AddComponent<DotDot>()->linkedLines = atDot[Key(i, j)];
        }

    for (int side = 0; side < 2; ++side) {
        manager->lineColors[side] = c.lineColors[side];
        manager->boxColors[side] = c.boxColors[side];
        manager->backgroundColors[side] = c.backgroundColors[side];
    }
    manager->unselectedLineColor = c.unselectedLineColor;
    manager->changeTurnDelay = c.changeTurnDelay;
    manager->mainCamera = camera->handleAs<engine::Camera>();
    manager->changeTurnPanel = BuildTurnPanel(world, root, c)->handle();

    auto* game = Child(world, root, "DotGameManager")->AddComponent<DotGameManager>();
    game->dotBoardManager = manager->handleAs<DotBoardManager>();
}

void RegisterDotsAndBoxes(engine::World& world) {
    // The record is loaded inside the callback, so loading waits until the template is built.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildDotsAndBoxes(w, root, DotsAndBoxesConfig::Load());
    });
}
