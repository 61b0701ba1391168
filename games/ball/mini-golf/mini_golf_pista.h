#pragma once
// A course of the mini-golf board and its obstacles: a course grows its
// obstacles in when shown and shrinks them away when hidden; its first child is
// the bot's aim point. A rotating obstacle turns about its own z axis.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec3.hpp>
#include <vector>

class MiniGoftPista;

class MiniGolfOstacolo : public engine::Component {
public:
    glm::vec3 startLocalPosition{0.0f};
    glm::vec3 defaultScale{1.0f};
    engine::Handle<MiniGoftPista> pista;
    float timeShowing = 0.35f;

    // Remembers its place and size, then waits shrunk and inactive.
    void SetUp(MiniGoftPista& course, float showTime);
    void Show();
    void Hide();

private:
    engine::Routine Grow();
    engine::Routine Shrink();
    void Run(engine::Routine routine);

    engine::RoutineId running_{};
};

class MiniGoftPista : public engine::Component {
public:
    std::vector<engine::Handle<MiniGolfOstacolo>> Ostacolo;
    engine::Handle<engine::Object> BotTarget; // the course's first child
    bool ActivePista = false;

    void SetUp(float showTime);
    void Show();
    void Hide();
};

class MiniGolfRotate : public engine::Component {
public:
    float speed = 0.0f; // degrees per second

protected:
    void Update() override;
};
