/*
 * Both functions look up their sound manager at call time and do nothing when there is none, so
 * callers need no check.
 */
#include "games/party/spin-wheel/spw_sounds.h"

#include "foundation/quov/quov_sound_management.h"
#include "shell/sound_manager.h"

namespace spw {

void PlaySound(std::string_view name) {
    if (auto* s = QuovSoundManagement::instance())
        s->Play(name);
}

void PlayShellButton() {
    if (auto* s = Brimo::SoundManager::Instance())
        s->Play(SFX::Button);
}

} // namespace spw
