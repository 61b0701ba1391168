#pragma once
// Small behaviours authors drop onto scene objects: camera fitters for the
// screen's aspect, two idle animations, a close button, a developer logger, and
// two declarations without behaviour. Each acts on its own object only.
#include "foundation/oxbe/singleton_oxbe.h"

#include "engine/core/component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace engine {
class Camera;
}

// A screen shape and the orthographic size that suits it.
struct AspectFilter {
    float width = 0;
    float height = 0;
    float orthoSize = 0;

    // width / height; 0 when either is 0.
    float aspect() const;
    // "Width: {0}, Height: {1}, Aspect: {2}".
    std::string ToString() const;
};

// Sets its orthographic camera's size from the filter nearest the screen's aspect.
// (The name is the library's own spelling.)
class AspectRaito : public Oxbe::SingletonOxbe<AspectRaito> {
public:
    std::vector<AspectFilter> filters;

    // The camera on this object, looked up once.
    engine::Camera* Camera();
    // The filter the screen picks: the first one, replaced by a later one only when
    // the choice has no aspect or the later one is strictly nearer. Empty: none.
    static const AspectFilter* Choose(const std::vector<AspectFilter>& filters, float screenAspect);

    void Start() override;

private:
    engine::Camera* _Camera = nullptr;
};

// Moves a perspective camera back along its depth on screens narrower than the
// reference shape, by up to `depth`.
class CameraAspect3D : public engine::Component {
public:
    float width = 960;
    float height = 1600;
    float depth = 5;
    engine::Camera* Cam = nullptr;
    float startZ = 0;

    void Awake() override;
};

// Turns its object about one of its own axes at a steady speed.
class RandomRotate : public engine::Component {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };
    float maxSpeed = 1;
    // Degrees a second at speed 1.
    float angle = 30;
    Axis axis = Axis::Y;
    bool clockwise = true;
    // Keep _speed as authored instead of drawing one.
    bool constraitSpeed = false;
    float _speed = 1;
    glm::vec3 _direction{0, 1, 0};

    void Start() override;
    void Update() override;
};

// Bobs its object between its place and a random height, after a random delay.
class TweenMoveYoyo : public engine::Component {
public:
    float minStreng = 0.05f;
    float maxStreng = 0.1f;
    float minDelay = 0;
    float maxDelay = 0.5f;

    void Start() override;
};

// Its button hides the button's parent.
class CloseButton : public engine::Component {
public:
    void Start() override;
};

// Logs its object's rotation and directions, for a developer's button.
class DebugByIbbo : public engine::Component {
public:
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 eulerAngles{0.0f};
    glm::vec3 Show{0.0f};

    void OnClick_Show_Btn();
    void TestVectorTransform();
};

// A web answer the rival panel declares and never fills.
struct ResponseFromAPI {
    std::string youtube;
    std::string url;
    std::string expires;
};

// Marks an object for screenshots; no behaviour.
class ScreenShotCapturer : public engine::Component {};
