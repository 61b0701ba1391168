#pragma once
// The pieces of a dots-and-boxes grid: dots, the lines between neighbouring dots
// and the boxes they close. How they connect is found by overlapping their
// circle colliders when the board is set up, so any authored grid links itself.
#include "engine/core/component.h"

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class CircleCollider2D;
class SpriteRenderer;
} // namespace engine

namespace Games::_63_DOTSBOXES::Scripts {

class DotBox;
class DotLine;

class DotDot : public engine::Component {
public:
    std::vector<engine::Handle<DotLine>> linkedLines; // the lines ending here
};

class DotLine : public engine::Component {
public:
    static constexpr const char* kRowTag = "LineRow";
    static constexpr const char* kColumnTag = "LineColumn";

    std::vector<engine::Handle<DotBox>> linkedBoxes; // 1 or 2
    std::vector<engine::Handle<DotDot>> linkedDots;  // its two ends
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::Handle<engine::CircleCollider2D> circleCollider2D;
    bool isSelected = false;
    std::function<void(DotLine&)> OnSelectLineAction;

    // Links the boxes and dots its collider overlaps; unselected, flat, touchable.
    void SetUpData();
    // The flat scale it starts from: no thickness across its length.
    glm::vec3 StartScale() const;
    // Its own three-sided boxes, then those of the free lines at its two ends (a box
    // may come twice): the boxes a chain from this line may close.
    std::vector<DotBox*> GetBoxesToFill() const;
    // Its boxes with all four sides drawn.
    std::vector<DotBox*> ClosedBoxes() const;
    void EnableTouchAction() { touchAction_ = true; }
    void DisableTouchAction() { touchAction_ = false; }
    bool TouchAction() const { return touchAction_; }
    // A person's tap on the line: ignored during the bot's turn and once drawn.
    void OnSelectLine();

protected:
    void OnDisable() override { DisableTouchAction(); }

private:
    bool touchAction_ = false;
};

class DotBox : public engine::Component {
public:
    static constexpr float kFilledScale = 0.7f;
    static constexpr float kFillTime = 0.2f;

    std::vector<engine::Handle<DotLine>> dotLines; // its four sides
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    int selectedLineCount = 0;
    bool isChecked = false; // filled (once its fill has grown)
    std::function<void()> CheckEndGameAction;

    // Links its sides by overlap, counts none and hides its fill.
    void SetUpData();
    // The first side not drawn yet, or null.
    DotLine* GetMissingLine() const;
    // Grows the fill in `colour`; false when it is filled or filling already.
    bool Fill(glm::vec4 colour);

private:
    bool filling_ = false;
};

} // namespace Games::_63_DOTSBOXES::Scripts
