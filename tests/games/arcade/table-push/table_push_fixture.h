#pragma once
// Table push on the real template and the real shell: the match settings the
// rival panel leaves, the game instantiated as the manager does, and what the
// shell hears back (scores, results, revive offers).
#include "shell/shell_fixture.h"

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
using shell_test::kFrame;
using Type = NotiForInterAds::ScoreNotiType;

struct ScoreReport {
    GamePlayer player;
    int score;
    Type type;
    bool notice;
};

class TablePushMatch : public shell_test::ShellWorld {
protected:
    void SetUp() override {
        ShellWorld::SetUp();
        engine::Assets::AddRoot(fs::path(TWINFOLD_SOURCE_DIR) / "games/arcade/table-push/assets");
        RegisterTablePush(world());
        hub->SetScoreInModeGame.Add([this](GamePlayer p, int s, Type t, bool noti, int) {
            scores.push_back({p, s, t, noti});
        });
        hub->RevivalBotModeShowPopup.Add([this](const std::string& t) { offers.push_back(t); });
        hub->OnEndModeGame.Add([this](GamePlayer p) { results.push_back(p); });
    }

    // The template as the manager brings it, one frame in.
    void Begin(bool pvsP, BotState level = BotState::Normal, bool reduce = true) {
        manager->currentMode = ModeGameSheet::Get(1);
        manager->PvsP = pvsP;
        manager->botState = level;
        manager->UseReduceWinPoint = reduce;
        manager->gameState = GameState::START;
        game = world().Instantiate("TablePush");
        ASSERT_NE(game, nullptr);
        world().Frame(kFrame);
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
    std::vector<ScoreReport> scores;
    std::vector<std::string> offers;
    std::vector<GamePlayer> results;
};

} // namespace table_push_test
