#pragma once
// The bot's hand: while the star lies on the bot's side it picks it up every few
// seconds (the level's pause) and throws it at the first standing red cane of its
// list; the player may touch the star only while it is on his side.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>

#include <array>
#include <vector>

class ShurikenKnife;
class ShurikenCanna;

class ShurikenBotPlay : public engine::Component {
public:
    static constexpr float kFirstWait = 1.0f;
    static constexpr float kSideY = 1.0f;

    float difficulty = 1.0f;
    std::array<float, 3> pauses{1.7f, 1.2f, 0.8f}; // the pause of each level, Easy..Hard
    engine::Handle<ShurikenKnife> knife;
    std::vector<engine::Handle<ShurikenCanna>> ShurikenCannaTargets;
    glm::vec2 ThisStartTransform{0.0f, 4.0f};
    int throwsMade() const { return throws_; }

    void BotPlay();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Play();
    int throws_ = 0;
};
