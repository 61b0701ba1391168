/*
 * Lays the record's values over the struct's defaults, field by field.
 */
#include "games/reflex/hand-slap/hand_slap_config.h"

#include "engine/assets/record_reader.h"

using engine::Bounds;

HandSlapConfig HandSlapConfig::FromRecord(const engine::RecordReader& r) {
    HandSlapConfig c;
    // Without a usable record the game runs on the defaults alone.
    if (!r.valid())
        return c;
    // Values of 0 or less are refused: a dodgeBack of 0, for one, would leave a dodging hand where
    // it rests.
    r.FloatFields(Bounds::AboveZero(), "cameraSize", c.cameraSize, "handY", c.handY, "dodgeBack",
                  c.dodgeBack);
    // A hand grows to 0.7 while it slaps: a larger resting size would shrink it.
    r.Float("handScale", c.handScale, Bounds::Between(0.1, 0.69));
    r.ColourFields("red", c.red, "blue", c.blue, "skin", c.skin, "table", c.table, "background",
                   c.background);
    r.NameFields("slapClip", c.slapClip);
    return c;
}

HandSlapConfig HandSlapConfig::Load() {
    return FromRecord(engine::RecordReader::Load("HandSlap"));
}
