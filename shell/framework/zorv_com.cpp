#include "shell/framework/zorv_com.h"

void ZorvCom::Start() {
    match_.OnCountdownEnd([this] { SetStart(); });
}

// A bot gone before the count ends must not be started by it.
void ZorvCom::OnDestroy() {
    match_.Disconnect();
}
