#pragma once
// Sashimi chopsticks duel: a round table of sushi turns between the players. A tap
// snaps a player's chopsticks shut over the table: on a piece it scores the
// piece's value plus one (sashimi 2, other sushi 3), on the bare table it costs
// one (never below 0). An empty table slows to a stop and a new set is laid out;
// from the second set on, unless the remote switch says otherwise, the game's own
// continue offer opens once before it. First to 15 (7) wins; both at the target
// draw. The bot snaps when its ray meets a piece. While an offer or a notice is
// open nothing scores and the bot waits; at the end every routine stops.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine
class SashimiPlayer;
class SashimiBot;
class SashimiTableCircle;

// One piece of sushi on the table.
class SashimiTarget : public engine::Component {
public:
    static constexpr float kCaughtFor = 0.5f;
    int scoreSushi = 2;
    std::string kind;
    float radius = 0.45f;
    bool caught = false;
    engine::Handle<engine::Object> target, targetBlue; // where red's and blue's catches go
    std::vector<engine::Handle<engine::Object>> looks; // one per kind, named after it

    void Lay(const std::string& kindName);
    void Catch(bool byRed);
    // On the table and not yet caught.
    bool Open() const;

protected:
    void LateUpdate() override;

private:
    engine::Routine Leave();
    glm::vec3 from_{0.0f};
    float t_ = 0.0f;
    bool caughtByRed_ = true;
};

class SashimiTableCircle : public engine::Component {
public:
    static constexpr float kLayOutPause = 1.35f;
    static constexpr float kWatchEvery = 0.2f;
    std::vector<engine::Handle<SashimiTarget>> refabSushi;
    std::vector<glm::vec2> posSpawn; // local, one per piece
    std::vector<std::string> sprites_Sushi;
    float rotateSpeed = 0.0f;
    bool isRotate = false;
    int step = 0;
    engine::Handle<engine::Object> ButtonContinue, ButtonContinueWith3Point;
    bool adsCustom = false; // lay out at once, with no offer
    bool offerOpen = false;
    int offers = 0;

    void spawnSushi();
    void LayOut();
    void ContinueOnClick();
    void ContinueWith3PointOnClick();
    void StopPlay();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine playRotate();
    engine::Routine stopRotate();
    engine::Routine checkSushi();
    engine::Routine StartRound();
    void Resume(bool interstitial);
};

// One pair of chopsticks; the press on its half asks for a strike.
class SashimiPlayer : public engine::Component {
public:
    static constexpr float kCloseFor = 0.01f;
    bool isRedPlayer = true;
    bool isTap = false;
    bool isRotate = false; // the table's, read every frame
    bool stopped = false;
    engine::Handle<SashimiTableCircle> sashimiTableCircle;
    glm::vec2 tips{0.0f}; // the strike point in world space
    float tipsRadius = 0.3f;
    engine::Handle<engine::Object> sticks, colorOb; // drawn: closing sticks, table flash
    int strikes = 0;

    void PointDown();

protected:
    void Update() override;
    void LateUpdate() override;
    virtual float CloseFor() const { return kCloseFor; }

private:
    engine::Routine Strike();
    void Contact();
    bool striking_ = false;
    float flash_ = 0.0f;
    float closed_ = 0.0f;
};

class SashimiBot : public SashimiPlayer {
public:
    struct Stage {
        float offset, time, minTime, maxTime;
    };
    // Easy, Normal, Hard.
    static constexpr Stage kStages[3] = {
        {-0.85f, 0.04f, 0.6f, 0.8f}, {-0.25f, 0.02f, 0.6f, 0.8f}, {0.75f, 0.01f, 0.4f, 0.6f}};
    static constexpr float kFirstWait = 3.0f;
    static constexpr float kRayLength = 5.0f;
    glm::vec2 posRaycast{0.0f}; // world; its direction is the bot's up (down the screen)
    float x = 0.0f;             // the ray origin's world x, remembered at wake
    float time = 0.04f, minTime = 0.6f, maxTime = 0.8f;

    void SetBot(int botStage);
    void StartBot();
    // The open piece the ray meets, or null.
    SashimiTarget* RayHit() const;

protected:
    void Awake() override;
    float CloseFor() const override { return 0.1f; }

private:
    engine::Routine RayCastCheck();
    bool started_ = false;
};

namespace Brimo {

class SashimiController : public engine::Component {
public:
    static SashimiController* Instance() { return instance_.get(); }
    engine::Handle<SashimiPlayer> redPlayer, bluePlayer;
    engine::Handle<SashimiBot> aIPlayer;
    engine::Handle<SashimiTableCircle> table;
    int redScore = 0;
    int blueScore = 0;
    int maxScore = 15;

    void UpdateScore(bool isRedPlayer, int score);
    void CheckWinLose();
    void RevivalPlayerRed();
    void AddThreePoints();
    bool Holding() const;
    bool CountOver() const { return countOver_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetPvPOrCom();
    void StopEverything();
    inline static engine::Handle<SashimiController> instance_;
    MatchLink match_{"SashimiController"};
    bool countOver_ = false;
    bool stopped_ = false;
};

} // namespace Brimo
