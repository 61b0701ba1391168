/*
 * Starts from the struct's defaults and lets the fields of the record "Snakes" overwrite them in
 * place, so a record that is not valid yields the defaults untouched. Both headings leave here at
 * unit length.
 */
#include "games/arcade/snakes/snakes_config.h"

#include "engine/assets/record_reader.h"
#include "engine/log/log.h"

#include <glm/geometric.hpp>

namespace {

using engine::Bounds;

// Needs the heading already read from the record. A zero vector cannot be normalized, as that
// divides by its length, so anything shorter than 0.001 is swapped for the fallback first; (3, 4)
// becomes (0.6, 0.8).
void KeepHeading(const engine::RecordReader& r, const char* key, glm::vec2& heading,
                 glm::vec2 fallback) {
    if (glm::length(heading) < 1e-3f) {
        engine::Log::Warning(r.name() + ": '" + key + "' has no direction; it is kept as before");
        heading = fallback;
    }
    heading = glm::normalize(heading);
}

} // namespace

SnakesConfig SnakesConfig::FromRecord(const engine::RecordReader& r) {
    SnakesConfig c;
    if (!r.valid())
        return c;
    r.Vec2("arenaHalfSize", c.arenaHalfSize, Bounds::AboveZero());
    r.Vec2Fields(Bounds::Any(), "redStart", c.redStart, "redHeading", c.redHeading, "blueStart",
                 c.blueStart, "blueHeading", c.blueHeading);
    // These two fallbacks repeat the default headings in the header, so the two places have to
    // change together.
    KeepHeading(r, "redHeading", c.redHeading, {0.0f, 1.0f});
    KeepHeading(r, "blueHeading", c.blueHeading, {0.0f, -1.0f});
    r.FloatFields(Bounds::AboveZero(), "zoneThickness", c.zoneThickness, "headRadius", c.headRadius,
                  "partRadius", c.partRadius, "cameraSize", c.cameraSize, "stickDiameter",
                  c.stickDiameter, "stickInset", c.stickInset);
    r.Int("pooledParts", c.pooledParts, 1, 200);
    r.Bool("useRevivalBotMode", c.useRevivalBotMode);
    r.ColourFields("floorColour", c.floorColour, "gridColour", c.gridColour, "zoneColour",
                   c.zoneColour, "backgroundColour", c.backgroundColour);
    r.NameFields("spawnClip", c.spawnClip, "dieClip", c.dieClip, "pop1Clip", c.pop1Clip, "pop2Clip",
                 c.pop2Clip);
    return c;
}

SnakesConfig SnakesConfig::Load() {
    return FromRecord(engine::RecordReader::Load("Snakes"));
}
