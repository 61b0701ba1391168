/*
 * Runs the label editor on top of the controller's spinResults list. InitResult rebuilds the rows
 * from that list and slides the card in; adding, editing and clearing then write straight back to
 * the controller. Rows and labels are matched by position, so a change to one list has to be made
 * at the same place in the other. A start with valid labels plays the way out, and
 * Callback_StartSpinWheel fires once the card is gone.
 */
#include "games/party/spin-wheel/spw_add_result_panel.h"

#include "games/party/spin-wheel/spw_item_result.h"
#include "games/party/spin-wheel/spw_labels.h"
#include "games/party/spin-wheel/spw_noti_name.h"
#include "games/party/spin-wheel/spw_sounds.h"
#include "games/party/spin-wheel/spw_spin_wheel_controller.h"

#include "services/ads/ad_assignment.h"
#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/make.h"
#include "engine/ui/ui_tweens.h"

#include <algorithm>

namespace {

constexpr glm::vec2 kRowSize{470.0f, 94.0f};
// The row height of 94 plus a gap of 10.
constexpr float kRowStep = 104.0f;
constexpr float kFirstRowY = 460.0f;
constexpr int kRowsPerColumn = 10;
// While one column holds every row it takes the card's width.
constexpr float kWideRowWidth = 940.0f;
constexpr float kClearSide = 88.0f, kClearGap = 12.0f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kSlideSeconds = 0.7f;

// Accepts null, so the result of a handle's get() can be passed straight in.
engine::ui::RectTransform* Rect(engine::Component* c) {
    return c ? c->object().GetComponent<engine::ui::RectTransform>() : nullptr;
}

} // namespace

// ---- set-up ------------------------------------------------------------------

void SPW_AddResultSpinWheelPanel::OnEnable() {
    WireButtons();
    if (notiName)
        notiName->Hide();
}

void SPW_AddResultSpinWheelPanel::WireButtons() {
    // Both OnEnable and InitResult come through here. Removing this panel's earlier listeners
    // first keeps a click from running its action twice.
    if (backButton) {
        backButton->onClick.RemoveAll(this);
        backButton->onClick.Add(this, [] {
            spw::PlaySound("btn");
            Brimo::MatchLink::LeaveTool();
        });
    }
    if (settingButton) {
        settingButton->onClick.RemoveAll(this);
        settingButton->onClick.Add(this, [] {
            spw::PlaySound("btn");
            Brimo::MatchLink::OpenSettings();
        });
    }
    if (addResultButton) {
        addResultButton->onClick.RemoveAll(this);
        addResultButton->onClick.Add(this, [this] { AddResultButton(); });
    }
    if (startSpinButton) {
        startSpinButton->onClick.RemoveAll(this);
        startSpinButton->onClick.Add(this, [this] { StartSpinButton(); });
    }
}

void SPW_AddResultSpinWheelPanel::InitResult() {
    WireButtons();
    for (auto& row : itemResults)
        if (row)
            world().Destroy(&row->object());
    itemResults.clear();
    auto* controller = SPW_SpinWheelController::Instance();
    if (controller) {
        const auto& labels = controller->spinResults;
        // Rows 0 and 1 get no clear button, so these two cannot be removed by the player. Labels
        // past kMaxRows get no row but stay in the controller's list.
        for (std::size_t i = 0; i < labels.size() && i < kMaxRows; ++i) {
            SPW_ItemResult* row = MakeRow(labels[i].result, static_cast<int>(i), i > 1, true);
            // Hidden by scale until GrowRows brings the rows up one after another, once the card
            // has arrived.
            row->object().transform().setLocalScale(glm::vec3(0.0f));
        }
    }
    LayoutRows();
    FadeIn();
}

// A row from the row template: input cut at maxLength, clear button on request.
SPW_ItemResult* SPW_AddResultSpinWheelPanel::MakeRow(const std::string& text, int index,
                                                     bool clearable, bool withSound) {
    engine::Object* parent = resultParent ? resultParent.get() : &object();
    auto* rect = engine::ui::MakeRect(*parent, "ItemResult");
    rect->sizeDelta = kRowSize;
    auto* row = rect->object().AddComponent<SPW_ItemResult>();
    row->index = index;

    auto* field = engine::ui::MakeInputField(*rect, "InputField", "Type a label",
                                             {clearable ? 370.0f : kRowSize.x, 88.0f});
    Rect(field)->anchoredPosition = {clearable ? -50.0f : 0.0f, 0.0f};
    field->characterLimit = maxLength;
    field->SetTextWithoutNotify(text);
    // The callback holds the row and not its index, because clearing an earlier row shifts the
    // positions. EndEdit looks up the current one when the edit finishes.
    field->onEndEdit.Add(
        this, [this, row, withSound](const std::string& v) { EndEdit(row, v, withSound); });
    row->inputField = field->handleAs<engine::ui::InputField>();

    auto* clear =
        engine::ui::MakeButton(*rect, "BtnClear", "X", {88.0f, 88.0f}, {0.93f, 0.30f, 0.36f, 1.0f});
    Rect(clear)->anchoredPosition = {kRowSize.x / 2 - 45.0f, 0.0f};
    clear->onClick.Add(this, [this, row] { RemoveRow(row); });
    clear->object().SetActive(clearable);
    row->btnClear = clear->handleAs<engine::ui::Button>();

    itemResults.push_back(row->handleAs<SPW_ItemResult>());
    return row;
}

// ---- editing -----------------------------------------------------------------

int SPW_AddResultSpinWheelPanel::PositionOf(const SPW_ItemResult& row) const {
    for (std::size_t i = 0; i < itemResults.size(); ++i)
        if (itemResults[i].get() == &row)
            return static_cast<int>(i);
    return -1;
}

void SPW_AddResultSpinWheelPanel::AddResultButton() {
    auto* controller = SPW_SpinWheelController::Instance();
    if (!controller)
        return;
    const int n = static_cast<int>(controller->spinResults.size());
    if (n >= kMaxRows)
        return;
    controller->AddNewResult("", n);
    // A row added by hand appears at full size, can be cleared, and makes no click when its edit
    // ends.
    MakeRow("", n, true, false);
    LayoutRows();
    spw::PlaySound("btn");
    ShowInterAddResult(static_cast<int>(itemResults.size()));
}

void SPW_AddResultSpinWheelPanel::ShowInterAddResult(int count) {
    if (std::find(countAdsInter.begin(), countAdsInter.end(), count) == countAdsInter.end())
        return;
    if (auto* ads = AdAssignment::Instance())
        ads->ShowInterstitial("SpinWheel", 10);
}

void SPW_AddResultSpinWheelPanel::RemoveRow(SPW_ItemResult* row) {
    // PositionOf compares addresses, so a row that has already left the list gives -1 and the call
    // does nothing.
    const int p = row ? PositionOf(*row) : -1;
    if (p < 0)
        return;
    if (auto* controller = SPW_SpinWheelController::Instance())
        controller->RemoveResult("", p);
    world().Destroy(&row->object());
    itemResults.erase(itemResults.begin() + p);
    // Later rows have moved up by one: after clearing row 2, the old row 3 is at position 2 and
    // needs that index in both lists.
    UpdateResultIndexes();
    LayoutRows();
}

void SPW_AddResultSpinWheelPanel::UpdateResultIndexes() {
    auto* controller = SPW_SpinWheelController::Instance();
    for (std::size_t i = 0; i < itemResults.size(); ++i) {
        if (itemResults[i])
            itemResults[i]->index = static_cast<int>(i);
        if (controller && i < controller->spinResults.size())
            controller->spinResults[i].index = static_cast<int>(i);
    }
}

std::string SPW_AddResultSpinWheelPanel::AcceptedLabel(const std::string& value,
                                                       const std::string& stored) const {
    const std::size_t units = spw::TextUnits(value);
    // With the default limits, "A" is 1 unit and the stored label comes back, while a 12-letter
    // word is cut to 10. A four-byte UTF-8 character counts as 2 units, so one alone is long
    // enough. Clamping at 0 stops a negative limit from turning into a huge size_t.
    if (value.empty() || units < static_cast<std::size_t>(std::max(minLength, 0)))
        return stored;
    return spw::CutToUnits(value, static_cast<std::size_t>(std::max(maxLength, 0)));
}

void SPW_AddResultSpinWheelPanel::EndEdit(SPW_ItemResult* row, const std::string& value,
                                          bool withSound) {
    // EditCurrentResult calls back with withSound false and then plays the click, so this goes
    // round once and not endlessly.
    if (withSound) {
        EditCurrentResult(*row, value);
        return;
    }
    const int p = PositionOf(*row);
    auto* controller = SPW_SpinWheelController::Instance();
    if (p < 0 || !controller)
        return;
    const std::string stored = static_cast<std::size_t>(p) < controller->spinResults.size()
                                   ? controller->spinResults[static_cast<std::size_t>(p)].result
                                   : std::string();
    const std::string label = AcceptedLabel(value, stored);
    // Shows the player the label that was really kept, without raising another change event.
    if (row->inputField)
        row->inputField->SetTextWithoutNotify(label);
    controller->EditReSult(label, p);
}

void SPW_AddResultSpinWheelPanel::EditCurrentResult(SPW_ItemResult& row, const std::string& value) {
    EndEdit(&row, value, false);
    spw::PlaySound("btn");
}

void SPW_AddResultSpinWheelPanel::StartSpinButton() {
    auto* controller = SPW_SpinWheelController::Instance();
    if (controller && controller->CheckSpinResults()) {
        FadeOut();
    } else {
        engine::Log::Warning("Invalid result");
        if (notiName)
            notiName->Init();
    }
    spw::PlaySound("btn");
}

// ---- layout and animation ----------------------------------------------------

void SPW_AddResultSpinWheelPanel::LayoutRows() {
    const bool oneColumn = itemResults.size() <= static_cast<std::size_t>(kRowsPerColumn);
    const float width = oneColumn ? kWideRowWidth : kRowSize.x;
    for (std::size_t i = 0; i < itemResults.size(); ++i) {
        SPW_ItemResult* row = itemResults[i].get();
        auto* rt = Rect(row);
        if (!rt)
            continue;
        const int col = static_cast<int>(i) / kRowsPerColumn,
                  line = static_cast<int>(i) % kRowsPerColumn;
        const float x = oneColumn ? 0.0f : (col == 0 ? -245.0f : 245.0f);
        rt->anchoredPosition = {x, kFirstRowY - kRowStep * line};
        rt->sizeDelta.x = width;
        // The field fills the row but for the clear button at its right end.
        engine::ui::Button* clear = row->btnClear.get();
        const bool clearable = clear && clear->object().activeSelf();
        if (auto* c = Rect(clear))
            c->anchoredPosition.x = width / 2 - kClearSide / 2 - 1.0f;
        if (auto* f = Rect(row->inputField.get())) {
            // Half of the cut shifts the field left, so its left edge stays on the row's edge. In
            // a 470 wide row with a clear button the field is 470 - 100 = 370 wide at x -50.
            const float cut = clearable ? kClearSide + kClearGap : 0.0f;
            f->sizeDelta.x = width - cut;
            f->anchoredPosition.x = -cut / 2;
        }
    }
}

void SPW_AddResultSpinWheelPanel::FadeIn() {
    using engine::Ease;
    if (canvasGroup) {
        // Input stays locked until the start button has grown: 0.7 s of slide, 0.2 s of delay and
        // 0.5 s of growth, 1.4 s in all.
        canvasGroup->interactable = false;
        canvasGroup->alpha = 0;
        engine::ui::DOFade(*canvasGroup, 1.0f, kFadeSeconds);
    }
    if (buttonStart)
        buttonStart->object().transform().setLocalScale(glm::vec3(0.0f));
    if (buttonAddResult)
        buttonAddResult->object().transform().setLocalScale(glm::vec3(0.0f));
    if (!bg)
        return;
    bg->anchoredPosition.y = kHiddenY;
    engine::ui::DOAnchorPosY(*bg, kShownY, kSlideSeconds).SetEase(Ease::OutBack).OnComplete([this] {
        if (animIn_)
            StopRoutine(itemAnimationIn);
        // Set before the routine starts, so that one which ends at once, as with no rows, can
        // still clear it. While true, itemAnimationIn names a routine that may need stopping.
        animIn_ = true;
        itemAnimationIn = StartRoutine(GrowRows());
        if (buttonAddResult)
            engine::ui::DOScale(*buttonAddResult, 1.0f, 0.3f).SetEase(Ease::OutBack);
        if (buttonStart)
            engine::ui::DOScale(*buttonStart, 1.0f, 0.5f)
                .SetDelay(0.2f)
                .SetEase(Ease::OutBack)
                .OnComplete([this] {
                    if (canvasGroup)
                        canvasGroup->interactable = true;
                });
    });
}

void SPW_AddResultSpinWheelPanel::FadeOut() {
    using engine::Ease;
    if (canvasGroup)
        canvasGroup->interactable = false;
    if (animOut_)
        StopRoutine(itemAnimationOut);
    animOut_ = true;
    itemAnimationOut = StartRoutine(ShrinkRows());
    if (buttonAddResult)
        engine::ui::DOScale(*buttonAddResult, 0.0f, 0.3f).SetEase(Ease::InBack);
    if (buttonStart)
        engine::ui::DOScale(*buttonStart, 0.0f, 0.5f).SetDelay(0.2f).SetEase(Ease::InBack);
    // Shared by both ways out: without a card to slide, the callback fires at once.
    auto finish = [this] {
        if (canvasGroup)
            canvasGroup->alpha = 0;
        Callback_StartSpinWheel.Invoke();
    };
    if (!bg) {
        finish();
        return;
    }
    // The delay lets the rows and buttons begin shrinking first. The callback therefore comes 0.5
    // + 0.7 = 1.2 s after the start button was pressed.
    engine::ui::DOAnchorPosY(*bg, kHiddenY, kSlideSeconds)
        .SetDelay(0.5f)
        .SetEase(Ease::InBack)
        .OnComplete(finish);
}

engine::Routine SPW_AddResultSpinWheelPanel::GrowRows() {
    // A copy, because the routine sleeps between rows and the player may add or clear rows
    // meanwhile, which would invalidate iterators into itemResults. With 20 rows the last starts
    // after 3.8 s, long after input is back. Handles of cleared rows are skipped.
    const auto rows = itemResults;
    for (const auto& row : rows) {
        if (!row)
            continue;
        auto* rt = Rect(row.get());
        row->object().transform().setLocalScale(glm::vec3(0.0f));
        if (rt)
            engine::ui::DOScale(*rt, 1.0f, 0.4f).SetEase(engine::Ease::OutBack);
        co_await engine::WaitForSeconds{0.2f};
    }
    animIn_ = false;
}

engine::Routine SPW_AddResultSpinWheelPanel::ShrinkRows() {
    const auto rows = itemResults;
    for (const auto& row : rows) {
        if (row)
            if (auto* rt = Rect(row.get()))
                engine::ui::DOScale(*rt, 0.0f, 0.3f).SetEase(engine::Ease::InBack);
        // The wait also runs for a row that is gone, so the rhythm of the others does not change.
        co_await engine::WaitForSeconds{0.2f};
    }
    animOut_ = false;
}
