/*
 * Runs the round the finger chooser modes have in common. While no game runs, Update gives each
 * new finger a marker and moves or removes the existing ones; the hooks tell the mode about it,
 * which can then call RunCountdown. From there isGameStarted shuts out touches while the routine
 * passes a highlight between markers and ends in the mode's Decide. touchPairs, keyed by finger
 * id, is the state all of these steps share, and Reset or ResetGame empties it for the next round.
 */
#include "games/party/finger-chooser/finger_chooser_mode.h"

#include "shell/framework/match_link.h"

#include "foundation/quov/quov_sound_management.h"
#include "services/ads/ad_assignment.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <string>

namespace {

// Behind the revive popup or the score notice time crawls; touches wait.
constexpr float kTouchTimeScale = 0.15f;

bool OverInterface(const engine::Touch& t) {
    return engine::ui::UiSystem::IsPointerOverUI(t.position);
}

std::string Str(glm::vec2 p) {
    // Not "(" + std::string: GCC 12 warns falsely about it (-Wrestrict).
    return std::string(1, '(') + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

} // namespace

glm::vec4 FingerChooserMode::ColorFor(int index) const {
    // White stands in when there are no colours, which also avoids a remainder by zero below.
    if (colors.empty())
        return glm::vec4(1.0f);
    const int n = static_cast<int>(colors.size());
    // The second remainder brings negative ids into range: with ten colours, -1 gives -1, then 9,
    // and 12 gives 2.
    return colors[static_cast<size_t>(((index % n) + n) % n)];
}

void FingerChooserMode::ShufflingColor() {
    std::vector<glm::vec4> shuffled;
    while (!colors.empty()) {
        // Draws one remaining colour at a time until the old list is empty. The size is passed as
        // the upper end, which relies on Range leaving that value out.
        const int i = engine::Random::Range(0, static_cast<int>(colors.size()));
        shuffled.push_back(colors[static_cast<size_t>(i)]);
        colors.erase(colors.begin() + i);
    }
    colors = std::move(shuffled);
}

std::vector<int> FingerChooserMode::LiveKeys() const {
    std::vector<int> keys;
    for (const auto& [id, pair] : touchPairs)
        if (pair.touchItem)
            keys.push_back(id);
    return keys;
}

TouchItem* FingerChooserMode::Marker(int id) const {
    auto it = touchPairs.find(id);
    // Null for an unknown id and for a marker already destroyed; callers that use the result
    // unchecked take their ids from LiveKeys.
    return it == touchPairs.end() ? nullptr : it->second.touchItem.get();
}

void FingerChooserMode::Play(const char* sound) const {
    if (auto* s = QuovSoundManagement::instance())
        s->Play(sound);
}

void FingerChooserMode::Start() {
    ShufflingColor();
    UpdateUI();
}

void FingerChooserMode::Update() {
    // Comes before the check, so the hook also runs during a countdown and while time crawls.
    EveryFrame();
    if (isGameStarted || engine::Time::timeScale() < kTouchTimeScale)
        return;
    // Creation goes first, so a new marker is moved to its finger in the same frame even when
    // placeOnCreate is off.
    UpdateTouch();
    UpdateTouchPair();
}

void FingerChooserMode::UpdateTouch() {
    const auto& touches = engine::Input::touches();
    bool created = false;
    for (int i = static_cast<int>(touches.size()) - 1; i >= 0; --i) {
        const engine::Touch& t = touches[static_cast<size_t>(i)];
        // A finger that already has a pair gets no second marker, and one over the interface gets
        // none until it leaves it.
        if (isGameStarted || touchPairs.contains(t.fingerId) || OverInterface(t) ||
            (placeOnCreate && engine::ui::UiSystem::IsPointerOverUI(t.fingerId)))
            continue;
        // Otherwise a finger just lifting could get a marker and set off OnMarkersCreated, only to
        // lose it again in UpdateTouchPair.
        if (t.phase == engine::TouchPhase::Ended || !touchItemHolder)
            continue;
        TouchItem* item = MakeTouchItem(*touchItemHolder, markerKind);
        if (placeOnCreate) {
            auto* rt = item->GetComponent<engine::ui::RectTransform>();
            rt->anchoredPosition = t.position;
            engine::Log::Info("toInstance: " + Str(rt->anchoredPosition) + "_" + Str(t.position));
        }
        item->SetColor(ColorFor(t.fingerId));
        touchPairs[t.fingerId] = TouchPair{t.fingerId, item->handleAs<TouchItem>()};
        created = true;
    }
    if (created)
        OnMarkersCreated();
    AfterCreationPass();
}

void FingerChooserMode::UpdateTouchPair() {
    const auto& touches = engine::Input::touches();
    for (int i = static_cast<int>(touches.size()) - 1; i >= 0; --i) {
        const engine::Touch& t = touches[static_cast<size_t>(i)];
        auto it = touchPairs.find(t.fingerId);
        if (it == touchPairs.end())
            continue;
        switch (t.phase) {
        case engine::TouchPhase::Began:
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            // Over the interface the marker stays where it last was.
            if (it->second.touchItem && !OverInterface(t))
                if (auto* rt = it->second.touchItem->GetComponent<engine::ui::RectTransform>())
                    rt->anchoredPosition = t.position;
            break;
        case engine::TouchPhase::Ended:
            if (it->second.touchItem)
                world().Destroy(&it->second.touchItem->object());
            // The iterator is invalid from here on. Erasing before the hook lets OnMarkerLifted
            // see only the markers that remain.
            touchPairs.erase(it);
            OnMarkerLifted();
            break;
        case engine::TouchPhase::Canceled:
            break; // the marker stays for a later finger with the same id
        }
    }
}

void FingerChooserMode::RunCountdown() {
    // Set before the routine starts, so Update stops handling touches at once and a finger lifted
    // during the countdown keeps its marker.
    isGameStarted = true;
    StartRoutine(StartCountdown());
}

engine::Routine FingerChooserMode::StartCountdown() {
    // With 5 seconds and steps of 0.6 the loop runs nine times, as 0.2 is still left after eight;
    // with the waits around it, Decide comes after about 7.1 seconds.
    float d = countdownDuration;
    co_await engine::WaitForSeconds{kFirstWait};
    // Fingers may have changed before the countdown took hold, so the mode's condition is asked
    // again; Reset then reopens the screen to touches.
    if (!IsPlayable()) {
        Reset();
        co_return;
    }
    OnCountdownBegins();
    for (int id : LiveKeys())
        Marker(id)->SetTrigger(false);
    int last = -1;
    bool any = false;
    co_await engine::WaitForSeconds{kSettle};
    while (d > 0.0f) {
        std::vector<int> live = LiveKeys();
        std::vector<int> candidates;
        // Leaving out the last marker makes the highlight move at each step: with ids 0, 1, 2 and
        // 1 lit last, the choice is between 0 and 2.
        for (int id : live)
            if (!any || id != last)
                candidates.push_back(id);
        // A lone marker has no other to move to: it keeps the highlight.
        if (candidates.empty())
            candidates = live;
        TouchItem* item = nullptr;
        if (!candidates.empty()) {
            last = candidates[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(candidates.size())))];
            any = true;
            item = Marker(last);
            item->Highlight(true);
        }
        // A handle, not the pointer, is kept across the wait, because ResetGame can destroy the
        // marker meanwhile.
        auto held = item ? item->handleAs<TouchItem>() : engine::Handle<TouchItem>{};
        co_await engine::WaitForSeconds{kStep};
        if (held)
            held->Highlight(false);
        d -= kStep;
    }
    co_await engine::WaitForSeconds{kStep};
    Decide();
}

void FingerChooserMode::DestroyMarkers() {
    // LiveKeys returns a copy of the ids, and clearing the map afterwards also drops pairs whose
    // marker was already gone.
    for (int id : LiveKeys())
        world().Destroy(&Marker(id)->object());
    touchPairs.clear();
}

// The small reset, used when a countdown is called off: unlike ResetGame it keeps the colour order
// and leaves isGameOver alone.
void FingerChooserMode::Reset() {
    DestroyMarkers();
    OnReset();
    isGameStarted = false;
}

void FingerChooserMode::HideUnselected(const std::vector<int>& selected) {
    // The others are only switched off; their pairs stay in touchPairs until DestroyMarkers.
    for (int id : LiveKeys())
        if (std::find(selected.begin(), selected.end(), id) == selected.end())
            Marker(id)->object().SetActive(false);
}

void FingerChooserMode::ResetGame() {
    if (auto* ads = AdAssignment::Instance())
        ads->ShowInterstitial("ResetGame", 10);
    Play("Btn");
    isGameStarted = false;
    isGameOver = false;
    DestroyMarkers();
    OnReset();
    // Shuffled after the markers are gone, so no marker on screen differs from what ColorFor gives
    // for its finger.
    ShufflingColor();
    UpdateUI();
}

void FingerChooserMode::NextRandomGame() {
    Brimo::MatchLink::NextTool();
}
