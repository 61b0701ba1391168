#pragma once
// The label editor: one row per label (up to 20), add and start buttons, back and
// settings, the invalid-labels notice and the panel's slide animations.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

#include <string>
#include <vector>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class CanvasGroup;
class RectTransform;
} // namespace engine::ui

class SPW_ItemResult;
class SPW_NotiName;

class SPW_AddResultSpinWheelPanel : public engine::Component {
public:
    static constexpr int kMaxRows = 20;
    static constexpr float kHiddenY = -1578.0f;
    static constexpr float kShownY = 150.0f;

    engine::Handle<engine::ui::Button> addResultButton, startSpinButton, backButton, settingButton;
    engine::Handle<engine::Object> resultParent;
    std::vector<engine::Handle<SPW_ItemResult>> itemResults;
    int maxLength = 10;
    int minLength = 2;
    std::vector<int> countAdsInter{4, 8, 12, 16, 20, 24, 28, 32, 36, 40};
    engine::Handle<SPW_NotiName> notiName;
    engine::Event<> Callback_StartSpinWheel;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    engine::Handle<engine::ui::RectTransform> bg, buttonStart, buttonAddResult;

    void Init() { InitResult(); }
    void InitResult();
    void AddResultButton();
    void StartSpinButton();
    void ShowInterAddResult(int count);
    void UpdateResultIndexes();
    void EditCurrentResult(SPW_ItemResult& row, const std::string& value);

    // The row's position in itemResults, -1 when it is not there.
    int PositionOf(const SPW_ItemResult& row) const;
    // The label a finished edit leaves: the typed value cut to maxLength, or the
    // stored label when the value is too short.
    std::string AcceptedLabel(const std::string& value, const std::string& stored) const;

protected:
    void OnEnable() override;

private:
    SPW_ItemResult* MakeRow(const std::string& text, int index, bool clearable, bool withSound);
    void RemoveRow(SPW_ItemResult* row);
    void EndEdit(SPW_ItemResult* row, const std::string& value, bool withSound);
    void LayoutRows();
    void WireButtons();
    void FadeIn();
    void FadeOut();
    engine::Routine GrowRows();
    engine::Routine ShrinkRows();
    engine::RoutineId itemAnimationIn{}, itemAnimationOut{};
    bool animIn_ = false, animOut_ = false;
};
