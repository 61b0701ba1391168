#include "games/reflex/lumberjack/lumberjack_config.h"

#include "engine/assets/record_reader.h"

#include <algorithm>
#include <vector>

using engine::Bounds;

LumberjackConfig LumberjackConfig::FromRecord(const engine::RecordReader& r) {
    LumberjackConfig c;
    if (!r.valid())
        return c;
    r.Int("numberOfTrees", c.numberOfTrees, 2, 20);
    r.Int("sequenceLength", c.sequenceLength, 100, 1000000);
    r.FloatFields(Bounds::AboveZero(), "distanceBetweenTrees", c.distanceBetweenTrees,
                  "sleepSeconds", c.sleepSeconds, "hitSeconds", c.hitSeconds);
    std::vector<float> seconds;
    if (r.Floats("botSeconds", seconds, Bounds::AboveZero())) {
        if (seconds.size() == c.botSeconds.size())
            std::copy(seconds.begin(), seconds.end(), c.botSeconds.begin());
        else
            r.Refuse("botSeconds", "needs one pace for each of Easy, Normal and Hard");
    }
    r.ColourFields("bark", c.bark, "leaves", c.leaves, "red", c.red, "blue", c.blue, "background",
                   c.background);
    r.NameFields("chopClip", c.chopClip);
    return c;
}

LumberjackConfig LumberjackConfig::Load() {
    return FromRecord(engine::RecordReader::Load("Lumberjack"));
}
