#pragma once
// The booted shell with the hot potato template registered, and helpers to start
// a match, put the potato in a hand or in flight, and read what the bar heard.
#include "games/match_fixture.h"

#include "games/reflex/hot-potato/hot_potato.h"
#include "games/reflex/hot-potato/hot_potato_character.h"
#include "games/reflex/hot-potato/hot_potato_config.h"
#include "games/reflex/hot-potato/hot_potato_game_manager.h"
#include "games/reflex/hot-potato/register.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics2d/rigidbody2d.h"

#include <string>

namespace hot_potato_test {

using games_test::kFrame;

class PotatoWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/hot-potato");
        RegisterHotPotato(world());
        // Catalogue row 1 of the shell's test catalogue opens the ring.
        world().RegisterTemplate("TestDuel", [](engine::World& w, engine::Object& root) {
            BuildHotPotato(w, root, HotPotatoConfig::Load());
        });
    }

    // The settings of a match, then the game itself; its first frame has run.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(1, pvsP, level, reduce);
        game = Arrive("HotPotato");
        ASSERT_NE(game, nullptr);
        gm = game->GetComponentInChildren<HotPotatoGameManager>();
        potato = game->GetComponentInChildren<HotPotato>();
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(potato, nullptr);
    }
    // The match with the count over: character 0 holds the potato for its free shot.
    void Ring(bool pvsP = true, BotState level = BotState::Easy, bool reduce = false) {
        Play(pvsP, level, reduce);
        ASSERT_TRUE(RunUntil([&] { return !gm->Holding(); }, 5.0f));
    }

    HotPotatoCharacter* Char(int id) const { return gm->Character(id); }
    glm::vec2 At(int id) const { return glm::vec2(Char(id)->transform().position()); }
    engine::Rigidbody2D* Body() const { return potato->GetComponent<engine::Rigidbody2D>(); }

    // The potato thrown by `holder` from its hand straight at `target`.
    void ThrowFrom(int holder, glm::vec2 target) {
        gm->AttachPotatoToCharacter(holder);
        Char(holder)->LookAt(target);
        world().Frame(kFrame); // the pose takes the hand along
        gm->firstShot = false;
        potato->Throw(target - glm::vec2(potato->transform().position()));
    }
    // Frames until the potato is caught or lost, or `seconds` pass.
    bool RunUntilSettled(float seconds) {
        return RunUntil([&] { return !potato->IsFlying; }, seconds);
    }
    int Reported(GamePlayer p) const { return MatchWorld::Reported(p, -1); }
    // The reports that went up with a score (not the plain sets of the start).
    int Points(GamePlayer p) const {
        int n = 0;
        for (const auto& s : scores)
            n += s.player == p && s.type == games_test::Type::HasScore ? 1 : 0;
        return n;
    }
    // Continue on whatever notice is showing, so the match runs on.
    void ReleaseNotice() { engine::Time::setTimeScale(1.0f); }

    engine::Object* game = nullptr;
    HotPotatoGameManager* gm = nullptr;
    HotPotato* potato = nullptr;
};

} // namespace hot_potato_test
