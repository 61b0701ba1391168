/*
 * Keeps one button of a bar selected. A click passes the range check and the button's own
 * condition, then the bar resets the other buttons and lets the chosen one swap its images, grow
 * and rise. Each button remembers its icon's resting place so that a reset can put it back.
 */
#include "template/bottom_bar.h"

#include "engine/core/tweens.h"

void BasicBottomBarButton::CaptureOrigin() {
    // Captured on first use, before a tween moves the icon; a later reading would take a raised
    // position for the resting one.
    if (_imageOriginPosition == glm::vec3(1.0f, 1.0f, 1.0f))
        if (engine::Object* t = imageTrans.get())
            _imageOriginPosition = t->transform().localPosition();
}

void BasicBottomBarButton::ResetStatus(glm::vec2) {
    CaptureOrigin();
    // Tells the condition that the button is being reset; the answer is ignored.
    if (_valid)
        _valid(false);
    if (engine::Object* t = imageTrans.get()) {
        // Running tweens go first, or they would overwrite the scale and position restored below.
        engine::KillTweens(*t, true);
        t->transform().setLocalScale(glm::vec3(1.0f));
        t->transform().setLocalPosition(_imageOriginPosition);
    }
    if (selectedImage) {
        selectedImage->setEnabled(false);
        if (mainImage)
            mainImage->setEnabled(true);
    }
}

void BasicBottomBarButton::OnSelected(glm::vec2) {
    if (selectedImage) {
        selectedImage->setEnabled(true);
        if (mainImage)
            mainImage->setEnabled(false);
    }
    CaptureOrigin();
    engine::Object* t = imageTrans.get();
    if (!t)
        return;
    if (selectedScale > 1)
        engine::DOScale(t->transform(), glm::vec3(selectedScale), 0.2f)
            .SetEase(engine::Ease::OutBack);
    // The target is an absolute local height, not an offset: an icon resting at 10 ends at 32, not
    // 42.
    if (selectedYMove > 0)
        engine::DOLocalMoveY(t->transform(), selectedYMove, 0.2f).SetEase(engine::Ease::OutBack);
}

void BasicMenuBottomBar::OnEnable() {
    ButtonOnClick(0);
}

void BasicMenuBottomBar::ButtonOnClick(int index) {
    if (index == _currentNavItem || index < 0 || index >= static_cast<int>(bottomBarButtons.size()))
        return;
    BasicBottomBarButton* button = bottomBarButtons[static_cast<std::size_t>(index)].get();
    // A refusal leaves the previous selection as it is, because nothing has been changed yet.
    if (!button || !button->IsValid())
        return;
    _currentNavItem = static_cast<std::int16_t>(index);
    ResetBar(index);
    button->OnSelected(glm::vec2(0.0f));
}

void BasicMenuBottomBar::ResetBar(int index) {
    for (std::size_t i = 0; i < bottomBarButtons.size(); ++i)
        if (static_cast<int>(i) != index)
            if (BasicBottomBarButton* b = bottomBarButtons[i].get())
                b->ResetStatus(glm::vec2(0.0f));
}
