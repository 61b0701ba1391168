#include "games/arcade/tanks/tanks_config.h"

#include "engine/assets/record_reader.h"
#include "engine/log/log.h"

namespace {

using engine::Bounds;

// Each block is {"center": [x, y], "size": [w, h]}; bad blocks are dropped one by
// one, so one typo does not take the whole layout away. An empty list is a valid
// open arena.
void ReadBlocks(const engine::RecordReader& r, std::vector<TanksWall>& out) {
    std::vector<engine::RecordReader> entries;
    if (!r.Children("blocks", entries))
        return;
    std::vector<TanksWall> blocks;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const engine::RecordReader b = entries[i].Quiet();
        TanksWall w;
        if (!b.Vec2("center", w.center) || !b.Vec2("size", w.size, Bounds::AboveZero())) {
            r.LeaveOut("blocks", i, "is not a centre and a positive size");
            continue;
        }
        blocks.push_back(w);
    }
    out = std::move(blocks);
}

} // namespace

TanksConfig TanksConfig::FromRecord(const engine::RecordReader& r) {
    TanksConfig c;
    if (!r.valid())
        return c;
    r.Vec2("arenaHalfSize", c.arenaHalfSize, Bounds::AboveZero());
    r.Float("wallThickness", c.wallThickness, Bounds::AboveZero());
    ReadBlocks(r, c.blocks);
    r.Vec2Fields(Bounds::Any(), "redStart", c.redStart, "blueStart", c.blueStart);
    r.FloatFields(Bounds::AboveZero(), "hullRadius", c.hullRadius, "tankMass", c.tankMass,
                  "muzzleDistance", c.muzzleDistance, "shellRadius", c.shellRadius, "cameraSize",
                  c.cameraSize, "stickDiameter", c.stickDiameter, "stickInset", c.stickInset,
                  "enginePitch", c.enginePitch);
    r.Float("tankDrag", c.tankDrag, Bounds::AtLeast(0));
    r.FloatFields(Bounds::Any(), "botFacingDegrees", c.botFacingDegrees, "cameraShakeRange",
                  c.cameraShakeRange);
    r.Bool("useRevivalBotMode", c.useRevivalBotMode);
    r.ColourFields("floorColour", c.floorColour, "floorEdgeColour", c.floorEdgeColour, "wallColour",
                   c.wallColour, "backgroundColour", c.backgroundColour);
    r.NameFields("engineClip", c.engineClip, "shootClip", c.shootClip, "hitClip", c.hitClip);
    r.Float("engineVolume", c.engineVolume, Bounds::Between(0, 1));

    // A shell placed inside its own hull would hit the tank that fired it.
    if (c.muzzleDistance <= c.hullRadius + c.shellRadius) {
        engine::Log::Warning(r.name() + ": 'muzzleDistance' lies inside the hull; it is moved out");
        c.muzzleDistance = c.hullRadius + c.shellRadius + 0.1f;
    }
    return c;
}

TanksConfig TanksConfig::Load() {
    return FromRecord(engine::RecordReader::Load("Tanks"));
}
