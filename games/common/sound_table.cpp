#include "games/common/sound_table.h"

#include "shell/sound.h"

#include "foundation/quov/quov_sound_management.h"

#include "engine/log/log.h"

#include <algorithm>

namespace games {

SoundTable::SoundTable(std::string owner, std::vector<std::string> names)
    : owner_(std::move(owner)), names_(std::move(names)) {}

bool SoundTable::Known(std::string_view name) const {
    return names_.empty() || std::find(names_.begin(), names_.end(), name) != names_.end();
}

bool SoundTable::Add(SoundRow row) {
    if (row.name.empty()) {
        engine::Log::Warning(owner_ + ": a sound without a name is refused");
        return false;
    }
    if (!Known(row.name)) {
        engine::Log::Warning(owner_ + ": sound '" + row.name +
                             "' is not one the game plays; it is refused");
        return false;
    }
    const bool taken = std::any_of(rows_.begin(), rows_.end(),
                                   [&](const SoundRow& r) { return r.name == row.name; });
    if (taken) {
        engine::Log::Warning(owner_ + ": sound '" + row.name +
                             "' is listed twice; the first row is kept");
        return false;
    }
    rows_.push_back(std::move(row));
    return true;
}

bool SoundTable::Add(std::string name, std::string clip, float volume) {
    SoundRow row;
    row.name = std::move(name);
    row.clip = std::move(clip);
    row.volume = volume;
    return Add(std::move(row));
}

std::vector<Brimo::Sound> SoundTable::ShellSounds() const {
    std::vector<Brimo::Sound> out;
    for (const SoundRow& r : rows_) {
        Brimo::Sound s;
        s.name = r.name;
        s.clip = r.clip;
        s.volume = r.volume;
        s.pitch = r.pitch;
        s.loop = r.loop;
        s.playOnAwake = r.playOnAwake;
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<QuovSound> SoundTable::QuovSounds() const {
    std::vector<QuovSound> out;
    for (const SoundRow& r : rows_) {
        QuovSound s;
        s.name = r.name;
        s.clip = engine::LoadClip(r.clip);
        s.volume = r.volume;
        s.pitch = r.pitch;
        s.loop = r.loop;
        s.playAwake = r.playOnAwake;
        out.push_back(std::move(s));
    }
    return out;
}

} // namespace games
