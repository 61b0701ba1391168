/*
 * Builds the duel's settings from the record "UnfairFishing". Single fields are read with their
 * bounds over the defaults, then values that depend on each other are checked together, and a
 * group that clashes is reported and replaced.
 */
#include "games/arcade/unfair-fishing/unfair_fishing_config.h"

#include "engine/assets/record_reader.h"
#include "engine/log/log.h"

#include <algorithm>

UnfairFishingConfig UnfairFishingConfig::FromRecord(const engine::RecordReader& r) {
    using engine::Bounds;
    UnfairFishingConfig c;
    if (!r.valid())
        return c;
    r.FloatFields(Bounds::AboveZero(), "cameraSize", c.cameraSize, "homeY", c.homeY, "rodY", c.rodY,
                  "netY", c.netY, "netHeight", c.netHeight, "headReteY", c.headReteY, "hookRadius",
                  c.hookRadius, "speedThrowAmo", c.speedThrowAmo, "rangeLimitX", c.rangeLimitX,
                  "timeForShaking", c.timeForShaking, "speedMoveAmo", c.speedMoveAmo,
                  "swipeDistance", c.swipeDistance, "timeSwipe", c.timeSwipe, "fishSpeed",
                  c.fishSpeed, "fishRadius", c.fishRadius, "fishRefresh", c.fishRefresh, "spawnX",
                  c.spawnX, "wallX", c.wallX, "medusaSpeed", c.medusaSpeed, "medusaStroke",
                  c.medusaStroke, "medusaStrokeEvery", c.medusaStrokeEvery, "medusaRadius",
                  c.medusaRadius, "medusaLifetime", c.medusaLifetime, "timeSpawn", c.timeSpawn);
    r.FloatFields(Bounds::AtLeast(0.0), "timeSpawnMin", c.timeSpawnMin, "curveMultiplier",
                  c.curveMultiplier);
    // The spawn height is the one number here that may be negative.
    r.FloatFields(Bounds::Any(), "spawnY", c.spawnY);
    // The count is read as a float and cut to a whole number, 12.7 becoming 12. Three is the
    // fewest points OnFiloDrawingFunc will draw.
    float points = static_cast<float>(c.linePoints);
    if (r.Float("linePoints", points, Bounds::Between(3, 200)))
        c.linePoints = static_cast<int>(points);
    // A minimum of 3 above a timeSpawn of 2 becomes 0, and timeSpawn rises to its default if that
    // is larger.
    if (c.timeSpawnMin > c.timeSpawn) {
        r.Refuse("timeSpawnMin", "is above timeSpawn");
        c.timeSpawnMin = 0.0f;
        c.timeSpawn = std::max(c.timeSpawn, UnfairFishingConfig{}.timeSpawn);
    }
    // Both go back together, since one default beside the other's authored value could clash
    // again.
    if (c.spawnX >= c.wallX) {
        r.Refuse("spawnX", "puts the release points into the walls");
        c.spawnX = UnfairFishingConfig{}.spawnX;
        c.wallX = UnfairFishingConfig{}.wallX;
    }
    // The order needed is headReteY < homeY < netY < rodY + netHeight: 7, 8, 9 and 9 + 1 pass,
    // while a homeY of 9.5 fails. Negating the whole test also refuses NaN.
    if (!(c.homeY < c.netY && c.netY < c.rodY + c.netHeight && c.headReteY < c.homeY)) {
        r.Refuse("homeY/netY/headReteY", "are out of order");
        const UnfairFishingConfig d;
        c.homeY = d.homeY;
        c.netY = d.netY;
        c.rodY = d.rodY;
        c.headReteY = d.headReteY;
    }
    r.ColourFields("waterColour", c.waterColour, "waterDeepColour", c.waterDeepColour, "redColour",
                   c.redColour, "blueColour", c.blueColour, "lineColour", c.lineColour,
                   "medusaColour", c.medusaColour);
    // Every release picks one: an empty list keeps the defaults.
    r.Colours("fishColours", c.fishColours, {1, 64, false});
    r.Name("throwClip", c.throwClip);
    r.Name("splashClip", c.splashClip);
    r.Name("shakeClip", c.shakeClip);
    r.Name("pullClip", c.pullClip);
    r.Name("catchClip", c.catchClip);
    r.Name("medusaClip", c.medusaClip);
    return c;
}

UnfairFishingConfig UnfairFishingConfig::Load() {
    return FromRecord(engine::RecordReader::Load("UnfairFishing"));
}
