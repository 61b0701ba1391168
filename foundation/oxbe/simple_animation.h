#pragma once
// Flip-book players: a list of frames stepped `frameRate` times a second of real
// time (a stopped time scale does not stop them), forward or backward, once or
// in a loop. The subclasses show the frame on an interface image, a sprite
// renderer or a mesh's material.
#include "engine/core/component.h"
#include "engine/render/sprite2d.h"

#include <functional>
#include <vector>

namespace engine {
class MeshRenderer;
class SpriteRenderer;
namespace ui {
class Image;
}
} // namespace engine

namespace Oxbe {

class SimpleAnimation : public engine::Component {
public:
    int frameRate = 0;
    bool playOnEnable = true;
    bool Loop = false;
    bool Reverse = false;
    std::function<void()> onCompleteCallback;
    std::function<void()> onRestartCallback;
    bool isPlaying = false;
    int currentFrame = 0;
    // Real time of the last step.
    double lastFrame = 0;
    std::vector<engine::Sprite2D> Frames;

    void Play() { isPlaying = true; }
    void Pause() { isPlaying = false; }
    void Stop();
    void Restart();
    // The last frame with Reverse, else the first.
    void ResetFrame();
    void OnComplete(std::function<void()> callback) { onCompleteCallback = std::move(callback); }
    void OnRestart(std::function<void()> callback) { onRestartCallback = std::move(callback); }
    // One step; reaching the first or last frame raises the completion callback and,
    // without Loop, stops playing.
    void MoveNext();

    void OnEnable() override;
    void Update() override;

protected:
    // Shows Frames[currentFrame].
    virtual void OnFrameChange() = 0;
};

class ImageAnimation : public SimpleAnimation {
protected:
    void OnFrameChange() override;

private:
    engine::ui::Image* image_ = nullptr;
};

class SpriteAnimation : public SimpleAnimation {
protected:
    void OnFrameChange() override;

private:
    engine::SpriteRenderer* spriteRenderer_ = nullptr;
};

// Shows the frame as its material's main texture.
class MeshAnimation : public SimpleAnimation {
protected:
    void OnFrameChange() override;

private:
    engine::MeshRenderer* meshRenderer_ = nullptr;
};

} // namespace Oxbe
