#pragma once
// The traps' animation player: named clips drawn as short transform moves of the
// trap's art. "Enter" grows it from the floor, "Exit" sinks it, "Rotate" spins the
// blade, "Start" and "End" open and close the laser beam. A clip that the trap does
// not carry plays nothing.
#include "engine/core/component.h"

#include <string>
#include <string_view>

class RobotTrapAnim : public engine::Component {
public:
    engine::Handle<engine::Object> body; // what Enter/Exit scale and Rotate spins
    engine::Handle<engine::Object> beam; // what Start/End stretch (laser only)
    float enterTime = 0.3f;
    float exitTime = 0.4f;
    float endTime = 0.5f;
    float spinSpeed = 720.0f; // degrees per second while "Rotate" plays

    void Play(std::string_view clip);
    // Seconds the clip lasts; 0 for an unknown clip.
    float Duration(std::string_view clip) const;
    const std::string& current() const { return clip_; }

protected:
    void Update() override;

private:
    std::string clip_;
    float time_ = 0.0f;
    bool spinning_ = false;
};
