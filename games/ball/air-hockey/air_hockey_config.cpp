/*
 * Turns a record into the table's settings by reading each field over a default-filled struct.
 * Checks that relate several fields run after all the reading, because each needs the final values
 * of the others.
 */
#include "games/ball/air-hockey/air_hockey_config.h"

#include "engine/assets/record_reader.h"

#include <algorithm>

using engine::Bounds;

AirHockeyConfig AirHockeyConfig::FromRecord(const engine::RecordReader& r) {
    AirHockeyConfig c;
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    r.FloatFields(positive, "power", c.power, "cameraSize", c.cameraSize);

    r.Vec2("rinkHalfSize", c.rinkHalfSize, positive);
    r.FloatFields(positive, "wallThickness", c.wallThickness, "goalWidth", c.goalWidth, "goalDepth",
                  c.goalDepth, "cornerCut", c.cornerCut);
    r.Float("wallBounciness", c.wallBounciness);

    r.FloatFields(positive, "paddleRadius", c.paddleRadius, "paddleMass", c.paddleMass);
    r.Float("paddleDrag", c.paddleDrag);
    r.Box("p1Min", "p1Max", c.p1Min, c.p1Max);
    r.Box("p2Min", "p2Max", c.p2Min, c.p2Max);
    r.Vec2Fields(Bounds::Any(), "p1Start", c.p1Start, "p2Start", c.p2Start);

    r.FloatFields(positive, "puckRadius", c.puckRadius, "puckMass", c.puckMass);
    r.FloatFields(Bounds::Any(), "puckDrag", c.puckDrag, "puckBounciness", c.puckBounciness);

    std::vector<std::string> names;
    if (r.Names("hitSounds", names, {0, 1000, true})) {
        // An empty list is refused, so the default hit sounds stay.
        if (names.empty())
            r.Refuse("hitSounds", "holds no sound name");
        else
            c.hitSounds = std::move(names);
    }
    r.Text("goalSound", c.goalSound);

    // One negative drag resets both to their defaults, even if the other was usable.
    if (c.paddleDrag < 0 || c.puckDrag < 0) {
        r.Refuse("paddleDrag/puckDrag", "must not be negative");
        c.paddleDrag = AirHockeyConfig{}.paddleDrag;
        c.puckDrag = AirHockeyConfig{}.puckDrag;
    }
    // A half width of 5.2 refuses a goal of 10.4 or more. The replacement is at most the half
    // width, so on a rink of half width 1 the goal becomes 1 and end walls remain.
    if (c.goalWidth >= 2 * c.rinkHalfSize.x) {
        r.Refuse("goalWidth", "is wider than the rink");
        c.goalWidth = std::min(AirHockeyConfig{}.goalWidth, c.rinkHalfSize.x);
    }
    // Must follow the goal width check, since it uses the corrected width. By default the limit is
    // 5.2 - 4 / 2 = 3.2.
    if (c.cornerCut > c.rinkHalfSize.x - c.goalWidth / 2) {
        r.Refuse("cornerCut", "reaches the goal mouth");
        c.cornerCut = std::min(AirHockeyConfig{}.cornerCut, c.rinkHalfSize.x - c.goalWidth / 2);
    }
    return c;
}

AirHockeyConfig AirHockeyConfig::Load() {
    return FromRecord(engine::RecordReader::Load("AirHockey"));
}
