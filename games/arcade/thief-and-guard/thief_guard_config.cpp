/*
 * Builds the match settings from the defaults in code, then lets a record replace them field by
 * field. Load fetches the record and hands it to FromRecord, which starts from a completely filled
 * config, so each read only has to overwrite what the record supplies.
 */
#include "games/arcade/thief-and-guard/thief_guard_config.h"

#include "engine/assets/record_reader.h"

namespace {

using engine::Bounds;
using engine::ListRule;
using engine::RecordReader;

constexpr const char* kRecord = "ThiefAndGuard";

} // namespace

// Spawn points spread over the yard; the bot's loop passes close to most of them.
ThiefGuardConfig::ThiefGuardConfig()
    : spawns{{-3.0f, -4.5f}, {3.0f, -4.5f}, {0.0f, -2.0f}, {-3.2f, 0.0f}, {3.2f, 0.0f},
             {0.0f, 2.0f},   {-3.0f, 4.5f}, {3.0f, 4.5f},  {0.0f, 5.4f},  {0.0f, -5.4f}},
      waypoints{{0.0f, 6.0f},   {3.0f, 4.5f},  {3.2f, 0.0f}, {3.0f, -4.5f}, {0.0f, -6.0f},
                {-3.0f, -4.5f}, {-3.2f, 0.0f}, {0.0f, 2.0f}, {0.0f, -2.0f}, {-3.0f, 4.5f}},
      lights{{-2.0f, 2.5f}, {2.0f, -2.5f}} {}

ThiefGuardConfig ThiefGuardConfig::Load() {
    return FromRecord(RecordReader::Load(kRecord));
}

ThiefGuardConfig ThiefGuardConfig::FromRecord(const RecordReader& r) {
    ThiefGuardConfig c;
    // An invalid record gives back the untouched defaults, with ten spawns, ten waypoints and two
    // lights.
    if (!r.valid())
        return c;
    r.Float("cameraSize", c.cameraSize, Bounds::AtLeast(1));
    r.Vec2("redStart", c.redStart);
    r.Vec2("blueStart", c.blueStart);
    r.Bool("redStartsThief", c.redStartsThief);
    // These must be above zero; spawnDelay, for one, is the only pause between two items in the
    // spawn loop.
    r.FloatFields(Bounds::AboveZero(), "playerRadius", c.playerRadius, "itemRadius", c.itemRadius,
                  "spawnDelay", c.spawnDelay, "lightRadius", c.lightRadius);
    // The spawner and the bot draw from these: an empty list is refused.
    r.Vec2s("spawns", c.spawns, {}, ListRule{1, 64, false});
    r.Vec2s("waypoints", c.waypoints, {}, ListRule{1, 64, false});
    // Unlike the two lists above, this one may be empty: a yard can do without light zones.
    r.Vec2s("lights", c.lights, {}, ListRule{0, 16, true});
    r.ColourFields("floorColour", c.floorColour, "lightColour", c.lightColour, "thiefColour",
                   c.thiefColour, "guardColour", c.guardColour, "coinColour", c.coinColour,
                   "dollarColour", c.dollarColour);
    return c;
}
