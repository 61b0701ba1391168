/*
 * Fills a CornHoleConfig from the "CornHole" record. FromRecord starts with the defaults and lets
 * the reader overwrite them group by group, each number group with its own bounds, so a partial
 * record still yields a complete configuration.
 */
#include "games/ball/corn-hole/corn_hole_config.h"

#include "engine/assets/record_reader.h"

using engine::Bounds;

CornHoleConfig CornHoleConfig::FromRecord(const engine::RecordReader& r) {
    CornHoleConfig c;
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    r.Vec2Fields(Bounds::Any(), "cameraPosition", c.cameraPosition, "launchPoint", c.launchPoint,
                 "holePointForCamera", c.holePointForCamera, "hole", c.hole, "redTray", c.redTray,
                 "blueTray", c.blueTray);
    // Read into a separate list so that the default places survive an empty one, which would leave
    // the trays without bags.
    std::vector<glm::vec2> offsets;
    if (r.Vec2s("spawnOffsets", offsets)) {
        if (offsets.empty())
            r.Refuse("spawnOffsets", "holds no place for a bag");
        else
            c.spawnOffsets = std::move(offsets);
    }
    r.FloatFields(positive, "holeRadius", c.holeRadius, "bagSize", c.bagSize, "bagRadius",
                  c.bagRadius, "bagMass", c.bagMass, "reachSeconds", c.reachSeconds,
                  "flickSpeedScale", c.flickSpeedScale, "touchRadius", c.touchRadius);
    // Zero is allowed here, unlike for the sizes and scales above: a bag may have no drag or no
    // slide after landing.
    r.FloatFields(Bounds::AtLeast(0.0), "bagDrag", c.bagDrag, "landingSlide", c.landingSlide);
    r.ColourFields("red", c.red, "blue", c.blue, "lawn", c.lawn, "board", c.board);
    r.NameFields("clipThrow", c.clipThrow, "clipPutInBoard", c.clipPutInBoard, "clipDestroy",
                 c.clipDestroy, "clipGoIn", c.clipGoIn, "clipScoreInHole", c.clipScoreInHole,
                 "clipFingerDown", c.clipFingerDown, "clipFingerUp", c.clipFingerUp);
    return c;
}

CornHoleConfig CornHoleConfig::Load() {
    return FromRecord(engine::RecordReader::Load("CornHole"));
}
