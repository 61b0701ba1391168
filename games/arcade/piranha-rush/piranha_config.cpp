/*
 * Turns the authored record into a PiranhaConfig, starting from the struct's own defaults and
 * overwriting fields within stated bounds. Load fetches the record and hands it to FromRecord, so
 * both entry points share one path. A clash between the spawn times is mended from the defaults,
 * while an empty barrier or spawner list is noted in refusal for the builder to act on.
 */
#include "games/arcade/piranha-rush/piranha_config.h"

#include "engine/assets/record_reader.h"
#include "engine/log/log.h"

PiranhaConfig PiranhaConfig::FromRecord(const engine::RecordReader& r) {
    PiranhaConfig c;
    if (!r.valid())
        return c;
    using engine::Bounds;
    r.FloatFields(Bounds::AboveZero(), "cameraSize", c.cameraSize, "fishRadius", c.fishRadius,
                  "fishMass", c.fishMass, "speed", c.speed, "rotateSpeed", c.rotateSpeed,
                  "spawnTimeMin", c.spawnTimeMin, "spawnTimeMax", c.spawnTimeMax, "timeDestroy",
                  c.timeDestroy, "stickDiameter", c.stickDiameter, "stickInset", c.stickInset);
    r.FloatFields(Bounds::AtLeast(0), "fishDrag", c.fishDrag, "moveSpeed", c.moveSpeed,
                  "barrierSpeed", c.barrierSpeed);
    r.FloatFields(Bounds::Any(), "edgeX", c.edgeX, "spawnX", c.spawnX);
    r.Vec2Fields(Bounds::Any(), "redStart", c.redStart, "blueStart", c.blueStart, "rayCastPos",
                 c.rayCastPos);
    // Each time can pass its own bound and the pair still clash: 4.0 with 3.2 puts both back to
    // 1.6 and 3.2, since restoring only one could leave them crossed.
    if (c.spawnTimeMin > c.spawnTimeMax) {
        r.Refuse("spawnTimeMin/spawnTimeMax", "minimum above maximum");
        const PiranhaConfig d;
        c.spawnTimeMin = d.spawnTimeMin;
        c.spawnTimeMax = d.spawnTimeMax;
    }
    std::vector<engine::RecordReader> rows;
    // The record's list replaces the three built-in templates as a whole instead of adding to
    // them. A list with no usable row therefore ends empty and is refused below.
    if (r.Has("barriers") && r.Children("barriers", rows)) {
        std::vector<PiranhaBarrierLook> looks;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const engine::RecordReader& row = rows[i];
            if (!row.valid()) {
                r.LeaveOut("barriers", i, "not an object");
                continue;
            }
            PiranhaBarrierLook look;
            row.Vec2("size", look.size, Bounds::AboveZero());
            row.Bool("hazard", look.hazard);
            row.Bool("round", look.round);
            looks.push_back(look);
        }
        c.barriers = looks;
    }
    r.Floats("spawners", c.spawners, Bounds::Any());
    // Every spawn draws a template and each spawner a height from these lists.
    if (c.barriers.empty())
        c.refusal = "the barrier template list is empty";
    else if (c.spawners.empty())
        c.refusal = "the spawner list is empty";
    if (!c.refusal.empty())
        engine::Log::Warning(r.name() + ": " + c.refusal);
    r.ColourFields("waterColour", c.waterColour, "deepColour", c.deepColour, "bankColour",
                   c.bankColour, "hazardColour", c.hazardColour, "logColour", c.logColour);
    return c;
}

PiranhaConfig PiranhaConfig::Load() {
    return FromRecord(engine::RecordReader::Load("PiranhaRush"));
}
