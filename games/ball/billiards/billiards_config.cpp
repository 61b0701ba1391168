/*
 * Turns the billiards record into a table set-up, keeping usable values and reporting the others.
 * FromRecord settles sizes first, because the cue ball's spot and each rack entry are then tested
 * against the cloth and ball radius. A rack that cannot give a match leaves its reason in refusal.
 */
#include "games/ball/billiards/billiards_config.h"

#include "engine/assets/record_reader.h"

#include <algorithm>
#include <cmath>

using engine::Bounds;
using engine::RecordReader;

namespace {

// The whole ball must fit, not just its centre: with a half width of 10 and a radius of 0.64, x
// may reach 9.36.
bool OnCloth(const BilliardsConfig& c, glm::vec2 at) {
    return std::abs(at.x) <= c.clothHalf.x - c.ballRadius &&
           std::abs(at.y) <= c.clothHalf.y - c.ballRadius;
}

// A rejected entry is reported with its place in the record and skipped by the caller, so one bad
// ball does not discard the others. The position test needs c's cloth and radius to be final.
bool ReadRackBall(const BilliardsConfig& c, const RecordReader& record, const RecordReader& j,
                  size_t index, RackBall& out) {
    if (!j.valid()) {
        record.LeaveOut("rack", index, "is not an object");
        return false;
    }
    if (!j.Quiet().Enum(
            "kind", out.kind,
            {{"red", Ball::RedBall}, {"blue", Ball::BlueBall}, {"eight", Ball::EightBall}})) {
        record.LeaveOut("rack", index, "has no kind of red, blue or eight");
        return false;
    }
    if (!j.Quiet().Vec2("at", out.at) || !OnCloth(c, out.at)) {
        record.LeaveOut("rack", index, "does not stand on the cloth");
        return false;
    }
    return true;
}

} // namespace

// A triangle pointing at the cue ball, the eight in its middle row; the eight is
// listed last, since the bot looks for its own balls in list order before it.
std::vector<RackBall> BilliardsConfig::DefaultRack() {
    // A row step of 1.212 is 1.4 * 0.866, the height of an equilateral triangle, so neighbours in
    // adjacent rows are as far apart as those within a row.
    constexpr float kApex = 7.0f, kGap = 1.4f, kRow = 1.212f;
    // The literals join into one string of fifteen letters, which n walks through row by row:
    // seven red, seven blue and the eight.
    const char rows[] = "R"
                        "BR"
                        "R8B"
                        "BRBR"
                        "RBBRB";
    std::vector<RackBall> rack, eights;
    int n = 0;
    for (int k = 0; k < 5; ++k)
        for (int j = 0; j <= k; ++j) {
            const char kind = rows[n++];
            // Row k is centred on x = 0. The eight, at k = 2 and j = 1, lands at (0, 7 + 2 *
            // 1.212) = (0, 9.424).
            const RackBall b{kind == 'R'   ? Ball::RedBall
                             : kind == 'B' ? Ball::BlueBall
                                           : Ball::EightBall,
                             {(static_cast<float>(j) - static_cast<float>(k) / 2.0f) * kGap,
                              kApex + static_cast<float>(k) * kRow}};
            (b.kind == Ball::EightBall ? eights : rack).push_back(b);
        }
    rack.insert(rack.end(), eights.begin(), eights.end());
    return rack;
}

// Returns the first fault found, or an empty string for a playable rack. Eight or more balls of a
// colour pass; fewer than seven would make the eight impossible to win with.
std::string BilliardsConfig::RackFault(const std::vector<RackBall>& rack) {
    if (rack.empty())
        return "'rack' holds no ball";
    int count[3] = {0, 0, 0};
    // The kind serves as the array index, so the enum values must stay 0 to 2.
    for (const RackBall& b : rack)
        ++count[static_cast<int>(b.kind)];
    if (count[static_cast<int>(Ball::EightBall)] != 1)
        return "'rack' must hold exactly one eight ball";
    if (count[static_cast<int>(Ball::RedBall)] < kBidaOwnBallsToWin ||
        count[static_cast<int>(Ball::BlueBall)] < kBidaOwnBallsToWin)
        return "'rack' needs seven red and seven blue balls for the eight ball to be won";
    return {};
}

BilliardsConfig BilliardsConfig::FromRecord(const RecordReader& r) {
    BilliardsConfig c;
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    r.FloatFields(positive, "cameraSize", c.cameraSize, "cushion", c.cushion, "frame", c.frame,
                  "pocketRadius", c.pocketRadius, "pocketCatch", c.pocketCatch, "ballRadius",
                  c.ballRadius, "ballMass", c.ballMass, "cueMass", c.cueMass, "speed", c.speed,
                  "selectRadius", c.selectRadius);
    r.FloatFields(Bounds::AtLeast(0.0), "ballDrag", c.ballDrag, "friction", c.friction);
    r.FloatFields(Bounds::Between(0.0, 1.0), "ballBounce", c.ballBounce, "cushionBounce",
                  c.cushionBounce);
    r.Vec2("clothHalf", c.clothHalf, positive);
    // The ball's doubled diameter must be smaller than the shorter side of the cloth: a radius of
    // 5 on a half size of 10 gives 20 against 20 and is refused. Radius and cloth go back
    // together, since either may have caused the misfit.
    if (c.ballRadius * 4.0f >= 2.0f * std::min(c.clothHalf.x, c.clothHalf.y)) {
        r.Refuse("ballRadius", "leaves no room on the cloth");
        c.ballRadius = BilliardsConfig{}.ballRadius;
        c.clothHalf = BilliardsConfig{}.clothHalf;
    }
    if (r.Vec2("cueStart", c.cueStart) && !OnCloth(c, c.cueStart)) {
        r.Refuse("cueStart", "does not stand on the cloth");
        c.cueStart = BilliardsConfig{}.cueStart;
    }
    r.ColourFields("background", c.background, "turnRed", c.turnRed, "turnBlue", c.turnBlue, "red",
                   c.red, "blue", c.blue, "eight", c.eight, "cue", c.cue, "cloth", c.cloth, "rail",
                   c.rail);
    r.NameFields("clipCushion", c.clipCushion, "clipBall", c.clipBall, "clipInHole", c.clipInHole);

    std::vector<RecordReader> items;
    if (r.Children("rack", items)) {
        // A rack in the record replaces the one already in c instead of adding to it.
        c.rack.clear();
        for (size_t i = 0; i < items.size(); ++i) {
            RackBall b;
            if (ReadRackBall(c, r, items[i], i, b))
                c.rack.push_back(b);
        }
        // The check runs on what survived, so leaving out a single entry can make the whole rack
        // unplayable, for instance when it was the only eight.
        c.refusal = RackFault(c.rack);
        if (!c.refusal.empty())
            r.Refuse("rack", "cannot give a match; the game will refuse to start");
    }
    return c;
}

BilliardsConfig BilliardsConfig::Load() {
    return FromRecord(RecordReader::Load("Billiards"));
}
