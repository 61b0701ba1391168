#pragma once
// The frame the four finger chooser modes share: one marker per finger that
// follows it, the colour shuffle, the countdown with its wandering highlight,
// replay and next. Each mode adds its start rule and its decision.
#include "games/party/finger-chooser/touch_item.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec4.hpp>

#include <map>
#include <vector>

namespace engine {
class Object;
}

struct TouchPair {
    int touchId = -1;
    engine::Handle<TouchItem> touchItem;
};

class FingerChooserMode : public engine::Component {
public:
    static constexpr float kFirstWait = 1.0f;
    static constexpr float kSettle = 0.1f;
    static constexpr float kStep = 0.6f;

    // Authored.
    std::vector<glm::vec4> colors;
    float countdownDuration = 5.0f;
    engine::Handle<engine::Object> startGroup;
    engine::Handle<engine::Object> touchItemHolder;
    TouchItem::Kind markerKind = TouchItem::Kind::Classic;
    // Chooser: the marker is placed (and logged) as it is made, and the finger id
    // is asked about the interface as well.
    bool placeOnCreate = false;

    bool isGameStarted = false;
    bool isGameOver = false;
    std::map<int, TouchPair> touchPairs;

    virtual bool IsPlayable() const = 0;
    virtual void StartGame() = 0;
    // The shuffled colour for a finger; ids past the list wrap around it.
    glm::vec4 ColorFor(int index) const;
    void ShufflingColor();
    void Reset();
    virtual void ResetGame();
    void NextRandomGame();

    // The finger ids whose marker still exists, in id order.
    std::vector<int> LiveKeys() const;
    TouchItem* Marker(int id) const;

    void Start() override;
    void Update() override;

protected:
    virtual void UpdateUI() {}
    // Classic refreshes its buttons every frame; the others only when asked.
    virtual void EveryFrame() {}
    virtual void OnMarkersCreated() {}
    virtual void OnMarkerLifted() {}
    virtual void AfterCreationPass() {}
    virtual void OnCountdownBegins() {}
    virtual void OnReset() {}
    virtual void Decide() = 0;
    void RunCountdown();
    void Play(const char* sound) const;
    // The markers the decision leaves out vanish.
    void HideUnselected(const std::vector<int>& selected);

private:
    void UpdateTouch();
    void UpdateTouchPair();
    engine::Routine StartCountdown();
    void DestroyMarkers();
};
