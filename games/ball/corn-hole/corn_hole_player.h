#pragma once
// One side of corn hole: its colour, its tray of bags (one per spawn point), the
// call of its next bag to the launch point when the camera has come to it, and
// the tray's moves out of sight while a bag flies.
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/render/gradient.h"

#include <glm/vec4.hpp>
#include <vector>

class CornHoleBag;
class CornHoleBot;
class CornHoleGameController;

class CornHolePlayer : public engine::Component {
public:
    static constexpr float kTrayScale = 0.2f;
    static constexpr float kBagInTrayScale = 3.5f;
    static constexpr float kTrayMoveSeconds = 0.15f;

    // Authored.
    GamePlayer gamePlayer = GamePlayer::P1;
    glm::vec4 Color{1.0f};
    engine::Gradient GradientColor;
    std::vector<engine::Handle<engine::Object>> SpawnPoints;
    // Makes a bag (the template's bag builder) under the tray.
    std::function<CornHoleBag*(engine::Object& tray, glm::vec3 at)> makeBag;
    float timeCallBag = 0.75f;

    // State.
    std::vector<engine::Handle<CornHoleBag>> cornHoleBagsInUI;
    engine::Event<bool> OnMoveUiPlayerOutSide;
    engine::Handle<engine::Object> child0;
    bool passFirstTurnForMoveUiPlayerOutSide = false;

    void SetUp(bool isPvsP);
    void ChangeTurn(GamePlayer side);
    void MoveUiPlayerOutSide(bool out);
    int BagsLeft() const;

    void OnDestroy() override;

private:
    void SetUpCornBags();
    engine::Routine CallBag();
};
