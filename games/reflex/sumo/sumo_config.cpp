/*
 * Reads the record field by field over a default-constructed config, then checks the lengths
 * against each other, since a range per field cannot tell whether two wrestlers fit the ring.
 */
#include "games/reflex/sumo/sumo_config.h"

#include "engine/assets/record_reader.h"

using engine::Bounds;

SumoConfig SumoConfig::FromRecord(const engine::RecordReader& r) {
    SumoConfig c;
    if (!r.valid())
        return c;
    r.Float("barClearance", c.barClearance, Bounds::Between(0.0, 4.0));
    r.FloatFields(Bounds::AboveZero(), "cameraSize", c.cameraSize, "ringRadius", c.ringRadius,
                  "strawWidth", c.strawWidth, "startY", c.startY, "wrestlerRadius",
                  c.wrestlerRadius, "wrestlerMass", c.wrestlerMass, "handRadius", c.handRadius);
    // Zero is allowed here, unlike for the sizes and the mass above.
    r.Float("wrestlerDrag", c.wrestlerDrag, Bounds::AtLeast(0));
    r.Vec2Fields(Bounds::Any(), "handForward", c.handForward, "handBack", c.handBack);
    r.ColourFields("backgroundColour", c.backgroundColour, "clayColour", c.clayColour,
                   "clayEdgeColour", c.clayEdgeColour, "strawColour", c.strawColour, "lineColour",
                   c.lineColour, "skinColour", c.skinColour, "hairColour", c.hairColour,
                   "redColour", c.redColour, "blueColour", c.blueColour);
    r.NameFields("redTapClip", c.redTapClip, "blueTapClip", c.blueTapClip);

    // Wrestlers that overlap at the start, or start outside the ring, make no duel.
    const SumoConfig d;
    // The centres start 2 * startY apart, so startY below the radius means overlap. The defaults
    // pass: 1.25 is at least 0.8, and 1.25 + 0.8 = 2.05 is within 4.1.
    if (c.startY < c.wrestlerRadius || c.startY + c.wrestlerRadius > c.ringRadius) {
        r.Refuse("startY/wrestlerRadius/ringRadius", "do not fit two wrestlers in the ring");
        // All three go back together, because one default beside two authored values might still
        // not fit.
        c.startY = d.startY;
        c.wrestlerRadius = d.wrestlerRadius;
        c.ringRadius = d.ringRadius;
    }
    // Tested after the block above, which may have replaced ringRadius.
    if (c.strawWidth >= c.ringRadius) {
        r.Refuse("strawWidth", "is as wide as the ring");
        c.strawWidth = d.strawWidth;
    }
    return c;
}

SumoConfig SumoConfig::Load() {
    return FromRecord(engine::RecordReader::Load("Sumo"));
}
