#pragma once
// The booted shell with a match under way, for games built on the framework bases:
// a journal of what the fake games did and what the shell heard from them, each
// entry with the scaled time it happened at.
#include "shell/shell_fixture.h"

#include "services/revive/revival_bot_mode.h"

#include <cmath>
#include <string>
#include <vector>

namespace framework_test {

using Type = NotiForInterAds::ScoreNotiType;

struct Entry {
    std::string what;
    double at;
};

struct ScoreReport {
    GamePlayer player;
    int score;
    Type type;
    bool isNoti;
    int plus;
};

class FrameworkWorld : public shell_test::ShellWorld {
protected:
    void SetUp() override {
        ShellWorld::SetUp();
        hub->SetScoreInModeGame.Add([this](GamePlayer p, int s, Type t, bool n, int plus) {
            scores.push_back({p, s, t, n, plus});
            Note(std::string("score ") + std::string(Brimo::ToString(p)) + " " + std::to_string(s));
        });
        hub->RevivalBotModeShowPopup.Add([this](const std::string& text) {
            offers.push_back(text);
            Note("offer");
        });
    }

    // The settings the rival panel would leave, and the state of an arrived game.
    void Begin(bool pvsP, BotState level = BotState::Easy, bool reduce = true) {
        manager->currentMode = ModeGameSheet::Get(1);
        manager->PvsP = pvsP;
        manager->botState = level;
        manager->UseReduceWinPoint = reduce;
        manager->gameState = GameState::START;
    }

    // A game object carrying T; its first frame (and so the count) comes with the
    // next frame. The end of that count is journaled.
    template <class T> T* Spawn() {
        engine::Object* game = world().CreateObject("Game");
        manager->OnEndCountdown.Add([this] { Note("count over"); });
        return game->AddComponent<T>(journal, world());
    }

    void Note(const std::string& what) { journal.push_back({what, world().clock().time}); }

    const Entry* Find(const std::string& what) const {
        for (const Entry& e : journal)
            if (e.what == what)
                return &e;
        return nullptr;
    }
    // The journal's entries from `first` on, names only.
    std::vector<std::string> From(const std::string& first) const {
        std::vector<std::string> out;
        bool on = false;
        for (const Entry& e : journal) {
            on = on || e.what == first;
            if (on)
                out.push_back(e.what);
        }
        return out;
    }

    RevivalBotMode* Popup() { return hub->object().GetComponentInChildren<RevivalBotMode>(true); }

    // Frames until the match ends or `seconds` pass, closing any revive offer (the
    // bot keeps its win); `each(i)` runs before every frame with the test's input.
    template <class Each> void PlayOut(float seconds, Each each) {
        const long frames = std::lround(seconds / shell_test::kFrame);
        for (long i = 0; i < frames && manager->gameState != GameState::END; ++i) {
            if (!offers.empty() && Popup() && Popup()->IsShowing())
                Popup()->OnClickClose();
            each(i);
            world().Frame(shell_test::kFrame);
        }
    }

    std::vector<Entry> journal;
    std::vector<ScoreReport> scores;
    std::vector<std::string> offers;
};

// What the fake games write to.
struct Journaled {
    Journaled(std::vector<Entry>& j, engine::World& w) : journal_(j), world_(w) {}
    void Note(const std::string& what) { journal_.push_back({what, world_.clock().time}); }

private:
    std::vector<Entry>& journal_;
    engine::World& world_;
};

} // namespace framework_test
