#pragma once
// The water game's match: the first to the target (15, or 7 in the shorter
// match) wins. It reports both scores at its first frame, invokes the setup hook
// the baskets and buttons listen to, raises the countdown and plays on it; only
// the bot waits for the count's end. Points count in every state: the shell keeps
// the first end. There is no revive.
#include "shell/framework/match_link.h"
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace Brimo {
class AudioInGame;
}

class WaterGame_Manager : public engine::Component {
public:
    enum class StateWaterGame { Start, Playing, End };
    enum class Side { Left, Right };

    static constexpr int kMaxScore = 15;
    static constexpr int kReducedMaxScore = 7;
    static constexpr const char* ButtonSoundRedLeft = "watergame_buttonSoundRedLeft";
    static constexpr const char* ButtonSoundRedRight = "watergame_buttonSoundRedRight";
    static constexpr const char* ButtonSoundBlueLeft = "watergame_buttonSoundBlueLeft";
    static constexpr const char* ButtonSoundBlueRight = "watergame_buttonSoundBlueRight";
    static constexpr const char* ScoreSoundRed = "watergame_scoreSoundRed";
    static constexpr const char* ScoreSoundBlue = "watergame_scoreSoundBlue";

    static WaterGame_Manager* Instance() { return instance_.get(); }

    engine::Event<> OnSetUpPvPOrCom;
    StateWaterGame stateWaterGame = StateWaterGame::Start;
    int maxScore = kMaxScore;
    int P1Score = 0;
    int P2Score = 0;
    engine::Handle<Brimo::AudioInGame> audio;

    void AddScore(GamePlayer gamePlayer);
    void PlaySoundButton(GamePlayer gamePlayer, Side side);
    void PlaySoundScore(GamePlayer gamePlayer);
    // Called on every score; the ball controller plays that side's effects.
    engine::Event<GamePlayer> OnScore;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetPvPOrCom();
    Brimo::MatchLink match_{"WaterGame"};
    inline static engine::Handle<WaterGame_Manager> instance_;
};
