/*
 * Reads the dung-beetle football record over a full set of defaults, so a record that is missing
 * or partly unusable still gives a complete config. Single values are checked against their bounds
 * as they are read. Two rules that link several values, the finish line against the field and the
 * grid's cell count, are checked at the end, once fieldHalf has its final value.
 */
#include "games/ball/beetle-football/beetle_football_config.h"

#include "engine/assets/record_reader.h"

using engine::Bounds;

BeetleFootballConfig BeetleFootballConfig::FromRecord(const engine::RecordReader& r) {
    BeetleFootballConfig c;
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    // gridStep has to be in this group, since the cell count below divides by it.
    r.FloatFields(positive, "cameraSize", c.cameraSize, "wallThickness", c.wallThickness,
                  "lineWidth", c.lineWidth, "ballRadius", c.ballRadius, "ballMass", c.ballMass,
                  "scaleSpeed", c.scaleSpeed, "massGrowth", c.massGrowth, "drag", c.drag,
                  "maxScale", c.maxScale, "beetleRadius", c.beetleRadius, "beetleMass",
                  c.beetleMass, "moveSpeed", c.moveSpeed, "rotateSpeed", c.rotateSpeed,
                  "fieldBeetleRadius", c.fieldBeetleRadius, "botSmoothTime", c.botSmoothTime,
                  "botRotateSpeed", c.botRotateSpeed, "gridStep", c.gridStep, "gridRadius",
                  c.gridRadius, "stickDiameter", c.stickDiameter, "stickInset", c.stickInset);
    r.FloatFields(Bounds::AtLeast(0.0), "beetleDrag", c.beetleDrag, "kick", c.kick, "botStart",
                  c.botStart);
    r.Vec2("fieldHalf", c.fieldHalf, positive);
    r.Vec2Fields(Bounds::Any(), "redStart", c.redStart, "blueStart", c.blueStart, "ballStart",
                 c.ballStart);
    std::vector<glm::vec2> places;
    // An authored list replaces the default places as a whole; the two are not merged.
    if (r.Vec2s("fieldBeetles", places))
        c.fieldBeetles = std::move(places);
    r.ColourFields("soil", c.soil, "soilEdge", c.soilEdge, "border", c.border, "red", c.red, "blue",
                   c.blue, "dung", c.dung, "fieldBeetle", c.fieldBeetle);
    r.NameFields("medusaClip", c.medusaClip);
    // The mouth must leave some end wall on both sides, so a line exactly as wide as the field is
    // refused too.
    if (c.lineWidth >= 2.0f * c.fieldHalf.x) {
        r.Refuse("lineWidth", "is wider than the field");
        c.lineWidth = BeetleFootballConfig{}.lineWidth;
    }
    // The grid is rebuilt every physics step: keep it to a few hundred cells.
    const float cells = (2.0f * c.fieldHalf.x / c.gridStep) * (2.0f * c.fieldHalf.y / c.gridStep);
    // The defaults give 12.5 by 21.5, about 269 cells. On the same field a step of 0.2 would give
    // 50 by 86, or 4300, and is refused.
    if (cells > 2000.0f) {
        r.Refuse("gridStep", "makes a grid too fine to rebuild every step");
        c.gridStep = BeetleFootballConfig{}.gridStep;
    }
    return c;
}

BeetleFootballConfig BeetleFootballConfig::Load() {
    return FromRecord(engine::RecordReader::Load("DungBeetleFootball"));
}
