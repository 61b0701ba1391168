#pragma once
// A player's touch button: a part of the screen (normalised, origin bottom-left)
// that takes fingers going down in it, outside the interface, and pushes the
// player's wrestler when such a finger lifts. Touches are ignored while time
// nearly stands still (notices, the revive offer).
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/types.h"

#include <vector>

class SumoPlayer;
class BtnPressFX;

class SumoTouchButton : public engine::Component {
public:
    static constexpr float kMinTimeScale = 0.15f;

    engine::gfx::Rect area{0.0f, 0.0f, 1.0f, 0.5f};
    engine::Handle<SumoPlayer> player;
    engine::Handle<BtnPressFX> pressFx;

    bool Contains(glm::vec2 screenPoint) const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Release(int fingerId);

    std::vector<int> fingers_;
};
