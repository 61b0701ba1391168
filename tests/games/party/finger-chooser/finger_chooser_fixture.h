#pragma once
// The booted shell with the finger chooser's templates registered, fingers to put
// down, move and lift, and what a player sees of the markers.
#include "games/match_fixture.h"

#include "games/party/finger-chooser/finger_chooser_modes.h"
#include "games/party/finger-chooser/register.h"
#include "games/party/finger-chooser/touch_item.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <string>
#include <vector>

namespace finger_test {

using games_test::kFrame;

class FingerWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/party/finger-chooser");
        RegisterFingerChooser(world());
        Settings(87, false, manager->botState, manager->UseReduceWinPoint);
    }

    // Opens a mode; its first frame has run.
    template <class M = FingerChooserMode> M* Open(const std::string& name) {
        game = Arrive(name);
        if (!game)
            return nullptr;
        mode = game->GetComponentInChildren<FingerChooserMode>();
        EXPECT_NE(mode, nullptr);
        return dynamic_cast<M*>(mode);
    }

    // A finger down at a spot of its own (pointer ids from 1 on).
    void Down(int pointer) {
        world().input().Push({pointer, engine::PointerEvent::Down, Spot(pointer)});
        world().Frame(kFrame);
    }
    void Up(int pointer) {
        world().input().Push({pointer, engine::PointerEvent::Up, Spot(pointer)});
        world().Frame(kFrame);
    }
    void Fingers(int n) {
        for (int i = 1; i <= n; ++i)
            Down(i);
    }
    static glm::vec2 Spot(int pointer) {
        return {200.0f + 170.0f * static_cast<float>(pointer % 5),
                560.0f + 230.0f * static_cast<float>(pointer / 5)};
    }

    std::vector<TouchItem*> Markers() const {
        std::vector<TouchItem*> out;
        for (int id : mode->LiveKeys())
            out.push_back(mode->Marker(id));
        return out;
    }
    // Markers still on screen (a decision hides the ones it leaves out).
    std::vector<TouchItem*> Shown() const {
        std::vector<TouchItem*> out;
        for (TouchItem* m : Markers())
            if (m->object().activeInHierarchy())
                out.push_back(m);
        return out;
    }
    static bool Chosen(const TouchItem* m) { return m->shown(m->highlight); }

    engine::ui::Dropdown* Dropdown() const {
        return game->GetComponentInChildren<engine::ui::Dropdown>();
    }
    // Picks a dropdown choice as a player would.
    void Choose(int value) {
        auto* results = game->GetComponentInChildren<VYX_ResultController>();
        ASSERT_NE(results, nullptr);
        const auto& list = results->listResults;
        const auto it = std::find(list.begin(), list.end(), value);
        ASSERT_NE(it, list.end()) << value;
        Dropdown()->SetValue(static_cast<int>(it - list.begin()));
        ASSERT_EQ(results->GetResult(), value);
    }

    // Runs until the mode has decided (or `limit` seconds pass); the time taken.
    float RunUntilOver(float limit = 12.0f) {
        float t = 0.0f;
        while (!mode->isGameOver && t < limit) {
            world().Frame(kFrame);
            t += kFrame;
        }
        return t;
    }

    engine::Object* game = nullptr;
    FingerChooserMode* mode = nullptr;
};

} // namespace finger_test
