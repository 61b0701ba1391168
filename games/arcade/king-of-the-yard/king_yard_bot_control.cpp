/*
 * Turns a countdown into a steering direction. GetInput repeats the last direction until the
 * countdown runs out, then draws a random one and, by the level's chance, replaces it with the
 * goal. KingYardGoal works from its arguments alone, so it gives the same answer whatever the
 * bot's countdown or direction.
 */
#include "games/arcade/king-of-the-yard/king_yard_bot_control.h"

#include "games/arcade/king-of-the-yard/king_yard_character.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/random/random.h"

#include <glm/geometric.hpp>

namespace {

glm::vec2 Unit(glm::vec2 d) {
    return glm::length(d) > 1e-5f ? glm::normalize(d) : glm::vec2(0.0f);
}

glm::vec2 Flat(glm::vec3 p) {
    return {p.x, p.y};
}

} // namespace

void KingYardBotControl::InitBot(bool enableBot, BotState difficulty) {
    if (engine::Object* stick = humanStick.get(); stick && enableBot)
        stick->SetActive(false);
    BotControlBase::InitBot(enableBot, difficulty);
}

glm::vec2 KingYardGoal(const KingYardCharacter& self, const engine::Object* crownPickup,
                       const KingYardCharacter* rival) {
    const glm::vec2 at = Flat(self.transform().position());
    // A pickup that is switched off counts as taken, and only then does the rival matter.
    if (crownPickup && crownPickup->activeInHierarchy())
        return Unit(Flat(crownPickup->transform().position()) - at);
    if (!rival)
        return {0.0f, 0.0f};
    const glm::vec2 toRival = Flat(rival->transform().position()) - at;
    // With the runner at (0, 0) and the rival at (3, 4), this gives (0.6, 0.8) to chase and (-0.6,
    // -0.8) to flee.
    return Unit(self.hasCrown ? -toRival : toRival);
}

glm::vec2 KingYardBotControl::Goal(const KingYardCharacter& self) const {
    return KingYardGoal(self, crownPickup.get(), rival.get());
}

std::any KingYardBotControl::GetInput() {
    countdown -= engine::Time::deltaTime();
    if (countdown <= 0.0f) {
        // An interval of 2 s gives a wait of 1 to 2 s, and the halving below makes that 0.5 to 1 s
        // for an aimed change.
        countdown = engine::Random::Range(0.5f * changeDirectionInterval, changeDirectionInterval);
        const glm::vec2 d{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
        direction = Unit(d);
        // The remainder keeps the index within the table.
        const float chance = aimChance[static_cast<std::size_t>(Difficulty) % aimChance.size()];
        const auto* self = dynamic_cast<const KingYardCharacter*>(thisCharacter.get());
        if (self && engine::Random::Value() < chance) {
            // A chase is steered again sooner than a wander.
            direction = Goal(*self);
            countdown *= 0.5f;
        }
    }
    return direction;
}
