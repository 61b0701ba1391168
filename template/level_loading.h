#pragma once
// The loading scene's loader: opens the scene of the stored level number
// ("Level_" and the number; "Level_0" when the number names no scene), shows the
// load's progress as a percentage (at most 24 while loading, then a count to 99
// and "100%" as the level opens). A load that cannot start is logged and shows
// the failure panel, whose buttons retry from the first level or quit.
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

#include <memory>
#include <string>

namespace Duvel_Utils {

class LevelLoading : public engine::Component {
public:
    engine::Handle<engine::ui::Text> loadingText;
    engine::Handle<engine::Object> failurePanel;
    float fakeTimeLoad = 0.5f;

    // The scene this load opens (after the fallback), empty before it is chosen.
    const std::string& SceneName() const { return sceneName_; }
    bool Failed() const { return failed_; }
    // The failure panel's retry: the first level, loaded again.
    void Retry();
    void Quit();

protected:
    void Start() override;

private:
    engine::Routine Load();

    std::string sceneName_;
    bool failed_ = false;
    std::shared_ptr<engine::SceneLoad> op_;
    engine::Tween count_;
};

} // namespace Duvel_Utils
