#pragma once
// The bot's bow: swings between two angles and shoots when its aim ray meets a
// ball, after a cooldown that depends on the bot level.
#include "games/arcade/archery/archery.h"

#include "engine/physics2d/layers.h"

class ArcheryBot : public Archery {
public:
    static constexpr float kRayLength = 16.0f;
    // Aiming this long without meeting a ball (longer than the authored swing
    // there and back) the bot shoots anyway, so it never keeps an arrow for good.
    static constexpr float kAimGiveUp = 4.0f;

    int layerMask = engine::Layers::DefaultRaycastLayers;
    float angleLimitMin = 140.0f;
    float angleLimitMax = 220.0f;
    float rotateSpeed = 45.0f;
    float timeBot = 4.0f;
    bool isRotationRight = true;
    bool isCoolDown = false;
    bool isShoot = false;

    // Cooldown from the shell's bot level; starts the bot's loop.
    void setBot();
    void rotationArchery();
    bool RayCastCheck() const;
    void SetLindRenderer(bool value, glm::vec3 endPoint, float direc) override;

    static float CooldownFor(int level);

protected:
    void Step() override;

private:
    engine::Routine AIControl();
    glm::vec3 PullPosition() const;
    bool started_ = false;
};
