/*
 * Writes the stored reason to the error log, then ends the match winnerless.
 */
#include "games/arcade/bumper-cars/bumper_cars_refusal.h"

#include "shell/framework/match_link.h"

#include "engine/log/log.h"

void BumperCarsRefusal::Start() {
    engine::Log::Error("BumperCars: the game does not start: " + reason);
    Brimo::MatchLink("BumperCars").End(GamePlayer::None);
}
