#pragma once
// The six characters of the hot potato ring and the bot that may drive one. The
// holder turns clockwise, faster through a rally, and throws straight ahead at a
// tap or by itself when it turns into its auto-throw angle; every other character
// watches the potato. Only the next character (id + 1, wrapping) catches it.
#include "shell/framework/character_base.h"
#include "shell/framework/character_control.h"

#include <glm/vec2.hpp>

#include <array>

namespace hot_potato {

// An angle in degrees brought into [0, 360).
float NormalizeAngle(float degrees);
// The auto-throw test: `angle` within 15 degrees of `autoThrowAngle` either way,
// compared on the circle so any number of turns reads the same.
bool InAutoThrowWindow(float angle, float autoThrowAngle);
// The bot's throw test: `angle` (normalised) lies in the half-circle just
// clockwise of the throw angle `t`, so a clockwise turn has just passed it.
bool PassedThrowAngle(float angle, float t);
// The rotation (degrees about z) that points a character's down side along `dir`;
// `current` when `dir` is too short to say.
float LookAngle(glm::vec2 dir, float current);

} // namespace hot_potato

class HotPotatoCharacter : public CharacterBase {
public:
    static constexpr int NUM_CHAR = 6;
    static constexpr float kAutoThrowWindow = 15.0f;

    int characterID = 0;
    engine::Handle<engine::Object> ballHolder;
    engine::Handle<engine::Object> activeArms, inactiveArms;
    float rotateSpeed = 90.0f;
    float rotateSpeedAccel = 10.0f;
    float rotateSpeedMax = 300.0f;
    float autoThrowAngle = -110.0f; // authored from its start; absolute once awake

    // The input is a bool: a throw is asked for.
    void OnInput(const std::any& input) override;
    void LookAt(glm::vec2 position);
    bool IsHolder() const;
    int NextCharacter() const { return (characterID + 1) % NUM_CHAR; }
    glm::vec2 NextCharacterDir() const;
    // The rotation about z in degrees, as turned (not brought into a range).
    float Angle() const { return angle_; }
    void SetAngle(float degrees);
    glm::vec2 Down() const;
    void ShowArms(bool active);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Awake() override;

private:
    void ThrowAhead();
    float angle_ = 0.0f;
};

class HotPotatoBotControl : public BotControlBase {
public:
    std::array<float, 3> randomAngleRange{36.0f, 24.0f, 12.0f}; // Easy, Normal, Hard
    float nextCharAngle = 0.0f;
    float nextThrowAngle = 0.0f;

    std::any GetInput() override;
    void StartGame() override;
    float GetRandomThrowAngle();

protected:
    void Awake() override;
};
