/*
 * Turns the record into a TablePushConfig. It starts from the struct's defaults and hands each
 * field to the reader by name with its permitted range, so a field the reader leaves alone keeps
 * its default. The kick sounds are the one value that can set `refusal`.
 */
#include "games/arcade/table-push/table_push_config.h"

#include "engine/assets/record_reader.h"

namespace {

using engine::Bounds;

constexpr const char* kRecord = "TablePush";

} // namespace

TablePushConfig TablePushConfig::FromRecord(const engine::RecordReader& r) {
    TablePushConfig c;
    // Defaults with an empty `refusal`: an unusable record does not count as a refused one.
    if (!r.valid())
        return c;
    // Masses and sizes must be above zero to make a body or a shape, while drags, forces and motor
    // values may be 0.
    const Bounds positive = Bounds::AboveZero(), some = Bounds::AtLeast(0);
    r.Float("cameraSize", c.cameraSize, positive);
    r.Int("winScore", c.winScore, 1, 1000);
    r.Bool("useRevivalBotMode", c.useRevivalBotMode);

    r.Vec2("tableHalfSize", c.tableHalfSize, positive);
    r.Float("tableMass", c.tableMass, positive);
    r.FloatFields(some, "tableDrag", c.tableDrag, "tableGripDrag", c.tableGripDrag,
                  "tableBreakSpeed", c.tableBreakSpeed);

    r.FloatFields(some, "push", c.push, "trunkDrag", c.trunkDrag);
    r.Vec2("trunkSize", c.trunkSize, positive);
    r.FloatFields(positive, "trunkMass", c.trunkMass, "shoulderY", c.shoulderY, "upperArmLength",
                  c.upperArmLength, "foreArmLength", c.foreArmLength, "armWidth", c.armWidth,
                  "handRadius", c.handRadius, "armMass", c.armMass);
    // Degrees: past these the figures fold through themselves.
    r.Float("restBend", c.restBend, Bounds::Between(0, 45));
    r.Float("shoulderBend", c.shoulderBend, Bounds::Between(0, 120));
    r.Float("elbowBend", c.elbowBend, Bounds::Between(0, 170));
    r.FloatFields(some, "motorSpeed", c.motorSpeed, "motorTorque", c.motorTorque);

    // The game draws one kick sound at random: bad entries are left out, and a
    // list left with nothing to draw from refuses the record.
    std::vector<std::string> kicks;
    // Names are read into a separate list so that an empty one never replaces the defaults;
    // without the field, the defaults stay and nothing is refused.
    if (r.Names("kickSounds", kicks, {0, 1000, true})) {
        if (kicks.empty())
            c.refusal = "'kickSounds' holds no name to draw from";
        else
            c.kickSounds = std::move(kicks);
    }
    r.Text("braceSound", c.braceSound);
    r.Text("pointSound", c.pointSound);

    r.ColourFields("floorColor", c.floorColor, "tableColor", c.tableColor, "tableEdgeColor",
                   c.tableEdgeColor);
    return c;
}

TablePushConfig TablePushConfig::Load() {
    return FromRecord(engine::RecordReader::Load(kRecord));
}
