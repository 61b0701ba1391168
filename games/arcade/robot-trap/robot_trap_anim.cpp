/*
 * Play only stores the clip's name and restarts the clock; Update then works out scale and beam
 * width from the time passed each frame. The spin is a separate flag, so it carries on while other
 * clips play, until "Exit" clears it.
 */
#include "games/arcade/robot-trap/robot_trap_anim.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

#include <algorithm>

float RobotTrapAnim::Duration(std::string_view clip) const {
    if (clip == "Enter")
        return enterTime;
    if (clip == "Exit")
        return exitTime;
    if (clip == "End" || clip == "Start")
        return endTime;
    return 0.0f;
}

void RobotTrapAnim::Play(std::string_view clip) {
    clip_ = std::string(clip);
    time_ = 0.0f;
    if (clip == "Rotate")
        spinning_ = true;
    if (clip == "Exit")
        spinning_ = false;
}

void RobotTrapAnim::Update() {
    const float dt = engine::Time::deltaTime();
    time_ += dt;
    auto t = [&](float length) {
        // A clip of zero length counts as finished at once, which also avoids dividing by zero.
        return length > 0 ? std::clamp(time_ / length, 0.0f, 1.0f) : 1.0f;
    };
    if (engine::Object* b = body.get()) {
        if (clip_ == "Enter")
            b->transform().setLocalScale(glm::vec3(t(enterTime)));
        else if (clip_ == "Exit")
            b->transform().setLocalScale(glm::vec3(1.0f - t(exitTime)));
        if (spinning_)
            b->transform().Rotate({0.0f, 0.0f, spinSpeed * dt});
    }
    if (engine::Object* beamObj = beam.get()) {
        // The present width is the fallback, so a clip such as "Rotate" leaves the beam alone.
        // "Start" with endTime 0.5 gives 0.5 after 0.25 s.
        float width = beamObj->transform().localScale().x;
        if (clip_ == "Start")
            width = t(endTime);
        else if (clip_ == "End")
            width = 1.0f - t(endTime);
        else if (clip_ == "Enter" || clip_ == "Exit")
            width = 0.0f;
        beamObj->transform().setLocalScale({width, 1.0f, 1.0f});
    }
}
