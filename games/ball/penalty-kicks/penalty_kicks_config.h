#pragma once
// The authored numbers of penalty kicks: the view, the pitch and the goal, the
// ball, the keeper's slots and figure, colours and sounds. Read from the
// "PenaltyKicks" record; a missing or unusable value keeps its default, logged. A
// slot list the keeper cannot play (not Left, Center and Right in that order) is
// a refusal: the template then ends the match without a result.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct PenaltyKicksConfig {
    // The world units the view shows above and below its centre, and that centre:
    // the view turns about it for blue's kicks.
    float cameraSize = 30.0f;
    glm::vec2 viewCentre{0.0f, 2.0f};
    glm::vec2 pitchHalf{16.9f, 30.0f}; // the boards around the pitch
    float boardThickness = 1.0f;

    float goalDepth = 4.0f;
    float postRadius = 0.45f;
    float netBounciness = 0.05f;
    float boardBounciness = 0.3f;

    glm::vec2 ballStart{0.0f, -16.0f};
    float ballRadius = 0.9f;
    float ballMass = 1.0f;
    float ballDrag = 1.5f;
    // Contacts bounce as the bouncier side does: a lively keeper, a dead net.
    float ballBounciness = 0.05f;
    float trailTime = 0.35f;

    // The keeper's slots, Left, Center and Right: x on its line (local to the goal
    // line), and the height and speed every move uses.
    std::vector<float> keeperSlots{-7.0f, 0.0f, 7.0f};
    float keeperY = 0.7f;
    float keeperSpeed = 40.0f;
    glm::vec2 keeperSize{5.0f, 1.6f};
    float keeperBounciness = 0.6f;

    glm::vec4 grass{0.2f, 0.56f, 0.27f, 1.0f};
    glm::vec4 grassStripe{0.23f, 0.62f, 0.3f, 1.0f};
    glm::vec4 line{1.0f, 1.0f, 1.0f, 0.85f};
    glm::vec4 board{0.1f, 0.27f, 0.15f, 1.0f};
    glm::vec4 net{1.0f, 1.0f, 1.0f, 0.35f};
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    glm::vec4 ball{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 ballPatch{0.12f, 0.12f, 0.14f, 1.0f};
    glm::vec4 skin{0.93f, 0.76f, 0.6f, 1.0f};

    std::string kickClip = "hit_hard";
    std::string goalClip = "cheer";
    std::string whistleClip = "bell";

    // Why the template cannot be played; empty when it can.
    std::string refusal;

    static PenaltyKicksConfig Load();
    static PenaltyKicksConfig FromRecord(const engine::RecordReader& record);
};
