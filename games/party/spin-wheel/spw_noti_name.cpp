/*
 * Shows the notice and runs its hide timer: showing it again cancels the pending timer and starts
 * a fresh one, so an older timer cannot cut a later showing short.
 */
#include "games/party/spin-wheel/spw_noti_name.h"

#include "engine/core/object.h"

void SPW_NotiName::Init() {
    if (hasHide_)
        StopRoutine(hide_);
    object().SetActive(true);
    hasHide_ = true;
    hide_ = StartRoutine(HideLater());
}

void SPW_NotiName::Hide() {
    if (hasHide_)
        StopRoutine(hide_);
    hasHide_ = false;
    object().SetActive(false);
}

engine::Routine SPW_NotiName::HideLater() {
    co_await engine::WaitForSeconds{kShowSeconds};
    hasHide_ = false;
    object().SetActive(false);
}
