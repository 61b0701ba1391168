/*
 * Makes views from pooled templates and nests them. A type name leads through the info table to a
 * template, the pool turns that into an object, and Push records the view in the history before
 * AddSubView parents, initialises and shows it. Going back takes entries off the history and hides
 * them, which hands their objects to the pool when there is one. Views are made through a static
 * QuovInitView handle, so one must have woken first; windows keep a static list of their own.
 */
#include "foundation/quov/quov_view.h"

#include "foundation/quov/quov_pooling.h"

#include "engine/anim/animator.h"
#include "engine/assets/records.h"
#include "engine/log/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace QuovUIManagerV2 {

// ---- view infos ------------------------------------------------------------------

std::string QuovViewInfoSystem::GetStringAddress(const std::string& viewName) {
    // Once filled, the table is not rebuilt, so rows added to ViewInfos later are not found. With
    // duplicate names emplace keeps the first row.
    if (ViewInfoTable.empty())
        for (const QuovViewInfo& info : ViewInfos)
            ViewInfoTable.emplace(info.ViewName, info);
    auto it = ViewInfoTable.find(viewName);
    if (it == ViewInfoTable.end()) {
        engine::Log::Error("QuovViewInfoSystem: no view info for \"" + viewName + "\"");
        return {};
    }
    return it->second.Address;
}

QuovViewInfoSystem QuovViewInfoSystem::Load(std::string_view recordName) {
    QuovViewInfoSystem out;
    auto record = engine::Assets::LoadRecord(recordName);
    if (!record || !record->is_object() || !record->contains("ViewInfos") ||
        !(*record)["ViewInfos"].is_array()) {
        engine::Log::Error("QuovViewInfoSystem: record \"" + std::string(recordName) +
                           "\" is missing or has no ViewInfos list; no views can be made");
        return out;
    }
    for (const nlohmann::json& row : (*record)["ViewInfos"]) {
        // The null default makes an absent key fail the same string test as a value of the wrong
        // type.
        if (!row.is_object() || !row.value("ViewName", nlohmann::json()).is_string() ||
            !row.value("Address", nlohmann::json()).is_string()) {
            engine::Log::Error("QuovViewInfoSystem: record \"" + std::string(recordName) +
                               "\" has a row without ViewName and Address texts; skipped");
            continue;
        }
        out.ViewInfos.push_back(
            {row["ViewName"].get<std::string>(), row["Address"].get<std::string>()});
    }
    return out;
}

// ---- init view -------------------------------------------------------------------

QuovView* QuovInitView::Init(const std::string& nameView, engine::Object* parent) {
    const std::string address = ViewInfoSystem.GetStringAddress(nameView);
    if (address.empty())
        return nullptr;
    engine::Template templ = world().GetTemplate(address);
    if (!templ) {
        engine::Log::Error("QuovInitView: no template \"" + address + "\" for view " + nameView);
        return nullptr;
    }
    QuovPoolingGameManager* pool = QuovPoolingGameManager::Instance();
    if (!pool)
        return nullptr;
    engine::Object* made = pool->GenerateObject(templ, parent);
    if (!made)
        return nullptr;
    // Left inactive so that the caller can fill the view before AddSubView activates it.
    made->SetActive(false);
    auto* view = made->GetComponent<QuovView>();
    if (!view)
        engine::Log::Error("QuovInitView: template \"" + address + "\" carries no view");
    return view;
}

QuovView* QuovInitView::Init(const QuovView& view, engine::Object* parent) {
    // Only the type name is passed on; the state of `view` is not copied.
    return Init(view.TypeName(), parent);
}

// ---- view ------------------------------------------------------------------------

namespace {
QuovInitView* InitView() {
    QuovInitView* init = QuovInitView::_instance.get();
    if (!init)
        engine::Log::Error("QuovView: no QuovInitView in this scene");
    return init;
}
} // namespace

void QuovView::Initialize() {
    if (!content)
        content = &object();
    animator = GetComponent<engine::Animator>();
    canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    Init();
    // Hide leaves this set, so showing the same instance again does not repeat Init.
    isInit = true;
}

void QuovView::InitIfNeed() {
    if (!isInit)
        Initialize();
}

void QuovView::Hide() {
    if (canvasGroup)
        canvasGroup->interactable = false;
    Hide(true);
}

void QuovView::Hide(bool isDestroy) {
    if (!isDestroy)
        return;
    if (QuovPoolingGameManager* pool = QuovPoolingGameManager::Instance())
        pool->DestroyObject(&object());
    else
        world().Destroy(&object());
}

void QuovView::Show() {
    object().SetActive(true);
    if (animator)
        animator->Play("Show");
    if (canvasGroup)
        canvasGroup->interactable = true;
}

void QuovView::Back() {
    if (!_history.empty()) {
        // The entry is copied and removed before Hide runs, so an overriding Hide already sees the
        // history without it. If its view is gone, the entry is just dropped and this Back hides
        // nothing.
        engine::Handle<QuovView> newest = _history.back();
        _history.pop_back();
        if (newest)
            newest->Hide();
    } else if (QuovView* parent = parentView.get()) {
        // The parent closes its own newest sub view, which is this one only if no sibling was
        // pushed after it.
        parent->Back();
    } else {
        Hide();
    }
}

int QuovView::IndexOf(const QuovView* view) const {
    for (size_t i = 0; i < _history.size(); ++i)
        if (_history[i].get() == view)
            return static_cast<int>(i);
    return -1;
}

void QuovView::Back(int index) {
    // Counting down keeps the remaining positions valid while erasing. With four entries, Back(1)
    // hides 3, 2 and 1 and keeps entry 0. A negative index counts as 0, so passing on the -1 of
    // IndexOf empties the history; an index past the end hides nothing.
    for (int i = static_cast<int>(_history.size()) - 1; i >= std::max(index, 0); --i) {
        engine::Handle<QuovView> entry = _history[static_cast<size_t>(i)];
        _history.erase(_history.begin() + i);
        if (entry)
            entry->Hide();
    }
}

QuovView* QuovView::ShowSubView(const std::string& type) {
    QuovInitView* init = InitView();
    QuovView* view = init ? init->Init(type, &object()) : nullptr;
    return view ? ShowSubView(view) : nullptr;
}

QuovView* QuovView::ShowSubView(QuovView* view) {
    if (!view)
        return nullptr;
    view->object().SetParent(nullptr);
    return Push(view);
}

QuovView* QuovView::LastView() const {
    // Null as well when the newest entry's view is gone; older live entries are not tried.
    return _history.empty() ? nullptr : _history.back().get();
}

QuovView* QuovView::GetView(const std::string& type) {
    QuovInitView* init = InitView();
    return init ? init->Init(type, &object()) : nullptr;
}

QuovView* QuovView::Push(QuovView* view) {
    // Recorded before AddSubView, so while the view's Init and Show run it is already the parent's
    // LastView. Pushing the same view twice makes two entries.
    _history.push_back(view->handleAs<QuovView>());
    return AddSubView(view);
}

QuovView* QuovView::AddSubView(QuovView* view) {
    engine::Object& o = view->object();
    o.SetParent(&object());
    // These values are relative to the parent, so they are reset after SetParent; a reused object
    // may still carry those of its last use.
    o.transform().setLocalScale(glm::vec3(1.0f));
    o.transform().setLocalPosition(glm::vec3(0.0f));
    o.transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    if (auto* rect = o.GetComponent<engine::ui::RectTransform>()) {
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
    }
    o.SetActive(true);
    // Set before Init and Show so that both can already reach the parent.
    view->parentView = handleAs<QuovView>();
    view->InitIfNeed();
    view->Show();
    return view;
}

void QuovView::OnDestroy() {
    QuovMono::OnDestroy();
    parentView.reset();
}

// ---- window ----------------------------------------------------------------------

void QuovWindow::Awake() {
    windows_.push_back(handleAs<QuovWindow>());
}

void QuovWindow::OnDestroy() {
    // Handles that are already dead are swept out too, since the static list is shared by all
    // windows.
    std::erase_if(windows_,
                  [this](const engine::Handle<QuovWindow>& w) { return !w || w.get() == this; });
    QuovView::OnDestroy();
}

std::vector<QuovWindow*> QuovWindow::Windows() {
    std::vector<QuovWindow*> out;
    for (const auto& w : windows_)
        if (QuovWindow* live = w.get())
            out.push_back(live);
    return out;
}

QuovWindow* QuovWindow::FindTopWindow() {
    QuovWindow* top = nullptr;
    for (QuovWindow* w : Windows())
        if (!top || w->level > top->level)
            top = w;
    return top;
}

} // namespace QuovUIManagerV2
