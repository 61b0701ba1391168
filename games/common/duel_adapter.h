#pragma once
// The match adapter of the board duels: it raises the countdown when the game is
// created and, at its first frame, sets up two-player or bot play by the match
// settings. A game fills SetPvP and SetCom.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"

#include <string>

namespace games {

class DuelAdapter : public engine::Component {
public:
    void SetPvPOrCom();
    virtual void SetPvP() = 0;
    virtual void SetCom() = 0;

protected:
    // `who` names the game in the link's log lines.
    explicit DuelAdapter(std::string who) : match_(std::move(who)) {}
    void Awake() override;
    void Start() override;

    Brimo::MatchLink match_;
};

} // namespace games
