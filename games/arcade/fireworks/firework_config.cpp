/*
 * Starts from the member defaults, overlays what the "Fireworks" record holds, then adds the two
 * launcher animator texts and, through the refusal field, the reason for not building the board.
 */
#include "games/arcade/fireworks/firework_config.h"

#include "games/arcade/shared/authored_texts.h"

#include "engine/assets/record_reader.h"

#include <cmath>

using engine::Bounds;

FireworkConfig FireworkConfig::FromRecord(const engine::RecordReader& r) {
    FireworkConfig c;
    if (!r.valid())
        return c;
    // Sizes, speeds and masses must be above zero; positions and the wave's scale may be negative,
    // as launcherY and damageY are by default.
    const Bounds positive = Bounds::AboveZero();
    r.FloatFields(positive, "cameraSize", c.cameraSize, "damageHeight", c.damageHeight,
                  "rocketPower", c.rocketPower, "rocketMass", c.rocketMass, "powerUpRadius",
                  c.powerUpRadius, "wallX", c.wallX, "circleDiameter", c.circleDiameter,
                  "segmentRadius", c.segmentRadius, "dragonSpeed", c.dragonSpeed);
    r.FloatFields(Bounds::Any(), "launcherY", c.launcherY, "damageY", c.damageY, "scaleSin",
                  c.scaleSin);
    r.Vec2Fields(positive, "rocketSize", c.rocketSize);
    r.Vec2Fields(Bounds::Any(), "powerUp", c.powerUp, "dragonStart", c.dragonStart);
    // Blue starts at -dragonStart, so the absolute value covers both sides. Start and wall go back
    // together because resetting the start alone may not help: with an authored wallX of 5, the
    // default start at -6.5 would still lie beyond the wall.
    if (std::abs(c.dragonStart.x) >= c.wallX) {
        r.Refuse("dragonStart", "lies beyond the end walls");
        c.dragonStart = FireworkConfig().dragonStart;
        c.wallX = FireworkConfig().wallX;
    }
    r.ColourFields("background", c.background, "red", c.red, "blue", c.blue, "gold", c.gold);
    r.NameFields("clipFire", c.clipFire, "clipExplode", c.clipExplode);
    return c;
}

FireworkConfig FireworkConfig::Load() {
    FireworkConfig c = FromRecord(engine::RecordReader::Load("Fireworks"));
    arcade::ReadAuthoredTexts("Fireworks",
                              {{"fireworks/LauncherRed.json", &c.redLauncherAnimator},
                               {"fireworks/LauncherBlue.json", &c.blueLauncherAnimator}},
                              c.refusal);
    return c;
}
