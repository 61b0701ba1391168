/*
 * Starts from the struct's defaults and lets the record overwrite them, so a partial record still
 * yields a full config. Single numbers are checked one at a time, then the values that depend on
 * each other are checked together, and the holes, colours and sounds follow. Load is FromRecord
 * applied to the stored record.
 */
#include "games/arcade/frozen-beaks/frozen_beaks_config.h"

#include "engine/assets/record_reader.h"
#include "engine/log/log.h"

namespace {

using engine::Bounds;
using engine::RecordReader;

// The holes list: each entry {"at": [x, y], "radius": r}; bad entries are left out.
void ReadHoles(const RecordReader& r, std::vector<glm::vec3>& out) {
    // Without the key, or when it is not a list, the default holes stay; an empty list, or one
    // with nothing but bad entries, replaces them with none.
    if (!r.Has("holes"))
        return;
    std::vector<RecordReader> entries;
    if (!r.Quiet().Children("holes", entries)) {
        r.Refuse("holes", "is not a list");
        return;
    }
    std::vector<glm::vec3> holes;
    for (size_t i = 0; i < entries.size(); ++i) {
        glm::vec2 at{0.0f};
        float radius = 0.0f;
        if (!entries[i].valid() || !entries[i].Vec2("at", at) ||
            !entries[i].Float("radius", radius, Bounds::AboveZero())) {
            r.LeaveOut("holes", i, "needs 'at' and a radius above 0");
            continue;
        }
        holes.push_back({at, radius});
    }
    out = std::move(holes); // a rink without holes still plays
}

} // namespace

FrozenBeaksConfig FrozenBeaksConfig::FromRecord(const RecordReader& r) {
    FrozenBeaksConfig c;
    if (!r.valid())
        return c;
    // An untouched copy of the defaults, needed because c may already hold record values when the
    // rink check fails.
    const FrozenBeaksConfig d;
    r.FloatFields(Bounds::AboveZero(), "cameraSize", c.cameraSize, "wallThickness", c.wallThickness,
                  "penguinRadius", c.penguinRadius, "startY", c.startY, "edgeY", c.edgeY,
                  "speedFlying", c.speedFlying, "speedMoving", c.speedMoving, "rotationSpeed",
                  c.rotationSpeed, "timeFalling", c.timeFalling, "fishRadius", c.fishRadius,
                  "joystickRadius", c.joystickRadius);
    r.Vec2("wallInner", c.wallInner, Bounds::AboveZero());
    // The penguins stand and come back inside the walls, the walk back runs inward.
    if (c.edgeY + 2.0f + c.penguinRadius >= c.wallInner.y || c.startY >= c.edgeY) {
        // The default 12.4 + 2 + 0.65 gives 15.05, just inside the wall at 15.2. All three values
        // go back together, since they are compared with each other.
        r.Refuse("startY/edgeY", "put the penguins outside the rink");
        c.startY = d.startY;
        c.edgeY = d.edgeY;
        c.wallInner = d.wallInner;
    }
    ReadHoles(r, c.holes);
    r.ColourFields("iceColour", c.iceColour, "wallColour", c.wallColour, "holeColour", c.holeColour,
                   "fishColour", c.fishColour, "redColour", c.redColour, "blueColour",
                   c.blueColour);
    games::ReadSoundRows(r, c.sounds);
    return c;
}

FrozenBeaksConfig FrozenBeaksConfig::Load() {
    return FromRecord(RecordReader::Load("FrozenBeaks"));
}
