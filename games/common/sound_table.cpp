/*
 * Collects sound rows, checks them one by one as they are added and converts the accepted ones for
 * either of two players. The constructor's rows and the name, clip and volume form go through the
 * one Add that checks, so names in the table are non-empty and unique. Reading rows from a record
 * is a separate step: it fills a plain vector, and duplicates are caught only when those rows are
 * passed to Add.
 */
#include "games/common/sound_table.h"

#include "shell/sound.h"

#include "foundation/quov/quov_sound_management.h"

#include "engine/assets/record_reader.h"
#include "engine/log/log.h"

#include <algorithm>

namespace games {

SoundTable::SoundTable(std::string owner, std::initializer_list<SoundRow> rows)
    : owner_(std::move(owner)) {
    for (const SoundRow& row : rows)
        Add(row);
}

// Affects later Add calls only; rows already in the table, such as those from the constructor, are
// not checked again. An empty list lifts the limit.
void SoundTable::LimitTo(std::vector<std::string> names) {
    names_ = std::move(names);
}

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

namespace {

// What the two players' rows share; the clip and the wake flag differ in type or name.
template <class Row> Row Common(const SoundRow& r) {
    Row s;
    s.name = r.name;
    s.volume = r.volume;
    s.pitch = r.pitch;
    s.loop = r.loop;
    return s;
}

} // namespace

std::vector<Brimo::Sound> SoundTable::ShellSounds() const {
    std::vector<Brimo::Sound> out;
    for (const SoundRow& r : rows_) {
        out.push_back(Common<Brimo::Sound>(r));
        out.back().clip = r.clip;
        out.back().playOnAwake = r.playOnAwake;
    }
    return out;
}

std::vector<QuovSound> SoundTable::QuovSounds() const {
    std::vector<QuovSound> out;
    for (const SoundRow& r : rows_) {
        out.push_back(Common<QuovSound>(r));
        // Clips are loaded here on each call, one LoadClip per row, while ShellSounds hands on the
        // clip's name.
        out.back().clip = engine::LoadClip(r.clip);
        out.back().playAwake = r.playOnAwake;
    }
    return out;
}

bool ReadSoundRows(const engine::RecordReader& r, std::vector<SoundRow>& out) {
    std::vector<engine::RecordReader> entries;
    if (!r.Children("sounds", entries))
        return false;
    // Rows gather in a local list, so a bad third row leaves `out` untouched although two were
    // read.
    std::vector<SoundRow> rows;
    for (const engine::RecordReader& e : entries) {
        // Each row starts from the defaults of SoundRow; playOnAwake is not read, so it stays
        // false here.
        SoundRow s;
        if (!e.Quiet().Name("name", s.name) || !e.Quiet().Name("clip", s.clip)) {
            r.Refuse("sounds", "has a row without a name and a clip");
            return false;
        }
        e.Float("volume", s.volume, engine::Bounds::Between(0, 1));
        e.Float("pitch", s.pitch, engine::Bounds::AboveZero());
        e.Bool("loop", s.loop);
        rows.push_back(std::move(s));
    }
    out = std::move(rows);
    return true;
}

} // namespace games
