#include "games/reflex/finger-battle/finger_battle_config.h"

#include "engine/assets/record_reader.h"

#include <algorithm>
#include <vector>

using engine::Bounds;

FingerBattleConfig FingerBattleConfig::FromRecord(const engine::RecordReader& r) {
    FingerBattleConfig c;
    if (!r.valid())
        return c;
    r.Float("percent", c.percent, Bounds::Between(0.001, 0.5));
    std::vector<float> seconds;
    if (r.Floats("botSeconds", seconds, Bounds::AboveZero())) {
        if (seconds.size() == c.botSeconds.size())
            std::copy(seconds.begin(), seconds.end(), c.botSeconds.begin());
        else
            r.Refuse("botSeconds", "needs one pace for each of Easy, Normal and Hard");
    }
    r.ColourFields("red", c.red, "blue", c.blue, "background", c.background);
    r.NameFields("pressClip", c.pressClip);
    return c;
}

FingerBattleConfig FingerBattleConfig::Load() {
    return FromRecord(engine::RecordReader::Load("FingerBattle"));
}
