#pragma once
// The bot painter: it wanders between the floor's path points, picking a new one
// when it reaches the old one or when its countdown runs out, and drives straight
// at the pick-up whenever one is waiting. It paints from its first step. Its
// strength sets its speed and how often it changes its mind.
#include "games/arcade/paint-the-floor/pf_player.h"

#include <vector>

namespace engine {
class Object;
}

class PFPlayerCom : public PFPlayer {
public:
    static constexpr float kReachDistance = 0.5f;
    static constexpr const char* kWallTag = "Muro";

    struct Level {
        float moveSpeed;
        float changeDirectionInterval;
    };
    // Easy 0, Normal 1, Hard 2; any other level plays as Easy.
    static Level LevelFor(int botLevel);

    PFPlayerCom() {
        moveSpeed = 15.0f;
        rotateSpeed = 20.0f;
    }

    std::vector<glm::vec2> paths;
    float _changeDirectionIntervalTime = 1.0f;
    engine::Handle<PFBuffManager> buffManager;
    engine::Handle<engine::Object> pathPrefab;
    float countdown = 0.0f;
    glm::vec2 direction{0.0f};
    int currentPathIndex = 0;

    void Init() override;
    void SetDifficulty(int botLevel);

    void FixedUpdate() override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;

private:
    void MoveToWaypoint();
    // The current index, kept inside the list (an empty list has none).
    bool HasPath() const;
    glm::vec2 FarthestPath() const;
};
