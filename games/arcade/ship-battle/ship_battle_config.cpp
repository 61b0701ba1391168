/*
 * Each field starts at its in-class default and the reader then overwrites it from the record. A
 * final check compares the three y values with each other, which limits on single fields cannot
 * do.
 */
#include "games/arcade/ship-battle/ship_battle_config.h"

#include "engine/assets/record_reader.h"

ShipBattleConfig ShipBattleConfig::FromRecord(const engine::RecordReader& r) {
    ShipBattleConfig c;
    if (!r.valid())
        return c;
    using engine::Bounds;
    r.FloatFields(Bounds::AboveZero(), "cameraSize", c.cameraSize, "shipY", c.shipY, "boardY",
                  c.boardY, "boardDepth", c.boardDepth, "ballRadius", c.ballRadius, "spawnTime",
                  c.spawnTime, "posYSpawn", c.posYSpawn, "velocityImpact", c.velocityImpact,
                  "slideTime", c.slideTime);
    r.FloatFields(Bounds::Any(), "gunX", c.gunX, "rayCastX", c.rayCastX);
    r.Vec2("shipSize", c.shipSize, Bounds::AboveZero());
    r.Bool("ballStartsRed", c.ballStartsRed);
    r.Int("botStage", c.botStage, 1, 3);
    const ShipBattleConfig d;
    // Ships stand in front of their boards, the spawner between the ships.
    if (c.shipY >= c.boardY || c.posYSpawn >= c.shipY) {
        r.Refuse("shipY/boardY/posYSpawn", "do not run spawner, ships, boards outwards");
        // All three go back together, since one default beside two authored values could still be
        // out of order. With shipY 9.0 and boardY 8.7 the test 9.0 >= 8.7 holds, and 6.2, 8.7 and
        // 2.0 return.
        c.shipY = d.shipY;
        c.boardY = d.boardY;
        c.posYSpawn = d.posYSpawn;
    }
    r.ColourFields("seaColour", c.seaColour, "wallColour", c.wallColour, "ballColour", c.ballColour,
                   "redColour", c.redColour, "blueColour", c.blueColour);
    r.NameFields("shotClip", c.shotClip, "shipClip", c.shipClip, "boardClip", c.boardClip);
    return c;
}

ShipBattleConfig ShipBattleConfig::Load() {
    return FromRecord(engine::RecordReader::Load("ShipBattle"));
}
