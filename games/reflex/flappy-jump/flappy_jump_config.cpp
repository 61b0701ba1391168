/*
 * Turns the "FlappyJump" record into a ready set of numbers, field by field and then pair by pair,
 * so that a bad record still yields ranges in the right order.
 */
#include "games/reflex/flappy-jump/flappy_jump_config.h"

#include "engine/assets/record_reader.h"

using engine::Bounds;

FlappyJumpConfig FlappyJumpConfig::FromRecord(const engine::RecordReader& r) {
    FlappyJumpConfig c;
    // The member initialisers have already filled in the defaults, so an invalid record gives the
    // default table.
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    r.FloatFields(positive, "viewSize", c.viewSize, "blueWorldY", c.blueWorldY, "birdRadius",
                  c.birdRadius, "birdGravityScale", c.birdGravityScale, "defaultSpeed",
                  c.defaultSpeed, "minSpeed", c.minSpeed, "maxSpeed", c.maxSpeed, "hoopWidth",
                  c.hoopWidth, "rimRadius", c.rimRadius, "zoneHeight", c.zoneHeight);
    r.FloatFields(Bounds::AtLeast(0.0), "birdDrag", c.birdDrag);
    r.FloatFields(Bounds::Any(), "scrollStart", c.scrollStart, "scrollEnd", c.scrollEnd, "floorY",
                  c.floorY, "ceilingY", c.ceilingY);
    r.Vec2Fields(Bounds::Any(), "birdSpawn", c.birdSpawn);
    r.Floats("hoopXs", c.hoopXs, Bounds::Any(), {1, 20, false});
    const FlappyJumpConfig d;
    // A pair is judged once both fields are read, and both return to their defaults together: a
    // minSpeed of 4 against a maxSpeed of 3 becomes 1 and 3. Resetting one alone could leave the
    // pair crossed. Equal speeds pass.
    if (c.minSpeed > c.maxSpeed) {
        r.Refuse("minSpeed", "is above maxSpeed");
        c.minSpeed = d.minSpeed;
        c.maxSpeed = d.maxSpeed;
    }
    // Equal ends are refused as well, since the hills are spread over the distance between them.
    if (c.scrollEnd >= c.scrollStart) {
        r.Refuse("scrollEnd", "is not below scrollStart");
        c.scrollStart = d.scrollStart;
        c.scrollEnd = d.scrollEnd;
    }
    if (c.floorY >= c.ceilingY) {
        r.Refuse("floorY", "is not below ceilingY");
        c.floorY = d.floorY;
        c.ceilingY = d.ceilingY;
    }
    r.ColourFields("redSky", c.redSky, "blueSky", c.blueSky, "hills", c.hills, "red", c.red, "blue",
                   c.blue, "bird", c.bird);
    r.NameFields("flyClip", c.flyClip, "ballClip", c.ballClip, "sideClip", c.sideClip,
                 "collectClip", c.collectClip);
    return c;
}

FlappyJumpConfig FlappyJumpConfig::Load() {
    return FromRecord(engine::RecordReader::Load("FlappyJump"));
}
