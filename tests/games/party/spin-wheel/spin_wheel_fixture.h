#pragma once
// The booted shell with the spin wheel template registered, a tool opened from an
// authored label list, and taps on its buttons through the real touch path.
#include "games/match_fixture.h"

#include "games/party/spin-wheel/register.h"
#include "games/party/spin-wheel/spw_add_result_panel.h"
#include "games/party/spin-wheel/spw_item_result.h"
#include "games/party/spin-wheel/spw_noti_name.h"
#include "games/party/spin-wheel/spw_reset_panel.h"
#include "games/party/spin-wheel/spw_result_panel.h"
#include "games/party/spin-wheel/spw_setup_spin_wheel.h"
#include "games/party/spin-wheel/spw_spin_wheel.h"
#include "games/party/spin-wheel/spw_spin_wheel_controller.h"

#include "engine/physics2d/rigidbody2d.h"
#include "engine/ui/make.h"

#include <nlohmann/json.hpp>

namespace wheel_test {

using games_test::kFrame;
using Labels = std::vector<std::string>;

class WheelWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/party/spin-wheel");
        RegisterSpinWheel(world());
    }

    // Opens the tool with these authored labels and lets the editor slide in.
    void Open(const std::vector<std::string>& labels) {
        nlohmann::json j;
        j["labels"] = labels;
        shell_test::WriteFile(assets_ / "SpinWheel.json", j.dump());
        manager->currentMode = ModeGameSheet::Get(89);
        manager->gameState = GameState::HOME;
        game = Arrive("SpinWheel");
        ASSERT_NE(game, nullptr);
        controller = SPW_SpinWheelController::Instance();
        ASSERT_NE(controller, nullptr);
        editor = controller->addResultSpinWheel.get();
        wheel = controller->spinWheel.get();
        Run(2.5f);
    }

    std::vector<std::string> Stored() const {
        std::vector<std::string> out;
        for (const auto& r : controller->spinResults)
            out.push_back(r.result);
        return out;
    }
    SPW_ItemResult* Row(int i) const {
        return editor->itemResults.at(static_cast<size_t>(i)).get();
    }
    bool Clearable(int i) const { return Row(i)->btnClear->object().activeInHierarchy(); }

    // One finger down and up on the middle of a button, as a player taps it.
    void Tap(engine::ui::Button* b) {
        ASSERT_NE(b, nullptr);
        const auto c = b->object().GetComponent<engine::ui::RectTransform>()->GetScreenCorners();
        TapAt((c[0] + c[2]) * 0.5f);
    }

    // Types into a row's field and ends the edit, as the keyboard's Return does.
    void Type(int row, const std::string& text) {
        auto* field = Row(row)->inputField.get();
        field->ActivateInputField();
        field->SetTextWithoutNotify("");
        field->Insert(text);
        field->Submit();
        world().Frame(kFrame);
    }

    bool Shown(engine::Component* panel) const {
        return panel && panel->object().activeInHierarchy();
    }

    engine::Object* game = nullptr;
    SPW_SpinWheelController* controller = nullptr;
    SPW_AddResultSpinWheelPanel* editor = nullptr;
    SPW_SpinWheel* wheel = nullptr;
};

} // namespace wheel_test
