#pragma once
// A pump button under a tank: its press pushes the player's balls, plays its
// sound and bubbles and swells the button; its release shrinks it back. In a bot
// match blue's buttons are not interactable and the bot presses them itself.
#include "games/arcade/water-game/water_game_manager.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class ParticleSystem;
namespace ui {
class Button;
}
} // namespace engine

class WaterGame_Button : public engine::Component {
public:
    static constexpr float kPressedScale = 1.2f;
    static constexpr float kScaleSeconds = 0.1f;

    GamePlayer gamePlayer = GamePlayer::P1;
    WaterGame_Manager::Side Side = WaterGame_Manager::Side::Left;
    engine::Handle<engine::ParticleSystem> particleSystemEffect;
    engine::Handle<engine::ui::Button> button;

    void ButtonDown();
    void ButtonUp();
    // The bot's press: swell, push, a short hold, shrink.
    engine::Routine BotClickDown();
    void SetUpButtons();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Press();
    void EffectScale(bool down);
    engine::Handle<WaterGame_Manager> manager_;
};
