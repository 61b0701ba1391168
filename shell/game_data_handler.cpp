/*
 * Keeps the win tally and the gold balance in memory and writes each change through to its store
 * at once. Start loads the stored values, so the getters give the field defaults until it has run.
 */
#include "shell/game_data_handler.h"

#include "shell/ui_manager_brimo.h"

#include "engine/log/log.h"
#include "foundation/oxbe/anti_cheat.h"
#include "foundation/oxbe/game_saver.h"

#include <limits>

namespace Brimo {

void GameDataHandler::Start() {
    // A disabled handler leaves the stores untouched, the old tally included.
    if (!_enabled)
        return;
    // The tally counts the wins of this launch only.
    Duvel_Utils::GameSaver::SetInt(KEY_SCORE_P1, 0);
    Duvel_Utils::GameSaver::SetInt(KEY_SCORE_P2, 0);
    _scoreP1 = Duvel_Utils::GameSaver::GetInt(KEY_SCORE_P1, 0);
    _scoreP2 = Duvel_Utils::GameSaver::GetInt(KEY_SCORE_P2, 0);
    _gold = Duvel_Utils::AntiCheat::GetInt(KEY_GOLD, kStartGold);
    if (Duvel_Utils::GameSaver::Exists(KEY_REVIEW))
        _isReview = Duvel_Utils::GameSaver::GetBoolean(KEY_REVIEW, false);
}

void GameDataHandler::AddScore(GamePlayer player) {
    int count = 0;
    if (player == GamePlayer::P1) {
        count = ++_scoreP1;
        Duvel_Utils::GameSaver::SetInt(KEY_SCORE_P1, count);
    } else if (player == GamePlayer::P2) {
        count = ++_scoreP2;
        Duvel_Utils::GameSaver::SetInt(KEY_SCORE_P2, count);
    } else {
        return;
    }
    // The count is already stored when the hub hears of it; without a hub the win still counts,
    // unannounced.
    if (auto* hub = UIManagerBrimo::Instance())
        hub->SetMainScore.Invoke(player, count);
}

void GameDataHandler::AddGold(int value) {
    if (value < 0) {
        engine::Log::Error("GameDataHandler: AddGold of a negative amount ignored");
        return;
    }
    // Comparing against the room left avoids signed overflow. With 2147483600 held, 47 fit, so
    // adding 100 gives 2147483647.
    _gold = value > std::numeric_limits<int>::max() - _gold ? std::numeric_limits<int>::max()
                                                            : _gold + value;
    Duvel_Utils::AntiCheat::SetInt(KEY_GOLD, _gold);
}

bool GameDataHandler::MinusGold(int value) {
    if (value < 0) {
        engine::Log::Error("GameDataHandler: MinusGold of a negative amount refused");
        return false;
    }
    // Spending the exact balance is allowed: 100 from 100 leaves 0 and returns true.
    if (_gold < value)
        return false;
    _gold -= value;
    Duvel_Utils::AntiCheat::SetInt(KEY_GOLD, _gold);
    return true;
}

} // namespace Brimo
