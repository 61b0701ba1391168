/*
 * Turns the authored record into settings by starting from the struct's defaults and overwriting
 * them field by field, each number within its own range. Load fetches the record by name and hands
 * it to FromRecord. The bot's waits and the item list are gathered in local vectors first, so each
 * replaces its default whole or not at all.
 */
#include "games/reflex/fruit-duel/fruit_duel_config.h"

#include "engine/assets/record_reader.h"

#include <algorithm>

using engine::Bounds;

FruitDuelConfig FruitDuelConfig::FromRecord(const engine::RecordReader& r) {
    FruitDuelConfig c;
    if (!r.valid())
        return c;
    r.Float("itemSeconds", c.itemSeconds, Bounds::Between(0.5, 10.0));
    r.Float("buttonLock", c.buttonLock, Bounds::Between(0.1, 5.0));
    r.Float("sweepSeconds", c.sweepSeconds, Bounds::Between(0.01, 1.0));
    r.Float("swingSeconds", c.swingSeconds, Bounds::Between(0.02, 2.0));
    // A swing may not end before its blade is over the item: a sweep of 1.0 with a swing of 0.35
    // gives a swing of 1.0.
    c.swingSeconds = std::max(c.swingSeconds, c.sweepSeconds);
    r.Float("stunSeconds", c.stunSeconds, Bounds::Between(0.1, 5.0));
    r.Float("flySeconds", c.flySeconds, Bounds::Between(0.05, 2.0));
    r.Float("leaveWait", c.leaveWait, Bounds::Between(0.0, 2.0));
    r.Float("flyTo", c.flyTo, Bounds::Between(0.5, 10.0));
    r.Float("botRest", c.botRest, Bounds::Between(0.1, 5.0));
    std::vector<float> reaction;
    if (r.Floats("botReaction", reaction, Bounds::Between(0.0, 5.0))) {
        // The target is a fixed array of three, so a longer list would be copied past its end and
        // a shorter one would mix authored and default waits.
        if (reaction.size() == c.botReaction.size())
            std::copy(reaction.begin(), reaction.end(), c.botReaction.begin());
        else
            r.Refuse("botReaction", "needs one wait for each of Easy, Normal and Hard");
    }
    std::vector<engine::RecordReader> entries;
    if (r.Children("items", entries)) {
        std::vector<FruitItemLook> items;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            FruitItemLook look;
            // The fruit flag is required because it decides between scoring and stunning; the
            // colour below is optional.
            if (!entries[i].valid() || !entries[i].Bool("fruit", look.fruit)) {
                r.LeaveOut("items", i, "needs \"fruit\": true or false");
                continue;
            }
            entries[i].Colour("colour", look.colour);
            items.push_back(look);
        }
        // The table never shows the same item twice in a row, so it needs two.
        if (items.size() >= 2)
            c.items = std::move(items);
        else
            r.Refuse("items", "needs at least two usable items");
    }
    r.ColourFields("red", c.red, "blue", c.blue, "background", c.background);
    r.NameFields("cutClip", c.cutClip, "failClip", c.failClip);
    return c;
}

FruitDuelConfig FruitDuelConfig::Load() {
    return FromRecord(engine::RecordReader::Load("FruitDuelSabre"));
}
