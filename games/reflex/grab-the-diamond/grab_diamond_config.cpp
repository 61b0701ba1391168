/*
 * Reads the "GrabTheDiamond" record into a GrabDiamondConfig, starting from the defaults and
 * replacing a value only when it is usable. Lists are taken whole or refused whole, so a bad entry
 * never leaves half of a pair or of the bot's table changed.
 */
#include "games/reflex/grab-the-diamond/grab_diamond_config.h"

#include "engine/assets/record_reader.h"

#include <algorithm>
#include <vector>

using engine::Bounds;

namespace {

// A hand's tag names the side that scores; any other tag would decide a round for
// nobody, so it is refused and the side's own tag kept.
void HandTag(const engine::RecordReader& r, const char* key, const char* expected,
             std::string& out) {
    std::string tag;
    if (!r.Name(key, tag))
        return;
    if (tag == expected)
        out = tag;
    else
        r.Refuse(key, std::string("must be \"") + expected + "\"");
}

} // namespace

GrabDiamondConfig GrabDiamondConfig::FromRecord(const engine::RecordReader& r) {
    GrabDiamondConfig c;
    if (!r.valid())
        return c;
    std::vector<int> guard;
    if (r.Ints("guardSeconds", guard, 0, 60)) {
        // Equal ends pass and give a guard of fixed length; 5 and 3 are refused and both defaults,
        // 3 and 5, stay.
        if (guard.size() == 2 && guard[0] <= guard[1]) {
            c.guardMin = guard[0];
            c.guardMax = guard[1];
        } else {
            r.Refuse("guardSeconds", "needs the shortest and the longest guard, in order");
        }
    }
    std::vector<float> seconds;
    if (r.Floats("botSeconds", seconds, Bounds::AboveZero())) {
        // The match in size also keeps the copy inside the fixed array of three.
        if (seconds.size() == c.botSeconds.size())
            std::copy(seconds.begin(), seconds.end(), c.botSeconds.begin());
        else
            r.Refuse("botSeconds", "needs one reaction for each of Easy, Normal and Hard");
    }
    r.Float("botSpread", c.botSpread, Bounds::Between(0.0, 1.0));
    HandTag(r, "redHandTag", kRedTag, c.redHandTag);
    HandTag(r, "blueHandTag", kBlueTag, c.blueHandTag);
    r.ColourFields("red", c.red, "blue", c.blue, "table", c.table, "background", c.background);
    return c;
}

GrabDiamondConfig GrabDiamondConfig::Load() {
    return FromRecord(engine::RecordReader::Load("GrabTheDiamond"));
}
