/*
 * Turns the "MoneyGrabber" record into the numbers the table is built from. FromRecord starts from
 * the defaults and lets the record replace them field by field, so an invalid record yields the
 * plain defaults.
 */
#include "games/reflex/money-grabber/money_grabber_config.h"

#include "engine/assets/record_reader.h"

#include <algorithm>

using engine::Bounds;

MoneyGrabberConfig MoneyGrabberConfig::FromRecord(const engine::RecordReader& r) {
    MoneyGrabberConfig c;
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    r.FloatFields(positive, "cameraSize", c.cameraSize, "safeY", c.safeY, "coinRadius",
                  c.coinRadius, "pieceDrag", c.pieceDrag, "pieceAngularDrag", c.pieceAngularDrag,
                  "handSpeed", c.handSpeed, "palmSize", c.palmSize, "armWidth", c.armWidth);
    r.Vec2Fields(positive, "safeSize", c.safeSize, "noteSize", c.noteSize, "spawnHalf", c.spawnHalf,
                 "spawnDelay", c.spawnDelay);
    // Each delay may be valid alone while the pair is reversed. A record giving 5 and 4 loses both
    // and falls back to 2 and 4, so the range stays ordered.
    if (c.spawnDelay.x > c.spawnDelay.y) {
        r.Refuse("spawnDelay", "has its least above its most");
        c.spawnDelay = MoneyGrabberConfig{}.spawnDelay;
    }
    std::vector<std::string> kinds;
    // The list must hold eight names, and one unknown word rejects it whole.
    if (r.Names("pieces", kinds, {kPieces, kPieces, false})) {
        if (std::all_of(kinds.begin(), kinds.end(),
                        [](const std::string& k) { return k == "coin" || k == "note"; }))
            c.pieces = kinds;
        else
            r.Refuse("pieces", "names something other than \"coin\" or \"note\"");
    }
    r.ColourFields("background", c.background, "felt", c.felt, "red", c.red, "blue", c.blue, "coin",
                   c.coin, "note", c.note);
    r.NameFields("bankClip", c.bankClip, "tearClip", c.tearClip);
    return c;
}

MoneyGrabberConfig MoneyGrabberConfig::Load() {
    return FromRecord(engine::RecordReader::Load("MoneyGrabber"));
}
