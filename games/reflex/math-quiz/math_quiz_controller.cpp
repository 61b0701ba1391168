/*
 * Runs the quiz as a chain of rounds: StartGame deals a question, ShowAnswers fades the buttons in
 * and opens answering, and Answer locks the round and starts RoundTimeline, which scores, hides,
 * tests for the end and calls StartGame again. Touches and the bot both end in Answer, so
 * canAnswer_ decides who was first. StartGame, Answer and CheckWinLose do nothing while Holding,
 * and Update stops the routines once the match is over. timelineRunning_ tells a revive whether
 * the next round is already on its way.
 */
#include "games/reflex/math-quiz/math_quiz_controller.h"

#include "shell/audio_in_game.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/random/random.h"
#include "engine/ui/make.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>

namespace Brimo {

using NotiType = NotiForInterAds::ScoreNotiType;

// ---- set-up ------------------------------------------------------------------

void MathQuizGameController::Start() {
    maxScore = MatchLink::UseReduceWinPoint() ? 4 : 7;
    redPlayerScore = bluePlayerScore = 0;
    SetAnswersLook(0.0f);
    // The callback is set before the count starts, so its end cannot be missed.
    match_.OnCountdownEnd([this] { StartGame(); });
    match_.StartCountdown();
    if (!MatchLink::PvsP()) {
        const BotState level = MatchLink::Level();
        // Any strength but Normal and Hard plays Easy.
        const std::size_t i = level == BotState::Hard ? 2 : level == BotState::Normal ? 1 : 0;
        difficulty = botSeconds[i];
        // The bot's waits spread evenly around its mean time: a mean of 5 seconds gives 2.5 to
        // 7.5.
        minTimeToAnswer = difficulty * 0.5f;
        maxTimeToAnswer = difficulty * 1.5f;
        winRate = winRates[i];
        botOn = true;
        match_.OnRevive([this] { RevivalPlayerRed(); });
        // The bot's loop starts during the countdown and idles until the state is PLAY.
        StartRoutine(BotPlay());
    }
}

void MathQuizGameController::OnDestroy() {
    match_.Disconnect();
}

// Everything stops at the first end, whoever reported it.
void MathQuizGameController::Update() {
    // stopped_ latches, so the shutdown runs once even though the end condition stays true.
    if (!stopped_ && (match_.Ended() || MatchLink::State() == GameState::END)) {
        stopped_ = true;
        canAnswer_ = false;
        StopAllRoutines();
    }
}

bool MathQuizGameController::Holding() const {
    return stopped_ || match_.Ended() || match_.OfferUp() || MatchLink::State() == GameState::END;
}

// ---- rounds ------------------------------------------------------------------

const MathQuizQuestion* MathQuizGameController::currentQuestion() const {
    if (question_ < 0 || question_ >= static_cast<int>(questions.size()))
        return nullptr;
    return &questions[static_cast<std::size_t>(question_)];
}

int MathQuizGameController::RightButton() const {
    const MathQuizQuestion* q = currentQuestion();
    if (!q)
        return 0;
    // Buttons count from 1, which leaves 0 free to mean that no button holds the right answer.
    for (int i = 0; i < 3; ++i)
        if (answers_[static_cast<std::size_t>(i)] == q->right)
            return i + 1;
    return 0;
}

void MathQuizGameController::StartGame() {
    if (Holding() || questions.empty())
        return;
    MatchLink::SetState(GameState::PLAY);
    ++rounds_;
    // Each round draws from the whole list, so a question can come up again.
    question_ = engine::Random::Range(0, static_cast<int>(questions.size()));
    const MathQuizQuestion& q = questions[static_cast<std::size_t>(question_)];
    // The three places are equally likely for the right answer; wrong1 stays ahead of wrong2 in
    // each layout.
    switch (engine::Random::Range(0, 3)) {
    case 0:
        answers_ = {q.right, q.wrong1, q.wrong2};
        break;
    case 1:
        answers_ = {q.wrong1, q.right, q.wrong2};
        break;
    default:
        answers_ = {q.wrong1, q.wrong2, q.right};
        break;
    }
    const std::string text = MathQuizQuestionText(q);
    // Both sides get the same question and button order, and the colours left by the last press
    // are reset.
    for (Side* side : {&red, &blue}) {
        if (engine::ui::Text* t = side->task.get())
            t->text = text;
        for (std::size_t i = 0; i < 3; ++i) {
            if (engine::ui::Text* l = side->labels[i].get())
                l->text = std::to_string(answers_[i]);
            if (engine::ui::Image* f = side->faces[i].get())
                f->color = faceDefault;
        }
    }
    // Answering stays shut until ShowAnswers opens it, so a press cannot hit the new question
    // while its buttons are still invisible.
    canAnswer_ = false;
    SetAnswersLook(0.0f);
    StartRoutine(ShowAnswers());
}

void MathQuizGameController::SetAnswersLook(float alpha) {
    for (Side* side : {&red, &blue})
        for (auto& g : side->groups)
            if (engine::ui::CanvasGroup* group = g.get())
                group->alpha = alpha;
}

engine::Routine MathQuizGameController::ShowAnswers() {
    co_await engine::WaitForSeconds{kShowDelay};
    // Presses count from the start of the fade, not from its end.
    canAnswer_ = true;
    for (float t = 0.0f; t < kShowTime; t += engine::Time::deltaTime()) {
        // Answer has dimmed the buttons by then, and carrying on with the fade would brighten them
        // again.
        if (!canAnswer_) // a press already decided the round
            co_return;
        SetAnswersLook(t / kShowTime);
        co_await engine::NextFrame{};
    }
    if (canAnswer_)
        SetAnswersLook(1.0f);
}

engine::Routine MathQuizGameController::HideAnswers() {
    // The fade-out begins at the dimmed level Answer left behind, so the buttons do not jump.
    const float from = kAlphaWhenNotInteractable;
    for (float t = 0.0f; t < kShowTime; t += engine::Time::deltaTime()) {
        SetAnswersLook(from * (1.0f - t / kShowTime));
        co_await engine::NextFrame{};
    }
    SetAnswersLook(0.0f);
}

void MathQuizGameController::ButtonOnClick(bool isRed, int indexButton) {
    if (MatchLink::State() != GameState::PLAY)
        return;
    if (!isRed && !MatchLink::PvsP()) // the bot's buttons ignore touches
        return;
    Answer(isRed, indexButton);
}

// Returns false, with nothing changed, when the press does not count. Touch and bot share this
// path, so the same checks hold for both.
bool MathQuizGameController::Answer(bool isRed, int indexButton) {
    const MathQuizQuestion* q = currentQuestion();
    if (!canAnswer_ || Holding() || !q || indexButton < 1 || indexButton > 3)
        return false;
    canAnswer_ = false; // only the first press of a round counts
    const std::size_t i = static_cast<std::size_t>(indexButton - 1);
    const bool right = answers_[i] == q->right;
    const GamePlayer presser = isRed ? GamePlayer::P1 : GamePlayer::P2;
    // A wrong press gives the point to the other side: if red misses, P2 scores.
    const GamePlayer scorer = right ? presser : isRed ? GamePlayer::P2 : GamePlayer::P1;
    SetAnswersLook(kAlphaWhenNotInteractable);
    if (engine::ui::Image* f = (isRed ? red : blue).faces[i].get())
        f->color = right ? faceCorrect : faceWrong;
    if (right)
        PlayWinSound(presser);
    else
        PlayLoseSound();
    // Set before the routine starts, so a revive during the timeline does not begin a second round
    // beside it.
    timelineRunning_ = true;
    StartRoutine(RoundTimeline(scorer));
    return true;
}

engine::Routine MathQuizGameController::RoundTimeline(GamePlayer scorer) {
    co_await engine::WaitForSeconds{kScoreDelay};
    UpdateScore(scorer, 1);
    // The delay constants are measured from the press, so each wait is the difference from the one
    // before.
    co_await engine::WaitForSeconds{kHideDelay - kScoreDelay};
    StartRoutine(HideAnswers());
    co_await engine::WaitForSeconds{kEndTestDelay - kHideDelay};
    CheckWinLose();
    co_await engine::WaitForSeconds{kNextRoundDelay - kEndTestDelay};
    // Cleared before StartGame, since that call may do nothing while the offer is open; a later
    // revive then knows it must start the round itself.
    timelineRunning_ = false;
    StartGame(); // nothing while the offer is open or after the end
}

void MathQuizGameController::UpdateScore(GamePlayer player, int score) {
    int& s = player == GamePlayer::P1 ? redPlayerScore : bluePlayerScore;
    // The clamp keeps the score between 0 and the target.
    s = std::clamp(s + score, 0, maxScore);
    MatchLink::ReportScore(player == GamePlayer::P1 ? GamePlayer::P1 : GamePlayer::P2, s,
                           NotiType::NoScore, s < maxScore, 1);
}

void MathQuizGameController::CheckWinLose() {
    // Holding also covers an open offer, so the same score cannot raise a second one.
    if (Holding())
        return;
    if (redPlayerScore >= maxScore) {
        match_.End(GamePlayer::P1);
    } else if (bluePlayerScore >= maxScore) {
        // Against the bot, reaching the target does not end the match here; red is offered a
        // revive first.
        if (MatchLink::PvsP())
            match_.End(GamePlayer::P2);
        else
            match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
    }
    // The next frame's Update stops the routines; this one may be running in one.
}

// A watched revive: the bot's points go, red keeps his, and the rounds go on.
void MathQuizGameController::RevivalPlayerRed() {
    bluePlayerScore = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, NotiType::HasScore, false, 1);
    CheckWinLose();
    // An offer taken quickly finds the timeline still running, and its last step starts the round.
    // Taken later, that step has already passed without effect, so the round starts here.
    if (!timelineRunning_)
        StartGame();
}

// ---- sounds ------------------------------------------------------------------

// A player's right answers in a row climb in pitch; anything else starts again.
void MathQuizGameController::PlayWinSound(GamePlayer player) {
    // Three right answers in a row by one player play at pitch 1.0, 1.1 and 1.2. A right answer by
    // the other player drops back to 1.0.
    winPitch_ = lastWinner_ == player ? winPitch_ + 0.1f : 1.0f;
    lastWinner_ = player;
    if (auto* audio = AudioInGame::Instance()) {
        if (engine::AudioSource* src = audio->GetAudioSourceByNameSound(kWinSound)) {
            src->setPitch(winPitch_);
            src->Play();
        }
    }
}

void MathQuizGameController::PlayLoseSound() {
    // Clearing the last winner breaks the streak, so the next right answer by either player plays
    // at 1.0.
    lastWinner_ = GamePlayer::None;
    if (auto* audio = AudioInGame::Instance())
        audio->Play(kLoseSound);
}

// ---- bot ---------------------------------------------------------------------

engine::Routine MathQuizGameController::BotPlay() {
    while (!stopped_) {
        if (MatchLink::State() != GameState::PLAY || Holding()) {
            // The short wait also hands control back; without it this loop would spin inside one
            // frame.
            co_await engine::WaitForSeconds{0.25f};
            continue;
        }
        co_await engine::WaitForSeconds{engine::Random::Range(minTimeToAnswer, maxTimeToAnswer)};
        // The match may have ended or an offer opened during the wait, so the state is tested
        // again.
        if (MatchLink::State() != GameState::PLAY || Holding())
            continue;
        const float x = engine::Random::Value();
        // Looked up after the wait, so the bot answers the question now on screen, even if the
        // round changed meanwhile.
        const int right = canAnswer_ ? RightButton() : 0;
        if (right == 0)
            continue; // between rounds a press does nothing
        // With winRate 0.75, a draw of 0.6 presses the right button. A draw of 0.9 presses a wrong
        // one: button 2 if the right answer is on 1, otherwise button 1.
        if (x < winRate)
            Answer(false, right);
        else if (x > winRate)
            Answer(false, right == 1 ? 2 : 1); // the first wrong number in button order
    }
}

void MathQuizAnswerButton::OnPointerDown(const engine::ui::PointerEventData&) {
    // The handle is resolved at each press, and a press with no controller behind it does nothing.
    if (MathQuizGameController* g = game.get())
        g->ButtonOnClick(isRed, indexButton);
}

} // namespace Brimo
