#pragma once
// A developer's canvas of advertising buttons: one shows an interstitial with an
// empty placement, one a rewarded video for "home" with no callbacks. The banner
// button is laid out but not wired.
#include "engine/core/component.h"

namespace engine::ui {
class Button;
}

class TestCanvas : public engine::Component {
public:
    engine::ui::Button* buttonShowInter = nullptr;
    engine::ui::Button* buttonShowRewarded = nullptr;
    engine::ui::Button* buttonShowBanner = nullptr;

    void Start() override;
};
