/*
 * Builds the coin flip screen under a root object and registers that as a world template. The
 * builder adds the sound player, camera and canvas, lays out the coin, result card, tally and
 * buttons, then gives UICoin handles to the parts it has to change. UICoin does the rest at run
 * time: its Start hides the card, fills in the texts and connects the buttons, so the handles and
 * the side data have to be set before it runs. The config is loaded each time the template is
 * built, not at registration.
 */
#include "games/party/coin-flip/register.h"

#include "games/common/camera_kit.h"
#include "games/common/decider_tool.h"
#include "games/common/sound_table.h"
#include "games/party/coin-flip/coin_flip_config.h"
#include "games/party/coin-flip/ui_coin.h"

#include "foundation/quov/quov_sound_management.h"

#include "engine/core/world.h"
#include "engine/ui/make.h"

namespace {

// ---- types
constexpr const char* kTemplateName = "CoinFlip";
constexpr float kCameraSize = 9.6f;
const glm::vec4 kRestartColour{0.30f, 0.80f, 0.42f, 1.0f};
const glm::vec4 kNextColour{0.98f, 0.62f, 0.20f, 1.0f};
const glm::vec4 kCardColour{0.13f, 0.15f, 0.30f, 1.0f};

// Callers use the result unchecked, so the component's object must have a RectTransform.
engine::ui::RectTransform* RectOf(engine::Component* c) {
    return c->object().GetComponent<engine::ui::RectTransform>();
}

// Makes a typed handle from a component pointer, which must not be null.
template <class T> engine::Handle<T> H(T* c) {
    return c->template handleAs<T>();
}

// ---- set-up
games::SoundTable Sounds() {
    // The first string of each row has to match a name UICoin plays; the second is the clip.
    return games::SoundTable(
        "CoinFlip", {{"CoinFlip", "swoosh"}, {"GameOver2", "win"}, {"Btn", "start_click"}});
}

} // namespace

void BuildCoinFlip(engine::World& world, engine::Object& root, const CoinFlipConfig& c) {
    root.AddComponent<QuovSoundManagement>(Sounds().QuovSounds());
    games::AddMainCamera(world, root, kCameraSize, c.background);
    auto* canvas = engine::ui::MakeCanvas(world, "CoinFlipCanvas", 10, &root);
    auto* coin = root.AddComponent<UICoin>();
    coin->finishTime = c.finishTime;
    coin->flipHalfTurns = c.flipHalfTurns;
    coin->hopHeight = c.hopHeight;
    // Indices 0 and 1 are also the values UICoin draws as its result, so the order here decides
    // which tally a side counts towards.
    for (std::size_t i = 0; i < 2; ++i)
        coin->coinResults[i] = {c.sideNames[i], c.sideLetters[i], c.sideColours[i]};

    games::ToolLabel(*canvas, "Title", "COIN FLIP", {0, 760}, 84);
    games::ToolLabel(*canvas, "Hint", "Tap anywhere to flip", {0, 650}, 44, {0.8f, 0.83f, 1, 1});

    // The coin: a rim, its face and the face's letter.
    auto* coinRect = engine::ui::MakeRect(*canvas, "Coin");
    // Shadow, face, rim and letter are children of this rect, so UICoin moves and squashes them
    // together by changing this one.
    coinRect->sizeDelta = glm::vec2(c.coinSize);
    coinRect->anchoredPosition = {0, 160};
    auto* shadow =
        engine::ui::MakeImage(*coinRect, "Shadow", engine::ui::Sprite::Circle(), {0, 0, 0, 0.35f});
    // With the default coin size of 460 the shadow is 478.4 wide, a little larger than the coin,
    // and the rim is 395.6, inside it.
    RectOf(shadow)->sizeDelta = glm::vec2(c.coinSize * 1.04f);
    RectOf(shadow)->anchoredPosition = {8, -14};
    auto* face =
        engine::ui::MakeImage(*coinRect, "Face", engine::ui::Sprite::Circle(), c.sideColours[0]);
    RectOf(face)->sizeDelta = glm::vec2(c.coinSize);
    auto* ring =
        engine::ui::MakeImage(*coinRect, "Rim", engine::ui::Sprite::Ring(26), {1, 1, 1, 0.45f});
    RectOf(ring)->sizeDelta = glm::vec2(c.coinSize * 0.86f);
    auto* letter = engine::ui::MakeText(*coinRect, "Letter", c.sideLetters[0], c.coinSize * 0.45f,
                                        {0.35f, 0.25f, 0.10f, 1});
    letter->bold = true;
    RectOf(letter)->sizeDelta = glm::vec2(c.coinSize);
    for (engine::ui::Graphic* g :
         std::initializer_list<engine::ui::Graphic*>{shadow, face, ring, letter})
        g->raycastTarget = false; // the coin is no button: a release on it flips

    // The result card, shown once the side is known.
    auto* result = engine::ui::MakePanel(*canvas, "ResultGroup", kCardColour, 40);
    RectOf(result)->sizeDelta = {760, 250};
    RectOf(result)->anchoredPosition = {0, -300};
    result->raycastTarget = false;
    // Fully transparent until FlipCoin gives it the colour of the side drawn; Restart clears it
    // again.
    auto* resultImage = engine::ui::MakeImage(*result, "ResultImage", engine::ui::Sprite::Circle(),
                                              glm::vec4(0.0f));
    RectOf(resultImage)->sizeDelta = {150, 150};
    RectOf(resultImage)->anchoredPosition = {-250, 0};
    resultImage->raycastTarget = false;
    auto* resultText =
        games::ToolLabel(*result, "ResultText", "", {90, 0}, 96, {1, 0.85f, 0.3f, 1});
    RectOf(resultText)->sizeDelta = {480, 160};
    resultText->raycastTarget = false;

    // The saved tally.
    auto* t0 = games::ToolLabel(*canvas, "Coin0Text", "", {-250, -540}, 52);
    auto* t1 = games::ToolLabel(*canvas, "Coin1Text", "", {250, -540}, 52);
    RectOf(t0)->sizeDelta = RectOf(t1)->sizeDelta = {480, 90};
    t0->raycastTarget = t1->raycastTarget = false;

    auto* restart = games::ToolButton(*canvas, "RestartButton", "RESTART", {-250, -760}, {440, 130},
                                      kRestartColour);
    auto* next =
        games::ToolButton(*canvas, "NextButton", "NEXT", {250, -760}, {440, 130}, kNextColour);
    games::MarkLeaving(next);

    coin->coin = H(coinRect);
    coin->coinFace = H(face);
    coin->coinLetter = H(letter);
    // The object rather than the panel, because UICoin shows and hides the whole card with
    // SetActive.
    coin->resultGroup = result->object().handle();
    coin->resultImage = H(resultImage);
    coin->resultText = H(resultText);
    coin->coin0Text = H(t0);
    coin->coin1Text = H(t1);
    coin->restartButton = H(restart);
    coin->nextButton = H(next);
}

void RegisterCoinFlip(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildCoinFlip(w, root, CoinFlipConfig::Load());
    });
}
