/*
 * Turns the "Racing" record into a RacingConfig that starts from the defaults and takes over the
 * fields the reader accepts. Values that depend on each other are checked after they are read: the
 * track boxes fall back to defaults, while a short waypoint loop sets the refusal text that
 * BuildRacing tests first.
 */
#include "games/arcade/racing/racing_config.h"

#include "engine/assets/record_reader.h"
#include "engine/log/log.h"

RacingConfig RacingConfig::FromRecord(const engine::RecordReader& r) {
    RacingConfig c;
    if (!r.valid())
        return c;
    using engine::Bounds;
    r.FloatFields(Bounds::AboveZero(), "cameraSize", c.cameraSize, "defaultMoveSpeed",
                  c.defaultMoveSpeed, "rotateSpeed", c.rotateSpeed, "carMass", c.carMass,
                  "stickDiameter", c.stickDiameter, "stickInset", c.stickInset);
    r.FloatFields(Bounds::AtLeast(0), "carDrag", c.carDrag, "cornerRadius", c.cornerRadius);
    r.Vec2Fields(Bounds::AboveZero(), "outerHalf", c.outerHalf, "innerHalf", c.innerHalf, "carSize",
                 c.carSize);
    r.Vec2Fields(Bounds::Any(), "redStart", c.redStart, "blueStart", c.blueStart);
    // Each box can be valid alone and still not fit the other. Both are reset together because a
    // default paired with a record's value could fail again: an inner x of 4 against an outer x of
    // 3.8 restores both boxes.
    if (c.innerHalf.x >= c.outerHalf.x || c.innerHalf.y >= c.outerHalf.y) {
        r.Refuse("innerHalf/outerHalf", "the infield is not inside the track");
        const RacingConfig d;
        c.outerHalf = d.outerHalf;
        c.innerHalf = d.innerHalf;
    }
    // The bot drives from one waypoint to the next: it needs a first and a second.
    if (r.Has("waypoints") && r.Vec2s("waypoints", c.waypoints, Bounds::Any(), {0, 1000, false}) &&
        c.waypoints.size() < 2) {
        // A record without "waypoints" never gets here and keeps the default loop.
        c.refusal = "'waypoints' holds fewer than two points: the bot has no loop to drive";
        engine::Log::Warning(r.name() + ": " + c.refusal);
    }
    r.ColourFields("grassColour", c.grassColour, "asphaltColour", c.asphaltColour, "kerbColour",
                   c.kerbColour, "gateColour", c.gateColour);
    r.Name("engineClip", c.engineClip);
    return c;
}

RacingConfig RacingConfig::Load() {
    return FromRecord(engine::RecordReader::Load("Racing"));
}
