#pragma once
// The result of a match: the winner's headline ("YOU WON!", "COM WON!" or
// "DRAW!") in the winner's colour, and Replay, Next (the following duel, for two
// players) and Home. During a tournament only Home is offered, and hiding the
// panel hands the result to the tournament.
#include "shell/panels/panel_look.h"
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine::ui

namespace Brimo {

class UIManagerBrimo;

class ResultPanel : public engine::Component {
public:
    engine::Handle<engine::ui::Text> resultText;
    engine::Handle<engine::ui::RectTransform> resultTransform;
    GamePlayer winner = GamePlayer::None;
    engine::Handle<engine::ui::Button> ButtonExit, ButtonReplay, ButtonNext;
    // The picture of the game Next leads to.
    look::GameTile icon;
    engine::Handle<engine::ui::Image> ribbon;

    // The headline a result shows (empty: the headline is left as it is).
    static std::string HeadlineFor(GamePlayer player, bool pvsP);

    void Result(GamePlayer player);
    void SetContentNextTwoPlayer();
    void ReplayMode();
    void PlayNext();
    void NextGame() { PlayNext(); }

    void OnClickExit();
    void OnClickReplay();
    void OnClickNext();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Build();
    void DestroyGame();

    engine::Handle<UIManagerBrimo> hub_;
};

// The card on a decider tool's screen naming the tool its Next leads to.
class ModeNextGameSpinWheel : public engine::Component {
public:
    engine::Handle<engine::Object> Content;
    look::GameTile ImageGame;
    engine::Handle<engine::ui::Text> TextGame;

protected:
    void OnEnable() override;
};

} // namespace Brimo
