/*
 * Tracks the fingers that went down inside the button and turns their lifts into pushes. Update
 * handles the frame's touches one by one, keeping accepted finger ids in fingers_ until they end
 * or are cancelled, and then tells the press effect whether a finger is over the area.
 */
#include "games/reflex/sumo/sumo_touch_button.h"

#include "games/reflex/sumo/btn_press_fx.h"
#include "games/reflex/sumo/sumo_player.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

#include <algorithm>

bool SumoTouchButton::Contains(glm::vec2 p) const {
    const glm::vec2 screen = engine::Camera::ScreenSize();
    const glm::vec2 lo{area.x * screen.x, area.y * screen.y};
    // With the default area on a 1080 by 1920 screen, hi is (1080, 960): y = 960 belongs to the
    // upper half, while x = 1080 still counts.
    const glm::vec2 hi{(area.x + area.w) * screen.x, (area.y + area.h) * screen.y};
    // Half-open, so a point on the line between two halves belongs to one of
    // them; the screen's own far edges still count.
    const bool inX = p.x >= lo.x && (p.x < hi.x || (hi.x >= screen.x && p.x <= hi.x));
    const bool inY = p.y >= lo.y && (p.y < hi.y || (hi.y >= screen.y && p.y <= hi.y));
    return inX && inY;
}

void SumoTouchButton::Update() {
    const bool live = engine::Time::timeScale() >= kMinTimeScale;
    bool over = false;
    for (const engine::Touch& t : engine::Input::touches()) {
        const bool mine = std::find(fingers_.begin(), fingers_.end(), t.fingerId) != fingers_.end();
        switch (t.phase) {
        case engine::TouchPhase::Began:
            if (live && !mine && Contains(t.position) &&
                !engine::ui::UiSystem::IsPointerOverUI(t.position)) {
                fingers_.push_back(t.fingerId);
                over = true;
            }
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            // Sliding off the area ends the held look but keeps the finger, so its lift still
            // pushes.
            over = over || (mine && Contains(t.position));
            break;
        case engine::TouchPhase::Ended:
            if (mine) {
                // Forgotten even when time is slowed, or a later touch with the same id would be
                // taken for one already held.
                Release(t.fingerId);
                if (live)
                    if (SumoPlayer* p = player.get())
                        p->PointUp();
            }
            break;
        case engine::TouchPhase::Canceled:
            // A cancelled touch is dropped without a push.
            if (mine)
                Release(t.fingerId);
            break;
        }
    }
    if (BtnPressFX* fx = pressFx.get())
        fx->SetHolding(over);
}

void SumoTouchButton::Release(int fingerId) {
    std::erase(fingers_, fingerId);
}

void SumoTouchButton::OnDisable() {
    // Fingers held across a disable are forgotten, so their later lift pushes nothing.
    fingers_.clear();
    if (BtnPressFX* fx = pressFx.get())
        fx->SetHolding(false);
}
