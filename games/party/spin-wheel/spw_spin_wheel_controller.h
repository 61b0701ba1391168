#pragma once
// The spin wheel's conductor: holds the label list, wires the editor, the wheel
// and the result and reset panels together, and runs the start routine.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

#include <string>
#include <vector>

class SPW_SetupSpinWheel;
class SPW_SpinWheel;
class SPW_AddResultSpinWheelPanel;
class SPW_ResultSpinWheelPanel;
class SPW_ResetSpinWheelPanel;

class SPW_SpinWheelController : public engine::Component {
public:
    struct SpinResult {
        std::string result;
        int index = 0;
    };

    static constexpr float kStartDelay = 2.0f;

    std::vector<SpinResult> spinResults;
    std::vector<SpinResult> spinResultsDefault;
    bool hasDefaults = true; // false: the authored list is missing
    engine::Handle<SPW_SetupSpinWheel> setupSpinWheel;
    engine::Handle<SPW_SpinWheel> spinWheel;
    engine::Handle<SPW_AddResultSpinWheelPanel> addResultSpinWheel;
    engine::Handle<SPW_ResultSpinWheelPanel> resultSpinWheel;
    engine::Handle<SPW_ResetSpinWheelPanel> resetSpinWheel;
    int minLength = 2;

    // The live controller, null when there is none.
    static SPW_SpinWheelController* Instance() { return instance_.get(); }

    void AddNewResult(const std::string& result, int index);
    void RemoveResult(const std::string& result, int index);
    void EditReSult(const std::string& result, int index);
    bool CheckSpinResults() const;

    void StartSpinAction();
    void ResultSpinWheel(const std::string& result);
    void CloseResultAction();
    void ResetAction();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartSpinIE();
    engine::RoutineId startSpinIE{};
    // The panels' callbacks into this controller, dropped with it.
    std::vector<engine::Connection> links_;
    inline static engine::Handle<SPW_SpinWheelController> instance_;
};
