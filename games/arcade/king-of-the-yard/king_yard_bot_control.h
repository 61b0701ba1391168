#pragma once
// The blue runner's bot. It changes direction after a random time of at most
// changeDirectionInterval; each change heads for its goal with its level's chance
// (the crown on the ground, the wearer to steal it, or away from the rival while
// wearing it) and at random otherwise, so a stronger bot holds the crown longer.
#include "shell/framework/character_control.h"

#include "engine/core/handle.h"

#include <glm/vec2.hpp>

#include <array>

class KingYardCharacter;

// Where a runner at `self` wants to go, as a unit direction: to the crown while it
// lies in the yard, else to the wearer, or away from the rival while wearing it.
// Zero when there is no goal.
glm::vec2 KingYardGoal(const KingYardCharacter& self, const engine::Object* crownPickup,
                       const KingYardCharacter* rival);

class KingYardBotControl : public BotControlBase {
public:
    float changeDirectionInterval = 2.0f;
    float countdown = 0.0f;
    glm::vec2 direction{0.0f};
    std::array<float, 3> aimChance{0.15f, 0.5f, 0.85f}; // Easy, Normal, Hard
    engine::Handle<engine::Object> crownPickup;         // the crown while on the ground
    engine::Handle<KingYardCharacter> rival;
    // The stick a person would steer this runner with; hidden while the bot plays.
    engine::Handle<engine::Object> humanStick;

    void InitBot(bool enableBot, BotState difficulty) override;
    std::any GetInput() override;

    // Where the bot wants to go from `self`; zero when it has no goal.
    glm::vec2 Goal(const KingYardCharacter& self) const;
};
