/*
 * Starts from the struct's own defaults and lets the record overwrite them group by group, with
 * bounds that fit the values of that group. Two checks reach beyond a single value, the number of
 * bot rates and the halves the crabs start in; they refuse the entry and leave or restore the
 * defaults.
 */
#include "games/ball/crab-volley/crab_volley_config.h"

#include "engine/assets/record_reader.h"

#include <vector>

using engine::Bounds;

CrabVolleyConfig CrabVolleyConfig::FromRecord(const engine::RecordReader& r) {
    CrabVolleyConfig c;
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    r.FloatFields(positive, "cameraSize", c.cameraSize, "wallThickness", c.wallThickness,
                  "ballRadius", c.ballRadius, "ballMass", c.ballMass, "ballSpeed", c.ballSpeed,
                  "crabRadius", c.crabRadius, "duration", c.duration, "stallSpeed", c.stallSpeed,
                  "stallSeconds", c.stallSeconds);
    r.FloatFields(Bounds::AtLeast(0.0), "wallBounciness", c.wallBounciness, "bouncySurface",
                  c.bouncySurface, "ballDrag", c.ballDrag, "speedBall", c.speedBall);
    r.Vec2("courtHalf", c.courtHalf, positive);
    r.Vec2Fields(Bounds::Any(), "redStart", c.redStart, "blueStart", c.blueStart);
    std::vector<float> speeds;
    if (r.Floats("botSpeeds", speeds, positive)) {
        // The rates go through a local vector, so a list of the wrong length does not touch the
        // array: two entries leave 0.5, 1.5 and 4.
        if (speeds.size() == c.botSpeeds.size())
            std::copy(speeds.begin(), speeds.end(), c.botSpeeds.begin());
        else
            r.Refuse("botSpeeds", "needs one rate for each of Easy, Normal and Hard");
    }
    r.ColourFields("sea", c.sea, "sand", c.sand, "sandEdge", c.sandEdge, "net", c.net, "red", c.red,
                   "blue", c.blue, "ball", c.ball, "ballStripe", c.ballStripe);
    r.NameFields("hitClip", c.hitClip, "loseRedClip", c.loseRedClip, "loseBlueClip",
                 c.loseBlueClip);
    // Both starts fall back together, even if one was usable, and y = 0 counts as the wrong half.
    if (c.redStart.y >= 0.0f || c.blueStart.y <= 0.0f) {
        r.Refuse("redStart/blueStart", "must lie in the bottom and the top half");
        c.redStart = CrabVolleyConfig{}.redStart;
        c.blueStart = CrabVolleyConfig{}.blueStart;
    }
    return c;
}

CrabVolleyConfig CrabVolleyConfig::Load() {
    return FromRecord(engine::RecordReader::Load("CrabVolley"));
}
