#pragma once
// The in-game bar over a running match: both scores (red P1 at the bottom, blue
// P2 at the top, turned towards its player), a short turn marker per side, the
// exit button with its confirmation, the pause button with its touch-swallowing
// overlay, and the round notice a score change may ask for. Laid out per game
// from the catalogue entry's layout. Games look it up to show or hide
// PauseButton and exitBtn, to raise OnDisabeScorePanel and to read its notice.
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/sprite.h"
#include "services/notices/noti_for_inter_ads.h"

#include <glm/glm.hpp>

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine::ui
class RevivalBotMode;

namespace Brimo {

class UIManagerBrimo;
class PauseButtonInGame;

class InGamePanel : public engine::Component {
public:
    engine::Handle<engine::ui::Text> scoreP1, scoreP2;
    engine::Handle<engine::ui::Button> exitBtn;
    engine::Handle<engine::ui::RectTransform> scorePanel;
    engine::Handle<engine::Object> turnP1, turnP2;
    engine::Handle<::NotiForInterAds> NotiForInterAds;
    engine::Handle<engine::Object> ExitConfirmPanel;
    engine::Handle<engine::ui::Button> ExitConfirmYesBtn, ExitConfirmNoBtn;
    engine::Handle<engine::ui::Button> PauseButton;
    // Raised by games: hides the score panel.
    engine::Event<> OnDisabeScorePanel;
    engine::Handle<RevivalBotMode> revivalBotMode;

    static constexpr float kTurnMarkerSeconds = 0.75f;
    static constexpr float kNoticeTimeScale = 0.01f;

    void OpenInGamePanel();
    void SetupLayout(InGameLayout layout);
    void SetScore(GamePlayer player, int score, ::NotiForInterAds::ScoreNotiType notiType,
                  bool isNoti, int scorePlus);
    void OnTurnOfPlayer(GamePlayer player);
    void TurnOffTurnAllPlayer(GamePlayer player);
    void SetRotationPauseButton();
    void HidePauseAndExitButton();
    void ShowPauseAndExitButton();

    // The exit confirmation.
    void OnClickExit();
    void OnClickExitYes();
    void OnClickExitNo();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Build();
    void KeepPauseByExit();
    void OnOpenHome();
    engine::Routine ShowTurn(engine::Handle<engine::Object> marker);
    InGameLayout CurrentLayout() const;

    engine::Handle<UIManagerBrimo> hub_;
};

// The pause button: toggles (time scale 0, overlay shown) and (1, hidden).
class PauseButtonInGame : public engine::Component {
public:
    static PauseButtonInGame* Instance();

    engine::ui::Sprite pauseSprite, playSprite;
    engine::Handle<engine::ui::Image> image, imageChild;
    engine::Handle<engine::ui::Button> thisbutton;

    bool IsPausing() const { return isPausing; }
    void SetIsPausing(bool on) { isPausing = on; }
    void PauseOnClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowSprite(const engine::ui::Sprite& sprite);
    bool isPausing = false;
};

// The full-screen overlay that swallows touches while paused.
class PauseTouchPanel : public engine::Component {
public:
    static PauseTouchPanel* Instance();
    engine::Handle<engine::Object> pausePanel;
    void SetActivePauseTouchPanel(bool active);

protected:
    void Awake() override;
    void OnDestroy() override;
};

// Gives the image or scene sprite on its object a player's colour at its first frame.
class LoadColors : public engine::Component {
public:
    GamePlayer Player = GamePlayer::P1;
    bool IsTest = false;
    // The colour it applies: the manager's colorP1 for P1, colorP2 for any other value.
    glm::vec4 PlayerColor() const;

protected:
    void Start() override;
};

} // namespace Brimo
