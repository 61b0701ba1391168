/*
 * Turns the game's record into an SCConfig that starts out filled with defaults, so a record need
 * only name what it changes. Load fetches the record and FromRecord copies it over the defaults
 * group by group, with ReadPiece doing the same for the ship, star, rock and black hole.
 */
#include "games/arcade/space-star-catch/sc_config.h"

#include "engine/assets/record_reader.h"
#include "engine/log/log.h"

namespace {

using engine::Bounds;

void ReadPiece(const engine::RecordReader& r, const char* key, SCPieceLook& out) {
    const std::optional<engine::RecordReader> child = r.Child(key);
    // Without an entry, `out` keeps the defaults of the piece it was passed for.
    if (!child || !child->valid())
        return;
    const engine::RecordReader& p = *child;
    // The ship's default timeToDestroy of 0 lies outside this bound: it can stand as a default but
    // cannot be given in a record.
    p.FloatFields(Bounds::AboveZero(), "radius", out.radius, "timeToDestroy", out.timeToDestroy);
    p.FloatFields(Bounds::AtLeast(0), "speed", out.speed, "force", out.force);
    p.Float("rotateForce", out.rotateForce);
    p.Bool("dontDestroy", out.dontDestroy);
}

} // namespace

SCConfig SCConfig::FromRecord(const engine::RecordReader& r) {
    SCConfig c;
    // An invalid record is no refusal; the game gets the defaults alone.
    if (!r.valid())
        return c;
    r.Vec2("zoneInner", c.zoneInner, Bounds::AboveZero());
    r.Vec2Fields(Bounds::Any(), "redStart", c.redStart, "blueStart", c.blueStart);
    r.FloatFields(Bounds::AboveZero(), "zoneThickness", c.zoneThickness, "shipMass", c.shipMass,
                  "cameraSize", c.cameraSize, "stickDiameter", c.stickDiameter, "stickInset",
                  c.stickInset);
    r.Float("shipDrag", c.shipDrag, Bounds::AtLeast(0));
    ReadPiece(r, "ship", c.ship);
    ReadPiece(r, "star", c.star);
    ReadPiece(r, "rock", c.rock);
    ReadPiece(r, "blackHole", c.blackHole);
    r.Bool("useRevivalBotMode", c.useRevivalBotMode);
    r.ColourFields("backgroundColour", c.backgroundColour, "starColour", c.starColour, "rockColour",
                   c.rockColour, "holeColour", c.holeColour);
    r.NameFields("pickStarClip", c.pickStarClip, "initStarClip", c.initStarClip, "blackHoleClip",
                 c.blackHoleClip, "engineClip", c.engineClip);
    // The collision sound is drawn from this list, so an empty one cannot play.
    if (r.Has("rockClips") && r.Names("rockClips", c.rockClips, {0, 10, false}) &&
        c.rockClips.empty()) {
        // A record without the key keeps the four default clips and never gets here.
        c.refusal = "'rockClips' is empty: a collision has no sound to draw";
        engine::Log::Warning(r.name() + ": " + c.refusal);
    }
    return c;
}

SCConfig SCConfig::Load() {
    return FromRecord(engine::RecordReader::Load("SpaceStarCatch"));
}
