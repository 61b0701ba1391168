#pragma once
// The panel that plays a game's tutorial video from its web address, looping and
// muted. The rival panel opens it and hands it the address once the video was
// found. While it waits it shows "Loading..."; a video not playing 30 s after the
// panel opened is given up: "Sorry we can not load this video" stays until Close.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <string>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace platform {
class VideoPlayer;
}

class VideoTutorialPanel : public engine::Component {
public:
    static constexpr float kReadyPollSeconds = 0.2f;
    static constexpr float kGiveUpSeconds = 30.0f;
    // The render target the frames go to while the panel plays.
    static constexpr int kRenderTarget = 1;

    // The loading indicator and its status label.
    engine::Handle<engine::Object> loading;
    engine::Handle<engine::ui::Text> loadingText;
    engine::Handle<engine::ui::Button> CloseTutorialBtn;
    // The platform's player; it outlives the panel. Null: nothing ever plays.
    platform::VideoPlayer* videoPlayer = nullptr;

    void PrepareVideoTutorial(const std::string& url);
    void CloseTutorial();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Build();
    void HookRivalPanel();
    void ShowStatus(const std::string& key);
    engine::Routine ReadyWatch();
    engine::Routine GiveUpWatch();

    engine::RoutineId ready_, giveUp_;
};
