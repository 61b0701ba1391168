/*
 * Reads the coin toss settings by overwriting a default CoinTossConfig field by field, so an
 * invalid record returns the plain defaults. The numbers are read with their permitted ranges,
 * which the physics and the throw rely on.
 */
#include "games/party/coin-toss/coin_toss_config.h"

#include "engine/assets/record_reader.h"

#include <vector>

using engine::Bounds;

CoinTossConfig CoinTossConfig::Load() {
    CoinTossConfig c;
    const engine::RecordReader r = engine::RecordReader::Load("CoinToss");
    if (!r.valid())
        return c;
    r.FloatFields(Bounds::Between(0.2, 2), "coinRadius", c.coinRadius);
    r.FloatFields(Bounds::Between(0.02, 0.5), "coinThickness", c.coinThickness);
    r.FloatFields(Bounds::AboveZero(), "coinMass", c.coinMass, "throwTimeout", c.throwTimeout);
    r.FloatFields(Bounds::Between(0.5, 30), "coinSpeed", c.coinSpeed);
    // Faster than this the thin coin turns through the felt in one step.
    r.FloatFields(Bounds::Between(0, 80), "maxSpin", c.maxSpin);
    r.Vec3("spawnPoint", c.spawnPoint, Bounds::Between(-20, 20));
    r.Vec3("targetPoint", c.targetPoint, Bounds::Between(-20, 20));
    std::vector<std::string> names;
    std::vector<glm::vec4> colours;
    // Both entries are indexed below, so the read asks for two and the copy happens only when it
    // succeeds.
    if (r.Texts("faceNames", names, {2, 2}))
        c.faceNames = {names[0], names[1]};
    if (r.Colours("faceColours", colours, {2, 2}))
        c.faceColours = {colours[0], colours[1]};
    r.ColourFields("felt", c.felt, "background", c.background);
    return c;
}
