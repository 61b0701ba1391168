/*
 * Builds the pond's settings by laying one record over the built-in defaults, field by field. Load
 * fetches the record and FromRecord does the checking, so a record from elsewhere goes through the
 * same rules. The reads have an order: the pad list comes first, because the range of the two
 * start indices depends on its final length.
 */
#include "games/arcade/frogs/frogs_config.h"

#include "engine/assets/record_reader.h"

namespace {

using engine::Bounds;
using engine::ListRule;
using engine::RecordReader;

constexpr const char* kRecord = "Frogs";

} // namespace

// A zigzag of pads up the pond, with the insects' places between them.
FrogsConfig::FrogsConfig()
    : pads{{0.0f, -7.6f}, {0.0f, 7.6f}, {-3.0f, -4.6f}, {3.0f, -4.6f}, {0.0f, -1.8f},
           {-3.2f, 0.9f}, {3.2f, 0.9f}, {0.0f, 3.4f},   {-3.0f, 5.4f}, {3.0f, 5.4f}},
      spawnTargets{{-1.5f, -6.1f}, {1.6f, -3.2f}, {-1.6f, -0.5f}, {1.6f, 2.2f},
                   {-1.5f, 4.4f},  {1.5f, 6.5f},  {0.0f, 0.9f}} {}

FrogsConfig FrogsConfig::Load() {
    return FromRecord(RecordReader::Load(kRecord));
}

FrogsConfig FrogsConfig::FromRecord(const RecordReader& r) {
    FrogsConfig c;
    if (!r.valid())
        return c;
    r.Float("cameraSize", c.cameraSize, Bounds::AtLeast(1));
    r.Vec2s("pads", c.pads, {}, ListRule{2, 64, false});
    // Counted after the pads are read, so the limit fits the list in force: with the ten default
    // pads a start may be 0 to 9.
    const int count = static_cast<int>(c.pads.size());
    r.Int("redStart", c.redStart, 0, count - 1);
    r.Int("blueStart", c.blueStart, 0, count - 1);
    if (c.redStart == c.blueStart) {
        r.Refuse("redStart/blueStart", "must be two different pads");
        // Pads 0 and 1 exist in any accepted list, since the rule above asks for at least two.
        c.redStart = 0;
        c.blueStart = 1;
    }
    r.FloatFields(Bounds::AboveZero(), "padRadius", c.padRadius, "frogRadius", c.frogRadius,
                  "cooldown", c.cooldown, "insectRadius", c.insectRadius);
    std::vector<std::string> names;
    if (r.Names("insects", names, ListRule{1, 64, false})) {
        std::vector<frogs::Insect> kinds;
        for (const std::string& n : names) {
            if (n == "Fly")
                kinds.push_back(frogs::Insect::Fly);
            else if (n == "Dragonfly")
                kinds.push_back(frogs::Insect::Dragonfly);
        }
        // The sizes differ as soon as one name was unknown, and then the whole list is refused
        // rather than shortened. Repeats are kept and weight the draw: Fly, Fly, Dragonfly gives a
        // fly two times in three.
        if (kinds.size() == names.size())
            c.insects = std::move(kinds);
        else
            r.Refuse("insects", "holds a name other than Fly or Dragonfly");
    }
    r.Vec2s("spawnTargets", c.spawnTargets, {}, ListRule{1, 64, false});
    r.ColourFields("waterColour", c.waterColour, "padColour", c.padColour, "redColour", c.redColour,
                   "blueColour", c.blueColour, "redFrog", c.redFrog, "blueFrog", c.blueFrog);
    return c;
}
