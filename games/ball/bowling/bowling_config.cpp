/*
 * Reads the lane's settings field by field over the defaults, then checks the values that have to
 * fit together, since each can be in range alone and still make an unplayable lane. A group that
 * fails is refused and goes back to its defaults.
 */
#include "games/ball/bowling/bowling_config.h"

#include "engine/assets/record_reader.h"

BowlingConfig BowlingConfig::FromRecord(const engine::RecordReader& r) {
    BowlingConfig c;
    if (!r.valid())
        return c;
    using engine::Bounds;
    r.FloatFields(Bounds::AboveZero(), "laneHalfWidth", c.laneHalfWidth, "railHeight", c.railHeight,
                  "pitDepth", c.pitDepth, "pitLength", c.pitLength, "pinSpacing", c.pinSpacing,
                  "pinRadius", c.pinRadius, "pinHeight", c.pinHeight, "pinMass", c.pinMass,
                  "ballRadius", c.ballRadius, "ballMass", c.ballMass, "touchDepth", c.touchDepth);
    r.FloatFields(Bounds::Between(-50, 50), "laneStartZ", c.laneStartZ, "laneEndZ", c.laneEndZ,
                  "headPinZ", c.headPinZ);
    r.FloatFields(Bounds::Between(10, 120), "fieldOfView", c.fieldOfView);
    r.Vec3("cameraPosition", c.cameraPosition);
    r.ColourFields("background", c.background, "lane", c.lane, "laneBoard", c.laneBoard, "rail",
                   c.rail, "pit", c.pit, "pin", c.pin, "pinStripe", c.pinStripe, "mark", c.mark,
                   "red", c.red, "blue", c.blue);
    r.Name("clipBowl", c.clipBowl);
    r.Name("clipPin", c.clipPin);
    r.Name("clipRoll", c.clipRoll);
    r.Name("clipWhistle", c.clipWhistle);
    // The ball starts at z = -6 and the rack stands beyond it: a lane that does not
    // hold both cannot be bowled on.
    const BowlingConfig d;
    // The far end must leave three pin spacings and half a unit beyond the head pin: by default
    // 3.6 + 1.8 + 0.5 = 5.9, within 7.
    if (c.laneStartZ > -7.0f || c.laneEndZ < c.headPinZ + 3.0f * c.pinSpacing + 0.5f ||
        c.headPinZ < -4.0f) {
        r.Refuse("laneStartZ", "with laneEndZ and headPinZ does not hold the ball and the rack");
        // All three go back together, since one default beside two odd values could fail again.
        c.laneStartZ = d.laneStartZ;
        c.laneEndZ = d.laneEndZ;
        c.headPinZ = d.headPinZ;
    }
    // A ball exactly as wide as the lane is refused too; the defaults are 0.84 against 3.
    if (2.0f * c.ballRadius >= 2.0f * c.laneHalfWidth) {
        r.Refuse("ballRadius", "is wider than the lane");
        c.ballRadius = d.ballRadius;
        c.laneHalfWidth = d.laneHalfWidth;
    }
    return c;
}

BowlingConfig BowlingConfig::Load() {
    return FromRecord(engine::RecordReader::Load("Bowling"));
}
