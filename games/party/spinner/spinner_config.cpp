/*
 * Fills a SpinnerConfig from its record, each read naming the field it overwrites and the bounds
 * it must meet; without a valid record the defaults come back untouched.
 */
#include "games/party/spinner/spinner_config.h"

#include "games/party/spinner/ui_spin.h"

#include "engine/assets/record_reader.h"

using engine::Bounds;

SpinnerConfig SpinnerConfig::Load() {
    SpinnerConfig c;
    const engine::RecordReader r = engine::RecordReader::Load("Spinner");
    if (!r.valid())
        return c;
    // One label per 30-degree mark: any other count would name the wrong sectors.
    r.Texts("labels", c.labels, {UISpin::kSectors, UISpin::kSectors});
    r.Colours("sectorColors", c.sectorColors, {1});
    r.Colour("background", c.background);
    // Mass, radius and flick speed must be above zero, while minSpinVelocity below may be exactly
    // zero.
    r.FloatFields(Bounds::AboveZero(), "dialRadius", c.dialRadius, "bodyMass", c.bodyMass,
                  "minFlickSpeed", c.minFlickSpeed, "spinFastDuration", c.spinFastDuration);
    r.FloatFields(Bounds::AtLeast(0), "minSpinVelocity", c.minSpinVelocity);
    r.FloatFields(Bounds::Any(), "dialY", c.dialY);
    return c;
}
