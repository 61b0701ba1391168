#pragma once
// The scene-wide touch of the 2D crocodile dentist: the first finger outlines the
// tooth under it as it moves and presses the tooth it lifts from. Touch opens at
// the end of the count and after each turn change, closes while the game is paused
// and opens again after the pause when a person is on turn.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Camera;
}
class CDTooth;

class CDTouchSystem : public engine::Component {
public:
    // Touches are ignored while the time scale is below this (pause, notices).
    static constexpr float kMinTimeScale = 0.15f;

    static CDTouchSystem* Instance() { return instance_.get(); }

    engine::Handle<engine::Camera> Camera;
    bool AllowTouch = false;
    bool countdownOver = false;
    engine::Handle<CDTooth> tooth;  // under the finger
    engine::Handle<CDTooth> tooth2; // hit by the latest move
    // Asked when a pause ends: may the person on turn press now?
    std::function<bool()> mayResume;

    void Touch();
    CDTooth* RayCast(glm::vec2 screenPoint) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    inline static engine::Handle<CDTouchSystem> instance_;
    Brimo::MatchLink match_{"CDTouchSystem"};
    bool withdrawn_ = false; // the pause took the permission away
};
