#pragma once
// The authored numbers of battle snake (field, snake, guns, bullets, cube groups,
// colours, panel texts, sounds) from the "BattleSnake" record, and the twenty
// levels, each its own record "BattleSnake/Levels/Level<n>": loose cubes, groups of
// cubes that walk together and obstacles that stop bullets. An unusable value keeps
// its default with a log line; a level that cannot be won is refused when read.
#include "games/common/sound_table.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

struct BattleSnakeConfig {
    // The field on the x-z plane; its corners are the snake's limit points.
    glm::vec2 fieldMin{-9.0f, -14.0f};
    glm::vec2 fieldMax{9.0f, 14.0f};
    float wallHeight = 1.4f; // above the guns, so walls stop the bullets
    // The camera rides above and behind the head.
    glm::vec3 cameraOffset{0.0f, 19.0f, -10.0f};
    float fieldOfView = 55.0f;

    // The snake.
    glm::vec2 headStart{0.0f, -8.0f};
    float moveSpeed = 6.0f;    // units per second; also the body's follow rate
    float rotateSpeed = 10.0f; // turn rate of the head, per second
    float headSize = 1.1f;
    float partSize = 0.8f;
    float cubeSize = 1.5f;      // the side of a cube numbered below 10
    int growEvery = 10;         // destroyed cubes per new body part
    float stickRadius = 150.0f; // pixels of the floating stick at full deflection

    // Guns on the head: each turns by itself and fires a stream of bullets.
    std::vector<glm::vec2> guns{{0.0f, 0.0f}};
    glm::vec2 gunTurn{60.0f, 120.0f}; // degrees per second, drawn per gun
    float fireInterval = 0.067f;      // seconds between shots
    float bulletSpeed = 30.0f;
    float bulletLife = 2.0f;
    float bulletSize = 0.3f;
    float hitReturn = 0.5f; // a bullet that struck a cube flies on this long

    // Cube groups' walks.
    float groupMinRange = 1.0f;
    float groupMaxRange = 6.0f;
    float groupSpeed = 6.0f;

    // Colours.
    glm::vec4 background{0.10f, 0.12f, 0.20f, 1.0f};
    glm::vec4 floor{0.22f, 0.27f, 0.38f, 1.0f};
    glm::vec4 floorLine{0.27f, 0.33f, 0.45f, 1.0f};
    glm::vec4 ground{0.14f, 0.17f, 0.26f, 1.0f}; // beyond the walls
    glm::vec4 wall{0.40f, 0.46f, 0.60f, 1.0f};
    glm::vec4 obstacle{0.55f, 0.52f, 0.62f, 1.0f};
    glm::vec4 head{0.92f, 0.25f, 0.28f, 1.0f};
    glm::vec4 body{0.98f, 0.55f, 0.30f, 1.0f};
    glm::vec4 gun{0.20f, 0.20f, 0.26f, 1.0f};
    glm::vec4 bullet{1.0f, 0.93f, 0.45f, 1.0f};
    glm::vec4 fire{1.0f, 0.62f, 0.18f, 1.0f};
    glm::vec4 cubeText{1.0f, 1.0f, 1.0f, 1.0f};
    // Cube colours by strength: 1-19 the first, 20-29 the second and so on.
    std::vector<glm::vec4> cubeColours{{0.30f, 0.75f, 0.45f, 1.0f}, {0.20f, 0.65f, 0.85f, 1.0f},
                                       {0.45f, 0.45f, 0.95f, 1.0f}, {0.70f, 0.40f, 0.90f, 1.0f},
                                       {0.90f, 0.35f, 0.70f, 1.0f}, {0.95f, 0.40f, 0.35f, 1.0f},
                                       {0.95f, 0.60f, 0.20f, 1.0f}, {0.85f, 0.75f, 0.20f, 1.0f},
                                       {0.60f, 0.60f, 0.60f, 1.0f}, {0.30f, 0.30f, 0.35f, 1.0f}};

    // Panels.
    std::string startText = "Let's play level ";
    std::string playingText = "Level ";
    std::string gameOverText = "Game over";
    std::string completedText = "Level complete!";
    std::string startButton = "START";
    std::string reviveButton = "REVIVE";
    std::string playAgainButton = "PLAY AGAIN";
    std::string nextLevelButton = "NEXT LEVEL";

    std::vector<games::SoundRow> sounds{{"Button", "button"},
                                        {"Win", "win"},
                                        {"Lose", "lose"},
                                        {"Shoot", "laser", 0.35f},
                                        {"Hit", "hit_soft", 0.5f}};

    static BattleSnakeConfig Load();
    static BattleSnakeConfig FromRecord(const engine::RecordReader& record);
};

// One level as authored. Positions are x-z on the field; a group's cubes sit at
// offsets from the group's home.
struct BattleSnakeLevelData {
    struct Cube {
        glm::vec2 at{0.0f};
        int score = 50;
    };
    struct Group {
        glm::vec2 at{0.0f};
        std::vector<Cube> cubes;
    };
    struct Obstacle {
        glm::vec2 at{0.0f};
        glm::vec2 size{1.0f};
    };
    std::vector<Cube> cubes;
    std::vector<Group> groups;
    std::vector<Obstacle> obstacles;

    int CubeCount() const;

    // The level, or nullopt with `why` set: a cube numbered below 1, or no cube at
    // all (a level that could never be completed).
    static std::optional<BattleSnakeLevelData> FromRecord(const engine::RecordReader& record,
                                                          std::string& why);
};

namespace battle_snake {

inline constexpr int kMinLevel = 1;
inline constexpr int kMaxLevel = 20;

// The record name of level `n`.
std::string LevelRecordName(int n);
// Level `n` read from its record; nullopt with `why` set when it is missing or refused.
std::optional<BattleSnakeLevelData> LoadLevel(int n, std::string& why);
// A stored level number held to min..max.
int ClampLevel(int stored, int min = kMinLevel, int max = kMaxLevel);
// The level after `n`, wrapping from max to min.
int NextLevel(int n, int min = kMinLevel, int max = kMaxLevel);
// The colour a cube of `maxScore` takes from `count` colours; -1 with none.
int MaterialIndex(int maxScore, int count);
// The uniform scale of a cube numbered `maxScore`.
float CubeScale(int maxScore);

} // namespace battle_snake
