/*
 * Plays one looping, muted video on a panel that hides itself as soon as it wakes. While waking it
 * gives the rival panel its own handle and a callback that passes the video address to the player.
 * Each time the panel is enabled two routines start: one polls until the player is prepared and
 * then plays, the other ends that wait when the time limit is reached. Closing, disabling and
 * destroying the panel all stop the player and take its render target away, because the player
 * lives on after the panel.
 */
#include "shell/panels/video_tutorial_panel.h"

#include "shell/panels/choose_rival_panel.h"
#include "shell/panels/panel_look.h"
#include "shell/ui_manager_brimo.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/ui/make.h"
#include "platform/video/video_player.h"

using namespace engine::ui;

void VideoTutorialPanel::Awake() {
    // A close button that is already set means the parts exist, so nothing is built over them.
    if (!CloseTutorialBtn)
        Build();
    if (Button* close = CloseTutorialBtn.get())
        close->onClick.Add(this, [this] {
            Brimo::look::PlayButtonSound();
            CloseTutorial();
        });
    // Must happen here and not on enable: the panel is about to hide, and the rival panel needs
    // the handle to open it.
    HookRivalPanel();
    object().SetActive(false);
}

void VideoTutorialPanel::OnDestroy() {
    // The click listener captures this, so it has to go before the panel does.
    if (Button* close = CloseTutorialBtn.get())
        close->onClick.RemoveAll(this);
    if (videoPlayer) {
        videoPlayer->Stop();
        videoPlayer->SetRenderTarget(0);
    }
}

// The rival panel opens this panel and hands it the address it found.
void VideoTutorialPanel::HookRivalPanel() {
    auto* hub = Brimo::UIManagerBrimo::Instance();
    engine::Object* rivalObject = hub ? hub->ChooseRivalPanel.get() : nullptr;
    auto* rival = rivalObject ? rivalObject->GetComponent<Brimo::ChooseRivalPanel>() : nullptr;
    if (!rival) {
        engine::Log::Warning("VideoTutorialPanel: no rival panel; no tutorial video is offered");
        return;
    }
    rival->tutorialPanel = object().handle();
    // Holds a handle instead of this, so a call made after the panel is destroyed does nothing.
    rival->prepareTutorial = [self = handleAs<VideoTutorialPanel>()](const std::string& url) {
        if (VideoTutorialPanel* panel = self.get())
            panel->PrepareVideoTutorial(url);
    };
}

void VideoTutorialPanel::PrepareVideoTutorial(const std::string& url) {
    if (!videoPlayer) {
        engine::Log::Warning("VideoTutorialPanel: no video player; the tutorial cannot play");
        return;
    }
    videoPlayer->SetUrl(url);
    videoPlayer->SetLooping(true);
    videoPlayer->SetAudioTrackMuted(0, true);
    // While the panel is hidden only the address and settings are stored, and ReadyWatch prepares
    // the video on opening. With the panel already open ReadyWatch is past that step, so the new
    // address is prepared here.
    if (object().activeInHierarchy())
        videoPlayer->Prepare();
}

void VideoTutorialPanel::OnEnable() {
    // Set again on each opening because CloseTutorial resets the target to 0.
    if (videoPlayer)
        videoPlayer->SetRenderTarget(kRenderTarget);
    // A reopened panel counts its 30 s again from now.
    ready_ = StartRoutine(ReadyWatch());
    giveUp_ = StartRoutine(GiveUpWatch());
}

void VideoTutorialPanel::OnDisable() {
    StopRoutine(ready_);
    StopRoutine(giveUp_);
    CloseTutorial();
}

void VideoTutorialPanel::CloseTutorial() {
    if (videoPlayer) {
        videoPlayer->Stop();
        videoPlayer->SetRenderTarget(0);
    }
    // OnDisable also calls this method, so closing by button comes through here a second time; the
    // check stops the two from calling each other endlessly.
    if (object().activeSelf())
        object().SetActive(false);
}

void VideoTutorialPanel::ShowStatus(const std::string& key) {
    if (engine::Object* indicator = loading.get())
        indicator->SetActive(true);
    if (Text* t = loadingText.get())
        t->text = Brimo::look::Tr(key);
}

engine::Routine VideoTutorialPanel::ReadyWatch() {
    if (videoPlayer && !videoPlayer->Url().empty())
        videoPlayer->Prepare();
    // The loop has no limit of its own. With no player or an empty address it keeps showing the
    // loading text until GiveUpWatch or OnDisable stops it; at 0.2 s a poll, about 150 checks fit
    // into the 30 s.
    while (!videoPlayer || !videoPlayer->IsPrepared()) {
        ShowStatus("Loading...");
        co_await engine::WaitForSeconds{kReadyPollSeconds};
    }
    videoPlayer->Play();
    if (engine::Object* indicator = loading.get())
        indicator->SetActive(false);
}

engine::Routine VideoTutorialPanel::GiveUpWatch() {
    co_await engine::WaitForSeconds{kGiveUpSeconds};
    // Tests for playing, so a video that did start keeps its indicator hidden.
    if (!videoPlayer || !videoPlayer->IsPlaying())
        ShowStatus("Sorry we can not load this video");
    // A video prepared later is no longer started.
    StopRoutine(ready_);
}

// ---- look ---------------------------------------------------------------------------

void VideoTutorialPanel::Build() {
    namespace look = Brimo::look;
    engine::Object& root = object();
    RectOf(root).Stretch();
    Image* dim = MakeImage(root, "Dim", Sprite{}, glm::vec4(0, 0, 0, 0.85f));
    dim->rectTransform().Stretch();
    Image* screen = MakePanel(root, "Screen", glm::vec4(0.02f, 0.02f, 0.04f, 1), 36.0f);
    look::Place(screen, {0.5f, 0.5f}, {0, 40}, {1000, 1400});
    Text* title = look::Label(screen->object(), "Title", look::Tr("HOW TO PLAY"), 64, look::kGold);
    look::Place(title, {0.5f, 1}, {0, -40}, {800, 100}, {0.5f, 1});
    Image* indicator = MakePanel(screen->object(), "Loading", look::kCard, 40.0f);
    look::Place(indicator, {0.5f, 0.5f}, {0, 0}, {820, 260});
    Text* status =
        look::Label(indicator->object(), "Text", look::Tr("Loading..."), 50, look::kWhite, false);
    RectOf(status->object()).Stretch(24);
    // Translations differ in length, so the text may shrink from 50 down to 30 to fit its box.
    status->bestFit = true;
    status->minSize = 30;
    status->maxSize = 50;
    Button* close = look::Pill(root, "CloseButton", look::Tr("CLOSE"), {600, 140}, look::kGrey, 70);
    look::Place(close, {0.5f, 0}, {0, 110}, {600, 140}, {0.5f, 0});
    loading = indicator->object().handle();
    loadingText = status->handleAs<Text>();
    CloseTutorialBtn = close->handleAs<Button>();
}
