#pragma once
// Bot base of the arcade games: it starts when the countdown ends.
//
// A game derives from it and fills SetStart() (the bot begins) and SetBot(level).
#include "shell/framework/match_link.h"

#include "engine/core/component.h"

class ZorvCom : public engine::Component {
public:
    int botStage = 0;

    // Overridable, in this order. Start has SetStart run when the count ends; a
    // subclass that overrides it calls it.
    void Start() override;
    virtual void SetStart() = 0;
    virtual void SetBot(int level) = 0;

    void OnDestroy() override;

private:
    Brimo::MatchLink match_{"ZorvCom"};
};
