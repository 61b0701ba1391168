/*
 * Blends a camera's background by elapsed time: Start fixes both end colours and Step mixes
 * between them.
 */
#include "games/common/background_fade.h"

#include "engine/render/camera.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace games {

void BackgroundFade::Start(engine::Camera* camera, glm::vec4 to, float seconds) {
    from_ = camera ? camera->backgroundColor : to;
    to_ = to;
    time_ = 0.0f;
    seconds_ = std::max(0.0f, seconds);
    if (seconds_ <= 0.0f && camera)
        camera->backgroundColor = to;
}

void BackgroundFade::Step(engine::Camera* camera, float dt) {
    // This also guards the division below, since a zero duration never counts as running.
    if (!running())
        return;
    // The cap makes the last factor exactly 1: steps of 0.2 in a fade of 0.5 give 0.4, 0.8, 1.
    time_ = std::min(seconds_, time_ + dt);
    if (camera)
        camera->backgroundColor = glm::mix(from_, to_, time_ / seconds_);
}

} // namespace games
