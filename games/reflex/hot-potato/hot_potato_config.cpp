/*
 * Turns a record into a HotPotatoConfig, starting from the struct's defaults so that a field the
 * record leaves alone keeps its value. Load fetches the record by name and hands it to FromRecord,
 * which reads the fields in groups and then tests values that may be fine alone but not together.
 * A clash there puts the whole group back to its defaults. Only ReadCharacters fills refusal, and
 * BuildHotPotato tests that before it builds the game.
 */
#include "games/reflex/hot-potato/hot_potato_config.h"

#include "games/common/level_paces.h"

#include "engine/assets/record_reader.h"

#include <string>

namespace {

using engine::Bounds;
using engine::RecordReader;

constexpr const char* kRecord = "HotPotato";

// [{"id": 0, "side": "Red", "at": deg}, ...]: six entries, ids 0..5 once each and
// both sides present, else the record is refused (the ring cannot be played).
void ReadCharacters(const RecordReader& r, HotPotatoConfig& c) {
    // A record without the list keeps the default ring and is not refused.
    if (!r.Has("characters"))
        return;
    std::vector<RecordReader> entries;
    if (!r.Quiet().Children("characters", entries) ||
        entries.size() != static_cast<std::size_t>(HotPotatoConfig::kCharacters)) {
        c.refusal = "'characters' is not a list of six characters";
        return;
    }
    // Filled aside and copied to the config only at the end, so a refusal halfway leaves the
    // default characters whole.
    std::array<HotPotatoSpot, HotPotatoConfig::kCharacters> spots{};
    std::array<bool, HotPotatoConfig::kCharacters> seen{};
    int reds = 0;
    for (const RecordReader& entry : entries) {
        const RecordReader e = entry.Quiet();
        int id = -1;
        HotPotatoSpot s;
        const auto side = e.Choice("side", {"Red", "Blue"});
        // The range on id keeps it a valid index into seen and spots below.
        if (!e.Int("id", id, 0, HotPotatoConfig::kCharacters - 1) || !side ||
            !e.Float("at", s.ringAngle)) {
            c.refusal = "'characters' holds an unusable character";
            return;
        }
        // Six entries with no id named twice must cover 0 to 5, so a missing id needs no test of
        // its own.
        if (seen[static_cast<std::size_t>(id)]) {
            c.refusal = "'characters' names id " + std::to_string(id) + " twice";
            return;
        }
        seen[static_cast<std::size_t>(id)] = true;
        s.red = *side == 0;
        reds += s.red ? 1 : 0;
        spots[static_cast<std::size_t>(id)] = s;
    }
    if (reds == 0 || reds == HotPotatoConfig::kCharacters) {
        c.refusal = "'characters' leaves a side without a character";
        return;
    }
    c.characters = spots;
}

} // namespace

HotPotatoConfig HotPotatoConfig::Load() {
    return FromRecord(RecordReader::Load(kRecord));
}

HotPotatoConfig HotPotatoConfig::FromRecord(const RecordReader& r) {
    HotPotatoConfig c;
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    r.FloatFields(positive, "cameraSize", c.cameraSize, "ringRadius", c.ringRadius,
                  "characterRadius", c.characterRadius, "handReach", c.handReach, "rotateSpeed",
                  c.rotateSpeed, "rotateSpeedMax", c.rotateSpeedMax, "potatoRadius", c.potatoRadius,
                  "flySpeed", c.flySpeed, "maxDistance", c.maxDistance, "flightTimeout",
                  c.flightTimeout);
    r.FloatFields(Bounds::AtLeast(0.0), "rotateSpeedAccel", c.rotateSpeedAccel, "resetDelay",
                  c.resetDelay);
    r.Float("autoThrowAngle", c.autoThrowAngle, Bounds::Between(-360.0, 360.0));
    // With six characters 60 degrees apart, the next one stands exactly ringRadius away, so its
    // far edge is at 3.6 + 0.85 = 4.45 by default, inside the 5.5 limit. All three values go back
    // together, because one default beside two authored values could still clash.
    if (c.maxDistance <= c.ringRadius + c.characterRadius) {
        r.Refuse("maxDistance", "must reach past the next character");
        c.maxDistance = HotPotatoConfig().maxDistance;
        c.ringRadius = HotPotatoConfig().ringRadius;
        c.characterRadius = HotPotatoConfig().characterRadius;
    }
    r.Int("startScore", c.startScore, 0, 1000000);
    r.Int("scoreToWin", c.scoreToWin, 0, 1000000);
    r.Enum("winCondition", c.winCondition,
           {{"SelfGainScore", WinCondition::SelfGainScore},
            {"OtherLoseScore", WinCondition::OtherLoseScore}});
    // Gaining climbs from the start to the target; losing falls from it.
    const bool gaining = c.winCondition == WinCondition::SelfGainScore;
    // A start of 0 and a target of 6 pass when gaining but are refused when losing, since 6 is not
    // below 0. The condition decides which order is right, so it is restored along with the two
    // scores.
    if (gaining ? c.scoreToWin <= c.startScore : c.scoreToWin >= c.startScore) {
        r.Refuse("startScore/scoreToWin", "must leave room between the start and the target");
        c.startScore = HotPotatoConfig().startScore;
        c.scoreToWin = HotPotatoConfig().scoreToWin;
        c.winCondition = HotPotatoConfig().winCondition;
    }
    ReadCharacters(r, c);
    games::ReadLevelPaces(r, "botAngleRange", c.botAngleRange);
    r.ColourFields("background", c.background, "ring", c.ring, "skin", c.skin, "potato", c.potato,
                   "potatoSpot", c.potatoSpot);
    r.NameFields("throwClip", c.throwClip, "catchClip", c.catchClip, "lostClip", c.lostClip);
    return c;
}
