/*
 * Fills a PullTheRopeConfig from a record, starting from the defaults, so an invalid record yields
 * them all unchanged.
 */
#include "games/reflex/pull-the-rope/pull_the_rope_config.h"

#include "engine/assets/record_reader.h"

using engine::Bounds;

PullTheRopeConfig PullTheRopeConfig::FromRecord(const engine::RecordReader& r) {
    PullTheRopeConfig c;
    if (!r.valid())
        return c;
    r.FloatFields(Bounds::AboveZero(), "cameraSize", c.cameraSize, "blueMark", c.blueMark,
                  "pullerGap", c.pullerGap, "teamOffset", c.teamOffset);
    // Kept strictly below zero while blueMark stays above it, so the two marks can't meet or swap
    // sides.
    r.Float("redMark", c.redMark, Bounds::Between(-100.0, -0.0001));
    r.Int("pullers", c.pullers, 1, 6);
    r.ColourFields("red", c.red, "blue", c.blue, "ground", c.ground, "rope", c.rope);
    r.NameFields("tapClip1", c.tapClip1, "tapClip2", c.tapClip2);
    return c;
}

PullTheRopeConfig PullTheRopeConfig::Load() {
    return FromRecord(engine::RecordReader::Load("PullTheRope"));
}
