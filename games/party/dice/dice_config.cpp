/*
 * Starts from a default-built config and lets the reader overwrite it field by field, each number
 * within its bounds; an invalid record returns it untouched.
 */
#include "games/party/dice/dice_config.h"

#include "engine/assets/record_reader.h"

using engine::Bounds;

DiceConfig DiceConfig::Load() {
    DiceConfig c;
    const engine::RecordReader r = engine::RecordReader::Load("Dice");
    if (!r.valid())
        return c;
    r.Float("diceJump", c.diceJump, Bounds::Between(0.5, 40));
    r.Vec3("targetPoint", c.targetPoint, Bounds::Between(-20, 20));
    r.ColourFields("dieColour", c.dieColour, "pipColour", c.pipColour, "felt", c.felt, "background",
                   c.background);
    return c;
}
