#pragma once
// The pop-up pirate on the turn duel: the players push swords in turn into the
// barrel's free slots; one slot is fatal, and its sword makes the pirate jump out.
// Whoever fills it loses: the result is taken when the slot is filled, and the
// jump ends the match after its own time whether or not its clip reports back.
#include "games/party/shared/turn_duel.h"

#include <vector>

namespace engine {
class BoxCollider;
}
class SwordsTrigger;
class PopupPirateCharacterAnim;

namespace Brimo {

class PopupPirateSystem : public TurnDuelSystem {
public:
    static constexpr float kBotHold = 1.25f;

    std::vector<engine::Handle<SwordsTrigger>> SwordsTriggers; // the free slots

    void SetColliders(bool on, const SwordsTrigger* except = nullptr);
    void SetSlotsTouchable(bool on);
    void Remove(const SwordsTrigger& slot);
    int FatalIndex() const;

protected:
    void Start() override;
    void StartBot() override;

private:
    engine::Routine WaitCOMPlay();
};

class PopupPirateGameManager : public TurnDuelManager {};

} // namespace Brimo

class PopupPirateCOM : public TurnDuelBot {
public:
    bool IsCOMTurn = false;
    void ComPlay();

protected:
    void Update() override;
};

// A slot's two swords; the one of the player on turn shows when it is filled.
class SwordsAnim : public engine::Component {
public:
    engine::Handle<engine::Object> RedSword, BlueSword;
    void ShowRedSword();
    void ShowBlueSword();
};

class SwordsTrigger : public engine::Component {
public:
    static constexpr float kSwordTime = 0.55f;
    static constexpr float kReopenTime = 0.5f;
    static constexpr float kJumpDelay = 0.25f;

    bool IsDead = false;
    bool canTouch = true;
    engine::Handle<engine::BoxCollider> boxCollider;
    engine::Handle<Brimo::PopupPirateSystem> PopupPirateSystem;
    engine::Handle<SwordsAnim> swords;

    // The move, by touch or bot.
    void OnDetectSwords();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine WaitAnimSwords();
    engine::Routine AnimSwordsAndChangePlayer();
    engine::Routine winDelay();
};

// The pirate figure: the jump out of the barrel, its sounds and the match's end.
// The jump's time is kept here; its look only presents it.
class PopupPirateCharacterAnim : public engine::Component {
public:
    float jumpTime = 1.6f;
    float jumpHeight = 7.0f;
    engine::Handle<Brimo::PopupPirateSystem> PopupPirateSystem;

    void AnimJump();
    void PlaySoundFly();
    void PlaySoundFall();
    void WinGame();
    bool Jumped() const { return jumped_; }

private:
    engine::Routine Jump();
    bool jumped_ = false;
};
