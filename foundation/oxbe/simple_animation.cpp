#include "foundation/oxbe/simple_animation.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"

namespace Oxbe {

void SimpleAnimation::Stop() {
    isPlaying = false;
    ResetFrame();
}

void SimpleAnimation::Restart() {
    ResetFrame();
    if (onRestartCallback)
        onRestartCallback();
    isPlaying = true;
}

void SimpleAnimation::ResetFrame() {
    currentFrame = Reverse ? static_cast<int>(Frames.size()) - 1 : 0;
}

void SimpleAnimation::OnEnable() {
    isPlaying = playOnEnable;
    lastFrame = engine::Time::realtimeSinceStartup();
    ResetFrame();
}

void SimpleAnimation::Update() {
    if (!isPlaying || frameRate <= 0 || Frames.empty())
        return;
    const double now = engine::Time::realtimeSinceStartup();
    if (now - lastFrame >= 1.0 / frameRate) {
        lastFrame = now;
        MoveNext();
    }
}

void SimpleAnimation::MoveNext() {
    const int last = static_cast<int>(Frames.size()) - 1;
    if (last < 0)
        return;
    if (Reverse)
        currentFrame = currentFrame <= 0 ? last : currentFrame - 1;
    else
        currentFrame = currentFrame >= last ? 0 : currentFrame + 1;
    if (currentFrame == 0 || currentFrame == last) {
        if (onCompleteCallback)
            onCompleteCallback();
        if (!Loop)
            isPlaying = false;
    }
    OnFrameChange();
}

void ImageAnimation::OnFrameChange() {
    if (!image_)
        image_ = GetComponent<engine::ui::Image>();
    if (!image_)
        return;
    const engine::Sprite2D& frame = Frames[static_cast<size_t>(currentFrame)];
    if (frame.image)
        image_->sprite = engine::ui::Sprite::Picture(frame.image);
    else if (frame.shape)
        image_->sprite = engine::ui::Sprite::Shape(*frame.shape);
    else
        image_->sprite = {};
}

void SpriteAnimation::OnFrameChange() {
    if (!spriteRenderer_)
        spriteRenderer_ = GetComponent<engine::SpriteRenderer>();
    if (spriteRenderer_)
        spriteRenderer_->sprite = Frames[static_cast<size_t>(currentFrame)];
}

void MeshAnimation::OnFrameChange() {
    if (!meshRenderer_)
        meshRenderer_ = GetComponent<engine::MeshRenderer>();
    if (meshRenderer_)
        meshRenderer_->material.mainTexture = Frames[static_cast<size_t>(currentFrame)];
}

} // namespace Oxbe
