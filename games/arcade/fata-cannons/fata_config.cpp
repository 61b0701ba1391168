/*
 * Fills a FataConfig from a record and from four animator texts. Groups of fields are read over
 * the header's defaults with bounds of their own, then values that must agree are mended. A
 * missing animator is not mended: it leaves a refusal in the config, which the builder checks
 * before it builds anything.
 */
#include "games/arcade/fata-cannons/fata_config.h"

#include "games/arcade/shared/authored_texts.h"

#include "engine/assets/record_reader.h"

using engine::Bounds;

FataConfig FataConfig::FromRecord(const engine::RecordReader& r) {
    FataConfig c;
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    r.FloatFields(positive, "cameraSize", c.cameraSize, "wallHeight", c.wallHeight, "spawnXMax",
                  c.spawnXMax, "maxPower", c.maxPower, "chargeSpeed", c.chargeSpeed, "speed",
                  c.speed, "angleLimit", c.angleLimit, "rotateSpeed", c.rotateSpeed, "bulletRadius",
                  c.bulletRadius, "creepSpeed", c.creepSpeed, "creepRadius", c.creepRadius);
    r.FloatFields(Bounds::Any(), "cannonY", c.cannonY, "wallY", c.wallY, "spawnY", c.spawnY);
    r.FloatFields(Bounds::AtLeast(0.1), "spawnTimeMin", c.spawnTimeMin, "spawnTimeMax",
                  c.spawnTimeMax);
    // The spawner draws its wait between these two, so the range must not be reversed: min 5 with
    // max 4 becomes 5 to 5.
    if (c.spawnTimeMax < c.spawnTimeMin) {
        r.Refuse("spawnTimeMax", "lies below spawnTimeMin");
        c.spawnTimeMax = c.spawnTimeMin;
    }
    // A cannon starts at power 1 and charges only while below maxPower, so with a limit under 1
    // holding would add nothing.
    if (c.maxPower < 1.0f) {
        r.Refuse("maxPower", "lies below the starting charge 1");
        c.maxPower = FataConfig().maxPower;
    }
    r.Int("wallSegments", c.wallSegments, 1, 20);
    r.ColourFields("background", c.background, "red", c.red, "blue", c.blue, "wall", c.wall);
    r.NameFields("clipShoot", c.clipShoot, "clipExplode", c.clipExplode);
    // Read into a list of its own, so a refused list leaves the default clips.
    std::vector<std::string> attacks;
    if (r.Names("clipAttacks", attacks, engine::ListRule{1}))
        c.clipAttacks = std::move(attacks);
    return c;
}

void FataConfig::LoadAnimators() {
    arcade::ReadAuthoredTexts("FataCannons",
                              {{"fata-cannons/Bullet.json", &bulletAnimator},
                               {"fata-cannons/Creep.json", &creepAnimator},
                               {"fata-cannons/Camera.json", &cameraAnimator},
                               {"fata-cannons/Cannon.json", &cannonAnimator}},
                              refusal);
}

FataConfig FataConfig::Load() {
    FataConfig c = FromRecord(engine::RecordReader::Load("FataCannons"));
    c.LoadAnimators();
    return c;
}
