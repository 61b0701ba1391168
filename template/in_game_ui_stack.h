#pragma once
// The stack of in-game panels of a level scene: panels are opened by object name
// and closed one at a time by the back action (the device's back key too); with
// nothing open in play, the back action opens the pause panel.
#include "foundation/utils/humble_singleton.h"

#include "engine/core/handle.h"
#include "engine/core/object.h"

#include <string>
#include <string_view>
#include <vector>

// A panel that wants to know when the stack shows or closes it.
class IStackable {
public:
    virtual ~IStackable() = default;
    virtual void OnPush() = 0;
    virtual void OnPop() = 0;
};

namespace Brimo {

class InGameUIStack : public Tools::HumbleSingleton<InGameUIStack> {
public:
    std::vector<engine::Handle<engine::Object>> panels;

    engine::Object* CurrentPanel() const { return _currentPanel.get(); }
    std::size_t StackSize() const { return _stack.size(); }
    bool InStack(const engine::Object& panel) const;

    // A name no panel carries does nothing.
    void OpenPanel(std::string_view namePanel);
    void PushToStack(engine::Object* go);
    // Logs "Can't find <name> panel" and answers null when no panel has the name.
    engine::Object* FindPanel(std::string_view namePanel) const;
    // Panels stay as they are on screen.
    void ClearStack();
    void Back();
    void OnClickBtn_AdsRewardCoin(int /*gold*/) {}

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::Object> _currentPanel;
    std::vector<engine::Handle<engine::Object>> _stack;
};

} // namespace Brimo
