#pragma once
// The spinner: a body over a dial of twelve 30-degree sectors. Dragging turns it
// by the finger's movement; a release fast enough sets it spinning freely; once
// it has slowed to 30 degrees per second it snaps to the next sector mark in its
// direction and shows that mark's label. Restart clears the result for the next
// flick; Next starts a random catalogue entry.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/tween/easing.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Rigidbody2D;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

class UISpin : public engine::Component {
public:
    static constexpr int kSectors = 12;
    static constexpr float kSector = 30;      // degrees
    static constexpr float kResultSpeed = 30; // degrees per second
    static constexpr float kSnapSeconds = 0.5f;

    // A press on a spinner turning faster than this (degrees per second) lets it go on.
    float minSpinVelocity = 10;
    // The least release speed of a flick, in pointer units per second.
    float minFlickSpeed = 600;
    float spinFastDuration = 5; // real seconds at low drag before the drag ramp

    std::vector<std::string> spinResults; // label i belongs to the body turned 30 x i degrees
    engine::Handle<engine::ui::Text> spinResultText;
    engine::Handle<engine::Object> spinResult;
    engine::Handle<engine::AudioSource> spinSound;
    engine::Ease endEase = engine::Ease::OutBack;
    engine::Ease pitchEase = engine::Ease::OutQuad;
    engine::Handle<engine::Rigidbody2D> spinBody;
    engine::Handle<engine::ui::Button> restartButton;
    engine::Handle<engine::ui::Button> nextButton;

    bool isSpinning = false;
    bool isCalculatingResult = false;
    glm::vec2 prevPos{0.0f}; // (0, 0): none
    float startSpinTime = 0;
    float t = 0;
    bool clockWise = false;
    bool horizontal = false;

    // The sector mark a spin ending at `degrees` snaps to (the next one down when
    // turning clockwise, up otherwise) and the label index it shows.
    struct Snap {
        float degrees;
        int index;
    };
    static Snap SnapOf(float degrees, bool clockWise, int labels);

    void CalculateResult();
    void Restart();
    void PlayNextRandomGame();
    // The label shown by the last result, empty before one.
    const std::string& shown() const { return shown_; }
    int results() const { return results_; }

protected:
    void Start() override;
    void Update() override;

private:
    void TrySpin();
    void StartSpin(float dx, float dy);
    void ApplyTorque(glm::vec2 p, float dx, float dy);
    void AdjustSpinVelocity();
    void AdjustSpinSound();
    engine::Routine ResultRoutine();

    glm::vec2 lastMove_{0.0f};  // the last movement while held
    glm::vec2 lastSpeed_{0.0f}; // and its speed per second
    float sinceMove_ = 1e9f;
    bool onButton_ = false;
    std::string shown_;
    int results_ = 0;
};
