/*
 * Turns the template's record into a LevelTemplateConfig. FromRecord reads the shared settings
 * first, then each level row through ReadLevel, and keeps the rows that WhyUnplayable accepts.
 * When the record is unreadable or no row survives, the refusal text is set and the caller has to
 * check it before using the levels.
 */
#include "template/level_config.h"

#include "engine/assets/record_reader.h"

namespace Brimo {

namespace {

using engine::Bounds;

constexpr const char* kRecordName = "LevelTemplate";

// A level's goal needs its props: a level that could never be won is left out.
std::string WhyUnplayable(const LevelSpec& l) {
    // An empty answer means playable. Counts for Key and Pipe are exact: a Key level with one key
    // and two chests is left out just like one without a chest.
    switch (l.goal) {
    case GameMode::Main:
        return l.crew.empty() ? "is a Main level without crew" : "";
    case GameMode::Key:
        return l.keys.size() != 1 || l.chests.size() != 1 ? "needs one key and one chest" : "";
    case GameMode::Pipe:
        return l.valves.size() != 1 ? "needs one valve" : "";
    default:
        return "";
    }
}

// Fills a default LevelSpec field by field; whether its props suit the goal is judged afterwards
// by WhyUnplayable.
LevelSpec ReadLevel(const engine::RecordReader& r) {
    LevelSpec l;
    r.Enum("goal", l.goal,
           {{"Main", GameMode::Main},
            {"Kill", GameMode::Kill},
            {"Fire", GameMode::Fire},
            {"Key", GameMode::Key},
            {"Pipe", GameMode::Pipe}});
    r.Float("limitedTime", l.limitedTime, Bounds::AboveZero());
    r.Text("objective", l.objective);
    r.Vec3("camZoomTo", l.camZoomTo);
    r.Vec2("heroStart", l.heroStart);
    r.Vec2s("crew", l.crew);
    r.Vec2s("fires", l.fires);
    r.Vec2s("hazards", l.hazards);
    r.Vec2s("keys", l.keys);
    r.Vec2s("chests", l.chests);
    r.Vec2s("valves", l.valves);
    return l;
}

} // namespace

const char* ToString(GameMode mode) {
    switch (mode) {
    case GameMode::ONE_PLAYER:
        return "ONE_PLAYER";
    case GameMode::TWO_PLAYER:
        return "TWO_PLAYER";
    case GameMode::Main:
        return "Main";
    case GameMode::Kill:
        return "Kill";
    case GameMode::Fire:
        return "Fire";
    case GameMode::Key:
        return "Key";
    case GameMode::Pipe:
        return "Pipe";
    }
    // Reached only by a number cast to GameMode that matches no enumerator.
    return "?";
}

LevelTemplateConfig LevelTemplateConfig::Load() {
    return FromRecord(engine::RecordReader::Load(kRecordName));
}

LevelTemplateConfig LevelTemplateConfig::FromRecord(const engine::RecordReader& r) {
    LevelTemplateConfig c;
    r.FloatFields(Bounds::AboveZero(), "fadeDuration", c.fadeDuration, "countDownDuration",
                  c.countDownDuration, "winDuration", c.winDuration, "loseDuration", c.loseDuration,
                  "killStreakTime", c.killStreakTime, "fakeTimeLoad", c.fakeTimeLoad,
                  "loseOfferTime", c.loseOfferTime, "heroSpeed", c.heroSpeed, "heroRotationSpeed",
                  c.heroRotationSpeed, "touchRadius", c.touchRadius, "goldRadius", c.goldRadius,
                  "fieldOfView", c.fieldOfView);
    // Unlike the durations above, these delays may be zero, which throws and releases a burst
    // without stagger.
    r.FloatFields(Bounds::AtLeast(0), "goldExtendedDelay", c.goldExtendedDelay, "goldInitialDelay",
                  c.goldInitialDelay);
    r.Float("cameraPitch", c.cameraPitch, Bounds::Between(0, 90));
    // Zero is allowed and means that props throw no gold.
    r.Int("goldPerProp", c.goldPerProp, 0, 100);
    r.Texts("singleStreaks", c.singleStreaks);
    r.Text("doubleStreak", c.doubleStreak);
    r.Text("multiKill", c.multiKill);
    r.Text("storeUrl", c.storeUrl);
    r.Vec3("cameraStart", c.cameraStart);
    r.Vec2("groundSize", c.groundSize, Bounds::AboveZero());
    // The key "crew" names a colour here, while in a level row the same key lists positions.
    r.ColourFields("background", c.background, "ground", c.ground, "hero", c.hero, "crew",
                   c.crewColour, "fire", c.fire, "hazard", c.hazard, "key", c.key, "chest", c.chest,
                   "valve", c.valve, "gold", c.gold, "panel", c.panel, "button", c.button);
    // Returning here leaves levels empty, so the refusal is what tells a caller that nothing can
    // be opened.
    if (!r.valid()) {
        c.refusal = std::string(kRecordName) + ": the record is missing or unreadable";
        return c;
    }
    std::vector<engine::RecordReader> rows;
    r.Children("levels", rows);
    // Kept levels are packed without gaps, so a level's number can differ from its row. With three
    // rows and the second left out, row 2 becomes levels[1] and opens as "Level_1". Messages carry
    // the row's index in the record.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].valid()) {
            r.LeaveOut("levels", i, "is not an object");
            continue;
        }
        LevelSpec l = ReadLevel(rows[i]);
        if (const std::string why = WhyUnplayable(l); !why.empty()) {
            r.LeaveOut("levels", i, why);
            continue;
        }
        c.levels.push_back(std::move(l));
    }
    if (c.levels.empty()) {
        c.refusal = std::string(kRecordName) + ": no playable level";
        r.Refuse("levels", "holds no playable level");
    }
    return c;
}

} // namespace Brimo
