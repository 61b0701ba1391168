/*
 * Moves the tool through its stages: editor, spin, result, reset panel and back to the editor.
 * Start connects the panel and wheel events to the handlers below, which show and hide the objects
 * of their stage. StartSpinAction builds the wheel from the label list and schedules the spin; the
 * result comes back through ResultSpinWheel, and CloseResultAction and ResetAction complete the
 * round. spinResults outlives a round, so the editor reopens on the same list.
 */
#include "games/party/spin-wheel/spw_spin_wheel_controller.h"

#include "games/party/spin-wheel/spw_add_result_panel.h"
#include "games/party/spin-wheel/spw_labels.h"
#include "games/party/spin-wheel/spw_noti_name.h"
#include "games/party/spin-wheel/spw_reset_panel.h"
#include "games/party/spin-wheel/spw_result_panel.h"
#include "games/party/spin-wheel/spw_setup_spin_wheel.h"
#include "games/party/spin-wheel/spw_sounds.h"
#include "games/party/spin-wheel/spw_spin_wheel.h"

#include "services/ads/ad_assignment.h"
#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/log/log.h"

// ---- set-up ------------------------------------------------------------------

void SPW_SpinWheelController::Awake() {
    instance_ = handleAs<SPW_SpinWheelController>();
    // Works on a copy, so edits leave spinResultsDefault as authored. With hasDefaults false the
    // list keeps whatever it already held.
    if (hasDefaults) {
        spinResults.clear();
        for (const SpinResult& r : spinResultsDefault)
            spinResults.push_back(r);
    } else {
        engine::Log::Warning("SpinWheel: the authored label list is missing");
    }
    Brimo::MatchLink::SetState(GameState::PLAY);
}

void SPW_SpinWheelController::Start() {
    if (addResultSpinWheel) {
        addResultSpinWheel->object().SetActive(true);
        addResultSpinWheel->InitResult();
        links_.push_back(addResultSpinWheel->Callback_StartSpinWheel.Connect(
            this, &SPW_SpinWheelController::StartSpinAction));
    }
    if (spinWheel)
        links_.push_back(spinWheel->Callback_ResultSpinWheel.Connect(
            this, &SPW_SpinWheelController::ResultSpinWheel));
    if (resultSpinWheel)
        links_.push_back(resultSpinWheel->Callback_Close.Connect(
            this, &SPW_SpinWheelController::CloseResultAction));
    if (resetSpinWheel)
        links_.push_back(
            resetSpinWheel->Callback_Reset.Connect(this, &SPW_SpinWheelController::ResetAction));
}

void SPW_SpinWheelController::OnDestroy() {
    links_.clear();
    // Another controller may have taken the slot in its own Awake, so it is emptied only by its
    // current holder.
    if (instance_.get() == this)
        instance_.reset();
}

// ---- the label list ----------------------------------------------------------

void SPW_SpinWheelController::AddNewResult(const std::string& result, int index) {
    // Entries go at the end whatever the index; it is stored, not used as a position.
    spinResults.push_back({result, index});
}

void SPW_SpinWheelController::RemoveResult(const std::string&, int index) {
    if (index < 0 || index >= static_cast<int>(spinResults.size())) {
        engine::Log::Warning(
            "Index " + std::to_string(index) +
            " is out of range for spinResults. List count: " + std::to_string(spinResults.size()));
        return;
    }
    // The index is a position in the list, and the text passed in plays no part in the choice.
    spinResults.erase(spinResults.begin() + index);
}

void SPW_SpinWheelController::EditReSult(const std::string& result, int index) {
    if (index < 0 || index >= static_cast<int>(spinResults.size())) {
        engine::Log::Warning("Invalid index: " + std::to_string(index));
        return;
    }
    spinResults[static_cast<std::size_t>(index)].result = result;
}

bool SPW_SpinWheelController::CheckSpinResults() const {
    // With minLength 2, "A" fails, while a single character outside the basic plane counts as two
    // units and passes. An empty list passes too; StartSpinAction turns that case away.
    for (const SpinResult& r : spinResults)
        if (r.result.empty() || spw::TextUnits(r.result) < static_cast<std::size_t>(minLength))
            return false;
    return true;
}

// ---- the flow ----------------------------------------------------------------

void SPW_SpinWheelController::StartSpinAction() {
    // Blank entries are dropped once, and the builder and the wheel get this same list, so index i
    // means the same label in both: "A", "", "B" gives two segments with B at 1.
    std::vector<std::string> labels;
    for (const SpinResult& r : spinResults)
        if (!r.result.empty())
            labels.push_back(r.result);
    if (labels.empty()) {
        // Nothing to put on a wheel: stay in the editor and say why.
        engine::Log::Warning("Invalid result");
        if (addResultSpinWheel) {
            addResultSpinWheel->object().SetActive(true);
            addResultSpinWheel->InitResult();
            if (addResultSpinWheel->notiName)
                addResultSpinWheel->notiName->Init();
        }
        return;
    }
    if (setupSpinWheel)
        setupSpinWheel->SetupSpin(labels);
    if (addResultSpinWheel)
        addResultSpinWheel->object().SetActive(false);
    if (spinWheel)
        spinWheel->Init(labels);
    // A start still waiting is cancelled, so two quick calls lead to one spin.
    if (startSpinIE)
        StopRoutine(startSpinIE);
    startSpinIE = StartRoutine(StartSpinIE());
    spw::PlaySound("Btn");
}

engine::Routine SPW_SpinWheelController::StartSpinIE() {
    co_await engine::WaitForSeconds{kStartDelay};
    // The wait is over, so the id is cleared to keep a later StartSpinAction from stopping a
    // finished routine.
    startSpinIE = {};
    if (spinWheel)
        spinWheel->StartSpin();
}

void SPW_SpinWheelController::ResultSpinWheel(const std::string& result) {
    if (!resultSpinWheel)
        return;
    resultSpinWheel->object().SetActive(true);
    resultSpinWheel->Init(result);
    spw::PlaySound("BattleWin");
}

void SPW_SpinWheelController::CloseResultAction() {
    if (resultSpinWheel)
        resultSpinWheel->object().SetActive(false);
    if (resetSpinWheel) {
        resetSpinWheel->object().SetActive(true);
        resetSpinWheel->Init();
    }
}

void SPW_SpinWheelController::ResetAction() {
    if (addResultSpinWheel) {
        addResultSpinWheel->object().SetActive(true);
        addResultSpinWheel->InitResult();
    }
    if (resetSpinWheel)
        resetSpinWheel->object().SetActive(false);
    spw::PlaySound("Btn");
    // The ad is asked for last, after the editor is back in place, and is skipped when there is no
    // ad service.
    if (auto* ads = AdAssignment::Instance())
        ads->ShowInterstitial("ResetGame", 10);
}
