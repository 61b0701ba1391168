/*
 * Turns the "Chameleon" record into a config. FromRecord begins with the defaults and lets each
 * usable value replace its own, so even an invalid record gives a complete result. Lists of fixed
 * length are taken whole or not at all, while zones are filtered entry by entry.
 */
#include "games/arcade/chameleon/chameleon_config.h"

#include "engine/assets/record_reader.h"

namespace {

using engine::Bounds;
using engine::ListRule;
using engine::RecordReader;

constexpr const char* kRecord = "Chameleon";

// A per-level list: exactly three values, or the defaults stay.
void PerLevel(const RecordReader& r, const char* key, std::array<float, 3>& out, Bounds bounds) {
    // Values are read into a local list first, so a refused list cannot leave a mix of old and new
    // levels.
    std::vector<float> values;
    if (r.Floats(key, values, bounds, ListRule{3, 3, false}))
        for (std::size_t i = 0; i < 3; ++i)
            out[i] = values[i];
}

void ReadZones(const RecordReader& r, std::vector<ChameleonZone>& out) {
    std::vector<RecordReader> entries;
    if (!r.Has("zones") || !r.Children("zones", entries))
        return;
    // Good entries gather here and replace the defaults as a whole; they are not added to them. Of
    // four entries with one zone numbered 3, three remain and the five default zones are gone.
    std::vector<ChameleonZone> zones;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const RecordReader e = entries[i].Quiet();
        ChameleonZone z;
        if (!e.valid() || !e.Vec2("at", z.at) || !e.Vec2("size", z.size, Bounds::AboveZero()) ||
            !e.Int("zone", z.zone, 0, 2)) {
            r.LeaveOut("zones", i, "needs 'at', a positive 'size' and a 'zone' of 0..2");
            continue;
        }
        zones.push_back(z);
    }
    // When no entry is usable, the default zones stay.
    if (!zones.empty())
        out = std::move(zones);
}

} // namespace

// A middle column bends nothing; the near sides bend a little, the far ones most.
ChameleonConfig::ChameleonConfig()
    : zones{{{0.0f, 1.5f}, {3.0f, 15.0f}, 0},
            {{-3.0f, -1.5f}, {3.0f, 9.0f}, 2},
            {{3.0f, -1.5f}, {3.0f, 9.0f}, 2},
            {{-3.0f, 6.0f}, {3.0f, 6.0f}, 1},
            {{3.0f, 6.0f}, {3.0f, 6.0f}, 1}} {}

ChameleonConfig ChameleonConfig::Load() {
    return FromRecord(RecordReader::Load(kRecord));
}

ChameleonConfig ChameleonConfig::FromRecord(const RecordReader& r) {
    ChameleonConfig c;
    if (!r.valid())
        return c;
    r.Float("cameraSize", c.cameraSize, Bounds::AtLeast(1));
    r.Float("chameleonY", c.chameleonY);
    // The record gives a lower and an upper corner, the config keeps top left and bottom right, so
    // the y values trade places. The defaults (-4.2, 7) and (4.2, -3.5) become min (-4.2, -3.5)
    // and max (4.2, 7).
    glm::vec2 min{c.flightTopLeft.x, c.flightBottomRight.y};
    glm::vec2 max{c.flightBottomRight.x, c.flightTopLeft.y};
    if (r.Box("flightMin", "flightMax", min, max)) {
        c.flightTopLeft = {min.x, max.y};
        c.flightBottomRight = {max.x, min.y};
    }
    r.FloatFields(Bounds::AboveZero(), "dragonflySpeed", c.dragonflySpeed, "dragonflyRadius",
                  c.dragonflyRadius, "cameraTurnSeconds", c.cameraTurnSeconds, "tongueWidth",
                  c.tongueWidth);
    PerLevel(r, "timeToMove", c.timeToMove, Bounds::AboveZero());
    PerLevel(r, "winRate", c.winRate, Bounds::Between(0, 2));
    ReadZones(r, c.zones);
    r.FloatFields(Bounds::Between(-2, 2), "x1", c.x1, "x2", c.x2);
    r.Int("numberPoints", c.numberPoints, 1, 200);
    std::vector<glm::vec2> bends;
    // Bends are authored in x and y only; z is 0.
    if (r.Vec2s("areas", bends, {}, ListRule{3, 3, false}))
        for (std::size_t i = 0; i < 3; ++i)
            c.areas[i] = {bends[i], 0.0f};
    r.ColourFields("redColour", c.colour[0], "blueColour", c.colour[1], "backgroundColour",
                   c.backgroundColour, "leafColour", c.leafColour, "tongueColour", c.tongueColour,
                   "dragonflyColour", c.dragonflyColour);
    r.Name("slurpClip", c.slurpClip);
    return c;
}
