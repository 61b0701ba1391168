#pragma once
// The numbers of the single-player level template and its authored levels, read
// from the "LevelTemplate" record. A record without one usable level is a refusal:
// the loading scene says why and opens nothing.
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

namespace Brimo {

// A level's goal is one of Main, Kill, Fire, Key and Pipe; the first two values are
// kept for their numbers only.
enum class GameMode {
    ONE_PLAYER = 0,
    TWO_PLAYER = 1,
    Main = 2,
    Kill = 3,
    Fire = 4,
    Key = 5,
    Pipe = 6
};

const char* ToString(GameMode mode);

// One authored level: its goal, its limit and where its props stand on the ground
// plane (x, z).
struct LevelSpec {
    GameMode goal = GameMode::Fire;
    float limitedTime = 20;
    std::string objective = "Put out the fires";
    glm::vec3 camZoomTo{0.0f, 11.0f, -9.0f};
    glm::vec2 heroStart{0.0f, -3.0f};
    std::vector<glm::vec2> crew;    // knocked over by the hero (Main, Kill)
    std::vector<glm::vec2> fires;   // put out by the hero (Fire)
    std::vector<glm::vec2> hazards; // touching one loses the level
    std::vector<glm::vec2> keys;    // at most one; picked up (Key)
    std::vector<glm::vec2> chests;  // at most one; opened with the key (Key)
    std::vector<glm::vec2> valves;  // at most one; turned to divert the water (Pipe)
};

struct LevelTemplateConfig {
    // Controller and screens.
    float fadeDuration = 1;
    float countDownDuration = 3;
    float winDuration = 3.5f;
    float loseDuration = 2.5f;
    float killStreakTime = 2;
    float fakeTimeLoad = 0.5f;
    float loseOfferTime = 4;
    std::vector<std::string> singleStreaks{"Nice!", "Great!", "Super!"};
    std::string doubleStreak = "Double kill!";
    std::string multiKill = "Multi kill!";
    std::string storeUrl = "https://play.google.com/store/apps/details?id=com.twinfold.levels";
    // Hero and gold.
    float heroSpeed = 10;
    float heroRotationSpeed = 3;
    float touchRadius = 0.9f;
    float goldRadius = 2;
    int goldPerProp = 5;
    float goldExtendedDelay = 0.05f;
    float goldInitialDelay = 0.3f;
    // Look.
    glm::vec3 cameraStart{0.0f, 16.0f, -15.0f};
    float cameraPitch = 50;
    float fieldOfView = 55;
    glm::vec2 groundSize{12.0f, 16.0f};
    glm::vec4 background{0.53f, 0.78f, 0.93f, 1.0f};
    glm::vec4 ground{0.45f, 0.72f, 0.38f, 1.0f};
    glm::vec4 hero{0.92f, 0.26f, 0.24f, 1.0f};
    glm::vec4 crewColour{0.24f, 0.42f, 0.90f, 1.0f};
    glm::vec4 fire{1.0f, 0.55f, 0.10f, 1.0f};
    glm::vec4 hazard{0.35f, 0.10f, 0.40f, 1.0f};
    glm::vec4 key{1.0f, 0.84f, 0.20f, 1.0f};
    glm::vec4 chest{0.55f, 0.33f, 0.16f, 1.0f};
    glm::vec4 valve{0.40f, 0.75f, 0.95f, 1.0f};
    glm::vec4 gold{1.0f, 0.80f, 0.15f, 1.0f};
    glm::vec4 panel{0.10f, 0.11f, 0.16f, 0.94f};
    glm::vec4 button{0.22f, 0.55f, 0.98f, 1.0f};

    std::vector<LevelSpec> levels;
    // Why the template cannot run; empty when it can.
    std::string refusal;

    static LevelTemplateConfig Load();
    static LevelTemplateConfig FromRecord(const engine::RecordReader& r);
};

} // namespace Brimo
