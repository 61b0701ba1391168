/*
 * Fills the 3D game's settings from a record. FromRecord starts from the struct's defaults and
 * lets the reader overwrite the fields by name, while Load is the same path with the record
 * fetched by its name first.
 */
#include "games/party/crocodile-dentist/cd3d_config.h"

#include "engine/assets/record_reader.h"

CrocodileDentist3DConfig CrocodileDentist3DConfig::FromRecord(const engine::RecordReader& r) {
    CrocodileDentist3DConfig c;
    // With an invalid record the result is the untouched defaults, so callers get a usable config
    // either way.
    if (!r.valid())
        return c;
    using engine::Bounds;
    r.FloatFields(Bounds::Between(10, 120), "fieldOfView", c.fieldOfView);
    r.FloatFields(Bounds::AboveZero(), "cameraDistance", c.cameraDistance, "headScale", c.headScale,
                  "toothSize", c.toothSize, "jawTime", c.jawTime, "camTime", c.camTime);
    r.FloatFields(Bounds::Between(0, 180), "openAngle", c.openAngle);
    r.FloatFields(Bounds::Between(-960, 960), "redBannerY", c.redBannerY, "blueBannerY",
                  c.blueBannerY);
    // A tooth count outside 2 to 16 is not accepted, so the default of 12 stays.
    r.Int("toothCount", c.toothCount, 2, 16);
    r.Vec2("headCentre", c.headCentre);
    r.ColourFields("background", c.background, "skin", c.skin, "palate", c.palate, "tooth", c.tooth,
                   "safe", c.safe, "dead", c.dead, "eye", c.eye, "red", c.red, "blue", c.blue);
    r.Name("clipHit", c.clipHit);
    r.Name("clipBanner", c.clipBanner);
    return c;
}

CrocodileDentist3DConfig CrocodileDentist3DConfig::Load() {
    return FromRecord(engine::RecordReader::Load("CrocodileDentist3D"));
}
