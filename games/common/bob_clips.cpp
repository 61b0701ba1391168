/*
 * Builds two clips that key the local scale of the same part, so whichever one plays decides its
 * shape.
 */
#include "games/common/bob_clips.h"

#include "engine/anim/anim_clip.h"

namespace games {

std::shared_ptr<const engine::AnimClipSet> BobClips(const std::string& run, const std::string& idle,
                                                    float period, glm::vec2 squash,
                                                    const std::string& path) {
    auto set = std::make_shared<engine::AnimClipSet>();
    engine::AnimClip running{run, true, period, {}, {}};
    engine::AnimTrack bob{path, "localScale", {}};
    bob.curve.AddKey(0.0f, {1, 1, 1, 0});
    bob.curve.AddKey(period / 2, {squash.x, squash.y, 1, 0});
    // The last key equals the first, so a repeat starts without a jump; a period of 0.4 has keys
    // at 0, 0.2 and 0.4.
    bob.curve.AddKey(period, {1, 1, 1, 0});
    running.tracks.push_back(std::move(bob));
    engine::AnimClip standing{idle, true, 1.0f, {}, {}};
    engine::AnimTrack still{path, "localScale", {}};
    // Writes the rest scale, so a bob cut short does not leave the part squashed.
    still.curve.AddKey(0.0f, {1, 1, 1, 0});
    standing.tracks.push_back(std::move(still));
    set->Add(std::move(running));
    set->Add(std::move(standing));
    return set;
}

} // namespace games
