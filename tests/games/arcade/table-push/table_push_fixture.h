#pragma once
// Table push on the real template and the real shell: the match settings the
// rival panel leaves, the game instantiated as the manager does, and what the
// shell hears back (scores, results, revive offers).
#include "games/match_fixture.h"

#include "games/arcade/table-push/register.h"
#include "games/arcade/table-push/ttb_com.h"
#include "games/arcade/table-push/ttb_controller.h"
#include "games/arcade/table-push/ttb_game_init.h"
#include "games/arcade/table-push/ttb_gameplay.h"
#include "games/arcade/table-push/ttb_player.h"

#include "engine/core/time.h"
#include "engine/physics2d/rigidbody2d.h"

namespace table_push_test {

namespace fs = std::filesystem;
using games_test::kFrame;
using games_test::Type;

class TablePushMatch : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/arcade/table-push");
        RegisterTablePush(world());
    }

    // The template as the manager brings it, one frame in.
    void Begin(bool pvsP, BotState level = BotState::Normal, bool reduce = true) {
        Settings(1, pvsP, level, reduce);
        game = Arrive("TablePush");
        ASSERT_NE(game, nullptr);
        ctl = game->GetComponentInChildren<TTBController>();
        ASSERT_NE(ctl, nullptr);
        gameplay = ctl->Gameplay.get();
        ASSERT_NE(gameplay, nullptr);
    }
    // Through the set-up at 1.5 s.
    void BeginPlaying(bool pvsP, BotState level = BotState::Normal, bool reduce = true) {
        Begin(pvsP, level, reduce);
        Run(1.6f);
        ASSERT_EQ(ctl->point, 1) << "set up";
        scores.clear(); // the set-up's two reports of 0
    }

    TTBGameInit* Set() const { return gameplay->GameInit.get(); }
    engine::Rigidbody2D* TableBody() const {
        return Set()->TableTrans->GetComponent<engine::Rigidbody2D>();
    }
    // Puts the table at `x` in the set's frame, at rest.
    void PlaceTable(float x) {
        engine::Rigidbody2D* rb = TableBody();
        const glm::vec3 w = Set()->transform().TransformPoint({x, 0.0f, 0.0f});
        rb->setPosition(glm::vec2(w));
        rb->setVelocity({0.0f, 0.0f});
    }
    // Any slowed notice gets its Continue.
    void Continue() {
        if (engine::Time::timeScale() < 1.0f)
            engine::Time::setTimeScale(1.0f);
    }

    engine::Object* game = nullptr;
    TTBController* ctl = nullptr;
    TTBGameplay* gameplay = nullptr;
};

} // namespace table_push_test
