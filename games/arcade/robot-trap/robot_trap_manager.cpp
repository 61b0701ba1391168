/*
 * Awake starts one endless routine that draws a trap for each slot, raises the whole wave together
 * and sleeps until the next. ShowBlade, ShowCannon and ShowLazer pick the slot list and factory,
 * and Show does the building. The continue pause works apart from the waves, through the global
 * time scale, the continue button and the in-game bar.
 */
#include "games/arcade/robot-trap/robot_trap_manager.h"

#include "games/arcade/robot-trap/robot_trap_base.h"

#include "services/ads/ad_assignment.h"
#include "shell/framework/match_link.h"
#include "shell/panels/in_game_panel.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/random/random.h"

// ---- set-up -----------------------------------------------------------------------

void RobotTrapManager::Awake() {
    // Old routines go first so that only one wave loop runs. The time scale is reset because
    // ShowButtonContinue may have left it at 0.01.
    StopAllRoutines();
    engine::Time::setTimeScale(1.0f);
    StartRoutine(Waves());
}

// ---- waves ------------------------------------------------------------------------

engine::Routine RobotTrapManager::Waves() {
    co_await engine::WaitForSeconds{3.0f};
    // At a trapInterval of 2 the wait is 7.5 s: the traps' 5.5 s and then a pause with the slots
    // empty. It is read once, so later changes to trapInterval do not reach a running loop.
    const float delay = trapInterval + RobotTrapBase::TRAP_DURATION;
    for (;;) {
        for (const auto& slot : turretPositions) {
            // The roll is 0 to 3; 2 and 3 leave the slot empty.
            const int roll = engine::Random::Range(0, 4);
            if (roll == 0)
                ShowCannon(slot.first);
            else if (roll == 1)
                ShowLazer(slot.first);
        }
        for (const auto& slot : bladePositions)
            if (engine::Random::Range(0, 2) == 0)
                ShowBlade(slot.first);
        co_await engine::WaitForSeconds{delay};
    }
}

void RobotTrapManager::ShowBlade(Pos p) {
    Show(bladePositions, p, bladePrefab, "blade");
}
void RobotTrapManager::ShowCannon(Pos p) {
    Show(turretPositions, p, cannonPrefab, "cannon");
}
void RobotTrapManager::ShowLazer(Pos p) {
    Show(turretPositions, p, lazerPrefab, "laser");
}

void RobotTrapManager::Show(const Slots& slots, Pos position, const TrapFactory& prefab,
                            const char* kind) {
    // If a key occurs twice, the last entry decides.
    const engine::Object* at = nullptr;
    for (const auto& slot : slots)
        if (slot.first == position)
            at = slot.second.get();
    if (!at)
        return; // a key the dictionary does not hold raises nothing
    if (!prefab) {
        engine::Log::Warning(std::string("RobotTrapManager: no ") + kind + " template");
        return;
    }
    RobotTrapBase* trap = prefab(world(), object());
    if (!trap)
        return;
    // The trap is placed before StartTrap, as it does nothing until then and its first phase
    // should begin at the slot.
    trap->transform().setPosition(at->transform().position());
    trap->transform().setRotation(at->transform().rotation());
    trap->StartTrap();
}

// ---- continue pause ---------------------------------------------------------------

void RobotTrapManager::ShowBarButtons(bool on) {
    auto* bar = world().FindObjectOfType<Brimo::InGamePanel>();
    if (!bar)
        return;
    if (auto* b = bar->PauseButton.get())
        b->object().SetActive(on);
    if (auto* b = bar->exitBtn.get())
        b->object().SetActive(on);
}

void RobotTrapManager::ShowButtonContinue() {
    // Time is slowed to a hundredth, not stopped: a trap's 1 s Prepare would take about 100 s of
    // real time.
    engine::Time::setTimeScale(0.01f);
    if (engine::Object* b = btnContinue.get())
        b->SetActive(true);
    ShowBarButtons(false);
}

// Undoes ShowButtonContinue; the time scale is back to normal before the interstitial is
// requested.
void RobotTrapManager::ContinueOnclick() {
    engine::Time::setTimeScale(1.0f);
    Brimo::MatchLink::ShowGameInterstitial();
    if (engine::Object* b = btnContinue.get())
        b->SetActive(false);
    ShowBarButtons(true);
}
