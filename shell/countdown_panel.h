#pragma once
// The full-screen count before play: "3", "2", "1", "0" half a second apart (or
// the short "1", "0" a quarter second apart), then OnEndCountdown fires once and
// is emptied at the end of the "0" frame; the panel hides at the next frame's
// update, so "0" is drawn. Games raise the manager's OnStartCountdown / OnStartCountdownP1;
// they never call the panel. The text it shows is kept in `currentText`; the
// panel's look binds to `onTextChanged`.
#include "engine/core/component.h"
#include "engine/core/event.h"

#include <functional>
#include <string>

namespace Brimo {

class BrimoManager;
class UIManagerBrimo;

class CountdownPanel : public engine::Component {
public:
    static constexpr int kFullFirst = 3;
    static constexpr float kFullStep = 0.5f;
    static constexpr int kShortFirst = 1;
    static constexpr float kShortStep = 0.25f;

    std::string currentText;
    std::function<void(const std::string&)> onTextChanged;

    // Show the panel and start a count (added to the manager's two raise lists).
    void Countdown();
    void Countdown1P();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine Count(int first, float step);
    void SetText(std::string text);
    void Hide();

    engine::Handle<BrimoManager> manager_;
    engine::Handle<UIManagerBrimo> hub_;
    bool counted_ = false; // a count was raised before the first frame
    int running_ = 0;      // counts under way
};

} // namespace Brimo
