#pragma once
// The results dropdown: one option per choice, its decimal text; a choice raises
// Callback_OnSelectResult with its index.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

#include <vector>

namespace engine::ui {
class Dropdown;
}

class VYX_SelectResultsScreen : public engine::Component {
public:
    engine::Handle<engine::ui::Dropdown> dropdown;
    engine::Event<int> Callback_OnSelectResult;

    void Init(const std::vector<int>& list);
    void IsInteractable(bool on);

    void Start() override;

private:
    void OnValueChanged(int index);
};

// The Chooser's and Homograft's result holder: the number of winners or groups.
class VYX_ResultController : public engine::Component {
public:
    engine::Handle<VYX_SelectResultsScreen> selectResultsScreen;
    std::vector<int> listResults;
    int result = 1;

    int GetResult() const { return result; }
    void OnSelectResult(int index);

    void Start() override;

private:
    engine::Connection selectResult_;
};
class VYX_ChooserController : public VYX_ResultController {};
class VYX_HomograftController : public VYX_ResultController {};
