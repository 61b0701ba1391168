/*
 * Fits cameras to the screen's shape, plays idle motion, hides a panel on a click and logs
 * rotations. Set-up happens in Awake or Start; RandomRotate also works each frame, from the speed
 * and direction its Start settled. Both camera fitters read ScreenAspect during set-up, so they do
 * not follow a later change of screen size.
 */
#include "foundation/utils/scene_components.h"

#include "foundation/oxbe/string_utils.h"
#include "foundation/utils/duvel_helper.h"

#include "engine/app/app_info.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/ui/selectable.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// A screen height of 0 gives aspect 0 instead of a division by zero.
float ScreenAspect() {
    const int h = engine::Application::ScreenHeight();
    return h != 0 ? static_cast<float>(engine::Application::ScreenWidth()) / static_cast<float>(h)
                  : 0.0f;
}

std::string Text(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string Text(glm::vec3 v) {
    return "(" + Text(v.x) + ", " + Text(v.y) + ", " + Text(v.z) + ")";
}

} // namespace

float AspectFilter::aspect() const {
    return width == 0 || height == 0 ? 0.0f : width / height;
}

std::string AspectFilter::ToString() const {
    return Oxbe::String::format(
        "Width: {0}, Height: {1}, Aspect: {2}",
        std::vector<std::string>{Text(width), Text(height), Text(aspect())});
}

// A failed lookup leaves the cache null, so the next call searches again.
engine::Camera* AspectRaito::Camera() {
    if (!_Camera)
        _Camera = GetComponent<engine::Camera>();
    return _Camera;
}

// The result points into `filters`, so it is valid only while that vector is unchanged. For
// aspects 0.5 and 0.75 on a 0.625 screen the distances tie and the earlier filter stays.
const AspectFilter* AspectRaito::Choose(const std::vector<AspectFilter>& filters,
                                        float screenAspect) {
    const AspectFilter* chosen = nullptr;
    for (const AspectFilter& f : filters)
        if (!chosen || chosen->aspect() == 0 ||
            std::abs(f.aspect() - screenAspect) < std::abs(chosen->aspect() - screenAspect))
            chosen = &f;
    return chosen;
}

void AspectRaito::Start() {
    const AspectFilter* chosen = Choose(filters, ScreenAspect());
    if (engine::Camera* cam = Camera())
        cam->orthographicSize = chosen ? chosen->orthoSize : 0.0f;
    engine::Log::Info(chosen ? chosen->ToString() : AspectFilter{}.ToString());
}

void CameraAspect3D::Awake() {
    Cam = GetComponent<engine::Camera>();
    glm::vec3 p = transform().localPosition();
    startZ = p.z;
    // With the default 960 x 1600 the reference is 0.6; a 1080 x 2400 screen has 0.45, so c is
    // 0.15 and z grows by 0.75 at depth 5. Wider screens clamp to 0 and keep startZ.
    const float c = std::clamp(width / height - ScreenAspect(), 0.0f, 1.0f);
    p.z = startZ + c * depth;
    transform().setLocalPosition(p);
}

void RandomRotate::Start() {
    if (!constraitSpeed)
        _speed = Duvel_Utils::Helper::RandomFloatInRange(0.1f, maxSpeed);
    _direction = axis == Axis::X   ? glm::vec3(1, 0, 0)
                 : axis == Axis::Y ? glm::vec3(0, 1, 0)
                                   : glm::vec3(0, 0, 1);
}

void RandomRotate::Update() {
    // Scaling by deltaTime keeps the turning rate independent of the frame rate.
    const float degrees = engine::Time::deltaTime() * angle * _speed * (clockwise ? 1.0f : -1.0f);
    transform().Rotate(_direction * degrees);
}

void TweenMoveYoyo::Start() {
    const float h = Duvel_Utils::Helper::RandomFloatInRange(minStreng, maxStreng);
    const float delay = Duvel_Utils::Helper::RandomFloatInRange(minDelay, maxDelay);
    engine::DOLocalMove(transform(), {0, h, 0}, 1.0f)
        .SetDelay(delay)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void CloseButton::Start() {
    auto* button = GetComponent<engine::ui::Button>();
    if (!button) {
        engine::Log::Warning("CloseButton on '" + name() + "': no button on its object");
        return;
    }
    // The click handler holds a handle, not a pointer, so a click after the object is gone does
    // nothing. The parent is looked up at click time, which follows any reparenting.
    engine::Handle<engine::Object> self = object().handle();
    button->onClick.Add([self] {
        if (self && self->parent())
            self->parent()->SetActive(false);
    });
}

void DebugByIbbo::OnClick_Show_Btn() {
    rotation = transform().rotation();
    engine::Log::Info("rotation: (" + Text(rotation.x) + ", " + Text(rotation.y) + ", " +
                      Text(rotation.z) + ", " + Text(rotation.w) + ")");
    glm::vec3 e = transform().eulerAngles();
    // The double fmod brings negative angles into 0 to 360 too: -30 stays -30, becomes 330 after
    // the addition, and remains 330.
    for (int i = 0; i < 3; ++i)
        e[i] = std::fmod(std::fmod(e[i], 360.0f) + 360.0f, 360.0f);
    eulerAngles = e;
    // Show holds radians, hence the conversion back to degrees for the log.
    Show = glm::radians(e);
    engine::Log::Info("rotation: " + Text(glm::degrees(Show)));
}

void DebugByIbbo::TestVectorTransform() {
    engine::Log::Info("forward: " + Text(transform().forward()));
    engine::Log::Info("up: " + Text(transform().up()));
    engine::Log::Info("right: " + Text(transform().right()));
}
