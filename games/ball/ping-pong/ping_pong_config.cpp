/*
 * Turns a record into a PingPongConfig. FromRecord starts from the struct's defaults and lets the
 * reader overwrite them field by field within bounds, so a partial record still gives a full
 * config. Rules that tie several components together come last, because they need the values
 * already read; a vector that breaks one is refused and replaced whole.
 */
#include "games/ball/ping-pong/ping_pong_config.h"

#include "engine/assets/record_reader.h"

#include <glm/common.hpp>

PingPongConfig PingPongConfig::FromRecord(const engine::RecordReader& r) {
    PingPongConfig c;
    // An invalid record gives the plain defaults, so callers get a usable config either way.
    if (!r.valid())
        return c;
    using engine::Bounds;
    r.Vec2("tableHalf", c.tableHalf);
    r.FloatFields(Bounds::Between(-5, 5), "tableTop", c.tableTop);
    r.FloatFields(Bounds::AboveZero(), "tableThickness", c.tableThickness, "netHeight", c.netHeight,
                  "paddleRadius", c.paddleRadius, "ballRadius", c.ballRadius, "shadowMaxOffset",
                  c.shadowMaxOffset);
    r.FloatFields(Bounds::Between(-20, 0), "floorTop", c.floorTop);
    r.FloatFields(Bounds::Between(0, 20), "paddleHeight", c.paddleHeight);
    r.FloatFields(Bounds::Between(0, 1), "ballBounciness", c.ballBounciness);
    r.FloatFields(Bounds::Between(10, 120), "fieldOfView", c.fieldOfView);
    r.Vec3("surface", c.surface);
    r.Vec3("paddleTrigger", c.paddleTrigger);
    r.Vec3("redStart", c.redStart);
    r.Vec3("blueStart", c.blueStart);
    r.Vec3("ballStart", c.ballStart);
    r.Vec3("ballInit1", c.ballInit1);
    r.Vec3("ballInit2", c.ballInit2);
    r.Vec3("cameraAt", c.cameraAt);
    r.Vec3("cameraLookAt", c.cameraLookAt);
    r.Int("maxScore", c.maxScore, 1, 99);
    r.ColourFields("background", c.background, "floor", c.floor, "table", c.table, "line", c.line,
                   "net", c.net, "leg", c.leg, "ball", c.ball, "glow", c.glow, "shadow", c.shadow,
                   "red", c.red, "blue", c.blue, "handle", c.handle);
    r.Name("paddle1Clip", c.paddle1Clip);
    r.Name("paddle2Clip", c.paddle2Clip);
    r.Name("tableClip", c.tableClip);
    // These are half sizes: {6, 14} makes a table 12 wide and 28 long. One bad axis restores both.
    if (c.tableHalf.x <= 0.0f || c.tableHalf.y <= 0.0f) {
        r.Refuse("tableHalf", "is not above zero on both axes");
        c.tableHalf = PingPongConfig{}.tableHalf;
    }
    // The surface's depth is z minus y, so the default 3 to 19.5 gives 16.5; equal values would
    // leave a box with no depth.
    if (c.surface.x <= 0.0f || c.surface.y < 0.0f || c.surface.z <= c.surface.y) {
        r.Refuse("surface", "needs a width above zero and a near depth below the far one");
        c.surface = PingPongConfig{}.surface;
    }
    if (glm::min(glm::min(c.paddleTrigger.x, c.paddleTrigger.y), c.paddleTrigger.z) <= 0.0f) {
        r.Refuse("paddleTrigger", "is not above zero on every axis");
        c.paddleTrigger = PingPongConfig{}.paddleTrigger;
    }
    return c;
}

PingPongConfig PingPongConfig::Load(const char* record) {
    return FromRecord(engine::RecordReader::Load(record));
}
