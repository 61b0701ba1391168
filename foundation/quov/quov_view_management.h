#pragma once
// The older view manager: a fixed set of views placed in one scene, exactly one
// of them current, with a stack of earlier current views for going back. And the
// two demo views of the newer view stack.
#include "foundation/quov/quov_view.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <string>
#include <vector>

namespace QuovUIManager {

class QuovView : public engine::Component {
public:
    bool isInit = false;

    virtual void Initialize();
    void InitIfNeed();
    virtual void InitView() = 0;
    virtual void WillHide() {}
    // Deactivates the view's object.
    virtual void Hide();
    // Activates the view's object.
    virtual void Show();
    virtual void WillShow() {}
    virtual void Destroy() {}
};

// A view whose template is loaded by name (the template itself; nothing is made).
class QuovResourceView : public QuovView {
public:
    std::string pathResource;
    engine::Template view;

    void InitView() override;
};

class DemoView : public QuovView {
public:
    void InitView() override {}
};

class QuovViewManagement : public engine::Component {
public:
    inline static engine::Handle<QuovViewManagement> _instance;

    engine::Handle<QuovView> _startingView;
    std::vector<engine::Handle<QuovView>> _views;
    std::vector<engine::Handle<QuovView>> _history;
    engine::Handle<QuovView> _currentView;

    // Hides the current view (remembered when asked), then shows `view` as current.
    static void Show(QuovView* view, bool remember);
    // Shows the newest remembered view again, without remembering; nothing when none.
    static void ShowLast();
    template <class T> static T* GetView() {
        if (QuovViewManagement* m = _instance.get())
            for (const auto& v : m->_views)
                if (auto* t = dynamic_cast<T*>(v.get()))
                    return t;
        return nullptr;
    }
    // Every managed view of type T in turn; the last one ends as current.
    template <class T> static void Show(bool remember) {
        if (QuovViewManagement* m = _instance.get())
            for (const auto& v : std::vector<engine::Handle<QuovView>>(m->_views))
                if (auto* t = dynamic_cast<T*>(v.get()))
                    Show(t, remember);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace QuovUIManager

// The demo views of the newer view stack: each Next shows another view on top.
class DemoView1 : public QuovUIManagerV2::QuovView {
public:
    // The lucky-wheel popup, by its type name.
    static constexpr const char* kPickerWheelPopUp = "QuovUIManagerV2::QuovPickerWheelPopUp";
    void Init() override {}
    void Next();
};

class DemoView2 : public QuovUIManagerV2::QuovView {
public:
    void Init() override {}
    void Next();
};
