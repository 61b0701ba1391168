#pragma once
// The quick duel's own turn count: after a wait from its first frame it shows
// "3", "2", "1" a step apart, then " " (one space), which locks the choices while
// the turn is judged; a second later the next turn counts, until a side has won.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <string>

namespace engine::ui {
class Text;
}

namespace Brimo {
class RPSGameController;
}

class CountDown : public engine::Component {
public:
    static constexpr const char* kLocked = " ";

    engine::Handle<engine::ui::Text> myText;
    engine::Handle<Brimo::RPSGameController> game;
    float countdownTime = 0.0f;
    float firstDelay = 2.0f;
    float step = 0.8f;
    float resetDelay = 1.0f;

    static CountDown* Instance() { return instance_.get(); }
    // Whether choices are locked now: the text is a single space (also with no count).
    static bool Locked();
    const std::string& shown() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CountdownDelay();
    engine::Routine StartCountdown();
    void Show(const std::string& text);

    inline static engine::Handle<CountDown> instance_;
};
