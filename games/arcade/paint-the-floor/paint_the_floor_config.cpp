/*
 * Builds the game's settings by laying a record's values over the defaults of the struct. Values
 * with rules beyond a simple range have their own readers, which work on a local copy and write to
 * the output only once the checks have passed. The two paint colours are compared after both are
 * read, since each is only wrong in relation to the other.
 */
#include "games/arcade/paint-the-floor/paint_the_floor_config.h"

#include "engine/assets/record_reader.h"

#include <cmath>

namespace {

using engine::Bounds;
using engine::RecordReader;

void ReadResolution(const RecordReader& r, glm::ivec2& out) {
    glm::vec2 v;
    if (!r.Vec2("paintResolution", v))
        return;
    // The record gives floats, and the cast below would silently cut 432.5 to 432, so fractions
    // are refused here. NaN is refused too, because it never equals its own floor.
    if (v.x < 16 || v.y < 16 || v.x > 4096 || v.y > 4096 || v.x != std::floor(v.x) ||
        v.y != std::floor(v.y)) {
        r.Refuse("paintResolution", "must be whole numbers from 16 to 4096");
        return;
    }
    out = {static_cast<int>(v.x), static_cast<int>(v.y)};
}

// The floor lays its points out in rows of six: any other count would leave a
// ragged row, and none at all would divide by zero rows.
void ReadPathPointCount(const RecordReader& r, int& out) {
    int n = out;
    if (!r.Int("pathPointCount", n))
        return;
    // 36 passes and makes six rows, 40 is refused for its ragged row, and 606 for being over the
    // limit.
    if (n <= 0 || n % 6 != 0 || n > 600) {
        r.Refuse("pathPointCount",
                 "must be a positive multiple of 6 (up to 600), not " + std::to_string(n));
        return;
    }
    out = n;
}

void ReadSounds(const RecordReader& r, std::vector<PaintTheFloorConfig::SoundRow>& out) {
    std::vector<RecordReader> entries;
    // Without a list the default table stays. A list that is there replaces the table as a whole,
    // even when none of its rows can be used.
    if (!r.Children("sounds", entries))
        return;
    std::vector<PaintTheFloorConfig::SoundRow> rows;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const RecordReader& e = entries[i];
        PaintTheFloorConfig::SoundRow row;
        // One missing field drops this row and leaves the others.
        if (!e.Quiet().Name("name", row.name) || !e.Quiet().Text("clip", row.clip)) {
            r.LeaveOut("sounds", i, "is a sound row without a name and a clip");
            continue;
        }
        // Both are optional: a row that lacks them plays at volume 1 and does not loop.
        e.Float("volume", row.volume, Bounds::Between(0, 1));
        e.Bool("loop", row.loop);
        rows.push_back(std::move(row));
    }
    out = std::move(rows);
}

} // namespace

PaintTheFloorConfig PaintTheFloorConfig::FromRecord(const RecordReader& r) {
    PaintTheFloorConfig c;
    if (!r.valid())
        return c;
    r.Float("cameraSize", c.cameraSize, Bounds::AboveZero());
    ReadResolution(r, c.paintResolution);
    ReadPathPointCount(r, c.pathPointCount);
    r.Float("tileSize", c.tileSize, Bounds::AboveZero());
    r.Bool("countDownOnStart", c.countDownOnStart);

    r.FloatFields(Bounds::AboveZero(), "painterRadius", c.painterRadius, "moveSpeed", c.moveSpeed,
                  "rotateSpeed", c.rotateSpeed, "brushSize", c.brushSize, "brushHardness",
                  c.brushHardness, "bombSize", c.bombSize);
    r.Vec2Fields(Bounds::Any(), "redStart", c.redStart, "blueStart", c.blueStart);

    r.Float("buffSpawnDelay", c.buffSpawnDelay, Bounds::AtLeast(0));
    r.FloatFields(Bounds::AboveZero(), "buffDuration", c.buffDuration, "buffSize", c.buffSize,
                  "joystickRadius", c.joystickRadius);

    r.ColourFields("redPaint", c.redPaint, "bluePaint", c.bluePaint, "tileColour", c.tileColour,
                   "groutColour", c.groutColour);
    if (c.redPaint == c.bluePaint) {
        // One colour for both would count every texel for both sides.
        r.Refuse("redPaint/bluePaint", "are the same colour");
        // Both sides go back, not just one: if the record gave both the default blue, resetting
        // only bluePaint would leave them equal.
        c.redPaint = PaintTheFloorConfig{}.redPaint;
        c.bluePaint = PaintTheFloorConfig{}.bluePaint;
    }
    ReadSounds(r, c.sounds);
    return c;
}

PaintTheFloorConfig PaintTheFloorConfig::Load() {
    return FromRecord(RecordReader::Load("PaintTheFloor"));
}
