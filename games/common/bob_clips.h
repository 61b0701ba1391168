#pragma once
// The two clips of a runner drawn from sprites: running bobs the part at `path`
// (squashed to `squash` halfway through each `period`), standing keeps it still.
#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace engine {
class AnimClipSet;
}

namespace games {

std::shared_ptr<const engine::AnimClipSet> BobClips(const std::string& run, const std::string& idle,
                                                    float period, glm::vec2 squash,
                                                    const std::string& path = "Body");

} // namespace games
