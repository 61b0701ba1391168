/*
 * Builds the mini-golf settings by starting from a complete set of defaults and writing over it
 * what the record supplies in usable form. Single values go straight onto the defaults, the bot's
 * tables are replaced as a whole, and courses are rebuilt entry by entry, each reading its own
 * obstacles. A helper that returns false has already reported its entry, and the caller skips it
 * and goes on, so one broken obstacle does not cost its course.
 */
#include "games/ball/mini-golf/mini_golf_config.h"

#include "engine/assets/record_reader.h"

namespace {

using engine::Bounds;
using engine::RecordReader;
using Shape = MiniGolfObstacleConfig::Shape;

bool ReadObstacle(const RecordReader& course, const RecordReader& j, size_t index,
                  MiniGolfObstacleConfig& out) {
    if (!j.valid()) {
        course.LeaveOut("obstacles", index, "is not an object");
        return false;
    }
    // A missing shape means a box, but a shape that is present and unknown drops the obstacle
    // instead of turning it into a box nobody asked for.
    if (j.Has("shape") &&
        !j.Quiet().Enum("shape", out.shape, {{"box", Shape::Box}, {"circle", Shape::Circle}})) {
        course.LeaveOut("obstacles", index, "has an unknown shape");
        return false;
    }
    j.Vec2("at", out.at);
    j.Vec2("size", out.size, Bounds::AboveZero());
    j.FloatFields(Bounds::Any(), "angle", out.angle, "spin", out.spin);
    return true;
}

// Only an entry that is not an object is rejected. A course without obstacles still counts, as an
// open board.
bool ReadCourse(const RecordReader& record, const RecordReader& j, size_t index,
                MiniGolfCourseConfig& out) {
    if (!j.valid()) {
        record.LeaveOut("courses", index, "is not an object");
        return false;
    }
    j.Vec2("botTarget", out.botTarget);
    std::vector<RecordReader> items;
    if (j.Children("obstacles", items)) {
        out.obstacles.clear();
        for (size_t i = 0; i < items.size(); ++i) {
            MiniGolfObstacleConfig o;
            if (ReadObstacle(j, items[i], i, o))
                out.obstacles.push_back(o);
        }
    }
    return true;
}

MiniGolfObstacleConfig Box(glm::vec2 at, glm::vec2 size, float angle = 0.0f, float spin = 0.0f) {
    return {Shape::Box, at, size, angle, spin};
}

// Both size components hold the diameter, as a circle takes its own from size.x.
MiniGolfObstacleConfig Post(glm::vec2 at, float diameter) {
    return {Shape::Circle, at, {diameter, diameter}, 0.0f, 0.0f};
}

template <class T> void ReadLevels(const RecordReader& r, const char* key, std::array<T, 3>& out) {
    std::vector<float> v;
    // Reads into a temporary list, so a refused one leaves all three defaults in place rather than
    // a mix of old and new.
    if (!r.Floats(key, v, Bounds::AboveZero(), {3, 3, false}))
        return;
    for (size_t i = 0; i < 3; ++i)
        out[i] = v[i];
}

} // namespace

// Each course reads the same from both ends (turned half a circle), so red and
// blue face the same shot.
std::vector<MiniGolfCourseConfig> MiniGolfConfig::DefaultCourses() {
    // In the first course the boxes are centred 2.45 from the middle and are 3.3 wide, so they
    // reach from 0.8 to the wall at 4.1. That leaves a gap of 1.6 for a ball 0.9 across. Half a
    // turn maps (x, y) to (-x, -y) and leaves a box's angle looking the same, which is why the
    // paired boxes of the last course share 30 degrees.
    return {
        {{0.0f, 8.1f}, {Box({-2.45f, 0.0f}, {3.3f, 0.5f}), Box({2.45f, 0.0f}, {3.3f, 0.5f})}},
        {{0.0f, 8.1f},
         {Box({0.0f, 0.0f}, {3.6f, 0.4f}, 0.0f, 90.0f), Post({-2.6f, 2.8f}, 1.2f),
          Post({2.6f, -2.8f}, 1.2f)}},
        {{0.0f, 8.1f},
         {Post({-1.4f, 1.6f}, 0.9f), Post({1.4f, -1.6f}, 0.9f), Post({1.4f, 1.6f}, 0.9f),
          Post({-1.4f, -1.6f}, 0.9f), Post({-3.0f, 0.0f}, 0.9f), Post({3.0f, 0.0f}, 0.9f)}},
        {{0.0f, 8.1f},
         {Box({0.0f, 2.6f}, {2.8f, 0.35f}, 0.0f, 120.0f),
          Box({0.0f, -2.6f}, {2.8f, 0.35f}, 0.0f, 120.0f), Box({-3.3f, 0.0f}, {1.6f, 0.5f}, 30.0f),
          Box({3.3f, 0.0f}, {1.6f, 0.5f}, 30.0f)}},
    };
}

MiniGolfConfig MiniGolfConfig::FromRecord(const RecordReader& r) {
    MiniGolfConfig c;
    if (!r.valid())
        return c;
    const Bounds positive = Bounds::AboveZero();
    // Zero is refused here partly because some of these quantities serve as divisors in play, such
    // as the showing time in the hole's growth.
    r.FloatFields(positive, "cameraSize", c.cameraSize, "wallThickness", c.wallThickness,
                  "timeShowingPista", c.timeShowingPista, "ballRadius", c.ballRadius, "ballMass",
                  c.ballMass, "defaultForce", c.defaultForce, "magnitudeVelocity",
                  c.magnitudeVelocity, "holeRadius", c.holeRadius, "maxDistance", c.maxDistance,
                  "touchRadius", c.touchRadius);
    r.Vec2("boardHalf", c.boardHalf, positive);
    r.Float("wallBounciness", c.wallBounciness, Bounds::Between(0.0, 1.0));
    r.Float("ballDrag", c.ballDrag, Bounds::AtLeast(0.0));
    // The ball multiplies its velocity by one minus its decay rate at a barrier, so a rate above 1
    // would throw it into reverse.
    r.Float("speedDecayRate", c.speedDecayRate, Bounds::Between(0.0, 1.0));
    r.Int("maxScore", c.maxScore, 2, 1000);
    r.Vec2Fields(Bounds::Any(), "redBall", c.redBall, "redHole", c.redHole, "blueBall", c.blueBall,
                 "blueHole", c.blueHole, "aimRed", c.aimRed, "aimBlue", c.aimBlue);
    ReadLevels(r, "botTimeToShoot", c.botTimeToShoot);
    ReadLevels(r, "botForce", c.botForce);
    r.ColourFields("feltRed", c.feltRed, "feltBlue", c.feltBlue, "wallColour", c.wallColour,
                   "obstacleColour", c.obstacleColour, "backgroundColour", c.backgroundColour,
                   "ballColour", c.ballColour, "holeColour", c.holeColour, "lineColour",
                   c.lineColour);
    r.NameFields("inHoleClip", c.inHoleClip, "collisionClip", c.collisionClip, "changeTurnClip",
                 c.changeTurnClip);

    std::vector<RecordReader> items;
    if (r.Children("courses", items)) {
        // The record's courses replace the built-in ones instead of joining them. Clearing waits
        // until a list has been read, so a record without one keeps the defaults.
        c.courses.clear();
        for (size_t i = 0; i < items.size(); ++i) {
            // A fresh course for each entry, so no aim point or obstacle carries over from the one
            // before.
            MiniGolfCourseConfig course;
            if (ReadCourse(r, items[i], i, course))
                c.courses.push_back(std::move(course));
        }
        if (c.courses.empty())
            r.Refuse("courses", "holds no usable course; the match will refuse to start");
    }
    return c;
}

MiniGolfConfig MiniGolfConfig::Load() {
    return FromRecord(engine::RecordReader::Load("MiniGolf"));
}
