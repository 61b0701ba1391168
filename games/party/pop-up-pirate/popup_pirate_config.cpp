/*
 * Starts from the struct's defaults and lets the reader overwrite single fields within their
 * limits. The slot rows and columns are also checked as a pair.
 */
#include "games/party/pop-up-pirate/popup_pirate_config.h"

#include "engine/assets/record_reader.h"

PopUpPirateConfig PopUpPirateConfig::FromRecord(const engine::RecordReader& r) {
    PopUpPirateConfig c;
    // An invalid record is not read at all, so the caller gets the full set of defaults.
    if (!r.valid())
        return c;
    using engine::Bounds;
    r.FloatFields(Bounds::Between(10, 120), "fieldOfView", c.fieldOfView);
    r.FloatFields(Bounds::AboveZero(), "cameraDistance", c.cameraDistance, "barrelRadius",
                  c.barrelRadius, "barrelHeight", c.barrelHeight, "jumpTime", c.jumpTime,
                  "jumpHeight", c.jumpHeight, "camTime", c.camTime);
    r.FloatFields(Bounds::Between(-960, 960), "redBannerY", c.redBannerY, "blueBannerY",
                  c.blueBannerY);
    r.Vec2("barrelCentre", c.barrelCentre);
    // At least two slots, one of them fatal.
    int rows = c.slotRows, columns = c.slotColumns;
    r.Int("slotRows", rows, 1, 8);
    r.Int("slotColumns", columns, 1, 8);
    // Each count can pass alone while the pair fails: 1 and 1 are both within 1 to 8 but give one
    // slot. Reading into locals lets both fields keep their defaults then, instead of mixing a new
    // count with an old one.
    if (rows * columns < 2) {
        r.Refuse("slotRows", "and 'slotColumns' give fewer than two slots");
    } else {
        c.slotRows = rows;
        c.slotColumns = columns;
    }
    r.ColourFields("background", c.background, "deck", c.deck, "wood", c.wood, "hoop", c.hoop,
                   "slot", c.slot, "skin", c.skin, "bandana", c.bandana, "red", c.red, "blue",
                   c.blue);
    r.Name("clipSword", c.clipSword);
    r.Name("clipFly", c.clipFly);
    r.Name("clipFall", c.clipFall);
    r.Name("clipBanner", c.clipBanner);
    return c;
}

PopUpPirateConfig PopUpPirateConfig::Load() {
    return FromRecord(engine::RecordReader::Load("PopUpPirate"));
}
