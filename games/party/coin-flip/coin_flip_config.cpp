/*
 * Fills a config from the record field by field over the built-in defaults, so a record that isn't
 * valid gives the defaults alone.
 */
#include "games/party/coin-flip/coin_flip_config.h"

#include "engine/assets/record_reader.h"

#include <vector>

using engine::Bounds;

CoinFlipConfig CoinFlipConfig::Load() {
    CoinFlipConfig c;
    const engine::RecordReader r = engine::RecordReader::Load("CoinFlip");
    if (!r.valid())
        return c;
    r.FloatFields(Bounds::Between(0.1, 30), "finishTime", c.finishTime);
    r.FloatFields(Bounds::AboveZero(), "coinSize", c.coinSize);
    r.FloatFields(Bounds::AtLeast(0), "hopHeight", c.hopHeight);
    r.Int("flipHalfTurns", c.flipHalfTurns, 1, 60);
    std::vector<std::string> names, letters;
    std::vector<glm::vec4> colours;
    // {2, 2} asks for exactly two entries, which the indexing below relies on; a pair is replaced
    // as a whole or not at all.
    if (r.Texts("sideNames", names, {2, 2}))
        c.sideNames = {names[0], names[1]};
    if (r.Texts("sideLetters", letters, {2, 2}))
        c.sideLetters = {letters[0], letters[1]};
    if (r.Colours("sideColours", colours, {2, 2}))
        c.sideColours = {colours[0], colours[1]};
    r.Colour("background", c.background);
    return c;
}
