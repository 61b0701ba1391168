/*
 * Fills the number draw's colours and texts from the "RandomNumber" record: Load fetches it by
 * name, and FromRecord overlays the fields on the defaults, which are returned unchanged if the
 * record is invalid.
 */
#include "games/party/random-number/rn_config.h"

#include "engine/assets/record_reader.h"

RandomNumberConfig RandomNumberConfig::FromRecord(const engine::RecordReader& r) {
    RandomNumberConfig c;
    if (!r.valid())
        return c;
    r.ColourFields("background", c.background, "card", c.card, "drawButton", c.drawButton,
                   "sideButton", c.sideButton, "refused", c.refused, "tile", c.tile, "tileText",
                   c.tileText);
    r.NameFields("noticeText", c.noticeText, "helpText", c.helpText);
    return c;
}

RandomNumberConfig RandomNumberConfig::Load() {
    return FromRecord(engine::RecordReader::Load("RandomNumber"));
}
