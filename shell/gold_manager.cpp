/*
 * Stores the gold balance in the settings store and mirrors it to a label that may turn up later
 * than the manager. The store is read afresh for each operation, so no cached balance can go
 * stale.
 */
#include "shell/gold_manager.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/storage/prefs.h"

#include <limits>

namespace {

engine::Handle<GoldManager>& TheInstance() {
    static engine::Handle<GoldManager> instance;
    return instance;
}

} // namespace

void GoldText::Show(int gold) {
    goldText = std::to_string(gold);
    if (onChanged)
        onChanged(goldText);
}

void GoldNoti::Hide() {
    object().SetActive(false);
}

GoldManager* GoldManager::Instance() {
    return TheInstance().get();
}

void GoldManager::Awake() {
    if (GoldManager* live = TheInstance().get(); live && live != this) {
        world().Destroy(&object());
        return;
    }
    TheInstance() = handleAs<GoldManager>();
}

void GoldManager::Start() {
    // The Instance test keeps a duplicate awaiting destruction from starting a second search.
    if (Instance() == this && UseGold)
        StartRoutine(FindGoldText());
}

engine::Routine GoldManager::FindGoldText() {
    // Looks once per frame until a label exists; the starting balance is stored or shown only
    // after that.
    while (!goldText) {
        co_await engine::WaitForEndOfFrame{};
        if (GoldText* t = world().FindObjectOfType<GoldText>())
            goldText = t->handleAs<GoldText>();
    }
    LoadStartGold();
}

int GoldManager::CurrentGold() const {
    return engine::Prefs::Shared().GetInt(kGoldKey, 0);
}

void GoldManager::Show(int gold) {
    // Before the label exists only the value changes.
    if (GoldText* t = goldText.get())
        t->Show(gold);
}

int GoldManager::LoadGold() {
    const int gold = CurrentGold();
    Show(gold);
    return gold;
}

void GoldManager::SaveGold(int gold) {
    if (!UseGold)
        return;
    engine::Prefs::Shared().SetInt(kGoldKey, gold);
    Show(gold);
}

void GoldManager::AddGold(int gold) {
    const int now = CurrentGold();
    // Testing gold > 0 first keeps the subtraction itself from overflowing on a negative amount.
    if (gold > 0 && now > std::numeric_limits<int>::max() - gold) {
        SaveGold(std::numeric_limits<int>::max());
        return;
    }
    SaveGold(now + gold);
}

bool GoldManager::MinusGold(int gold) {
    const int now = CurrentGold();
    if (gold < 0 || gold > now) {
        engine::Log::Info("GoldManager: a spend of " + std::to_string(gold) + " with " +
                          std::to_string(now) + " gold is refused");
        return false;
    }
    SaveGold(now - gold);
    // With UseGold off SaveGold stored nothing, so the spend is reported as not made.
    return UseGold;
}

void GoldManager::LoadStartGold() {
    if (!UseGold)
        return;
    // HasKey tells a balance spent down to 0 from a first run; only the latter receives startGold.
    if (engine::Prefs::Shared().HasKey(kGoldKey))
        LoadGold();
    else
        SaveGold(startGold);
}
