#pragma once
// The win tally of this launch ("score_p1", "score_p2" in the typed store, zeroed
// at every launch) and the checksummed gold balance ("gold", 100 at first).
#include "shell/types.h"

#include "foundation/utils/persistent_singleton.h"

namespace Brimo {

class GameDataHandler : public Tools::PersistentSingleton<GameDataHandler> {
public:
    static constexpr const char* KEY_SCORE_P1 = "score_p1";
    static constexpr const char* KEY_SCORE_P2 = "score_p2";
    static constexpr const char* KEY_GOLD = "gold";
    static constexpr const char* KEY_REVIEW = "revieww";
    static constexpr int MAX_LEVEL = 100;
    static constexpr int kStartGold = 100;

    // P1 or P2: that side's count grows by one, is stored and announced through
    // the hub's SetMainScore; any other value changes nothing.
    void AddScore(GamePlayer player);
    void AddGold(int value);
    // Refused (false, nothing changes) when the balance is below `value`.
    bool MinusGold(int value);
    bool IsEnoughGold(int value) const { return _gold >= value; }

    int ScoreP1() const { return _scoreP1; }
    int ScoreP2() const { return _scoreP2; }
    int Gold() const { return _gold; }
    bool IsReview() const { return _isReview; }

    // The level template reads the red side's count as its level number.
    int scoreP1() const { return _scoreP1; }

protected:
    void Start() override;

private:
    int _scoreP1 = 0;
    int _scoreP2 = 0;
    int _gold = kStartGold;
    bool _isReview = false;
};

} // namespace Brimo
