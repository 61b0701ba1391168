#pragma once
// A hand of the quick duel: its choice of the turn (-1 for none), its pictures and
// animator, and the items of its row. The bot's hand (`HandComputer`) chooses when
// the count runs out.
#include "games/common/sign_parts.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <array>
#include <vector>

namespace engine {
class Animator;
class Object;
} // namespace engine

class RockButtonITem;

class HandController : public engine::Component {
public:
    static constexpr int kNone = -1;
    static constexpr int kRestOrder = -10;
    static constexpr int kWinOrder = -5;

    int Result = kNone;
    // The object whose children are the hand's choice items (none for the bot).
    engine::Handle<engine::Object> Button;
    std::vector<engine::Handle<RockButtonITem>> Buttons;
    engine::Handle<engine::Animator> Anim;
    // Scissors, rock, paper and no choice, at their index.
    std::array<engine::Handle<engine::Object>, 4> pictures;

    virtual void Reset();
    virtual void Idle();
    virtual void PlayWinAnim();
    // The bot's choice; a player's hand chooses by its row.
    virtual void RandomResult(float probability, int res);
    virtual void Play();
    // Ignored while the count shows its locked text.
    virtual void SetResult(int res);
    virtual void NoSelect();
    // The picture of the choice (the fist while the count runs).
    void ShowPicture(int res);

protected:
    void Start() override;

private:
    games::HandLayers layers_;
};

class HandComputer : public HandController {
public:
    // With `probability` the reply that beats `res` (or the 0 already set when red
    // chose nothing), else a uniform choice.
    void RandomResult(float probability, int res) override;
};
