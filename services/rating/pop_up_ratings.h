#pragma once
// The rating prompt and the feedback form. Five stars and three buttons: the
// five-star submit opens the store page and ends the prompting for good
// ("RatingsSubmit" = 1), the one-to-four submit restarts the rating timer and
// opens the feedback form, and Later (shown after 5 s of game time) restarts the
// timer. The feedback form sends a mail through the device's mail application.
// Addresses come from RatingsInfo, read from the authored record "config/ratings".
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

// The store and mail addresses every prompt uses.
class RatingsInfo : public engine::Component {
public:
    static constexpr const char* kRecord = "config/ratings";
    std::string URLStore, URLCompanyStore, Gmail, EmailSubject;
    // The publisher's other games, for MoreGameButton.
    std::vector<std::string> MoreGames;

    // Reads the record; a missing key keeps its value, and a bad address is
    // logged and left empty, so nothing opens it.
    void Load(std::string_view record = kRecord);

protected:
    void Awake() override;
};

// "mailto:<address>?subject=<subject Version version>", the subject encoded as
// one query value; empty (logged) when the address is not a plain mail address.
std::string FeedbackMailLink(std::string_view address, std::string_view subject,
                             std::string_view version);

class PopUpRatings;

class StarButton : public engine::Component {
public:
    engine::Handle<PopUpRatings> popUpRatings;
    int starIndex = 0;
    engine::Handle<engine::ui::Button> thisButton;
    engine::Handle<engine::ui::Image> starYellow;

    void OnClick();

protected:
    void Start() override;
};

class QuestionBG;

class QuestionAnswer : public engine::Component {
public:
    engine::Handle<engine::ui::Button> btnSend;
    engine::Handle<QuestionBG> questionBG;
    std::string Gmail, EmailSubject;
    bool UseInRatings = true;
    engine::Handle<PopUpRatings> popUpRatings;

    void btnSendOnClick();
    // Opens the feedback mail; the link it opened (empty when none).
    std::string SendConfirm();

protected:
    void Start() override;
};

// A yes/no question and its two answer forms.
class QuestionBanner;
class QuestionBG : public engine::Component {
public:
    engine::Handle<QuestionBanner> questionBanner;
    engine::Handle<QuestionAnswer> questionAnswerYes, questionAnswerNo;

    void ShowDefaut();
    void ShowQuestionAnswerYes();
    void ShowQuestionAnswerNo();

protected:
    void Awake() override;
};

class QuestionBanner : public engine::Component {
public:
    engine::Handle<QuestionBG> questionBG;
    engine::Handle<engine::ui::Button> btnYes, btnNo;

    void btnYesOnClick();
    void btnNoOnClick();
    // A finger going down on the yes or the no button's area picks that answer.
    void OnFingerDown(glm::vec2 screen);

protected:
    void Update() override;
};

class PopUpRatings : public engine::Component {
public:
    static constexpr const char* kRatingsSubmitKey = "RatingsSubmit";
    static constexpr float kLaterAfter = 5.0f;

    std::vector<engine::Handle<StarButton>> starButtons;
    int StarChoosed = 0;
    engine::Handle<engine::ui::Button> btnSubmit5, btnSubmit1to4, btnLater;
    std::string URLStore, Gmail, EmailSubject;
    engine::Handle<RatingsInfo> ratingsInfo;
    engine::Handle<QuestionAnswer> questionAnswer;
    // The central manager's restart of the rating timer at its 900 s threshold.
    std::function<void()> countTimeForNextRatings;

    // Shows the popup on every raise of `openRatings` while both live.
    void Connect(engine::Event<>& openRatings);

    void ShowPopUp();
    void SetStarChoosed(int starIndex);
    void OnClickLater();
    void OnClickSubmit5();
    void OnClickSubmit1to4();
    void GoToStore();
    void SendEmailWithSubject();
    bool IsShowing() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Build();
    void Hide();
    engine::Routine ShowLaterAfterWait();
    engine::Connection open_;
    engine::RoutineId laterRoutine_;
};

// Opens one of the publisher's games: the first two links share 40 % of the
// taps, the rest share the other 60 %.
class MoreGameButton : public engine::Component {
public:
    engine::Handle<engine::ui::Button> BtnMoreGame;
    engine::Handle<RatingsInfo> ratingInfo;
    std::vector<std::string> ArrayURLGames;

    // The link a draw of 0..99 and a second draw pick (tests pass both).
    static std::size_t PickLink(int draw, int second, std::size_t count);
    void OnClickMoreGame();

protected:
    void Start() override;
};

class OpenURL : public engine::Component {
public:
    std::string url;
    void OnClick();
};

// Settings only.
class InternetChecker : public engine::Component {
public:
    bool internetConnected = true;
    bool noInternetConnected = true;
    float timePlay = 0;
    float timeDelay = 2;
};
