#pragma once
// The chameleon: the hunter's taps (or the bot's draws) become licks of a curved
// tongue; a lick on the dragonfly catches it, any other lick costs a point.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/input/gestures.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
class LineRenderer;
class Collider2D;
} // namespace engine

class ST_Libellula;

// A lick zone's authored bend number (0..2); -1 leaves it to the zone's name.
class ST_LickZone : public engine::Component {
public:
    static constexpr const char* kTag = "Box";
    int zone = -1;
};

// The zone of a collider: its ST_LickZone number, else its name's last digit, else
// `fallback`; always 0..2.
int ZoneOfCollider(const engine::Collider2D* collider, int fallback);

class ST_Camaleonte : public engine::Component {
public:
    static constexpr float kTapRadius = 0.1f;
    static constexpr float kLickSeconds = 0.4f;
    // Where the chameleon waits between turns, below its perch.
    static constexpr glm::vec3 kHidden{0.0f, -3.0f, 0.0f};

    // The hunter: 0 while red is the chameleon, 1 while blue is.
    static int playerID;

    engine::Handle<engine::Object> body;
    std::vector<engine::Handle<engine::SpriteRenderer>> sprites;
    std::vector<engine::Handle<engine::LineRenderer>> tongue;
    std::vector<engine::Handle<engine::LineRenderer>> hands;
    engine::Handle<engine::Object> effect;
    engine::Handle<engine::Object> beginPos;
    engine::Handle<engine::Object> endPos;
    bool isPlaying = false;
    bool isCatch = false;
    int count = 0;
    glm::vec3 tol{0.0f};
    float x1 = 0.35f;
    float x2 = 0.65f;
    int numberPoints = 24;
    std::array<glm::vec3, 3> areas{glm::vec3{0, 0, 0}, glm::vec3{2, -1, 0}, glm::vec3{1, 0, 0}};
    std::array<glm::vec4, 2> color{glm::vec4{0.8705f, 0.5607f, 0.4313f, 1.0f},
                                   glm::vec4{0.2588235f, 0.4862745f, 0.6666667f, 1.0f}};
    int finger = -1;

    engine::Routine Show();
    virtual engine::Routine Play(int licks);
    void SwapID();
    static int GetID() { return playerID; }
    void SwapColor();
    engine::Routine Lick(glm::vec3 point, int area);
    engine::Routine CheckCollider(glm::vec3 worldPosition);
    // A finger's world point, as the hunter's tap takes it.
    void FingerDown(int fingerId, glm::vec3 point, bool overUi);
    void FingerUp(int fingerId);
    // The current dragonfly.
    ST_Libellula* Palla() const;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    // Slides down to the hidden place.
    void SlideDown();

private:
    engine::Routine LickMotion(glm::vec3 point, int area);
    void DrawTongue();
    void EmptyTongue();
    engine::Gestures gestures_;
    bool listening_ = false;
    bool dragging_ = false;
};

class ST_Camaleonte_Bot : public ST_Camaleonte {
public:
    std::array<float, 3> winRate{0.18f, 0.3f, 0.45f};
    int difficulty = 0;
    glm::vec2 TopLeft{-4.0f, 6.0f};
    glm::vec2 BottomRight{4.0f, -3.0f};

    engine::Routine Play(int licks) override;

protected:
    void Start() override {}
    void Update() override {}
};

// An eye that looks at the dragonfly.
class ST_Eye : public engine::Component {
public:
    engine::Handle<engine::Object> target;

protected:
    void Update() override;
};
