/*
 * Turns the authored record into a MiniFootballConfig that starts from the defaults, so a record
 * that is not valid gives the defaults whole. Fields are read in groups by the range they allow.
 * The goal is checked against the pitch at the end, because both values have to be read first.
 */
#include "games/ball/mini-football/mini_football_config.h"

#include "engine/assets/record_reader.h"

using engine::Bounds;

MiniFootballConfig MiniFootballConfig::FromRecord(const engine::RecordReader& r) {
    MiniFootballConfig c;
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    r.FloatFields(positive, "cameraSize", c.cameraSize, "wallThickness", c.wallThickness,
                  "goalWidth", c.goalWidth, "goalDepth", c.goalDepth, "cornerCut", c.cornerCut,
                  "ballRadius", c.ballRadius, "ballMass", c.ballMass, "footballerRadius",
                  c.footballerRadius, "footballerMass", c.footballerMass, "playerSpeed",
                  c.playerSpeed, "botSpeed", c.botSpeed, "stickDiameter", c.stickDiameter,
                  "stickInset", c.stickInset);
    r.FloatFields(Bounds::AtLeast(0.0), "wallBounciness", c.wallBounciness, "ballDrag", c.ballDrag,
                  "ballBounciness", c.ballBounciness);
    // Left and down are negative by default, so either sign is allowed.
    r.FloatFields(Bounds::Any(), "botLeft", c.botLeft, "botRight", c.botRight, "botUp", c.botUp,
                  "botDown", c.botDown);
    r.Vec2("pitchHalf", c.pitchHalf, positive);
    if (std::vector<engine::RecordReader> rows; r.Children("footballers", rows)) {
        std::vector<MiniFootballerConfig> side;
        for (const engine::RecordReader& f : rows) {
            MiniFootballerConfig one;
            f.Vec2Fields(Bounds::Any(), "start", one.start, "boxMin", one.boxMin, "boxMax",
                         one.boxMax);
            // A row without a start keeps (0, 0) and is refused here, since y must be below 0. Box
            // corners that are left out keep their defaults, which pass.
            if (one.start.y >= 0.0f || one.boxMin.x > one.boxMax.x || one.boxMin.y > one.boxMax.y) {
                f.Refuse("start/box", "must stand in red's half inside its own box");
                continue;
            }
            side.push_back(one);
        }
        // Usable rows replace the three defaults altogether; with none the defaults stay.
        if (side.empty())
            r.Refuse("footballers", "holds no usable footballer");
        else
            c.footballers = std::move(side);
    }
    r.ColourFields("grass", c.grass, "grassStripe", c.grassStripe, "line", c.line, "border",
                   c.border, "red", c.red, "blue", c.blue, "ball", c.ball, "clock", c.clock);
    r.NameFields("kickClip", c.kickClip, "wallClip", c.wallClip, "goalClip", c.goalClip);
    // Each end wall is pitchHalf.x - goalWidth / 2 long, which must stay above zero: on a half
    // width of 8.4 a goal of 17 would give -0.1.
    if (c.goalWidth >= 2.0f * c.pitchHalf.x) {
        r.Refuse("goalWidth", "is wider than the pitch");
        c.goalWidth = MiniFootballConfig{}.goalWidth;
    }
    return c;
}

MiniFootballConfig MiniFootballConfig::Load() {
    return FromRecord(engine::RecordReader::Load("MiniFootball"));
}
