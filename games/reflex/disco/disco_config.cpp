/*
 * Fills a DiscoConfig from its defaults and the "Disco" record, then checks values that may each
 * be in range yet clash with one another. A record that is not valid gives the plain defaults.
 */
#include "games/reflex/disco/disco_config.h"

#include "engine/assets/record_reader.h"

using engine::Bounds;

DiscoConfig DiscoConfig::FromRecord(const engine::RecordReader& r) {
    DiscoConfig c;
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    r.FloatFields(positive, "cameraSize", c.cameraSize, "laneX", c.laneX, "laneWidth", c.laneWidth,
                  "zoneY", c.zoneY, "zoneHeight", c.zoneHeight, "limitY", c.limitY, "noteRadius",
                  c.noteRadius, "noteSpeed", c.noteSpeed, "noteSeconds", c.noteSeconds);
    r.Vec2Fields(positive, "spawnEvery", c.spawnEvery);
    r.Int("clockSeconds", c.clockSeconds, 1, 3600);
    const DiscoConfig d;
    if (c.spawnEvery.x > c.spawnEvery.y) {
        r.Refuse("spawnEvery", "has its least above its most");
        c.spawnEvery = d.spawnEvery;
    }
    // With the defaults a zone ends at 5.0 + 0.65 = 5.65, short of the limit at 6.4. All three
    // values go back together, since one default beside two authored values could clash again.
    if (c.limitY <= c.zoneY + 0.5f * c.zoneHeight) {
        r.Refuse("limitY", "lies inside the zones");
        c.zoneY = d.zoneY;
        c.zoneHeight = d.zoneHeight;
        c.limitY = d.limitY;
    }
    r.ColourFields("floor", c.floor, "lane", c.lane, "red", c.red, "blue", c.blue);
    r.NameFields("catchClip", c.catchClip);
    return c;
}

DiscoConfig DiscoConfig::Load() {
    return FromRecord(engine::RecordReader::Load("Disco"));
}
