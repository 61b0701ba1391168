#pragma once
// The revive popup: when the bot is about to win, the game asks (through the
// hub's RevivalBotModeShowPopup) to offer a second chance for a rewarded video.
// Time nearly stops, Revive pulses, Close appears after 4 real seconds. A watched
// video raises the hub's RevivalBotModeCompletedFunc (the game's revive handler);
// Close ends the match with the bot as winner.
#include "services/common/game_info.h"
#include "services/common/game_player.h"

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

#include <functional>
#include <string>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class NotiForInterAds;

// The hub's two revive callbacks, as the shell declares them.
using RevivalShowPopupEvent = engine::Event<const std::string&>;
using RevivalCompletedEvent = engine::Event<>;

class RevivalBotMode : public engine::Component {
public:
    // Authored, or built under this object when Popup is not set.
    engine::Handle<engine::Object> Popup;
    engine::Handle<engine::ui::Button> ButtonRevival;
    engine::Handle<engine::ui::Button> ButtonClose;
    engine::Handle<engine::ui::Text> TextPopup;
    float timeScaleWhenShowingPopup = 0.01f;
    engine::Handle<NotiForInterAds> notiForInterAds; // found in the scene when not set

    // Wired by the shell: the central manager's current entry and match settings
    // (for the revive event), and its OnEndModeGame.
    services::CurrentGameProvider currentGame;
    std::function<void(GamePlayer)> endModeGame;

    // Subscribes ShowPopupRevivalBotMode to `showPopup` and raises `completed`
    // after a watched video. `hubAlive` is the hub's liveness: once it is gone
    // neither event is touched again.
    void Connect(RevivalShowPopupEvent& showPopup, RevivalCompletedEvent& completed,
                 engine::Handle<engine::Component> hubAlive);

    void ShowPopupRevivalBotMode(const std::string& text);
    void OnClickRevival();
    void OnClickClose();
    void OnRevivalSuccess();
    bool IsShowing() const;
    bool CloseShown() const;
    std::string OfferText() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    engine::Routine ShowCloseLater(float seconds);
    void StopPulse();
    void Disconnect();

    RevivalShowPopupEvent* showPopup_ = nullptr;
    RevivalCompletedEvent* completed_ = nullptr;
    engine::Handle<engine::Component> hubAlive_;
    engine::RoutineId closeRoutine_;
};
