/*
 * Reads the beach ball record into a config, starting from a complete set of defaults and
 * overwriting what the record gives in usable form. FromRecord does the work on any reader, and
 * Load only hands it the named record. The two helpers parse into locals and assign the result at
 * the end, so a bad list can't leave the config half changed. Unusable numbers fall back to their
 * defaults, while a cannon list that fails sets refusal, which BuildBeachBall checks before it
 * builds the game.
 */
#include "games/ball/beach-ball/beach_ball_config.h"

#include "engine/assets/record_reader.h"

namespace {

using engine::Bounds;
using engine::RecordReader;

constexpr const char* kRecord = "BeachBall";

// [{"side": "Red", "at": [x, y], "angle": deg}, ...]: bad entries are left out; a
// list that leaves a side without a cannon refuses the record.
void ReadCannons(const RecordReader& r, std::vector<BeachBallCannonSpot>& out,
                 std::string& refusal) {
    // A record without the key keeps the four default cannons and isn't refused.
    if (!r.Has("cannons"))
        return;
    std::vector<RecordReader> entries;
    if (!r.Quiet().Children("cannons", entries)) {
        refusal = "'cannons' is not a list of cannons";
        return;
    }
    std::vector<BeachBallCannonSpot> spots;
    int red = 0, blue = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const RecordReader e = entries[i].Quiet();
        const auto side = e.Choice("side", {"Red", "Blue"});
        BeachBallCannonSpot s;
        // The place is required and the angle optional, but an angle that is present and
        // unreadable drops the whole cannon rather than facing it at 0.
        if (!side || !e.Vec2("at", s.at) || (e.Has("angle") && !e.Float("angle", s.angle))) {
            r.LeaveOut("cannons", i, "is an unusable cannon");
            continue;
        }
        s.red = *side == 0;
        (s.red ? red : blue)++;
        spots.push_back(s);
    }
    // An empty list ends here too, since both counts are still 0; out keeps the cannons it had.
    if (red == 0 || blue == 0) {
        refusal = "'cannons' leaves a side without a cannon";
        return;
    }
    out = std::move(spots);
}

// {"Easy": deg, "Normal": deg, "Hard": deg}: all three or the defaults stay.
void ReadBotRange(const RecordReader& r, std::array<float, 3>& out) {
    if (!r.Has("botAngleRange"))
        return;
    const std::optional<RecordReader> m = r.Child("botAngleRange");
    std::array<float, 3> got = out;
    bool ok = m.has_value();
    const char* levels[] = {"Easy", "Normal", "Hard"};
    // Stops at the first bad level. m is read only while ok holds, so a missing child isn't
    // dereferenced.
    for (int i = 0; ok && i < 3; ++i)
        ok = m->Quiet().Float(levels[i], got[i], Bounds::Between(0.0, 180.0));
    if (!ok) {
        r.Refuse("botAngleRange", "needs an angle of 0..180 for each of Easy, Normal and Hard");
        return;
    }
    out = got;
}

} // namespace

BeachBallConfig::BeachBallConfig() {
    // With the default half height of 7.2 the pivots stand at y = -8.35 and 8.35, behind the goal
    // lines and inside the view's 9.6. They are worked out before a record is read, so a record's
    // own fieldHalf doesn't move them.
    const float y = fieldHalf.y + 1.15f;
    cannons = {{true, {-2.3f, -y}, 0.0f},
               {true, {2.3f, -y}, 0.0f},
               {false, {-2.3f, y}, 0.0f},
               {false, {2.3f, y}, 0.0f}};
}

BeachBallConfig BeachBallConfig::Load() {
    return FromRecord(RecordReader::Load(kRecord));
}

BeachBallConfig BeachBallConfig::FromRecord(const RecordReader& r) {
    BeachBallConfig c;
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    r.FloatFields(positive, "cameraSize", c.cameraSize, "wallThickness", c.wallThickness,
                  "ballRadius", c.ballRadius, "ballMass", c.ballMass, "barrelLength",
                  c.barrelLength, "cannonRadius", c.cannonRadius, "bulletRadius", c.bulletRadius,
                  "bulletSpeed", c.bulletSpeed, "bulletMass", c.bulletMass);
    r.FloatFields(Bounds::AtLeast(0.0), "ballDrag", c.ballDrag, "ballBounciness", c.ballBounciness,
                  "rotateSpeed", c.rotateSpeed);
    r.Float("fireAngle", c.fireAngle, Bounds::Between(0.0, 180.0));
    r.Vec2("fieldHalf", c.fieldHalf, positive);
    r.Int("startScore", c.startScore, 0, 1000000);
    r.Int("scoreToWin", c.scoreToWin, 1, 1000000);
    // Both go back together, as one default could still clash with the other authored value: start
    // 12 and win 10 become 0 and 10.
    if (c.scoreToWin <= c.startScore) {
        r.Refuse("startScore/scoreToWin", "must put the winning score above the start");
        c.startScore = BeachBallConfig().startScore;
        c.scoreToWin = BeachBallConfig().scoreToWin;
    }
    ReadCannons(r, c.cannons, c.refusal);
    ReadBotRange(r, c.botAngleRange);
    r.ColourFields("background", c.background, "sand", c.sand, "sandEdge", c.sandEdge, "wall",
                   c.wall, "red", c.red, "blue", c.blue);
    std::vector<glm::vec4> stripes;
    if (r.Colours("ballStripes", stripes)) {
        if (stripes.size() == c.ballStripes.size())
            std::copy(stripes.begin(), stripes.end(), c.ballStripes.begin());
        else
            r.Refuse("ballStripes", "needs three colours");
    }
    r.NameFields("throwClip", c.throwClip, "collisionClip", c.collisionClip, "winClip", c.winClip);
    return c;
}
