/*
 * Lays the values of a record over the struct's defaults, each group read with the range it must
 * keep. An invalid record returns plain defaults with an empty refusal, so the game stays
 * playable.
 */
#include "games/ball/penalty-kicks/penalty_kicks_config.h"

#include "engine/assets/record_reader.h"

#include <algorithm>
#include <functional>

using engine::Bounds;

PenaltyKicksConfig PenaltyKicksConfig::FromRecord(const engine::RecordReader& r) {
    PenaltyKicksConfig c;
    if (!r.valid())
        return c;
    // Zero is kept out of sizes, mass and speeds, while drag and bounciness below may be 0. With a
    // keeperSpeed of 0 the goal's MoveTo loop would make no progress.
    const Bounds positive = Bounds::AboveZero();
    r.FloatFields(positive, "cameraSize", c.cameraSize, "boardThickness", c.boardThickness,
                  "goalDepth", c.goalDepth, "postRadius", c.postRadius, "ballRadius", c.ballRadius,
                  "ballMass", c.ballMass, "trailTime", c.trailTime, "keeperSpeed", c.keeperSpeed);
    r.FloatFields(Bounds::AtLeast(0.0), "ballDrag", c.ballDrag, "netBounciness", c.netBounciness,
                  "boardBounciness", c.boardBounciness, "ballBounciness", c.ballBounciness,
                  "keeperBounciness", c.keeperBounciness);
    r.Float("keeperY", c.keeperY);
    r.Vec2Fields(Bounds::Any(), "viewCentre", c.viewCentre, "ballStart", c.ballStart);
    r.Vec2Fields(positive, "pitchHalf", c.pitchHalf, "keeperSize", c.keeperSize);
    r.ColourFields("grass", c.grass, "grassStripe", c.grassStripe, "line", c.line, "board", c.board,
                   "net", c.net, "red", c.red, "blue", c.blue, "ball", c.ball, "ballPatch",
                   c.ballPatch, "skin", c.skin);
    r.NameFields("kickClip", c.kickClip, "goalClip", c.goalClip, "whistleClip", c.whistleClip);
    // The bot's random dive draws from these slots, so a list it cannot draw
    // from is no game at all.
    if (r.Has("keeperSlots")) {
        std::vector<float> slots;
        // The search finds a neighbour pair that does not rise, so -7, 0, 7 passes while -7, 7, 7
        // and 7, 0, -7 are refused. Three values are needed because the goal maps slots -1 to 1
        // onto indexes 0 to 2.
        if (!r.Floats("keeperSlots", slots) || slots.size() != 3 ||
            std::adjacent_find(slots.begin(), slots.end(), std::greater_equal<>()) != slots.end())
            c.refusal = "'keeperSlots' must give the x of Left, Center and Right, in that order";
        else
            c.keeperSlots = std::move(slots);
    }
    return c;
}

PenaltyKicksConfig PenaltyKicksConfig::Load() {
    return FromRecord(engine::RecordReader::Load("PenaltyKicks"));
}
