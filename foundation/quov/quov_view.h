#pragma once
// Nesting views made from templates through the object pool. A view keeps the
// sub views shown on top of it, oldest first, so Back closes the newest first;
// windows are views with a level, the highest being where panels are shown.
//
//   QuovUIManagerV2::QuovWindow* top = QuovUIManagerV2::QuovWindow::FindTopWindow();
//   auto* panel = top->GetView<DicePanel>();   // inactive, under the window
//   panel->Fill(...);
//   top->ShowSubView(panel);                   // pushed, stretched, shown
//   panel->Back();                              // the window hides it again
#include "foundation/quov/quov_mono.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Animator;
namespace ui {
class CanvasGroup;
}
} // namespace engine

namespace QuovUIManagerV2 {

// One authored row: a view class's full type name and its template's name.
struct QuovViewInfo {
    std::string ViewName;
    std::string Address = "Views/";
};

class QuovViewInfoSystem {
public:
    std::vector<QuovViewInfo> ViewInfos;
    // Filled from ViewInfos, in list order, by the first lookup that finds it empty.
    std::unordered_map<std::string, QuovViewInfo> ViewInfoTable;

    // The template name of a view type; empty (logged) for a type without a row.
    std::string GetStringAddress(const std::string& viewName);

    // Rows read from an authored record {"ViewInfos": [{"ViewName", "Address"}]};
    // a missing or malformed record is logged and gives no rows.
    static QuovViewInfoSystem Load(std::string_view recordName);
};

class QuovView;

// One per scene that shows views: the table of templates (the last one woken wins).
class QuovInitView : public engine::Component {
public:
    inline static engine::Handle<QuovInitView> _instance;
    QuovViewInfoSystem ViewInfoSystem;

    // An inactive view of that type from the pool under `parent`; null (logged)
    // when the type has no row, its template is unknown or it carries no view.
    QuovView* Init(const std::string& nameView, engine::Object* parent);
    QuovView* Init(const QuovView& view, engine::Object* parent);
    template <class T> T* Init(engine::Object* parent) {
        return dynamic_cast<T*>(Init(engine::DemangledName(typeid(T)), parent));
    }

protected:
    void Awake() override { _instance = handleAs<QuovInitView>(); }
};

class QuovView : public QuovMono {
public:
    engine::Handle<QuovView> parentView;
    // Sub views shown on this one, newest last.
    std::vector<engine::Handle<QuovView>> _history;
    // The content root; the view's own object when not authored.
    engine::Object* content = nullptr;
    engine::Animator* animator = nullptr;
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    bool isInit = false;

    virtual void Initialize();
    void InitIfNeed();
    // One-time set-up of the subclass.
    virtual void Init() = 0;
    // Non-interactable, then back to the pool (or destroyed when not pool-made).
    virtual void Hide();
    // Back to the pool when isDestroy, otherwise nothing.
    virtual void Hide(bool isDestroy);
    virtual void Show();
    // Hides the newest sub view; without one asks the parent view; a root hides itself.
    virtual void Back();
    // -1 when the view is not in the history.
    virtual int IndexOf(const QuovView* view) const;
    // Hides and removes the entries from the newest down to `index`.
    virtual void Back(int index);
    template <class T> T* ShowSubView() {
        return dynamic_cast<T*>(ShowSubView(engine::DemangledName(typeid(T))));
    }
    virtual QuovView* ShowSubView(const std::string& type);
    virtual QuovView* ShowSubView(QuovView* view);
    virtual QuovView* LastView() const;
    template <class T> T* GetView() {
        return dynamic_cast<T*>(GetView(engine::DemangledName(typeid(T))));
    }
    // An inactive view of that type under this one, neither pushed nor shown.
    virtual QuovView* GetView(const std::string& type);
    virtual QuovView* Push(QuovView* view);
    // Parents, stretches, activates, initialises once and shows `view`.
    virtual QuovView* AddSubView(QuovView* view);

    void OnDestroy() override;
};

class QuovWindow : public QuovView {
public:
    int level = 0;

    void Init() override {}
    // The first window of the highest level; null when none lives.
    static QuovWindow* FindTopWindow();
    // Every live window, in order of waking, hidden ones included.
    static std::vector<QuovWindow*> Windows();

    void OnDestroy() override;

protected:
    void Awake() override;

private:
    inline static std::vector<engine::Handle<QuovWindow>> windows_;
};

} // namespace QuovUIManagerV2
