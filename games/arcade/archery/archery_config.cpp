/*
 * Builds the archery settings by laying the record's values over the defaults in ArcheryConfig.
 * Single values are range-checked as they are read, then values that depend on each other are
 * checked together, and the layouts come last. ReadLayout judges one layout entry at a time, so a
 * bad entry costs only itself. DefaultLayouts supplies the four built-in target patterns used when
 * the record names none.
 */
#include "games/arcade/archery/archery_config.h"

#include "engine/assets/record_reader.h"
#include "engine/log/log.h"

#include <algorithm>
#include <cmath>

namespace {

using engine::Bounds;
using engine::RecordReader;
using Kind = ArcheryLayoutConfig::Kind;

// Fills out from the entry j, while record, the parent, is used to report a dropped entry by its
// index. On false the caller discards out, which may be half filled.
bool ReadLayout(const RecordReader& record, const RecordReader& j, size_t index,
                ArcheryLayoutConfig& out) {
    if (!j.valid()) {
        record.LeaveOut("layouts", index, "is not an object");
        return false;
    }
    // A missing kind leaves the layout Still; a kind that is present but unknown drops the whole
    // layout.
    if (j.Has("kind") && !j.Quiet().Enum("kind", out.kind,
                                         {{"Still", Kind::Still},
                                          {"RotateBackOrFront", Kind::RotateBackOrFront},
                                          {"RotateCircle", Kind::RotateCircle},
                                          {"Horizontal", Kind::Horizontal}})) {
        record.LeaveOut("layouts", index, "has an unknown kind");
        return false;
    }
    j.Float("speed", out.speed);
    j.Bool("right", out.right);
    j.Vec2("centre", out.centre);
    // Balls that are not [x, y] are left out one by one; a layout without balls
    // could never be closed by hits.
    if (!j.Vec2s("balls", out.balls, Bounds::Any(), {0, 1000, true}) || out.balls.empty()) {
        record.LeaveOut("layouts", index, "has no balls");
        return false;
    }
    return true;
}

ArcheryLayoutConfig Layout(Kind kind, float speed, bool right, std::vector<glm::vec2> balls) {
    ArcheryLayoutConfig l;
    l.kind = kind;
    l.speed = speed;
    l.right = right;
    l.balls = std::move(balls);
    return l;
}

} // namespace

std::vector<ArcheryLayoutConfig> ArcheryConfig::DefaultLayouts() {
    std::vector<glm::vec2> ring, row, grid, cross;
    // Eight balls 45 degrees apart (0.785398 radians) on a circle of radius 2.2: i = 0 gives (2.2,
    // 0) and i = 2 about (0, 2.2).
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.785398f;
        ring.push_back({2.2f * std::cos(a), 2.2f * std::sin(a)});
    }
    // Seven balls 1.1 apart, centred on zero: x runs from -3.3 to 3.3.
    for (int i = 0; i < 7; ++i)
        row.push_back({-3.3f + 1.1f * static_cast<float>(i), 0.0f});
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            grid.push_back(
                {-1.6f + 1.6f * static_cast<float>(c), -1.6f + 1.6f * static_cast<float>(r)});
    for (int i = -2; i <= 2; ++i) {
        cross.push_back({1.0f * static_cast<float>(i), 0.0f});
        // The horizontal arm already holds the centre ball. Without this test a second ball would
        // lie on top of it; with it the cross has nine.
        if (i != 0)
            cross.push_back({0.0f, 1.0f * static_cast<float>(i)});
    }
    // The speed's unit follows the kind: 40 and 60 are degrees per second, 0.25 is world units per
    // second.
    return {Layout(Kind::Still, 0, true, grid), Layout(Kind::RotateCircle, 40, true, ring),
            Layout(Kind::RotateBackOrFront, 60, false, cross),
            Layout(Kind::Horizontal, 0.25f, true, row)};
}

ArcheryConfig ArcheryConfig::FromRecord(const RecordReader& r) {
    ArcheryConfig c;
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    r.FloatFields(positive, "cameraSize", c.cameraSize, "wallThickness", c.wallThickness, "bowY",
                  c.bowY, "bowWidth", c.bowWidth, "arrowSpeed", c.arrowSpeed, "arrowLength",
                  c.arrowLength, "ballRadius", c.ballRadius, "botRotateSpeed", c.botRotateSpeed);
    // These may be zero or negative; the two angles are checked as a pair further down.
    r.FloatFields(Bounds::Any(), "speedRotate", c.speedRotate, "timeAllowTouch", c.timeAllowTouch,
                  "botAngleMin", c.botAngleMin, "botAngleMax", c.botAngleMax);
    // The count is read as a float and cut to a whole number, so 7.9 gives 7. A value such as 0.5
    // passes the positive bound but is cut to 0, which the max below lifts to 1.
    float index = static_cast<float>(c.effectIndex);
    r.Float("effectIndex", index, positive);
    // The burst spreads 360 degrees over `index` particles: at least one.
    c.effectIndex = std::max(1, static_cast<int>(index));
    // Both angles fall back together, because one authored angle beside one default could still be
    // reversed. A minimum of 230 against the default maximum of 220 ends as 140 and 220. Equal
    // angles are refused too.
    if (c.botAngleMin >= c.botAngleMax) {
        r.Refuse("botAngleMin/botAngleMax", "give no swing");
        c.botAngleMin = ArcheryConfig{}.botAngleMin;
        c.botAngleMax = ArcheryConfig{}.botAngleMax;
    }
    // The bow must stay more than one unit inside the view edge: with a cameraSize of 9.6 a bowY
    // of 9 is refused.
    if (c.bowY >= c.cameraSize - 1.0f) {
        r.Refuse("bowY", "puts the bows into the walls");
        c.bowY = ArcheryConfig{}.bowY;
    }
    r.ColourFields("grassColour", c.grassColour, "grassDarkColour", c.grassDarkColour, "wallColour",
                   c.wallColour, "ballColour", c.ballColour, "woodColour", c.woodColour,
                   "stringColour", c.stringColour, "redColour", c.redColour, "blueColour",
                   c.blueColour);
    // Exactly three clip names, for the sounds numbered 1 to 3.
    r.Names("throwClips", c.throwClips, {3, 3, false});
    r.Names("hitClips", c.hitClips, {3, 3, false});

    if (r.Has("layouts")) {
        // Cleared as soon as the key exists, so authored layouts replace the built-in ones instead
        // of joining them. Without the key the defaults stay.
        c.layouts.clear();
        std::vector<RecordReader> entries;
        if (!r.Quiet().Children("layouts", entries))
            engine::Log::Error(r.name() + ": 'layouts' is not a list; there are no layouts");
        for (size_t i = 0; i < entries.size(); ++i) {
            // A fresh layout for each entry, so nothing from a dropped or earlier entry carries
            // over.
            ArcheryLayoutConfig l;
            if (ReadLayout(r, entries[i], i, l))
                c.layouts.push_back(std::move(l));
        }
    }
    return c;
}

ArcheryConfig ArcheryConfig::Load() {
    return FromRecord(RecordReader::Load("Archery"));
}
