/*
 * Decides when each mode may start and how it draws its result from the fingers on the screen.
 * Classic refreshes its buttons each frame and starts on a button press; the other three start
 * from a timer that new markers reset. In both cases StartGame tests the conditions and hands over
 * to RunCountdown. Each Decide then gathers finger ids, picks or shuffles them, restyles the
 * markers and sets isGameOver. The auto-start modes share touch counters, a lockable results
 * screen and a delayed UI refresh that brings up the end panel.
 */
#include "games/party/finger-chooser/finger_chooser_modes.h"

#include "shell/framework/match_link.h"

#include "foundation/utils/vibrate_handler.h"
#include "services/analytics/quov_firebase_log.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/ui/make.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <utility>

namespace {

std::string Str(glm::vec2 p) {
    // Not "(" + std::string: GCC 12 warns falsely about it (-Wrestrict).
    return std::string(1, '(') + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// Markers are anchored to the holder's bottom-left corner, so this value can go straight to
// DrawLineOnUI, which anchors its lines the same way. A marker without a RectTransform counts as
// lying at the origin.
glm::vec2 LocalPosition(TouchItem* item) {
    auto* rt = item->GetComponent<engine::ui::RectTransform>();
    return rt ? rt->anchoredPosition : glm::vec2(0.0f);
}

} // namespace

// Keys {4, 7, 9} with values 0.8, 0.1 and 0.5 come out as {7, 9, 4}. The comparison looks at the
// random value alone, and the stable sort leaves ids with equal values in their input order.
std::vector<int> ShuffledKeys(const std::vector<int>& keys) {
    std::vector<std::pair<float, int>> keyed;
    for (int k : keys)
        keyed.emplace_back(engine::Random::Range(0.0f, 1.0f), k);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> out;
    for (const auto& [v, k] : keyed)
        out.push_back(k);
    return out;
}

// ---- Classic -------------------------------------------------------------------

bool UIClassic::IsPlayable() const {
    return LiveKeys().size() > 1;
}

void UIClassic::StartGame() {
    // isGameStarted keeps a second press from starting another countdown. The finger test counts
    // raw touches, like the one that shows the button in UpdateUI.
    if (isGameStarted || engine::Input::touchCount() <= 1)
        return;
    Play("Btn");
    RunCountdown();
}

void UIClassic::UpdateUI() {
    const bool waiting = !isGameStarted;
    // EveryFrame calls this, so the button follows the touch count without any event: it
    // disappears again as soon as one finger is left.
    if (startBtn)
        startBtn->SetActive(engine::Input::touchCount() > 1 && waiting);
    if (startGroup)
        startGroup->SetActive(waiting);
    if (resetBtn)
        resetBtn->SetActive(isGameOver);
    if (nextRandomBtn)
        nextRandomBtn->SetActive(isGameOver);
}

void UIClassic::Decide() {
    const std::vector<int> live = LiveKeys();
    if (live.empty()) {
        engine::Log::Warning("FingerChooser: no marker left to choose");
    } else {
        // The index is valid because the integer Range leaves out its upper bound: three live
        // markers give 0, 1 or 2. The empty case must be handled first, as there would be no valid
        // index.
        const int chosen =
            live[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(live.size())))];
        // ShowResult must run before Select. Select hides the result ring on the winner, and the
        // opposite order would switch it on again.
        for (int id : live)
            Marker(id)->ShowResult();
        Marker(chosen)->Select();
    }
    // Set even when no marker was left, so that the reset and next buttons still appear and the
    // round can be left.
    isGameOver = true;
    Play("GameOver");
}

void UIClassic::ResetGame() {
    // The replay is logged before the base class resets the round, and skipped when there is no
    // log instance or no current game. The reset itself happens either way.
    if (auto* log = QuovFirebaseLog::Instance())
        if (auto game = Brimo::MatchLink::CurrentGame())
            log->LogREPLAY(game->name, game->pvsP, game->botState, !game->hasBot);
    FingerChooserMode::ResetGame();
}

// ---- the auto-start frame ------------------------------------------------------

bool AutoStartMode::IsPlayable() const {
    return static_cast<int>(LiveKeys().size()) >= NeededFingers();
}

void AutoStartMode::StartGame() {
    if (isGameStarted)
        return;
    // The notice goes by raw touches while the start below goes by live markers, so showing it
    // does not by itself rule out the countdown. The object is activated before Init.
    if (engine::Input::touchCount() < NeededFingers() && notificationYourTouch) {
        notificationYourTouch->object().SetActive(true);
        notificationYourTouch->Init();
    }
    if (IsPlayable()) {
        Play("Btn");
        RunCountdown();
    }
}

// currentTouch is left behind on purpose: the gap between the two counters is what tells
// CheckPlayChooser that a finger was added.
void AutoStartMode::OnMarkersCreated() {
    countTouch = static_cast<int>(touchPairs.size());
}

// Both counters move together, so a lift alone does not restart the timer. With three fingers both
// are 3; a fourth makes it 4 against 3 and restarts the wait, while a lift from there gives 3 and
// 3.
void AutoStartMode::OnMarkerLifted() {
    countTouch = currentTouch = static_cast<int>(touchPairs.size());
}

void AutoStartMode::CheckPlayChooser() {
    if (isGameStarted || countTouch == currentTouch)
        return;
    currentTouch = countTouch;
    if (markerKind != TouchItem::Kind::Homograft)
        engine::Log::Info("CheckPlayChooser");
    // Dropping the waiting start before making a new one leaves a single timer, so the two seconds
    // run from the latest finger.
    if (pending_)
        StopRoutine(pending_);
    pending_ = StartRoutine(PendingStart());
}

// Fingers may have been lifted during the wait, so StartGame checks the count again. The vibration
// comes whether or not the countdown then begins.
engine::Routine AutoStartMode::PendingStart() {
    co_await engine::WaitForSeconds{kStartDelay};
    Duvel_Utils::VibrateHandler::Vibrate();
    StartGame();
}

// Locks the number of winners or groups for the round, since Decide reads it from the results
// controller after the fingers were counted against it. OnReset unlocks it.
void AutoStartMode::OnCountdownBegins() {
    if (resultsScreen)
        resultsScreen->IsInteractable(false);
}

void AutoStartMode::OnReset() {
    if (resultsScreen)
        resultsScreen->IsInteractable(true);
}

void AutoStartMode::UpdateUI() {
    if (startGroup)
        startGroup->SetActive(!isGameStarted);
    if (endGamePanel) {
        endGamePanel->object().SetActive(isGameOver);
        endGamePanel->Init();
    }
    if (resultsScreen)
        resultsScreen->IsInteractable(!isGameStarted);
    // Each refresh restarts the hint wait from zero and keeps two hint loops from running side by
    // side.
    if (hint_)
        StopRoutine(hint_);
    hint_ = StartRoutine(StartTapToFinger());
}

// Decide sets isGameOver at once, but the panel depends on UpdateUI. Putting that call off leaves
// the result in view for a while, and a newer request replaces one still waiting.
void AutoStartMode::DelayResetGameUI(float seconds) {
    if (delayed_)
        StopRoutine(delayed_);
    delayed_ = StartRoutine(DelayedUI(seconds));
}

engine::Routine AutoStartMode::DelayedUI(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    UpdateUI();
}

// Looks every 20 seconds and repeats the hint while the screen has no markers. It ends once a
// round has started or finished; the next UpdateUI starts it afresh.
engine::Routine AutoStartMode::StartTapToFinger() {
    for (;;) {
        co_await engine::WaitForSeconds{kHintDelay};
        if (isGameStarted || isGameOver)
            co_return;
        if (touchPairs.empty())
            ActiveTapToFinger();
    }
}

void AutoStartMode::ActiveTapToFinger() {
    if (!tapToFinger)
        return;
    tapToFinger->object().SetActive(true);
    tapToFinger->Init();
}

// ---- Chooser -------------------------------------------------------------------

int UIClassicChooser::NeededFingers() const {
    // One finger more than the number of winners, so that at least one person is not picked: two
    // winners need three fingers. Without a controller it is one winner and two fingers.
    return (results ? results->GetResult() : 1) + 1;
}

void UIClassicChooser::Decide() {
    const int n = results ? results->GetResult() : 1;
    std::vector<int> keys;
    for (const auto& [id, pair] : touchPairs)
        keys.push_back(id);
    std::vector<int> winners;
    int attempts = 0;
    // Draws without replacement. With n = 2 and keys {3, 5, 8}, index 1 picks 5 and leaves {3, 8}
    // for the next turn. An id without a marker is dropped and does not count as a winner, so the
    // loop may end with fewer than n when the keys run out.
    while (static_cast<int>(winners.size()) < n && attempts < 100) {
        if (keys.empty())
            break;
        const int i = engine::Random::Range(0, static_cast<int>(keys.size()));
        if (Marker(keys[static_cast<size_t>(i)]))
            winners.push_back(keys[static_cast<size_t>(i)]);
        keys.erase(keys.begin() + i);
        ++attempts;
    }
    if (attempts >= 100)
        engine::Log::Warning("Reached maximum number of attempts while selecting winners.");
    // All result rings go on first, because Select then takes them off the winners.
    for (int id : LiveKeys())
        Marker(id)->ShowResult();
    for (int id : winners)
        Marker(id)->Select();
    HideUnselected(winners);
    isGameOver = true;
    Play("BattleWin");
    DelayResetGameUI(3.0f);
}

// ---- Homograft -----------------------------------------------------------------

int UIClassicHomograft::NeededFingers() const {
    // With one finger more than groups, at least one group has two members: two groups and three
    // fingers give sizes 2 and 1.
    return (results ? results->GetResult() : 1) + 1;
}

std::vector<int> UIClassicHomograft::CalculateGroupSizes(int totalParticipants,
                                                         int numberOfGroups) {
    // Stops a division by zero below. The empty list makes the group loop in Decide do nothing.
    if (numberOfGroups <= 0 || totalParticipants < 0) {
        engine::Log::Warning("FingerChooser: cannot split " + std::to_string(totalParticipants) +
                             " fingers into " + std::to_string(numberOfGroups) + " groups");
        return {};
    }
    std::vector<int> sizes(static_cast<size_t>(numberOfGroups));
    // The remainder goes one each to the first groups, so sizes differ by at most one and add up
    // to the total. Seven fingers in three groups: 7 / 3 = 2 and 7 % 3 = 1, giving 3, 2, 2. With
    // fewer fingers than groups the last sizes are 0.
    for (int i = 0; i < numberOfGroups; ++i)
        sizes[static_cast<size_t>(i)] =
            totalParticipants / numberOfGroups + (i < totalParticipants % numberOfGroups ? 1 : 0);
    return sizes;
}

void UIClassicHomograft::DrawLineOnUI(glm::vec2 start, glm::vec2 end, glm::vec4 color,
                                      float width) {
    engine::Object* holder = lineHolder ? lineHolder.get() : touchItemHolder.get();
    if (!holder)
        return;
    auto* image = engine::ui::MakeImage(*holder, "Line", engine::ui::Sprite::RoundedRect(width / 2),
                                        glm::vec4(glm::vec3(color), 0.85f));
    image->raycastTarget = false;
    auto* rt = image->object().GetComponent<engine::ui::RectTransform>();
    // The line is a box centred on the midpoint, as long as the distance, and turned about its
    // centre. From (100, 100) to (400, 500) it is 500 long, sits at (250, 300) and is turned by
    // about 53 degrees.
    rt->anchorMin = rt->anchorMax = {0.0f, 0.0f};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = {glm::distance(start, end), width};
    rt->anchoredPosition = (start + end) * 0.5f;
    const float angle = std::atan2(end.y - start.y, end.x - start.x) * 180.0f / 3.14159265f;
    image->object().transform().setLocalEulerAngles({0.0f, 0.0f, angle});
    lines.push_back(image->object().handle());
}

// A line may already be gone, so each handle is tested before it is destroyed. Clearing the list
// keeps the next round from visiting old handles.
void UIClassicHomograft::ClearLines() {
    for (auto& line : lines)
        if (line)
            world().Destroy(line.get());
    lines.clear();
}

void UIClassicHomograft::OnReset() {
    ClearLines();
    AutoStartMode::OnReset();
}

void UIClassicHomograft::Decide() {
    const int groups = results ? results->GetResult() : 1;
    std::vector<int> all;
    for (const auto& [id, pair] : touchPairs)
        all.push_back(id);
    const std::vector<int> keys = ShuffledKeys(all);
    const std::vector<int> sizes = CalculateGroupSizes(static_cast<int>(keys.size()), groups);
    // Runs on across the groups, so each shuffled id is dealt once. It also moves past an id
    // without a marker, which leaves that group one smaller instead of taking a member from the
    // next.
    size_t next = 0;
    std::vector<int> selected;
    for (size_t g = 0; g < sizes.size(); ++g) {
        std::vector<int> members;
        for (int k = 0; k < sizes[g] && next < keys.size(); ++k, ++next)
            if (Marker(keys[next]))
                members.push_back(keys[next]);
        const glm::vec4 colour = ColorFor(static_cast<int>(g));
        for (int id : members) {
            selected.push_back(id);
            Marker(id)->SetColor(colour);
        }
        for (size_t i = 0; i < members.size(); ++i) {
            TouchItem* a = Marker(members[i]);
            TouchItem* b = Marker(members[(i + 1) % members.size()]);
            if (!a || !b)
                continue;
            const glm::vec2 pa = LocalPosition(a), pb = LocalPosition(b);
            DrawLineOnUI(pa, pb, colour, kLineWidth);
            engine::Log::Info("DrawLineOnUI " + Str(pa) + "_" + Str(pb));
        }
    }
    for (int id : LiveKeys())
        Marker(id)->ShowResult();
    engine::Log::Info("selectedWinners.Count: " + std::to_string(selected.size()) +
                      " availableKeys: " + std::to_string(keys.size()));
    // SelectWin keeps the result ring and the group colour's trigger ring on, where Select would
    // swap them for the highlight. The ids in selected had a marker when they were collected
    // above.
    for (int id : selected)
        Marker(id)->SelectWin();
    HideUnselected(selected);
    isGameOver = true;
    Play("GameOver");
    DelayResetGameUI(3.0f);
    Play("BattleWin");
}

// ---- Ranking -------------------------------------------------------------------

void UIClassicRanking::Start() {
    Brimo::MatchLink::SetState(GameState::PLAY);
    AutoStartMode::Start();
}

void UIClassicRanking::Decide() {
    std::vector<int> all;
    for (const auto& [id, pair] : touchPairs)
        all.push_back(id);
    const std::vector<int> keys = ShuffledKeys(all);
    int rank = 0;
    std::vector<int> selected;
    for (int id : keys) {
        TouchItem* item = Marker(id);
        if (!item)
            continue;
        selected.push_back(id);
        // The colour index starts at 0 and the printed rank at 1, hence the increment between the
        // two calls. Ids without a marker are skipped before it, so the ranks have no gaps.
        item->SetColorWin(ColorFor(rank));
        ++rank;
        item->SetRaking(rank);
    }
    for (int id : LiveKeys())
        Marker(id)->ShowResult();
    engine::Log::Info("selectedWinners.Count: " + std::to_string(selected.size()) +
                      " availableKeys: " + std::to_string(keys.size()));
    for (int id : selected)
        Marker(id)->SelectWin();
    HideUnselected(selected);
    isGameOver = true;
    Play("GameOver");
    DelayResetGameUI(2.0f);
    Play("BattleWin");
}
