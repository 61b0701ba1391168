/*
 * Turns the "GhostAttack" record into a GhostAttackConfig, starting from the defaults and
 * overwriting what the record gives. The arena is read before the starts, because ReadStart checks
 * each one against it. At the end the cast is counted, and one that cannot make a match leaves its
 * reason in `refusal`.
 */
#include "games/arcade/ghost-attack/ghost_attack_config.h"

#include "games/common/level_paces.h"

#include "engine/assets/record_reader.h"

#include <algorithm>
#include <cmath>

namespace {

// A start whose `at` lies off the floor is refused with its line and left out.
bool ReadStart(const engine::RecordReader& r, GhostAttackConfig::Start& out, glm::vec2 half) {
    // Works on a copy, so a refused start leaves `out` untouched, its ghost flag included. The
    // edge itself passes: with a half extent of 3.3, 3.3 is accepted and 3.4 refused.
    GhostAttackConfig::Start s = out;
    r.Vec2("at", s.at);
    r.Bool("ghost", s.ghost);
    if (std::abs(s.at.x) > half.x || std::abs(s.at.y) > half.y) {
        r.Refuse("at", "lies outside the arena");
        return false;
    }
    out = s;
    return true;
}

} // namespace

GhostAttackConfig GhostAttackConfig::FromRecord(const engine::RecordReader& r) {
    GhostAttackConfig c;
    if (!r.valid())
        return c;
    using engine::Bounds;
    arcade::ReadStageView(r, c.view);
    r.Vec2("arenaHalf", c.arenaHalf, Bounds::AboveZero());
    r.FloatFields(Bounds::AboveZero(), "wallHeight", c.wallHeight, "characterRadius",
                  c.characterRadius, "stickDiameter", c.stickDiameter, "stickInset", c.stickInset);
    if (auto red = r.Child("red"))
        ReadStart(*red, c.red, c.arenaHalf);
    if (auto blue = r.Child("blue"))
        ReadStart(*blue, c.blue, c.arenaHalf);
    std::vector<engine::RecordReader> bots;
    if (r.Children("bots", bots)) {
        // A list in the record replaces the default bots as a whole; entries that fail are left
        // out, which may leave it empty.
        c.bots.clear();
        for (std::size_t i = 0; i < bots.size(); ++i) {
            Start s;
            if (!bots[i].valid())
                r.LeaveOut("bots", i, "is not an object");
            else if (ReadStart(bots[i], s, c.arenaHalf))
                c.bots.push_back(s);
        }
    }
    games::ReadLevelPaces(r, "levelSpeeds", c.levelSpeeds);
    r.ColourFields("background", c.background, "floor", c.floor, "floorTile", c.floorTile, "wall",
                   c.wall, "redColour", c.redColour, "blueColour", c.blueColour, "botColour",
                   c.botColour, "ghost", c.ghost);
    r.NameFields("attackClip", c.attackClip);

    // Nobody catches anybody without a ghost, and a last person needs a second one.
    const auto ghosts =
        std::count_if(c.bots.begin(), c.bots.end(), [](const Start& s) { return s.ghost; }) +
        (c.red.ghost ? 1 : 0) + (c.blue.ghost ? 1 : 0);
    // Red and blue are the 2. With three bots that makes 5, so 4 ghosts leave one person and are
    // refused: the match would begin at its end, while a decision is made only after a catch or a
    // revive.
    const auto all = static_cast<long>(c.bots.size()) + 2;
    if (c.bots.empty())
        c.refusal = "the list of computer-driven characters is empty";
    else if (ghosts == 0)
        c.refusal = "no character starts as a ghost";
    else if (all - ghosts < 2)
        c.refusal = "fewer than two characters start as persons";
    return c;
}

GhostAttackConfig GhostAttackConfig::Load() {
    return FromRecord(engine::RecordReader::Load("GhostAttack"));
}
