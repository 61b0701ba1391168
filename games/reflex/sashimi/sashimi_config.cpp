/*
 * Turns the authored record into a config: each field starts from its default and is replaced by
 * what the record supplies, while a reason in refusal tells the builder not to start.
 */
#include "games/reflex/sashimi/sashimi_config.h"

#include "engine/assets/record_reader.h"

#include <set>

using engine::Bounds;

SashimiConfig SashimiConfig::FromRecord(const engine::RecordReader& r) {
    SashimiConfig c;
    if (!r.valid()) {
        c.refusal = "the record is missing or unreadable";
        return c;
    }
    r.FloatFields(Bounds::AboveZero(), "cameraSize", c.cameraSize, "tableRadius", c.tableRadius,
                  "ringRadius", c.ringRadius, "sushiSize", c.sushiSize, "tipsRadius", c.tipsRadius,
                  "strikeY", c.strikeY);
    r.Vec2("rayOrigin", c.rayOrigin);
    r.Int("sushiCount", c.sushiCount, 1, 24);
    // A record without this list keeps the three default kinds; only a list that is present but
    // bad refuses.
    if (r.Has("sushi")) {
        std::vector<std::string> kinds;
        // The set drops repeats, so three names with two alike give 2 against 3 and refuse.
        if (!r.Names("sushi", kinds, {1, 32}))
            c.refusal = "'sushi' is not a list of 1 to 32 names";
        else if (std::set<std::string>(kinds.begin(), kinds.end()).size() != kinds.size())
            c.refusal = "'sushi' names a kind twice";
        else
            c.sushi = kinds;
    }
    r.ColourFields("background", c.background, "table", c.table, "red", c.red, "blue", c.blue,
                   "wood", c.wood);
    r.NameFields("sushiClip", c.sushiClip, "tableClip", c.tableClip, "scoreClip", c.scoreClip);
    return c;
}

SashimiConfig SashimiConfig::Load() {
    return FromRecord(engine::RecordReader::Load("Sashimi"));
}
