#pragma once
// The fata cannons match: both walls start with 15 health (10 in the shorter
// match), every creep blow takes one, the first side at 0 loses. In a bot match
// red's loss is offered as a revive, which gives red its starting health back.
// Nothing waits for the countdown: spawners, creeps and cannons run from the
// first frame.
#include "foundation/utils/singleton.h"
#include "shell/framework/match_link.h"

#include "engine/core/handle.h"

class FataBot;
class FataCannone;

class FataController : public Tools::Singleton<FataController> {
public:
    static constexpr int kHealth = 15;
    static constexpr int kReducedHealth = 10;

    engine::Handle<FataBot> fataBot;
    engine::Handle<FataCannone> FataPlayer2;
    engine::Handle<engine::Object> PlayerBlue;
    int redScore = kHealth;
    int blueScore = kHealth;
    // The health both sides started this match with.
    int startHealth = kHealth;

    struct BotLevel {
        float idBot;
        float distanceForceBot;
    };
    static BotLevel LevelFor(BotState level);

    void UpdateScore(bool isRedPlayer, int score);
    void CheckWinLose();
    void RevivalPlayerRed();
    bool ReviveOffered() const { return match_.OfferUp(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Brimo::MatchLink match_{"FataCannons"};
};
