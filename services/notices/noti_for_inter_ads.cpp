/*
 * Shows a round's result on one of two half-screen panels until a Continue button is pressed.
 * Awake builds or adopts the panels and hooks up their buttons; ShowRedNoti and ShowBlueNoti then
 * pick a panel and set its text. Both buttons end in Continue, and the hub's event ends in
 * DisableAllNoti. Those two also switch off the component's own object, which the show methods do
 * not switch back on, so the caller has to. ButtonContinueShowing works separately and places its
 * button each time it is enabled.
 */
#include "services/notices/noti_for_inter_ads.h"

#include "services/ads/ad_assignment.h"
#include "services/common/ui_look.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/make.h"
#include "engine/ui/ui_system.h"

namespace {

std::string ScoredText(const char* who, int scorePlus) {
    return std::string(who) + " scored " + std::to_string(scorePlus) + " point!";
}

void SetText(engine::Handle<engine::ui::Text>& label, std::string text) {
    if (label)
        label->text = std::move(text);
}

struct Panel {
    engine::Object* root;
    engine::ui::Text* text;
    engine::ui::Button* button;
};

// One notice across half of the screen: tinted image first, then text and Continue.
Panel MakeNotice(engine::Object& parent, const char* name, const char* button, glm::vec4 color,
                 bool top) {
    using namespace engine::ui;
    RectTransform* root = MakeRect(parent, name);
    // With sizeDelta at zero the rect is exactly its anchor span: y from 0.5 to 1 for the top
    // notice, from 0 to 0.5 for the other.
    root->anchorMin = {0.0f, top ? 0.5f : 0.0f};
    root->anchorMax = {1.0f, top ? 1.0f : 0.5f};
    root->sizeDelta = {0.0f, 0.0f};
    root->anchoredPosition = {0.0f, 0.0f};
    if (top) // faces the player on the far side
        root->object().transform().setLocalEulerAngles({0.0f, 0.0f, 180.0f});
    // Has to be the first child: Awake takes the image of the red panel's child 0 as RedImage, the
    // one that Tint colours.
    Image* image = MakePanel(*root, "Image", color);
    image->rectTransform().Stretch(60.0f);
    Text* text = MakeText(*root, "Text", "", 64.0f);
    services::look::Place(text, {0, 120}, {900, 200});
    Button* b =
        MakeButton(*root, button, "Continue", {480, 150}, glm::vec4(1.0f, 1.0f, 1.0f, 0.25f));
    services::look::Place(b, {0, -140}, {480, 150});
    root->object().SetActive(false);
    return {&root->object(), text, b};
}

} // namespace

void NotiForInterAds::Awake() {
    // PlayerRedNoti alone decides. An authored red panel prevents the whole build, and a blue
    // panel left unset is then skipped by the checks before each use.
    if (!PlayerRedNoti)
        Build();
    using engine::ui::Button;
    if (!RedImage && PlayerRedNoti && PlayerRedNoti->childCount() > 0)
        if (auto* img = PlayerRedNoti->child(0)->GetComponent<engine::ui::Image>())
            RedImage = img->handleAs<engine::ui::Image>();
    if (ContinueBtnRed) {
        // Clear also drops listeners set up elsewhere, so a press runs just the handler added
        // next.
        ContinueBtnRed->onClick.Clear();
        ContinueBtnRed->onClick.Add(this, &NotiForInterAds::ContinueRedOnClick);
    }
    if (ContinueBtnBlue) {
        ContinueBtnBlue->onClick.Clear();
        ContinueBtnBlue->onClick.Add(this, &NotiForInterAds::ContinueBlueOnClick);
    }
}

void NotiForInterAds::Build() {
    // The panels' anchors are fractions of this rect, so it must fill its parent for them to cover
    // half of it each.
    engine::ui::RectOf(object()).Stretch();
    Panel red =
        MakeNotice(object(), "PlayerRedNoti", "ContinueBtnRed", services::look::kRed, false);
    Panel blue =
        MakeNotice(object(), "PlayerBlueNoti", "ContinueBtnBlue", services::look::kBlue, true);
    PlayerRedNoti = red.root->handle();
    PlayerBlueNoti = blue.root->handle();
    RedText = red.text->handleAs<engine::ui::Text>();
    BlueText = blue.text->handleAs<engine::ui::Text>();
    ContinueBtnRed = red.button->handleAs<engine::ui::Button>();
    ContinueBtnBlue = blue.button->handleAs<engine::ui::Button>();
}

void NotiForInterAds::ConnectOpenHome(engine::Event<>& openHome,
                                      engine::Handle<engine::Component> hubAlive) {
    // Dropping the old subscription first keeps a second call from running DisableAllNoti twice
    // per event. The event is held by plain pointer, so hubAlive_ is tested before it is followed.
    if (openHome_ && hubAlive_)
        openHome_->Remove(this, &NotiForInterAds::DisableAllNoti);
    openHome_ = &openHome;
    hubAlive_ = hubAlive;
    openHome.Add(this, &NotiForInterAds::DisableAllNoti);
}

// Unsubscribes everywhere, so that a hub or an authored button that outlives this component does
// not call into it.
void NotiForInterAds::OnDestroy() {
    if (openHome_ && hubAlive_)
        openHome_->Remove(this, &NotiForInterAds::DisableAllNoti);
    openHome_ = nullptr;
    if (ContinueBtnRed)
        ContinueBtnRed->onClick.RemoveAll(this);
    if (ContinueBtnBlue)
        ContinueBtnBlue->onClick.RemoveAll(this);
}

// The callback's bytes become fractions, so 51 turns into 0.2 and 255 into 1. Without a callback
// or an image the current colour stays.
void NotiForInterAds::Tint(const std::function<glm::u8vec4()>& color) {
    if (color && RedImage)
        RedImage->color = glm::vec4(color()) / 255.0f;
}

// For a score of 3 the text is "You have scored 3 point!"; with NoScore the number is ignored.
void NotiForInterAds::ShowRedNoti(bool /*IsPvP*/, ScoreNotiType type, int scorePlus) {
    if (PlayerBlueNoti && PlayerBlueNoti->activeSelf())
        PlayerBlueNoti->SetActive(false);
    if (PlayerRedNoti && !PlayerRedNoti->activeSelf())
        PlayerRedNoti->SetActive(true);
    Tint(colorP1);
    SetText(RedText, type == ScoreNotiType::HasScore ? ScoredText("You have", scorePlus)
                                                     : "You have won this round!");
}

// In a two-player match this mirrors ShowRedNoti on the blue panel, without a tint. Against the
// bot it reuses the red panel, so the tint from colorP2 is what tells the bot's notice from the
// player's.
void NotiForInterAds::ShowBlueNoti(bool IsPvP, ScoreNotiType type, int scorePlus) {
    if (IsPvP) {
        if (PlayerRedNoti && PlayerRedNoti->activeSelf())
            PlayerRedNoti->SetActive(false);
        if (PlayerBlueNoti && !PlayerBlueNoti->activeSelf())
            PlayerBlueNoti->SetActive(true);
        SetText(BlueText, type == ScoreNotiType::HasScore ? ScoredText("You have", scorePlus)
                                                          : "You have won this round!!");
        return;
    }
    // Against the bot the red panel carries the bot's notice.
    if (PlayerRedNoti && !PlayerRedNoti->activeSelf())
        PlayerRedNoti->SetActive(true);
    Tint(colorP2);
    SetText(RedText, type == ScoreNotiType::HasScore ? ScoredText("Opponent has", scorePlus)
                                                     : "Opponent has won this round!");
}

// Leaves the time scale as it is; of the two ways to close a notice, only Continue sets it back to
// 1.
void NotiForInterAds::DisableAllNoti() {
    if (PlayerRedNoti)
        PlayerRedNoti->SetActive(false);
    if (PlayerBlueNoti)
        PlayerBlueNoti->SetActive(false);
    object().SetActive(false);
}

// Time runs again before the interstitial is requested. Without an ads instance the request is
// skipped and the notice still closes; without a name callback the request carries an empty name.
void NotiForInterAds::Continue(engine::Handle<engine::Object>& panel) {
    if (playButtonSound)
        playButtonSound();
    engine::Time::setTimeScale(1.0f);
    if (AdAssignment* ads = AdAssignment::Instance())
        ads->ShowInterstitial(runningGameName ? runningGameName() : std::string(), 10);
    if (panel)
        panel->SetActive(false);
    object().SetActive(false);
}

void NotiForInterAds::ContinueRedOnClick() {
    Continue(PlayerRedNoti);
}
void NotiForInterAds::ContinueBlueOnClick() {
    Continue(PlayerBlueNoti);
}

// The callback wins over the interface's screen. With neither, 1920 is assumed, which puts the
// button at -480 against the bot.
int ButtonContinueShowing::ScreenHeight() const {
    if (screenHeight)
        return screenHeight();
    const engine::ui::UiSystem* ui = engine::ui::UiSystem::Current();
    return static_cast<int>(ui ? ui->screenSize().y : 1920.0f);
}

void ButtonContinueShowing::Awake() {
    rectTransform = &engine::ui::RectOf(object());
    posYPvsBot = PosYPvsBotFor(ScreenHeight());
}

// Runs on each enabling, so a change of match kind between two notices is picked up. A missing
// isPvsP counts as a two-player match.
void ButtonContinueShowing::OnEnable() {
    if (screenHeight) // wired after creation
        posYPvsBot = PosYPvsBotFor(screenHeight());
    const bool pvp = isPvsP ? isPvsP() : true;
    if (rectTransform)
        rectTransform->anchoredPosition = {0.0f, pvp ? PosYPvsP : posYPvsBot};
}
