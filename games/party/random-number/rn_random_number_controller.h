#pragma once
// The number draw, a decider tool: it keeps the settings (lowest and highest
// number, how many, whether one may repeat), draws a fresh set on every press of
// the draw button and hands it to the main panel's tiles. No score, no result.
#include "games/party/random-number/rn_rules.h"

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

#include <vector>

class RN_ConfigurePanel;
class RN_MainGamePanel;

class RN_RandomNumberController : public engine::Component {
public:
    int minNumber = 1;
    int maxNumber = 100;
    int countOfNumbers = 1;
    bool allowRepeat = false;
    std::vector<int> numbers;
    engine::Event<const std::vector<int>&> callback_NumbersGenerated;
    engine::Handle<RN_ConfigurePanel> configurePanel;
    engine::Handle<RN_MainGamePanel> mainGamePanel;

    static RN_RandomNumberController* Instance() { return instance_.get(); }

    void OnConfigure(int min, int max, int count, bool repeat);
    void GenerateNumbers();
    void ShowConfigure();
    random_number::Settings settings() const {
        return {minNumber, maxNumber, countOfNumbers, allowRepeat};
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<engine::Connection> links_;
    inline static engine::Handle<RN_RandomNumberController> instance_;
};
