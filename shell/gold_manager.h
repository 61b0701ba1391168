#pragma once
// The gold balance of the home screen: a whole number in the settings store under
// "MyGold", started from `startGold` on the first run, raised by each match's
// reward, shown in the scene's GoldText. Independent of the data handler's
// checksummed "gold".
#include "engine/core/component.h"

#include <functional>
#include <string>

class GoldText : public engine::Component {
public:
    std::string goldText;
    std::function<void(const std::string&)> onChanged;
    void Show(int gold);
};

// A notice whose one operation hides it (bound to an animation or a button).
class GoldNoti : public engine::Component {
public:
    void Hide();
};

class GoldManager : public engine::Component {
public:
    static constexpr const char* kGoldKey = "MyGold";

    // The live manager; a later copy destroys itself.
    static GoldManager* Instance();

    engine::Handle<GoldText> goldText;
    bool UseGold = true;
    int startGold = 100;

    // The stored balance (0 when absent), without touching the display.
    int CurrentGold() const;
    // The same, and shows it.
    int LoadGold();
    // When UseGold: stores and shows `gold`.
    void SaveGold(int gold);
    void AddGold(int gold);
    // A spend larger than the balance is refused: false, nothing changes.
    bool MinusGold(int gold);
    // When UseGold: shows the stored balance, or stores and shows startGold.
    void LoadStartGold();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine FindGoldText();
    void Show(int gold);
};
