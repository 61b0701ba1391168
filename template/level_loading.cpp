/*
 * Opens the stored level from the loading scene while showing a percentage. Start hides the
 * failure panel and runs Load, which picks the scene, follows the load up to 0.9, plays a short
 * count and then lets the scene activate. If the load cannot start, the routine ends and waits for
 * Retry or Quit.
 */
#include "template/level_loading.h"

#include "template/level_progress.h"

#include "foundation/utils/dotween_extension.h"

#include "engine/app/app_info.h"
#include "engine/log/log.h"

namespace Duvel_Utils {

namespace {

// 25 / 90: a progress of 0.9 would show 25.
constexpr float kShownShare = 0.2777778f;

} // namespace

void LevelLoading::Start() {
    if (engine::Object* p = failurePanel.get())
        p->SetActive(false);
    StartRoutine(Load());
}

engine::Routine LevelLoading::Load() {
    co_await engine::NextFrame{};
    const int level = Brimo::LevelProgress::Current();
    sceneName_ = Brimo::LevelProgress::SceneName(level);
    // This also brings the player round after the last level: with scenes 0 to 2, a stored 3 names
    // no scene, so 0 is stored and opened.
    if (world().SceneIndex(sceneName_) < 0) {
        engine::Log::Warning("LevelLoading: no scene named " + sceneName_ + "; " +
                             Brimo::LevelProgress::SceneName(0) + " opens");
        Brimo::LevelProgress::Set(0);
        sceneName_ = Brimo::LevelProgress::SceneName(0);
    }
    co_await engine::NextFrame{};
    op_ = world().LoadSceneAsync(sceneName_);
    if (!op_) {
        failed_ = true;
        engine::Log::Error("LevelLoading: the scene " + sceneName_ + " cannot be loaded");
        if (engine::Object* p = failurePanel.get())
            p->SetActive(true);
        co_return;
    }
    // Holds the new scene back until the count has ended.
    op_->allowSceneActivation = false;
    int shown = 0;
    // The writer captures a handle by value, so the tween can call it even after the label is
    // gone.
    engine::Handle<engine::ui::Text> label = loadingText;
    auto write = [label](const std::string& s) {
        if (engine::ui::Text* t = label.get())
            t->text = s;
    };
    while (op_->progress() < 0.9f) {
        shown = static_cast<int>(op_->progress() * kShownShare * 100.0f);
        write(std::to_string(shown) + "%");
        co_await engine::NextFrame{};
    }
    count_ = Vantle::Extension::DOTweenExtension::DOTextInt(write, shown, 99, fakeTimeLoad, "%");
    co_await engine::WaitForSeconds{fakeTimeLoad};
    // The count may end later in this same frame: finish it before the last word.
    count_.Kill(true);
    write("100%");
    op_->allowSceneActivation = true;
}

void LevelLoading::Retry() {
    if (engine::Object* p = failurePanel.get())
        p->SetActive(false);
    failed_ = false;
    Brimo::LevelProgress::Set(0);
    // Ends any earlier Load, so that two of them never write the label and op_ together.
    StopAllRoutines();
    StartRoutine(Load());
}

void LevelLoading::Quit() {
    engine::Application::Quit();
}

} // namespace Duvel_Utils
