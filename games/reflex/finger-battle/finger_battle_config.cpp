/*
 * Reads the "FingerBattle" record over the defaults, which stand unchanged when the record is not
 * valid.
 */
#include "games/reflex/finger-battle/finger_battle_config.h"

#include "games/common/level_paces.h"

#include "engine/assets/record_reader.h"

using engine::Bounds;

FingerBattleConfig FingerBattleConfig::FromRecord(const engine::RecordReader& r) {
    FingerBattleConfig c;
    if (!r.valid())
        return c;
    // The lower bound keeps every press moving the bars; the upper one limits a press to half the
    // full height.
    r.Float("percent", c.percent, Bounds::Between(0.001, 0.5));
    games::ReadLevelPaces(r, "botSeconds", c.botSeconds);
    r.ColourFields("red", c.red, "blue", c.blue, "background", c.background);
    r.NameFields("pressClip", c.pressClip);
    return c;
}

FingerBattleConfig FingerBattleConfig::Load() {
    return FromRecord(engine::RecordReader::Load("FingerBattle"));
}
