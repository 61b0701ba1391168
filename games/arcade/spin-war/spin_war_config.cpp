/*
 * Turns the stored record into a SpinWarConfig by laying its values over the defaults, then checks
 * the rules that span several values.
 */
#include "games/arcade/spin-war/spin_war_config.h"

#include "engine/assets/record_reader.h"

// The default spawn passes, as 1.5 + 0.34 = 1.84 is below 2.6. If both checks fail, only the spawn
// message is kept.
SpinWarConfig SpinWarConfig::FromRecord(const engine::RecordReader& r) {
    SpinWarConfig c;
    // An invalid record gives plain defaults with an empty refusal, so the game still starts.
    if (!r.valid())
        return c;
    using engine::Bounds;
    arcade::ReadStageView(r, c.view);
    r.FloatFields(Bounds::AboveZero(), "stageRadius", c.stageRadius, "stageDepth", c.stageDepth,
                  "topRadius", c.topRadius, "topHeight", c.topHeight, "topMass", c.topMass,
                  "stickDiameter", c.stickDiameter, "stickInset", c.stickInset);
    r.FloatFields(Bounds::AtLeast(0), "spawnZ", c.spawnZ, "topDrag", c.topDrag, "spinPerFrame",
                  c.spinPerFrame);
    r.ColourFields("background", c.background, "stage", c.stage, "ring", c.ring, "red", c.red,
                   "blue", c.blue, "spark", c.spark);
    r.Names("clangClips", c.clangClips);
    // A spawn outside the stage would score a fall at every respawn.
    if (c.spawnZ + c.topRadius >= c.stageRadius)
        c.refusal = "the spawn points lie outside the stage";
    else if (c.clangClips.size() != 3)
        c.refusal = "the clash needs three clang clips";
    return c;
}

SpinWarConfig SpinWarConfig::Load() {
    return FromRecord(engine::RecordReader::Load("SpinWar"));
}
