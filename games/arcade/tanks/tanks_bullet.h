#pragma once
// One shell: it hides itself 4.5 s after it is shown, or when it meets a wall, a
// tank (shaking the camera) or another shell, leaving an effect where it ends.
#include "engine/core/component.h"

#include <vector>

class TanksBullet : public engine::Component {
public:
    static constexpr float kLifetime = 4.5f;
    static constexpr const char* kWallTag = "Muro";
    static constexpr const char* kTankTag = "Player";
    static constexpr const char* kShellTag = "Proiettile";

    // [0] where a shell hits a tank, [1] where it hits a wall or a shell.
    std::vector<engine::Handle<engine::Object>> Effects;

    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine HideLater();
    void PlayAndHide(std::size_t effect);
};
