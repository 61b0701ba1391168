/*
 * Fills a WhackAMoleConfig from its record, starting from the defaults; Load() fetches the record
 * and hands it to FromRecord(), and a non-empty refusal tells the caller that the game cannot be
 * played.
 */
#include "games/reflex/whack-a-mole/whack_a_mole_config.h"

#include "engine/assets/record_reader.h"

using engine::Bounds;

WhackAMoleConfig WhackAMoleConfig::FromRecord(const engine::RecordReader& r) {
    WhackAMoleConfig c;
    if (!r.valid()) {
        c.refusal = "the record is missing or unreadable";
        return c;
    }
    r.FloatFields(Bounds::AboveZero(), "cameraSize", c.cameraSize, "moleSize", c.moleSize,
                  "popSpeed", c.popSpeed);
    r.Float("scoreAfter", c.scoreAfter, Bounds::Between(0.0, 1.0));
    r.Vec2("touchBox", c.touchBox, Bounds::AboveZero());
    // Absent holes keep the 12 default points; a list that is there but empty, longer than 64 or
    // malformed refuses the game.
    if (r.Has("holes") && !r.Vec2s("holes", c.holes, Bounds::Any(), {1, 64}))
        c.refusal = "'holes' is not a list of 1 to 64 points";
    r.ColourFields("background", c.background, "grass", c.grass, "hole", c.hole, "fur", c.fur,
                   "red", c.red, "blue", c.blue);
    r.NameFields("showClip", c.showClip, "hitClip", c.hitClip, "missClip", c.missClip);
    return c;
}

WhackAMoleConfig WhackAMoleConfig::Load() {
    return FromRecord(engine::RecordReader::Load("WhackAMole"));
}
