/*
 * Starts from a default-built config and hands its fields to the record reader by reference, some
 * with the limits they must keep, so Load and direct callers of FromRecord share the same rules.
 */
#include "games/reflex/lumberjack/lumberjack_config.h"

#include "games/common/level_paces.h"

#include "engine/assets/record_reader.h"

using engine::Bounds;

LumberjackConfig LumberjackConfig::FromRecord(const engine::RecordReader& r) {
    LumberjackConfig c;
    // An invalid record skips the reads, and the race gets a full set of defaults.
    if (!r.valid())
        return c;
    r.Int("numberOfTrees", c.numberOfTrees, 2, 20);
    r.Int("sequenceLength", c.sequenceLength, 100, 1000000);
    r.FloatFields(Bounds::AboveZero(), "distanceBetweenTrees", c.distanceBetweenTrees,
                  "sleepSeconds", c.sleepSeconds, "hitSeconds", c.hitSeconds);
    games::ReadLevelPaces(r, "botSeconds", c.botSeconds);
    r.ColourFields("bark", c.bark, "leaves", c.leaves, "red", c.red, "blue", c.blue, "background",
                   c.background);
    r.NameFields("chopClip", c.chopClip);
    return c;
}

LumberjackConfig LumberjackConfig::Load() {
    return FromRecord(engine::RecordReader::Load("Lumberjack"));
}
