#pragma once
// Happy hippo: red and blue balls roll about a pond between two hippos. A tap
// makes a hippo bite (its mouth is open for 0.28 s); a ball of its own colour
// scores 2, one of the other colour costs 1, and every eaten ball comes back.
// First to 50 (25) wins. Once the match has ended, or while the revive offer
// waits, bites score nothing and the bot waits.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {
class Object;
}
class HippoCom;
class HippoPlayer;

namespace Brimo {

class HappyHippoController : public engine::Component {
public:
    static HappyHippoController* Instance() { return instance_.get(); }
    engine::Handle<::HippoCom> HippoCom;
    engine::Handle<HippoPlayer> HippoPlayer2;
    int redHippoScore = 0;
    int blueHippoScore = 0;
    bool isPlaying = true;
    int maxScore = 50;

    void UpdateScore(bool isRedHippo, int score);
    void CheckWinLose();
    void RevivalPlayerRed();
    bool Open() const { return isPlaying && !match_.Ended(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    inline static engine::Handle<HappyHippoController> instance_;
    MatchLink match_{"HappyHippoController"};
};

} // namespace Brimo

// A hippo: each press of its area is a bite, unless one is under way.
class HippoPlayer : public engine::Component {
public:
    static constexpr float kSplashAt = 0.24f;
    static constexpr float kBiteEnd = 0.32f;
    std::string Effect; // the splash template
    engine::Handle<engine::Object> EffectPos;
    engine::Handle<engine::Object> mouth; // open only while biting
    engine::Handle<engine::Object> head;  // thrust forward by the bite
    float reach = 1.1f;
    float speed = 2.0f;
    bool isTap = false;

    void PointDown();

private:
    engine::Routine Bite();
};

class HippoCom : public HippoPlayer {
public:
    float randomTime = 4.0f;
    void SetCom(int level);
    void SetStart();

private:
    engine::Routine ComTap();
    bool started_ = false;
};

class HappyHippoBall : public engine::Component {
public:
    bool IsRedBall = true;
    void RightHippo();
    void FalseHippo();

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Eaten(bool scorerIsRed, int points, const char* label);
    bool eaten_ = false;
};

class HappyHippoSpawnBall : public engine::Component {
public:
    std::string RedBall, BlueBall; // templates
    std::array<engine::Handle<engine::Object>, 2> SpawnPos;
    std::vector<engine::Handle<engine::Object>> HappyHippoBalls;
    int countRedBall = 6;
    int countBlueBall = 6;

    void Spawn();
    void SpawnMoreBall(bool isRed);
    void CheckNull();

protected:
    void Start() override;

private:
    engine::Routine SpawnBall(int numberOfBall, std::string templ);
};

// Floating "+2" / "-1" labels, from the label template.
class HappyHippoScoreText : public engine::Component {
public:
    std::string Point;
    std::array<glm::vec4, 3> Colors{};
    void ScoreText(bool isRedHippo, const std::string& score, glm::vec3 pos);
};

// The game's sounds by name: a ball eaten, the splash of a bite.
class HappyHippoSoundManager : public engine::Component {
public:
    static void PlayBallSound();
    static void PlayHitWaterSound();
};

// On the splash template: its sound when it is made.
class HippoHitWater : public engine::Component {
protected:
    void Start() override;
};

// Removes its object a set time after its first frame.
class DestroyAfterTime : public engine::Component {
public:
    float DestroyTime = 1.0f;

protected:
    void Start() override;
};
