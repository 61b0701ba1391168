/*
 * Reads the game's settings and its levels from records and checks them before play. Settings are
 * forgiving: FromRecord starts from the defaults, refuses a value that breaks a rule and carries
 * on. Levels are strict: a wrong list or cube number fails the whole level and leaves the reason
 * in why. The functions at the end work out level numbers and a cube's colour index and size.
 */
#include "games/arcade/battle-snake/battle_snake_config.h"

#include "engine/assets/record_reader.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace {

// Calls `each` with every object of the list under `key` (other entries are left
// out with a line); false, with `why`, when the key holds no list or `each` refuses.
template <class F>
bool EachRow(const engine::RecordReader& r, std::string_view key, std::string& why, F&& each) {
    // A missing key counts as an empty list, so a level may have no groups or obstacles.
    if (!r.Has(key))
        return true;
    std::vector<engine::RecordReader> rows;
    if (!r.Children(key, rows)) {
        why = "'" + std::string(key) + "' is not a list";
        return false;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].valid())
            r.LeaveOut(key, i, "is not an object");
        else if (!each(rows[i]))
            return false;
    }
    return true;
}

bool ReadCubes(const engine::RecordReader& r, std::string_view key,
               std::vector<BattleSnakeLevelData::Cube>& out, std::string& why) {
    return EachRow(r, key, why, [&](const engine::RecordReader& row) {
        BattleSnakeLevelData::Cube cube;
        row.Vec2("at", cube.at);
        // Read without bounds, so a number below 1 is seen and refused here.
        row.Int("score", cube.score);
        if (cube.score < 1) {
            why = "a cube of '" + std::string(key) + "' is numbered " + std::to_string(cube.score) +
                  ", below 1";
            return false;
        }
        out.push_back(cube);
        return true;
    });
}

} // namespace

// ---- the game's numbers -------------------------------------------------------------

BattleSnakeConfig BattleSnakeConfig::FromRecord(const engine::RecordReader& r) {
    BattleSnakeConfig c;
    if (!r.valid())
        return c;
    using engine::Bounds;
    // An untouched set of defaults, to put values back from when a check below fails.
    const BattleSnakeConfig d;
    r.Box("fieldMin", "fieldMax", c.fieldMin, c.fieldMax);
    // Both corners go back together, as one default corner beside a read one could still give a
    // bad field. Corners (0, 0) and (3, 10) are only 3 wide and are refused.
    if (c.fieldMax.x - c.fieldMin.x < 4.0f || c.fieldMax.y - c.fieldMin.y < 4.0f) {
        r.Refuse("fieldMin", "leaves a field narrower than 4 units");
        c.fieldMin = d.fieldMin;
        c.fieldMax = d.fieldMax;
    }
    r.Vec3("cameraOffset", c.cameraOffset, Bounds::Between(-100, 100));
    r.Float("fieldOfView", c.fieldOfView, Bounds::Between(10, 120));
    r.Vec2("headStart", c.headStart);
    if (glm::any(glm::lessThan(c.headStart, c.fieldMin)) ||
        glm::any(glm::greaterThan(c.headStart, c.fieldMax))) {
        r.Refuse("headStart", "lies outside the field");
        // The default start may lie outside a small field that was read, so it is clamped into it.
        c.headStart = glm::clamp(d.headStart, c.fieldMin, c.fieldMax);
    }
    r.FloatFields(Bounds::AboveZero(), "wallHeight", c.wallHeight, "moveSpeed", c.moveSpeed,
                  "rotateSpeed", c.rotateSpeed, "headSize", c.headSize, "partSize", c.partSize,
                  "cubeSize", c.cubeSize, "stickRadius", c.stickRadius, "fireInterval",
                  c.fireInterval, "bulletSpeed", c.bulletSpeed, "bulletLife", c.bulletLife,
                  "bulletSize", c.bulletSize, "groupSpeed", c.groupSpeed);
    // The guns sit on the head; a wall they shoot over stops nothing.
    if (c.wallHeight < c.headSize / 2.0f + 0.8f) {
        r.Refuse("wallHeight", "is below the guns on the head");
        // headSize is read above, so the limit follows it: a head of 1 needs a wall of at least
        // 1.3.
        c.wallHeight = std::max(d.wallHeight, c.headSize / 2.0f + 0.8f);
    }
    r.FloatFields(Bounds::AtLeast(0), "hitReturn", c.hitReturn, "groupMinRange", c.groupMinRange,
                  "groupMaxRange", c.groupMaxRange);
    // Many shots a frame would flood the pool; a gun fires at most every frame or so.
    c.fireInterval = std::max(c.fireInterval, 0.01f);
    if (c.groupMinRange > c.groupMaxRange) {
        r.Refuse("groupMinRange", "is above groupMaxRange");
        // Replacing just one end could leave the pair crossed again.
        c.groupMinRange = d.groupMinRange;
        c.groupMaxRange = d.groupMaxRange;
    }
    r.Int("growEvery", c.growEvery, 1, 1000);
    // Read into a list of its own, so that a refused one leaves the default guns in place.
    std::vector<glm::vec2> guns;
    if (r.Vec2s("guns", guns, Bounds::Between(-2, 2), {1, 8}))
        c.guns = guns;
    glm::vec2 turn = c.gunTurn;
    if (r.Vec2("gunTurn", turn, Bounds::Between(0, 3600))) {
        if (turn.x <= turn.y)
            c.gunTurn = turn;
        else
            r.Refuse("gunTurn", "has its least turn above its most");
    }
    r.ColourFields("background", c.background, "floor", c.floor, "floorLine", c.floorLine, "ground",
                   c.ground, "wall", c.wall, "obstacle", c.obstacle, "head", c.head, "body", c.body,
                   "gun", c.gun, "bullet", c.bullet, "fire", c.fire, "cubeText", c.cubeText);
    std::vector<glm::vec4> colours;
    if (r.Colours("cubeColours", colours, {1, 64}))
        c.cubeColours = colours;
    r.Text("startText", c.startText);
    r.Text("playingText", c.playingText);
    r.Text("gameOverText", c.gameOverText);
    r.Text("completedText", c.completedText);
    r.NameFields("startButton", c.startButton, "reviveButton", c.reviveButton, "playAgainButton",
                 c.playAgainButton, "nextLevelButton", c.nextLevelButton);
    games::ReadSoundRows(r, c.sounds);
    return c;
}

BattleSnakeConfig BattleSnakeConfig::Load() {
    return FromRecord(engine::RecordReader::Load("BattleSnake"));
}

// ---- levels -------------------------------------------------------------------------

int BattleSnakeLevelData::CubeCount() const {
    int n = static_cast<int>(cubes.size());
    for (const Group& g : groups)
        n += static_cast<int>(g.cubes.size());
    return n;
}

std::optional<BattleSnakeLevelData> BattleSnakeLevelData::FromRecord(const engine::RecordReader& r,
                                                                     std::string& why) {
    if (!r.valid()) {
        why = "no usable record";
        return std::nullopt;
    }
    BattleSnakeLevelData level;
    // The lists are read in turn and the first failure skips the rest, so why names that first
    // problem.
    const bool read = ReadCubes(r, "cubes", level.cubes, why) &&
                      EachRow(r, "groups", why,
                              [&](const engine::RecordReader& row) {
                                  Group g;
                                  row.Vec2("at", g.at);
                                  // These are the group's own cubes, read from its row by the same
                                  // rule as the loose ones.
                                  if (!ReadCubes(row, "cubes", g.cubes, why))
                                      return false;
                                  level.groups.push_back(std::move(g));
                                  return true;
                              }) &&
                      EachRow(r, "obstacles", why, [&](const engine::RecordReader& row) {
                          Obstacle o;
                          row.Vec2("at", o.at);
                          row.Vec2("size", o.size, engine::Bounds::AboveZero());
                          level.obstacles.push_back(o);
                          return true;
                      });
    if (!read)
        return std::nullopt;
    // Cubes inside groups count too, so a level whose cubes are all in groups is accepted.
    if (level.CubeCount() == 0) {
        why = "holds no cube, so it could never be completed";
        return std::nullopt;
    }
    return level;
}

namespace battle_snake {

std::string LevelRecordName(int n) {
    return "BattleSnake/Levels/Level" + std::to_string(n);
}

std::optional<BattleSnakeLevelData> LoadLevel(int n, std::string& why) {
    return BattleSnakeLevelData::FromRecord(engine::RecordReader::Load(LevelRecordName(n)), why);
}

// min must not be above max, or std::clamp is undefined. A stored 12 with levels 1 to 10 gives 10.
int ClampLevel(int stored, int min, int max) {
    return std::clamp(stored, min, max);
}

// After the last level play wraps round to the first: with 1 to 10, level 9 leads to 10 and 10 to
// 1.
int NextLevel(int n, int min, int max) {
    return n < max ? n + 1 : min;
}

// Each step of 10 in maxScore moves on one material: 10 gives 0, 35 gives 2 by whole-number
// division, and with 6 materials 95 stops at 5. Without materials the result is -1, which must not
// be used as an index.
int MaterialIndex(int maxScore, int count) {
    if (count <= 0)
        return -1;
    return std::clamp((maxScore - 10) / 10, 0, count - 1);
}

// Grows by a tenth for every 10 points without an upper limit, in fractions too: 5 gives 1.05 and
// 50 gives 1.5.
float CubeScale(int maxScore) {
    return 1.0f + (static_cast<float>(maxScore) / 10.0f) * 0.1f;
}

} // namespace battle_snake
