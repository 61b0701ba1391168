/*
 * Fills the game's settings from a record, starting from the defaults so that absent fields keep
 * them. Fields are read in groups that share a bound, and checks that span several fields come
 * after those are read. A record that cannot be played still returns a config, with the reason in
 * refusal, so callers must look at that before building.
 */
#include "games/arcade/water-game/water_game_config.h"

#include "engine/assets/record_reader.h"

using engine::Bounds;

WaterGameConfig WaterGameConfig::FromRecord(const engine::RecordReader& r) {
    WaterGameConfig c;
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    r.FloatFields(positive, "cameraSize", c.cameraSize, "tankOffset", c.tankOffset, "tankHalfWidth",
                  c.tankHalfWidth, "wallThickness", c.wallThickness, "rangeToPump", c.rangeToPump,
                  "maxForceTraction", c.maxForceTraction, "maxForceUp", c.maxForceUp, "ballRadius",
                  c.ballRadius, "ballMass", c.ballMass, "basketDepth", c.basketDepth);
    r.FloatFields(Bounds::Any(), "floorY", c.floorY, "ceilingY", c.ceilingY, "pumpX", c.pumpX,
                  "midY", c.midY, "basketY", c.basketY, "buttonY", c.buttonY);
    r.FloatFields(Bounds::AtLeast(0.0), "ballDrag", c.ballDrag, "ballGravity", c.ballGravity);
    r.FloatFields(Bounds::Between(0.0, 1.0), "ballBounce", c.ballBounce);
    r.Vec2Fields(positive, "buttonSize", c.buttonSize);
    std::vector<float> widths;
    if (r.Floats("basketWidths", widths, positive)) {
        // The openings are taken all three or not at all, in the order small, medium, large.
        if (widths.size() != 3)
            r.Refuse("basketWidths", "needs the small, medium and large opening");
        else
            for (int i = 0; i < 3; ++i)
                c.basketWidths[i] = widths[i];
    }
    std::vector<glm::vec2> balls;
    if (r.Vec2s("balls", balls)) {
        c.balls = std::move(balls);
        if (c.balls.empty())
            c.refusal = "'balls' leaves the tanks without a ball";
    }
    // The ceiling must clear the floor by more than one ball's diameter. With the default floor of
    // -3 and radius of 0.32 it has to lie above -2.36.
    if (c.ceilingY <= c.floorY + 2.0f * c.ballRadius) {
        r.Refuse("ceilingY", "leaves no water above the floor");
        c.refusal = "the tank has no room between its floor and its ceiling";
    }
    r.ColourFields("background", c.background, "water", c.water, "red", c.red, "blue", c.blue,
                   "ball", c.ball);
    r.NameFields("clipButton", c.clipButton, "clipScore", c.clipScore);
    return c;
}

WaterGameConfig WaterGameConfig::Load() {
    return FromRecord(engine::RecordReader::Load("WaterGame"));
}
