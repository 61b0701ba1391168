/*
 * Turns the authored record into the numbers the table is built from. Reading starts from the
 * struct's defaults, takes each number within its range, then tests the values that only make
 * sense together and puts a clashing group back to its defaults as a whole. Load is the same path
 * with the record fetched by name.
 */
#include "games/ball/basketball/basketball_config.h"

#include "engine/assets/record_reader.h"

BasketballConfig BasketballConfig::FromRecord(const engine::RecordReader& r) {
    BasketballConfig c;
    if (!r.valid())
        return c;
    using engine::Bounds;
    r.Vec2("half", c.half, Bounds::AboveZero());
    r.FloatFields(Bounds::AboveZero(), "wallHeight", c.wallHeight, "basketZ", c.basketZ, "hoopY",
                  c.hoopY, "hoopRadius", c.hoopRadius, "boardHeight", c.boardHeight, "ballRadius",
                  c.ballRadius, "ballMass", c.ballMass, "cameraHeight", c.cameraHeight, "outMargin",
                  c.outMargin);
    r.FloatFields(Bounds::Between(0, 1), "ballBounce", c.ballBounce);
    r.FloatFields(Bounds::Between(0, 50), "force", c.force);
    r.FloatFields(Bounds::Between(10, 120), "fieldOfView", c.fieldOfView);
    r.Vec3("initRed", c.initRed);
    r.Vec3("initBlue", c.initBlue);
    r.Vec3("shotPoint", c.shotPoint);
    r.ColourFields("background", c.background, "redCourt", c.redCourt, "blueCourt", c.blueCourt,
                   "line", c.line, "rim", c.rim, "board", c.board, "wall", c.wall, "ball", c.ball,
                   "mark", c.mark, "red", c.red, "blue", c.blue);
    r.Name("clipSneaker", c.clipSneaker);
    r.Name("clipBounce", c.clipBounce);
    r.Name("clipGoal", c.clipGoal);
    // The baskets stand on the table, and each side's new ball drops on its own court.
    const BasketballConfig d;
    // The hoop's outer edge must stay short of the end line: with the defaults, 8.6 + 0.95 = 9.55
    // against 10. All three values go back together, since one default could still clash with the
    // two authored ones.
    if (c.basketZ + c.hoopRadius >= c.half.y || 2 * c.hoopRadius >= 2 * c.half.x) {
        r.Refuse("basketZ", "puts a hoop off the table");
        c.basketZ = d.basketZ;
        c.hoopRadius = d.hoopRadius;
        c.half = d.half;
    }
    // The tests are strict, so z = 0, the middle line, counts as either side's court.
    if (c.initRed.z > 0 || c.initBlue.z < 0 || c.shotPoint.z < 0) {
        r.Refuse("initRed", "with initBlue and shotPoint must lie on their own courts");
        c.initRed = d.initRed;
        c.initBlue = d.initBlue;
        c.shotPoint = d.shotPoint;
    }
    return c;
}

BasketballConfig BasketballConfig::Load() {
    return FromRecord(engine::RecordReader::Load("Basketball"));
}
