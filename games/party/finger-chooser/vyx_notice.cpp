/*
 * Shows its object and hides it after a wait; hiding_ tells whether hide_ names a running routine.
 */
#include "games/party/finger-chooser/vyx_notice.h"

#include "engine/core/object.h"

void VYX_Notice::Init() {
    object().SetActive(true);
    if (hiding_)
        StopRoutine(hide_);
    hiding_ = true;
    hide_ = StartRoutine(Hide());
}

engine::Routine VYX_Notice::Hide() {
    co_await engine::WaitForSeconds{kShowSeconds};
    hiding_ = false;
    object().SetActive(false);
}
