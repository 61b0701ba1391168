/*
 * Fills a HappyHippoConfig from the "HappyHippo" record, starting from the defaults and
 * overwriting the fields that the record supplies.
 */
#include "games/reflex/happy-hippo/happy_hippo_config.h"

#include "engine/assets/record_reader.h"

using engine::Bounds;

HappyHippoConfig HappyHippoConfig::FromRecord(const engine::RecordReader& r) {
    HappyHippoConfig c;
    // Without a valid record the whole set of defaults is returned.
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    r.FloatFields(positive, "cameraSize", c.cameraSize, "ballRadius", c.ballRadius, "mouthReach",
                  c.mouthReach, "splashSeconds", c.splashSeconds, "labelSeconds", c.labelSeconds);
    r.Vec2Fields(positive, "pondHalf", c.pondHalf, "mouthSize", c.mouthSize);
    // The lower bound of 1 means neither hippo is left without a ball of its own colour.
    r.Int("countRedBall", c.countRedBall, 1, 30);
    r.Int("countBlueBall", c.countBlueBall, 1, 30);
    r.ColourFields("water", c.water, "rim", c.rim, "grass", c.grass, "red", c.red, "blue", c.blue,
                   "minus", c.minus);
    r.NameFields("ballClip1", c.ballClip1, "ballClip2", c.ballClip2, "splashClip", c.splashClip);
    return c;
}

HappyHippoConfig HappyHippoConfig::Load() {
    return FromRecord(engine::RecordReader::Load("HappyHippo"));
}
