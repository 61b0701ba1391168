/*
 * FromRecord starts from a config full of defaults and lets each readable field of the record
 * overwrite its own value, within the bounds given here. The slot lists go through ReadSlots,
 * which replaces a list whole or sets refusal. Callers need to check refusal before they use the
 * result.
 */
#include "games/arcade/robot-trap/robot_trap_config.h"

#include "engine/assets/record_reader.h"

namespace {

using engine::Bounds;
using engine::RecordReader;

constexpr const char* kRecord = "RobotTrap";

// [{"pos": "Top", "at": [x, y], "angle": deg}, ...]: bad entries and repeated keys
// are skipped; a list given with nothing usable refuses the record, as the waves
// would draw from nothing.
void ReadSlots(const RecordReader& r, const std::string& key, std::vector<RobotTrapSlot>& out,
               std::string& refusal) {
    // An absent list is no error: the constructor's slots stay.
    if (!r.Has(key))
        return;
    std::vector<RecordReader> entries;
    if (!r.Quiet().Children(key, entries)) {
        refusal = "'" + key + "' is not a list of slots";
        return;
    }
    // Slots gather in a local list first, so a refused list leaves `out` as it was.
    std::vector<RobotTrapSlot> slots;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const RecordReader e = entries[i].Quiet();
        // The place of a name in this list becomes the slot key, so the order has to match
        // RobotTrapManager::Pos: "Center" gives 4.
        const auto pos = e.Choice("pos", {"TopLeft", "Top", "TopRight", "Left", "Center", "Right",
                                          "BottomLeft", "Bottom", "BottomRight"});
        RobotTrapSlot s;
        // The angle may be left out and is then 0, but one that is given and cannot be read spoils
        // the entry.
        bool ok = pos && e.Vec2("at", s.at) && (!e.Has("angle") || e.Float("angle", s.angle));
        // Only accepted slots are compared, so the first usable entry for a key wins and a bad one
        // does not block a later one.
        for (const RobotTrapSlot& o : slots)
            ok = ok && o.pos != static_cast<int>(*pos);
        if (!ok) {
            r.LeaveOut(key, i, "is an unusable or repeated slot");
            continue;
        }
        s.pos = static_cast<int>(*pos);
        slots.push_back(s);
    }
    if (slots.empty()) {
        refusal = "'" + key + "' holds no usable slot";
        return;
    }
    out = std::move(slots);
}

} // namespace

// Turrets stand on the side walls and fire across; blades rise on the floor's
// middle line and two corners.
RobotTrapConfig::RobotTrapConfig() {
    // With the default arenaHalf this is 4.8 - 0.35 = 4.45. It is worked out before a record is
    // read, so a record's arenaHalf does not move these slots.
    const float x = arenaHalf.x - 0.35f;
    // An angle of -90 turns the up axis towards +x, so turrets on the left wall fire right; those
    // on the right wall mirror them.
    turretSlots = {{0, {-x, 3.6f}, -90.0f}, {3, {-x, 0.0f}, -90.0f}, {6, {-x, -3.6f}, -90.0f},
                   {2, {x, 3.6f}, 90.0f},   {5, {x, 0.0f}, 90.0f},   {8, {x, -3.6f}, 90.0f}};
    bladeSlots = {{1, {0.0f, 3.4f}, 0.0f},
                  {4, {0.0f, 0.0f}, 0.0f},
                  {7, {0.0f, -3.4f}, 0.0f},
                  {0, {-2.4f, 1.7f}, 0.0f},
                  {8, {2.4f, -1.7f}, 0.0f}};
}

RobotTrapConfig RobotTrapConfig::Load() {
    return FromRecord(RecordReader::Load(kRecord));
}

RobotTrapConfig RobotTrapConfig::FromRecord(const RecordReader& r) {
    RobotTrapConfig c;
    // An invalid record yields the plain defaults with an empty refusal.
    if (!r.valid())
        return c;
    r.Float("cameraSize", c.cameraSize, Bounds::AtLeast(1));
    r.Vec2("arenaHalf", c.arenaHalf);
    r.Int("startScore", c.startScore, 1, 1000000);
    r.Int("scoreToWinOrLose", c.scoreToWinOrLose, 0, 1000000);
    // Checked after both reads, since either value may come from the record or the default. A
    // start of 50 with a losing value of 60 puts both back, to 100 and 0; restoring only one could
    // still leave them in the wrong order.
    if (c.scoreToWinOrLose >= c.startScore) {
        r.Refuse("startScore/scoreToWinOrLose", "must put the losing value below the start");
        c.startScore = RobotTrapConfig().startScore;
        c.scoreToWinOrLose = RobotTrapConfig().scoreToWinOrLose;
    }
    r.Name("revivalText", c.revivalText);

    r.Float("robotRadius", c.robotRadius, Bounds::AtLeast(0.05));
    r.FloatFields(Bounds::AboveZero(), "robotSpeed", c.robotSpeed, "robotTurnSpeed",
                  c.robotTurnSpeed, "changeDirectionInterval", c.changeDirectionInterval);
    r.Float("hitSpeed", c.hitSpeed, Bounds::AtLeast(0));

    r.FloatFields(Bounds::AtLeast(0), "trapInterval", c.trapInterval, "bladeInterval",
                  c.bladeInterval, "cannonInterval", c.cannonInterval, "lazerInterval",
                  c.lazerInterval, "turretShakeRange", c.turretShakeRange);
    r.Int("bladeDamage", c.bladeDamage, 0, 1000000);
    r.Float("bladeRadius", c.bladeRadius, Bounds::AtLeast(0.05));
    r.Int("cannonDamage", c.cannonDamage, 0, 1000000);
    r.Float("bulletSpeed", c.bulletSpeed, Bounds::AboveZero());
    r.Float("bulletRadius", c.bulletRadius, Bounds::AtLeast(0.02));
    r.Int("lazerDamage", c.lazerDamage, 0, 1000000);
    r.Vec2("lazerBeam", c.lazerBeam);

    // ReadSlots writes refusal only on failure, so good blade slots do not clear a turret refusal.
    // If both lists fail, the blade message is the one kept.
    ReadSlots(r, "turretSlots", c.turretSlots, c.refusal);
    ReadSlots(r, "bladeSlots", c.bladeSlots, c.refusal);

    r.ColourFields("backgroundColour", c.backgroundColour, "floorColour", c.floorColour,
                   "wallColour", c.wallColour, "redColour", c.redColour, "blueColour", c.blueColour,
                   "idleTrapColour", c.idleTrapColour, "armedTrapColour", c.armedTrapColour);
    r.NameFields("shotClip", c.shotClip, "beamClip", c.beamClip);
    return c;
}
