/*
 * Reads the "FruitDuelSlash" record into a FruitSlashConfig. FromRecord starts from the defaults
 * and lays the record's values over them, so a record that is not valid gives the plain defaults.
 * Values that only make sense together, the four slash times and the item list, are checked as
 * groups and kept or dropped as groups.
 */
#include "games/reflex/fruit-slash/fruit_slash_config.h"

#include "engine/assets/record_reader.h"
#include "engine/log/log.h"

#include <algorithm>

using engine::Bounds;

FruitSlashConfig FruitSlashConfig::FromRecord(const engine::RecordReader& r) {
    FruitSlashConfig c;
    if (!r.valid())
        return c;
    r.FloatFields(Bounds::AboveZero(), "cameraSize", c.cameraSize, "delayTime", c.delayTime,
                  "reachAt", c.reachAt, "leaveAt", c.leaveAt, "successSeconds", c.successSeconds,
                  "failSeconds", c.failSeconds);
    // The blade reaches the item, leaves it, then the motion ends.
    if (!(c.reachAt < c.leaveAt && c.leaveAt < c.successSeconds && c.leaveAt < c.failSeconds)) {
        engine::Log::Warning("FruitDuelSlash: slash timeline out of order; the defaults are kept");
        // All four times go back together, because one authored time among defaults could break
        // the order again: leaveAt 0.4 fails against the default successSeconds 0.35.
        const FruitSlashConfig d;
        c.reachAt = d.reachAt;
        c.leaveAt = d.leaveAt;
        c.successSeconds = d.successSeconds;
        c.failSeconds = d.failSeconds;
    }
    std::vector<int> kinds;
    std::vector<glm::vec4> colours;
    if (r.Ints("items", kinds, 0, 1)) {
        const bool anyFruit = std::find(kinds.begin(), kinds.end(), 0) != kinds.end();
        if (kinds.size() < 2 || !anyFruit) {
            engine::Log::Warning("FruitDuelSlash: 'items' needs two items and a fruit among them; "
                                 "the default items are kept");
        } else {
            r.Colours("itemColours", colours);
            c.items.clear();
            // Colours pair with items by index. Kinds 0, 0, 1 with a single colour leave items 1
            // and 2 the fallback colour.
            for (std::size_t i = 0; i < kinds.size(); ++i)
                c.items.push_back({kinds[i] == 1, i < colours.size()
                                                      ? colours[i]
                                                      : glm::vec4(0.8f, 0.3f, 0.2f, 1.0f)});
        }
    }
    r.ColourFields("table", c.table, "background", c.background, "red", c.red, "blue", c.blue,
                   "flash", c.flash);
    r.NameFields("slashClip", c.slashClip, "successClip", c.successClip, "failClip", c.failClip);
    return c;
}

FruitSlashConfig FruitSlashConfig::Load() {
    return FromRecord(engine::RecordReader::Load("FruitDuelSlash"));
}
