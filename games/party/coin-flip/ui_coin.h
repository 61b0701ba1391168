#pragma once
// The coin flip: a tap (a release anywhere but on a button) flips the coin; after
// `finishTime` seconds of real time the side that came up is shown and added to
// the saved tally. One flip at a time: Restart clears the result (and cancels one
// still pending), Next starts a random catalogue entry.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec4.hpp>

#include <array>
#include <string>

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine::ui

class UICoin : public engine::Component {
public:
    struct Side {
        std::string name;   // "HEADS"
        std::string letter; // what the coin's face shows
        glm::vec4 colour{1.0f};
    };

    float finishTime = 3;  // real seconds from the flip to the result
    int flipHalfTurns = 9; // of the animation
    float hopHeight = 420; // canvas units the coin rises at the top of the flip
    std::array<Side, 2> coinResults;

    engine::Handle<engine::ui::RectTransform> coin;
    engine::Handle<engine::ui::Image> coinFace;
    engine::Handle<engine::ui::Text> coinLetter;
    engine::Handle<engine::Object> resultGroup;
    engine::Handle<engine::ui::Image> resultImage;
    engine::Handle<engine::ui::Text> resultText;
    engine::Handle<engine::ui::Text> coin0Text;
    engine::Handle<engine::ui::Text> coin1Text;
    engine::Handle<engine::ui::Button> restartButton;
    engine::Handle<engine::ui::Button> nextButton;

    bool isFlipping = false;
    int result = 0;

    void FlipCoin();
    void ShowResult();
    void Restart();
    void PlayNextRandomGame();
    void UpdateCoinText();
    // Whether a result is still to come.
    bool pending() const { return pendingResult_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine FlipAnimation();
    void ShowSide(int side, float squash);

    engine::RoutineId pending_;
    bool pendingResult_ = false;
    engine::RoutineId animation_;
    glm::vec2 rest_{0.0f};
};
