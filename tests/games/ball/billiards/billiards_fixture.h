#pragma once
// A billiards match in the booted shell on the real template and record: the
// count, shots made by the cue ball or by pointer pulls on it, balls dropped into
// a pocket during a shot, and what the bar and the shell heard.
#include "games/match_fixture.h"

#include "games/ball/billiards/bida_balls.h"
#include "games/ball/billiards/bida_com.h"
#include "games/ball/billiards/bida_controller.h"
#include "games/ball/billiards/billiards_config.h"
#include "games/ball/billiards/register.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"

#include <vector>

namespace billiards_test {

constexpr int kEntry = 1; // a catalogue row of the test shell

class BilliardsMatch : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/ball/billiards");
        world().RegisterTemplate("Billiards", [](engine::World& w, engine::Object& root) {
            BuildBilliards(w, root, BilliardsConfig::Load());
        });
        hub->OnTurnOfPlayer.Add([this](GamePlayer p) { turns.push_back(p); });
    }

    // A match as the shell leaves it, once the count has ended.
    void Begin(bool pvsP, BotState level = BotState::Normal) {
        Settings(kEntry, pvsP, level);
        engine::Object* root = Arrive("Billiards");
        ASSERT_NE(root, nullptr);
        game = root->handle();
        rules = world().FindObjectOfType<Brimo::BidaController>();
        cue = world().FindObjectOfType<PlayerBallBida>();
        bot = world().FindObjectOfType<BidaCom>();
        ASSERT_TRUE(rules && cue && bot);
        RunUntil([] { return false; }, 3.5f);
    }
    void End() {
        Leave(game);
        turns.clear();
    }

    // The first object ball of a kind still on the table.
    OtherBallBida* OnTable(Ball kind, int skip = 0) {
        for (auto& h : rules->otherBallBidas)
            if (OtherBallBida* b = h.get(); b && b->Ball == kind && !b->isInHole && skip-- == 0)
                return b;
        return nullptr;
    }
    glm::vec2 Pocket(int i = 0) {
        std::vector<engine::Object*> holes;
        for (engine::Object* o : game.get()->children())
            if (o->name() == BidaBall::kPocketName)
                holes.push_back(o);
        return glm::vec2(holes.at(static_cast<size_t>(i))->transform().position());
    }
    glm::vec2 Screen(glm::vec2 at) {
        auto* camera = world().FindObjectOfType<engine::Camera>();
        return glm::vec2(camera->WorldToScreenPoint({at, 0.0f}));
    }
    // The cue ball may be shot and every ball rests: the turn decision is over.
    bool Settled() { return cue->canTouch && !cue->isInHole && rules->AllBallsResting(); }

    // A finger down on the cue ball, dragged to `to` (world) and let go.
    void Pull(glm::vec2 to) {
        const int id = NextFinger();
        const glm::vec2 from(cue->transform().position());
        world().input().Push({id, engine::PointerEvent::Down, Screen(from)});
        world().Frame(games_test::kFrame);
        const glm::vec2 screenTo = Screen(to); // before the view widens
        world().input().Push({id, engine::PointerEvent::Move, (Screen(from) + screenTo) / 2.0f});
        world().Frame(games_test::kFrame);
        world().input().Push({id, engine::PointerEvent::Move, screenTo});
        world().Frame(games_test::kFrame);
        world().input().Push({id, engine::PointerEvent::Up, screenTo});
        world().Frame(games_test::kFrame);
    }

    engine::Handle<engine::Object> game;
    Brimo::BidaController* rules = nullptr;
    PlayerBallBida* cue = nullptr;
    BidaCom* bot = nullptr;
    std::vector<GamePlayer> turns;
};

} // namespace billiards_test
