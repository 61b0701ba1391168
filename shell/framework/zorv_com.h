#pragma once
// Bot base of the arcade games: it starts when the countdown ends.
//
// A game derives from it and fills SetStart() (the bot begins) and SetBot(level).
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Brimo {
class BrimoManager;
}

class ZorvCom : public engine::Component {
public:
    int botStage = 0;

    // Overridable, in this order. Start adds SetStart to the manager's
    // OnEndCountdown; a subclass that overrides it calls it.
    void Start() override;
    virtual void SetStart() = 0;
    virtual void SetBot(int level) = 0;

    void OnDestroy() override;

private:
    engine::Handle<Brimo::BrimoManager> manager_;
};
