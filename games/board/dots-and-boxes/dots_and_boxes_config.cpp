/*
 * Load opens the record and passes it to FromRecord, which starts from a config full of defaults
 * and lets the reader overwrite fields within the given bounds.
 */
#include "games/board/dots-and-boxes/dots_and_boxes_config.h"

#include "engine/assets/record_reader.h"

#include <vector>

namespace {

// A pair of side colours: both or neither.
void ReadPair(const engine::RecordReader& r, const char* key, glm::vec4 (&out)[2]) {
    // Read into a temporary first, so out changes only when exactly two colours arrive; a list of
    // one leaves both defaults, and the two sides cannot end up with half a pair.
    std::vector<glm::vec4> pair;
    if (r.Colours(key, pair, {2, 2})) {
        out[0] = pair[0];
        out[1] = pair[1];
    }
}

} // namespace

DotsAndBoxesConfig DotsAndBoxesConfig::FromRecord(const engine::RecordReader& r) {
    DotsAndBoxesConfig c;
    if (!r.valid())
        return c;
    using engine::Bounds;
    // Spacing scales the grid's positions and collider radii, so zero would collapse the board
    // onto one point.
    r.FloatFields(Bounds::AboveZero(), "cameraSize", c.cameraSize, "spacing", c.spacing,
                  "dotDiameter", c.dotDiameter, "lineThickness", c.lineThickness);
    r.Float("boardY", c.boardY);
    r.Float("changeTurnDelay", c.changeTurnDelay, Bounds::Between(0.0, 10.0));
    // At least one box; more than 8 a side no longer reads at phone size.
    r.Int("columns", c.columns, 1, 8);
    r.Int("rows", c.rows, 1, 8);
    ReadPair(r, "lineColors", c.lineColors);
    ReadPair(r, "boxColors", c.boxColors);
    ReadPair(r, "backgroundColors", c.backgroundColors);
    r.ColourFields("unselectedLineColor", c.unselectedLineColor, "guideColor", c.guideColor,
                   "dotColor", c.dotColor, "panelColor", c.panelColor);
    r.NameFields("fillLineClip", c.fillLineClip, "fillBoxRedClip", c.fillBoxRedClip,
                 "fillBoxBlueClip", c.fillBoxBlueClip);
    return c;
}

DotsAndBoxesConfig DotsAndBoxesConfig::Load() {
    return FromRecord(engine::RecordReader::Load("DotsAndBoxes"));
}
