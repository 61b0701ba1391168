/*
 * Turns the "KnifeTarget" record into a KnifeTargetConfig by reading its fields over a set of
 * defaults and then checking the positions against one another. Load fetches the record and hands
 * it to FromRecord, where the rules are kept. The target check has to come before the knife check,
 * which relies on a settled targetY.
 */
#include "games/arcade/knife-target/knife_target_config.h"

#include "games/common/level_paces.h"

#include "engine/assets/record_reader.h"

#include <algorithm>

KnifeTargetConfig KnifeTargetConfig::FromRecord(const engine::RecordReader& r) {
    KnifeTargetConfig c;
    if (!r.valid())
        return c;
    using engine::Bounds;
    r.FloatFields(Bounds::AboveZero(), "cameraSize", c.cameraSize, "knifeY", c.knifeY, "targetY",
                  c.targetY, "knifeSpeed", c.knifeSpeed, "botSpeed", c.botSpeed, "ballRadius",
                  c.ballRadius, "ballSpeed", c.ballSpeed, "brokenTime", c.brokenTime,
                  "botBrokenTime", c.botBrokenTime);
    r.FloatFields(Bounds::AtLeast(0.0), "defaultScaleY", c.defaultScaleY, "ballTravel",
                  c.ballTravel);
    r.Vec2Fields(Bounds::AboveZero(), "targetSize", c.targetSize, "knifeSize", c.knifeSize);
    games::ReadLevelPaces(r, "botTimes", c.botTimes);
    // The knives rest between the ball's line and their targets, inside the view.
    const KnifeTargetConfig d;
    // Both values fall back together, since the default targetY of 7.9 could still lie outside an
    // authored cameraSize such as 6.
    if (c.targetY >= c.cameraSize) {
        r.Refuse("targetY", "puts the targets outside the view");
        c.targetY = d.targetY;
        c.cameraSize = d.cameraSize;
    }
    if (c.knifeY >= c.targetY || c.knifeY <= c.ballRadius) {
        r.Refuse("knifeY", "does not lie between the ball and the targets");
        // Capped at 0.66 of targetY so the fallback stays below it: a targetY of 6 gives 3.96,
        // while 7.9 gives 5.214 and leaves the default 5.2.
        c.knifeY = std::min(d.knifeY, c.targetY * 0.66f);
    }
    r.ColourFields("floorColour", c.floorColour, "woodColour", c.woodColour, "bladeColour",
                   c.bladeColour, "ballColour", c.ballColour, "redColour", c.redColour,
                   "blueColour", c.blueColour);
    r.NameFields("throwClip", c.throwClip, "knifeClip", c.knifeClip, "targetClip", c.targetClip);
    return c;
}

KnifeTargetConfig KnifeTargetConfig::Load() {
    return FromRecord(engine::RecordReader::Load("KnifeTarget"));
}
