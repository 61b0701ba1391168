#pragma once
// Scene loading that runs a callback first.
#include <functional>
#include <string>

namespace Oxbe::SceneManagement {

class SceneManager {
public:
    // Calls onStart (when set), then loads the scene of the current world by name
    // or index, replacing the current one at the end of the frame.
    static void LoadScene(const std::string& sceneName, const std::function<void()>& onStart);
    static void LoadScene(int sceneIndex, const std::function<void()>& onStart);
};

} // namespace Oxbe::SceneManagement
