#pragma once
// The four modes: Classic picks one finger, Chooser picks N, Homograft splits the
// fingers into G groups joined by lines, Ranking orders every finger.
#include "games/party/finger-chooser/finger_chooser_mode.h"
#include "games/party/finger-chooser/vyx_end_game_panel.h"
#include "games/party/finger-chooser/vyx_notice.h"
#include "games/party/finger-chooser/vyx_select_results_screen.h"

#include <glm/vec2.hpp>

#include <vector>

class UIClassic : public FingerChooserMode {
public:
    engine::Handle<engine::Object> startBtn, resetBtn, nextRandomBtn;

    bool IsPlayable() const override;
    void StartGame() override;
    void ResetGame() override;

protected:
    void EveryFrame() override { UpdateUI(); }
    void UpdateUI() override;
    void Decide() override;
};

// The modes that start by themselves 2 s after the last new finger.
class AutoStartMode : public FingerChooserMode {
public:
    static constexpr float kStartDelay = 2.0f;
    static constexpr float kHintDelay = 20.0f;

    engine::Handle<VYX_EndGamePanel> endGamePanel;
    engine::Handle<VYX_NotificationYourTouch> notificationYourTouch;
    engine::Handle<VYX_TapToFinger> tapToFinger;
    engine::Handle<VYX_SelectResultsScreen> resultsScreen; // none in Ranking
    int countTouch = 0;
    int currentTouch = 0;

    // The live markers a start needs.
    virtual int NeededFingers() const = 0;
    bool IsPlayable() const override;
    void StartGame() override;
    void CheckPlayChooser();
    void UpdateUI() override;

protected:
    void OnMarkersCreated() override;
    void OnMarkerLifted() override;
    void AfterCreationPass() override { CheckPlayChooser(); }
    void OnCountdownBegins() override;
    void OnReset() override;
    void DelayResetGameUI(float seconds);

private:
    engine::Routine PendingStart();
    engine::Routine DelayedUI(float seconds);
    engine::Routine StartTapToFinger();
    void ActiveTapToFinger();
    engine::RoutineId pending_{}, delayed_{}, hint_{};
};

class UIClassicChooser : public AutoStartMode {
public:
    UIClassicChooser() { placeOnCreate = true; }
    engine::Handle<VYX_ChooserController> results;
    int NeededFingers() const override;

protected:
    void Decide() override;
};

class UIClassicHomograft : public AutoStartMode {
public:
    static constexpr float kLineWidth = 70.0f;
    engine::Handle<VYX_HomograftController> results;
    engine::Handle<engine::Object> lineHolder;
    std::vector<engine::Handle<engine::Object>> lines;

    int NeededFingers() const override;
    static std::vector<int> CalculateGroupSizes(int totalParticipants, int numberOfGroups);
    void DrawLineOnUI(glm::vec2 start, glm::vec2 end, glm::vec4 color, float width);
    void ClearLines();

protected:
    void Decide() override;
    void OnReset() override;
};

class UIClassicRanking : public AutoStartMode {
public:
    int result = 2; // the least number of fingers
    int NeededFingers() const override { return result; }

protected:
    void Start() override;
    void Decide() override;
};

// Finger ids in a random order: each gets a random value and they are sorted by it.
std::vector<int> ShuffledKeys(const std::vector<int>& keys);
