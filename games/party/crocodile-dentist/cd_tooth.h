#pragma once
// One tooth of the 2D crocodile's lower jaw. A press hides its outline, tells the
// match (once), jolts the jaw and the background towards the tooth's side and
// sinks the tooth into the gum. The bot presses through OutLineDelay, which shows
// the outline first so the players see its choice.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <functional>

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine

class CDTooth : public engine::Component {
public:
    enum class ToothDirection { Left = 0, Right = 1 };

    static constexpr float kOutlineShowDelay = 1.0f;
    static constexpr float kOutlineHoldTime = 0.7f;

    ToothDirection toothDirection = ToothDirection::Left;
    bool isDead = false;
    bool isClick = false;
    engine::Handle<engine::Object> openMouth; // jolted with the background
    engine::Handle<engine::Object> BG;
    float RotationTime = 0.03f;
    float joltDegrees = 6.5f;
    float pressDepth = 0.45f;
    float pressTime = 0.12f;
    std::function<void(bool isDead, CDTooth& tooth)> OnCallback;
    engine::Handle<engine::SpriteRenderer> look;

    void Outline(bool on);
    void Click();
    // The bot's press: the outline after 1 s, the click 0.7 s later.
    void PressLater();
    void TurnRed();
    // Turns both jolted objects towards `direction` and back; nothing for a value
    // outside Left and Right.
    static void Jolt(engine::Component& runner, engine::Object* mouth, engine::Object* bg,
                     ToothDirection direction, float degrees, float time);

protected:
    void Start() override;

private:
    engine::Routine OutLineDelay();
    engine::Routine SinkIn();
    static engine::Routine RotateBetweenAngles(engine::Handle<engine::Object> target, float from,
                                               float to, float duration);

    engine::Handle<engine::Object> outline_; // the first child, taken at the first frame
};
