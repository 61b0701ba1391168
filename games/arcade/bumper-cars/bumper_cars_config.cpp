#include "games/arcade/bumper-cars/bumper_cars_config.h"

#include "engine/assets/record_reader.h"

BumperCarsConfig BumperCarsConfig::FromRecord(const engine::RecordReader& r) {
    BumperCarsConfig c;
    if (!r.valid())
        return c;
    using engine::Bounds;
    r.FloatFields(Bounds::AboveZero(), "cameraSize", c.cameraSize, "roadHalfWidth", c.roadHalfWidth,
                  "carY", c.carY, "moveSpeed", c.moveSpeed, "forceImpact", c.forceImpact,
                  "scaleTime", c.scaleTime, "spawnTimeMin", c.spawnTimeMin, "spawnTimeMax",
                  c.spawnTimeMax, "timeDestroy", c.timeDestroy, "posYSpawn", c.posYSpawn,
                  "barrierSpeed", c.barrierSpeed, "lineSpeed", c.lineSpeed, "carMass", c.carMass);
    r.FloatFields(Bounds::Any(), "carDrag", c.carDrag, "minSize", c.minSize);
    r.Vec2("carSize", c.carSize, Bounds::AboveZero());
    r.Vec2("boxAt", c.boxAt, Bounds::Any());
    r.Vec2("boxSize", c.boxSize, Bounds::Any());
    r.Floats("barriers", c.barriers, Bounds::AboveZero());
    r.Floats("spawners", c.spawners, Bounds::Any());
    if (c.spawnTimeMin > c.spawnTimeMax) {
        r.Refuse("spawnTimeMin/spawnTimeMax", "minimum above maximum");
        const BumperCarsConfig d;
        c.spawnTimeMin = d.spawnTimeMin;
        c.spawnTimeMax = d.spawnTimeMax;
    }
    // Every random pick draws from these lists: an empty one cannot start.
    if (c.barriers.empty())
        c.refusal = "the barrier list is empty";
    else if (c.spawners.empty())
        c.refusal = "the spawner list is empty";
    r.ColourFields("roadColour", c.roadColour, "waterColour", c.waterColour, "barrierColour",
                   c.barrierColour, "redColour", c.redColour, "blueColour", c.blueColour);
    r.NameFields("crashClip", c.crashClip, "barrierClip", c.barrierClip, "waterClip", c.waterClip);
    return c;
}

BumperCarsConfig BumperCarsConfig::Load() {
    return FromRecord(engine::RecordReader::Load("BumperCars"));
}
