#pragma once
// One figure of table push: it leans into the table with a constant force; its
// button makes it go limp (hinge motors off) and kick itself backwards, and
// releasing the button braces it again (motors on). While the time scale is
// below kMinTimeScale (a score notice, the pause) it neither pushes nor reacts.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine {
class Rigidbody2D;
class HingeJoint2D;
} // namespace engine

class TTBPlayer : public engine::Component {
public:
    static constexpr float kMinTimeScale = 0.15f;
    static constexpr float kKick = 5.0f; // the push back of a press, away from the table

    engine::Handle<engine::Rigidbody2D> Body; // the trunk
    glm::vec2 Force{0.0f};                    // the constant push into the table
    std::vector<engine::Handle<engine::HingeJoint2D>> HingeJoints;
    bool IsRedPlayer = true; // red kicks towards +x, blue towards -x

    // Sounds played by name through the game's sound table; the kick sound is
    // drawn from the list (checked not empty when the template loads).
    std::vector<std::string> kickSounds;
    std::string braceSound;

    // Overridable, in this order.
    virtual void OnButtonUp();
    virtual void OnButtonDown();

    // True while the motors are off (a press is held).
    bool IsLimp() const { return limp_; }

protected:
    void Update() override;

private:
    void SetMotors(bool on);
    void PlaySound(const std::string& name) const;

    bool limp_ = false;
};
