/*
 * Fills a config from a record field by field and then judges the geometry as a whole, since
 * values that are each in range can still make a ring where no punch lands. A bad result is handed
 * on as the refusal text.
 */
#include "games/reflex/finger-boxing/finger_boxing_config.h"

#include "games/reflex/finger-boxing/finger_boxing.h"

#include "engine/assets/record_reader.h"

using engine::Bounds;

FingerBoxingConfig FingerBoxingConfig::FromRecord(const engine::RecordReader& r) {
    FingerBoxingConfig c;
    if (!r.valid()) {
        c.refusal = "the record is missing or unreadable";
        return c;
    }
    r.FloatFields(Bounds::Between(1.0, 900.0), "boxerY", c.boxerY, "headRadius", c.headRadius,
                  "fistX", c.fistX, "buttonSize", c.buttonSize, "buttonY", c.buttonY);
    r.FloatFields(Bounds::Between(0.0, 500.0), "border", c.border, "fistBase", c.fistBase);
    r.Vec2("fist", c.fist, Bounds::Between(1.0, 400.0));
    r.ColourFields("red", c.red, "blue", c.blue, "skin", c.skin, "ring", c.ring, "background",
                   c.background);
    r.NameFields("popClip", c.popClip, "punchClip", c.punchClip, "knockoutClip", c.knockoutClip,
                 "startClip", c.startClip, "endClip", c.endClip);
    // A full punch must reach into the other boxer's head, or no match could end
    // before the clock.
    const float reach = c.fistBase + c.fist.y + FOTC_Hands::kReach;
    // With the defaults a punch reaches 70 + 110 + 600 = 780 and needs 2 * 400 - 100 = 700;
    // sideways, 130 is well under 100 + 45 + 270 = 415.
    if (reach < 2.0f * c.boxerY - c.headRadius ||
        c.fistX > c.headRadius + c.fist.x * 0.5f + c.border)
        c.refusal = "the fists cannot reach the other boxer's head";
    return c;
}

FingerBoxingConfig FingerBoxingConfig::Load() {
    return FromRecord(engine::RecordReader::Load("FingerBoxing"));
}
