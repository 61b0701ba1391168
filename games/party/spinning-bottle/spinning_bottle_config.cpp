/*
 * Reads the bottle's settings over the defaults, each within its own bounds.
 */
#include "games/party/spinning-bottle/spinning_bottle_config.h"

#include "engine/assets/record_reader.h"

using engine::Bounds;

SpinningBottleConfig SpinningBottleConfig::Load() {
    SpinningBottleConfig c;
    const engine::RecordReader r = engine::RecordReader::Load("SpinningBottle");
    if (!r.valid())
        return c;
    // With zero drag the bottle would keep turning, and SpinBottle ignores calls while it does.
    r.FloatFields(Bounds::AboveZero(), "mass", c.mass, "angularDrag", c.angularDrag, "tableRadius",
                  c.tableRadius);
    r.Vec2("bodySize", c.bodySize, Bounds::AboveZero());
    r.Int("seats", c.seats, 0, 24);
    r.ColourFields("background", c.background, "table", c.table, "glass", c.glass);
    return c;
}
