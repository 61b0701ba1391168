/*
 * Keeps the open panels in order, so that the back action closes the latest one first. PushToStack
 * shows a panel and records it, and Back takes it off again. Panels may hook into both moments by
 * carrying an IStackable component.
 */
#include "template/in_game_ui_stack.h"

#include "template/game_controller.h"

#include "shell/game_const.h"

#include "engine/input/input.h"
#include "engine/log/log.h"

namespace Brimo {

namespace {

// Looks at the object's own components, not its children; null means the panel has no hooks.
IStackable* StackableOf(engine::Object& go) {
    for (const auto& c : go.components())
        if (auto* s = dynamic_cast<IStackable*>(c.get()))
            return s;
    return nullptr;
}

} // namespace

void InGameUIStack::Start() {
    _stack.clear();
}

void InGameUIStack::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Back))
        Back();
}

bool InGameUIStack::InStack(const engine::Object& panel) const {
    for (const auto& h : _stack)
        if (h.get() == &panel)
            return true;
    return false;
}

void InGameUIStack::OpenPanel(std::string_view namePanel) {
    for (const auto& h : panels)
        if (engine::Object* p = h.get(); p && p->name() == namePanel) {
            PushToStack(p);
            return;
        }
}

void InGameUIStack::PushToStack(engine::Object* go) {
    // A panel already in the stack is not pushed again, so one Back is enough to remove it.
    if (!go || InStack(*go))
        return;
    _currentPanel = go->handle();
    _stack.push_back(go->handle());
    if (IStackable* s = StackableOf(*go))
        s->OnPush();
    go->SetActive(true);
}

engine::Object* InGameUIStack::FindPanel(std::string_view namePanel) const {
    for (const auto& h : panels)
        if (engine::Object* p = h.get(); p && p->name() == namePanel)
            return p;
    engine::Log::Error("Can't find " + std::string(namePanel) + " panel");
    return nullptr;
}

void InGameUIStack::ClearStack() {
    _stack.clear();
    _currentPanel = {};
}

void InGameUIStack::Back() {
    // Entries that something else has hidden are dropped without using up the press. If only such
    // entries were left, the loop runs out and the press counts as one with nothing open.
    while (!_stack.empty()) {
        engine::Handle<engine::Object> top = _stack.back();
        // Popped before OnPop runs, so a hook that looks at the stack no longer finds this panel
        // there.
        _stack.pop_back();
        _currentPanel = top;
        engine::Object* panel = top.get();
        if (!panel)
            return;
        if (!panel->activeInHierarchy())
            continue;
        if (IStackable* s = StackableOf(*panel)) {
            s->OnPop();
            panel->SetActive(false);
            return;
        }
        // The chest scene runs its own closing; it only leaves the stack.
        if (panel->name() != GameConst::PANEL_CHEST)
            panel->SetActive(false);
        return;
    }
    if (GameController* c = GameController::Instance(); c && c->Ingame())
        c->OpenPausePanel();
    _currentPanel = {};
}

} // namespace Brimo
