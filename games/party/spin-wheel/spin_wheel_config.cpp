/*
 * Starts from the built-in defaults and lets the record overwrite them field by field; without a
 * valid record the defaults are returned as they are.
 */
#include "games/party/spin-wheel/spin_wheel_config.h"

#include "engine/assets/record_reader.h"

using engine::Bounds;

SpinWheelConfig SpinWheelConfig::Load() {
    SpinWheelConfig c;
    const engine::RecordReader r = engine::RecordReader::Load("SpinWheel");
    if (!r.valid())
        return c;
    r.Texts("labels", c.labels, {0, 20});
    r.Colours("segmentColors", c.segmentColors, {1});
    r.ColourFields("backgroundColor", c.backgroundColor, "textColor", c.textColor);
    // Sizes, scale and mass must be above zero, while the two offsets below may also be negative.
    r.FloatFields(Bounds::AboveZero(), "radius", c.radius, "labelFontSize", c.labelFontSize,
                  "wheelScale", c.wheelScale, "wheelMass", c.wheelMass);
    r.FloatFields(Bounds::Any(), "textRadiusOffset", c.textRadiusOffset, "wheelY", c.wheelY);
    return c;
}
