#include "shell/framework/zorv_com.h"

#include "shell/framework/shell_links.h"

void ZorvCom::Start() {
    if (Brimo::BrimoManager* m = Brimo::detail::ExistingManager()) {
        manager_ = m->handleAs<Brimo::BrimoManager>();
        m->OnEndCountdown.Add(this, &ZorvCom::SetStart);
    }
}

// A bot gone before the count ends must not be started by it.
void ZorvCom::OnDestroy() {
    if (Brimo::BrimoManager* m = manager_.get())
        m->OnEndCountdown.RemoveAll(this);
}
