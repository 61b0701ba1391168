/*
 * Switches between views through one static manager that is kept across scene loads. Show hides
 * the current view, storing it in the history if asked, then initialises and shows the next;
 * ShowLast feeds the newest stored view back through Show.
 */
#include "foundation/quov/quov_view_management.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace QuovUIManager {

void QuovView::Initialize() {
    InitView();
    isInit = true;
}

void QuovView::InitIfNeed() {
    if (!isInit)
        Initialize();
}

void QuovView::Hide() {
    object().SetActive(false);
}

void QuovView::Show() {
    object().SetActive(true);
}

void QuovResourceView::InitView() {
    view = world().GetTemplate(pathResource);
    if (!view)
        engine::Log::Warning("QuovResourceView: no template \"" + pathResource + "\"");
}

void QuovViewManagement::Awake() {
    // The first manager keeps the slot; a later one destroys its own object.
    if (_instance && _instance.get() != this) {
        world().Destroy(&object());
        return;
    }
    _instance = handleAs<QuovViewManagement>();
    world().DontDestroyOnLoad(&object());
}

void QuovViewManagement::Start() {
    // Keeps a duplicate from replacing the current view with its own starting view.
    if (_instance.get() == this)
        Show(_startingView.get(), false);
}

void QuovViewManagement::OnDestroy() {
    // A duplicate being destroyed must not clear the surviving manager's slot.
    if (_instance.get() == this)
        _instance.reset();
}

void QuovViewManagement::Show(QuovView* view, bool remember) {
    QuovViewManagement* m = _instance.get();
    if (!m) {
        engine::Log::Warning("QuovViewManagement: no manager to show a view");
        return;
    }
    if (QuovView* current = m->_currentView.get()) {
        if (remember)
            m->_history.push_back(m->_currentView);
        // Covers a current view that was set without Show, so WillHide runs only after InitView.
        current->InitIfNeed();
        current->WillHide();
        current->Hide();
    }
    if (!view) {
        m->_currentView.reset();
        return;
    }
    view->InitIfNeed();
    view->WillShow();
    view->Show();
    // Set last, so during WillShow and Show the manager still names the previous view as current.
    m->_currentView = view->handleAs<QuovView>();
}

void QuovViewManagement::ShowLast() {
    QuovViewManagement* m = _instance.get();
    if (!m || m->_history.empty())
        return;
    engine::Handle<QuovView> last = m->_history.back();
    m->_history.pop_back();
    // If the remembered view is gone this passes null, which hides the current view and leaves
    // none.
    Show(last.get(), false);
}

} // namespace QuovUIManager

void DemoView1::Next() {
    ShowSubView(kPickerWheelPopUp);
}

void DemoView2::Next() {
    ShowSubView<DemoView1>();
}
