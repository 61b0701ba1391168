/*
 * Runs one coin flip at a time, from the tap to the saved tally. FlipCoin draws the side first,
 * then sets two things going: the animation, and a delayed ShowResult that shows the card and
 * counts the side. isFlipping stays true after the result, so Restart is what makes the next flip
 * possible. Restart stops both before it resets the result and position they use. Parts are
 * reached through handles that are tested first, so a missing one is skipped.
 */
#include "games/party/coin-flip/ui_coin.h"

#include "games/common/decider_tool.h"
#include "games/party/coin-flip/coin_data.h"

#include "shell/framework/match_link.h"

#include "foundation/oxbe/delegate.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/random/random.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

#include <cmath>
#include <numbers>

// ---- set-up

void UICoin::Start() {
    Brimo::MatchLink::SetState(GameState::PLAY);
    // Called for its clamping: UpdateCoinText reads instance() directly.
    CoinData::Loaded();
    if (coin)
        rest_ = coin->anchoredPosition;
    if (restartButton)
        restartButton->onClick.Add(this, &UICoin::Restart);
    if (nextButton)
        nextButton->onClick.Add(this, &UICoin::PlayNextRandomGame);
    if (resultGroup)
        resultGroup->SetActive(false);
    ShowSide(0, 1.0f);
    UpdateCoinText();
}

// ---- update

void UICoin::Update() {
    if (games::ToolInputLive()) {
        using engine::Input;
        // A release counts where it ends; one that ends on a button was the button's.
        bool released = false;
        glm::vec2 at{0.0f};
        // The mouse comes first; touch 0 is looked at only when no mouse release was seen, so a
        // frame asks for one flip at most.
        if (Input::GetMouseButtonUp(0)) {
            released = true;
            at = Input::mousePosition();
        } else if (Input::touchCount() > 0 &&
                   Input::GetTouch(0).phase == engine::TouchPhase::Ended) {
            released = true;
            at = Input::GetTouch(0).position;
        }
        if (released && !games::OverInterface(at))
            FlipCoin();
    }
    UpdateCoinText();
}

void UICoin::FlipCoin() {
    if (isFlipping)
        return;
    pendingResult_ = true;
    pending_ = Oxbe::Delegate::Schedule(this, finishTime, [this] { ShowResult(); });
    isFlipping = true;
    // Either 0 or 1, an index into coinResults. It is set before StartRoutine because the
    // animation reads it to choose its faces.
    result = engine::Random::Range(0, 2);
    if (resultImage)
        resultImage->color = coinResults[static_cast<std::size_t>(result)].colour;
    if (animation_)
        StopRoutine(animation_);
    animation_ = StartRoutine(FlipAnimation());
    games::PlayToolSound("CoinFlip");
}

void UICoin::ShowResult() {
    pendingResult_ = false;
    games::PlayToolSound("GameOver2");
    const Side& side = coinResults[static_cast<std::size_t>(result)];
    if (resultText)
        resultText->text = side.name;
    if (resultGroup)
        resultGroup->SetActive(true);
    // Counted only here, so a flip that Restart cancels never reaches the tally.
    CoinData::Loaded().Count(result);
    UpdateCoinText();
}

void UICoin::Restart() {
    games::LogToolReplay();
    games::PlayToolSound("Btn");
    // A result still to come belongs to the flip being cleared.
    if (pendingResult_)
        StopRoutine(pending_);
    pendingResult_ = false;
    if (animation_)
        StopRoutine(animation_);
    if (resultGroup)
        resultGroup->SetActive(false);
    result = 0;
    if (coin)
        coin->anchoredPosition = rest_;
    ShowSide(0, 1.0f);
    if (resultImage)
        resultImage->color = glm::vec4(0.0f);
    UpdateCoinText();
    isFlipping = false;
}

void UICoin::PlayNextRandomGame() {
    games::NextRandomEntry();
}

// The coin turns over about its horizontal axis a fixed number of half turns,
// rising and falling once, and lands on the side drawn. Real time, as the result.
engine::Routine UICoin::FlipAnimation() {
    // With a finishTime of 3 the coin moves for 2.4 seconds and lies still for the last 0.6 before
    // the result.
    const float duration = std::max(0.1f, finishTime * 0.8f);
    const int halfTurns = std::max(1, flipHalfTurns);
    for (float t = 0; t < duration;) {
        co_await engine::NextFrame{};
        t = std::min(duration, t + engine::Time::unscaledDeltaTime());
        // p is the number of half turns done. Halfway through 9 of them p is 4.5: the cosine is 0,
        // so the coin is edge-on, which is where lround switches the face. There left goes from 5
        // to 4, and an even number left shows the drawn side; at the end left is 0.
        const float p = t / duration * static_cast<float>(halfTurns);
        const int left = halfTurns - static_cast<int>(std::lround(p));
        ShowSide(left % 2 == 0 ? result : 1 - result,
                 std::abs(std::cos(p * std::numbers::pi_v<float>)));
        if (coin)
            coin->anchoredPosition =
                rest_ +
                glm::vec2(0, hopHeight * std::sin(t / duration * std::numbers::pi_v<float>));
    }
    ShowSide(result, 1.0f);
    if (coin)
        coin->anchoredPosition = rest_;
}

// ---- draw

void UICoin::ShowSide(int side, float squash) {
    const Side& s = coinResults[static_cast<std::size_t>(side == 1 ? 1 : 0)];
    if (coinFace)
        coinFace->color = s.colour;
    if (coinLetter)
        coinLetter->text = s.letter;
    // The 0.04 floor keeps the coin a thin line when it is edge-on instead of scaling it to
    // nothing.
    if (coin)
        coin->object().transform().setLocalScale({1.0f, std::max(0.04f, squash), 1.0f});
}

void UICoin::UpdateCoinText() {
    const CoinData& d = CoinData::instance();
    if (coin0Text)
        coin0Text->text = coinResults[0].name + "  " + std::to_string(d.coin0);
    if (coin1Text)
        coin1Text->text = coinResults[1].name + "  " + std::to_string(d.coin1);
}
