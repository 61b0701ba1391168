#pragma once
// Math quiz race: both halves show the same question and three answers; the first
// press decides the round (right: a point for the presser, wrong: a point for the
// other side). Rounds follow a fixed timeline from the deciding press: score at
// 1.5 s, answers hide at 2 s, the end test at 2.5 s, the next question at 4 s and
// answers are taken 0.75 s after a question shows. The match ends once; after the
// end, and while the revive offer is open, no round starts and the bot waits.
#include "games/reflex/math-quiz/math_quiz_config.h"

#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/ui/pointer_events.h"

#include <array>

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
} // namespace engine::ui

namespace Brimo {

class MathQuizGameController : public engine::Component {
public:
    static constexpr const char* kWinSound = "Win";
    static constexpr const char* kLoseSound = "Lose";
    static constexpr float kShowDelay = 0.75f;
    static constexpr float kShowTime = 0.25f;
    static constexpr float kScoreDelay = 1.5f;
    static constexpr float kHideDelay = 2.0f;
    static constexpr float kEndTestDelay = 2.5f;
    static constexpr float kNextRoundDelay = 4.0f;
    static constexpr float kAlphaWhenNotInteractable = 0.8f;

    struct Side {
        engine::Handle<engine::ui::Text> task;
        std::array<engine::Handle<engine::ui::CanvasGroup>, 3> groups;
        std::array<engine::Handle<engine::ui::Image>, 3> faces;
        std::array<engine::Handle<engine::ui::Text>, 3> labels;
    };

    std::vector<MathQuizQuestion> questions;
    std::array<float, 3> botSeconds{7.0f, 5.0f, 3.0f};
    std::array<float, 3> winRates{0.25f, 0.5f, 0.75f};
    Side red, blue;
    glm::vec4 faceDefault{0.95f, 0.95f, 0.97f, 1.0f};
    glm::vec4 faceCorrect{0.30f, 0.78f, 0.36f, 1.0f};
    glm::vec4 faceWrong{0.86f, 0.24f, 0.22f, 1.0f};

    int redPlayerScore = 0;
    int bluePlayerScore = 0;
    int maxScore = 7;
    // The bot (a bot match only): mean answer time and its spread, chance of right.
    bool botOn = false;
    float difficulty = 1.0f;
    float minTimeToAnswer = 0.5f;
    float maxTimeToAnswer = 1.5f;
    float winRate = 0.5f;

    // A touch on a side's button (1..3): counts while the match plays, and for
    // blue only in a two-player match.
    void ButtonOnClick(bool isRed, int indexButton);
    // A press that counts while answers are taken; true when it decided the round.
    bool Answer(bool isRed, int indexButton);
    void StartGame();
    void UpdateScore(GamePlayer player, int score);
    void CheckWinLose();
    void RevivalPlayerRed();

    bool canAnswer() const { return canAnswer_; }
    const MathQuizQuestion* currentQuestion() const;
    const std::array<int, 3>& answers() const { return answers_; }
    // The button (1..3) showing the right answer; 0 before the first round.
    int RightButton() const;
    int roundsStarted() const { return rounds_; }
    bool ended() const { return match_.Ended(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine ShowAnswers();
    engine::Routine HideAnswers();
    engine::Routine RoundTimeline(GamePlayer scorer);
    engine::Routine BotPlay();
    bool Holding() const;
    void SetAnswersLook(float alpha);
    void PlayWinSound(GamePlayer player);
    void PlayLoseSound();

    MatchLink match_{"MathQuizGameController"};
    int question_ = -1;
    std::array<int, 3> answers_{0, 0, 0};
    bool canAnswer_ = false;
    bool timelineRunning_ = false;
    bool stopped_ = false;
    int rounds_ = 0;
    GamePlayer lastWinner_ = GamePlayer::None;
    float winPitch_ = 1.0f;
};

// A touch target over one answer button: the press counts at the finger's down.
class MathQuizAnswerButton : public engine::Component, public engine::ui::IPointerDownHandler {
public:
    engine::Handle<MathQuizGameController> game;
    bool isRed = true;
    int indexButton = 1;
    void OnPointerDown(const engine::ui::PointerEventData& e) override;
};

} // namespace Brimo
