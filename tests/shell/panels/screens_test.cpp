// The panels drawn at phone size: each screen is rendered offscreen (software
// renderer, 540 x 960 for the 1080 x 1920 canvas), written as a PNG next to the
// other test output, and probed where the player looks.
#include "panels_fixture.h"

#include "engine/render/renderer.h"
#include "platform/consent/local_consent_platform.h"
#include "shell/home/custom_home_panel.h"
#include "shell/home/mode_game_content.h"
#include "shell/loading.h"

#include <filesystem>

namespace shell_test {
namespace {

// Boots the shell with a generated catalogue, draws its screens into an offscreen picture and
// compares a few pixels with the colours the data calls for. BeforeBoot turns kGames into the
// catalogue files, so the table feeds both the cards and their expected colours. Shot saves and
// returns a picture, Centre finds a canvas point on a component, At reads the pixel there and Near
// compares it. Many screens are only saved, so for them the check is that the file could be
// written. The startup test builds its own world, because it needs the loading scene instead of
// home.
struct Game {
    int id;
    const char* name;
    glm::u8vec4 colour;
    bool bot = true;
};

// Entries support a bot unless the last field says false. Ids may have gaps, but names go into
// JSON unescaped, so they must not contain quotes or backslashes.
const Game kGames[] = {
    {1, "Air Hockey", {242, 140, 40, 255}},
    {2, "Basketball", {46, 160, 67, 255}},
    {3, "Ping Pong", {52, 120, 220, 255}},
    {5, "Tic Tac Toe", {150, 80, 200, 255}},
    {6, "Sumo", {220, 60, 90, 255}},
    {7, "Tug of War", {30, 170, 170, 255}},
    {8, "Snakes", {120, 180, 40, 255}, false},
    {9, "Mini Golf", {240, 190, 40, 255}},
    {10, "Pinball", {90, 100, 230, 255}},
    {11, "Whack-a-Mole", {200, 110, 60, 255}},
    {12, "Connect Four", {230, 80, 60, 255}},
    {87, "Finger Chooser", {100, 100, 100, 255}, false},
    {89, "Spin Wheel", {240, 120, 40, 255}, false},
    {91, "Finger Chooser: Ranking", {60, 160, 200, 255}, false},
    {94, "Spinning Bottle", {40, 170, 120, 255}, false},
};

class Screens : public PanelsWorld {
protected:
    // The base SetUp calls this just before it loads the home scene, so the files are in place
    // when the scene boots.
    void BeforeBoot() override {
        std::string rows;
        int maxId = 0;
        for (const Game& g : kGames) {
            if (!rows.empty())
                rows += ",";
            rows += R"({"idPrefab":)" + std::to_string(g.id) + R"(,"name":")" + g.name +
                    R"(","color":[)" + std::to_string(g.colour.r) + "," +
                    std::to_string(g.colour.g) + "," + std::to_string(g.colour.b) +
                    R"(,255],"Bot":)" + (g.bot ? "true" : "false") + R"(,"isNew":)" +
                    (g.id == 9 ? "true" : "false") +
                    R"(,"describe":"Score more than your rival before the time runs out."})";
            maxId = std::max(maxId, g.id);
        }
        WriteFile(assets_ / "catalogue" / "SerializableSet.json",
                  R"({"ModeGames":[)" + rows + "]}");
        std::string refs;
        // Writes a reference for each number from 0 to the highest id, 95 of them here, so gaps
        // between ids are filled and an id can serve as an index. They all name the template the
        // fixture registers.
        for (int i = 0; i <= maxId; ++i)
            refs += std::string(i ? "," : "") + R"({"name":"","assetReference":"TestDuel"})";
        WriteFile(assets_ / "catalogue" / "ModeGames.json",
                  R"({"PartPrefabsType":"ModeGame","PartPrefabsMode":[)" + refs + "]}");
    }
    void SetUp() override {
        // The base must run first: it creates the world and the interface system fetched below.
        PanelsWorld::SetUp();
        renderer = engine::gfx::Renderer::CreateOffscreen(540, 960);
        ASSERT_NE(renderer, nullptr);
        ui = engine::ui::UiSystem::Current();
        ASSERT_NE(ui, nullptr);
    }
    // Draws the interface over `background` and keeps the picture.
    engine::gfx::Image Shot(const std::string& name,
                            glm::vec4 background = {0.3f, 0.32f, 0.36f, 1}) {
        // Clearing comes before drawing, so the background shows wherever the interface paints
        // nothing.
        renderer->Clear(background);
        ui->Draw(world(), *renderer);
        const std::string path = ::testing::TempDir() + "panels_" + name + ".png";
        // A non-fatal check is needed here, because the fatal kind can only be used in functions
        // that return void.
        EXPECT_TRUE(renderer->SavePng(path));
        return renderer->ReadPixels();
    }
    // The colour drawn at a canvas point (1080 x 1920, bottom-left origin).
    static glm::vec4 At(const engine::gfx::Image& img, glm::vec2 canvas) {
        // Halves the canvas scale and flips y, since picture rows count from the top: canvas (100,
        // 1900) is pixel (50, 10). Points need y above 0 and x below 1080, as y 0 would give row
        // 960, one past the last.
        return img.At(static_cast<int>(canvas.x / 2), static_cast<int>((1920 - canvas.y) / 2));
    }
    // Red, green and blue must each differ by less than tol; alpha is ignored. The default 0.06 is
    // about 15 steps of 255.
    static bool Near(glm::vec4 a, glm::vec4 b, float tol = 0.06f) {
        return glm::all(glm::lessThan(glm::abs(glm::vec3(a) - glm::vec3(b)), glm::vec3(tol)));
    }
    glm::vec2 Centre(const engine::Component* c) {
        // Brings the rectangles up to date first, so a panel that has just opened is measured
        // where it will be drawn.
        ui->UpdateLayout();
        return engine::ui::RectOf(c->object()).screenRect().Center();
    }

    std::unique_ptr<engine::gfx::Renderer> renderer;
    engine::ui::UiSystem* ui = nullptr;
};

TEST_F(Screens, HomeRivalAndBot) {
    ShowDuels();
    Run(0.1f);
    auto home = Shot("home");
    for (int id : {1, 5, 9}) {
        SCOPED_TRACE(id);
        // CardFor finds only a card that is live in the grid, so a null here means the entry is
        // not on the page.
        Brimo::ModeItem* card = CardFor(id);
        ASSERT_NE(card, nullptr);
        // Near the card's lower corner, outside the name band and the initials.
        const auto r = engine::ui::RectOf(card->object()).screenRect();
        EXPECT_TRUE(Near(At(home, {r.x + 20, r.y + r.h * 0.45f}),
                         Brimo::look::ToColor(ModeGameSheet::Get(id)->color)));
    }

    Tap(CardFor(1));
    auto rivalShot = Shot("rival");
    // Probes away from the banner's centre, with twice the usual tolerance.
    EXPECT_TRUE(Near(At(rivalShot, Centre(rival->bannerTopImg.get()) + glm::vec2(-300, 150)),
                     Brimo::look::ToColor(ModeGameSheet::Get(1)->color), 0.12f));

    Tap(rival->pVsBotBtn.get());
    // Sets the slider to the middle, then compares the play button with the gradient at that same
    // 0.5.
    bot->stateBotScrollbar->SetValue(0.5f);
    Run(0.2f);
    auto botShot = Shot("bot");
    EXPECT_TRUE(
        Near(At(botShot, Centre(bot->playBtn.get()) + glm::vec2(-250, 0)), bot->GradientAt(0.5f)));
}

TEST_F(Screens, MatchLoadingCountdownBarAndResult) {
    // Starts the match by hand because StartMatch would run through the whole loading time. The
    // 1.5 s and 1.8 s below add up to its 3.3 s, with a picture taken on the way.
    manager->currentMode = ModeGameSheet::Get(1);
    manager->PvsP = true;
    manager->OnStartModeGame();
    Run(1.5f);
    Shot("loading");
    Run(1.8f);
    // The game raised its count on arrival: catch it on "2".
    for (int i = 0; i < 120 && countdown->currentText != "2"; ++i)
        world().Frame(kFrame);
    Run(0.05f);
    // A plain colour in place of the playing field, so the interface is seen over something other
    // than the default grey.
    const glm::vec4 field{0.20f, 0.55f, 0.32f, 1};
    Shot("countdown", field);
    // Lets the rest of the count go by before the bar is drawn.
    Run(2.0f);
    manager->SetScoreInModeGame(GamePlayer::P1, 3, NotiForInterAds::ScoreNotiType::HasScore, false,
                                1);
    manager->SetScoreInModeGame(GamePlayer::P2, 5, NotiForInterAds::ScoreNotiType::HasScore, false,
                                1);
    Run(0.1f);
    auto barShot = Shot("ingame", field);
    // Inside each score's half, clear of its digits.
    EXPECT_TRUE(Near(At(barShot, Centre(bar->scoreP1.get()) + glm::vec2(0, -55)),
                     Brimo::look::ToColor(manager->colorP1)));
    // The probe goes up from the centre for P2 and down for P1, because the blue score is turned
    // round to face its player.
    EXPECT_TRUE(Near(At(barShot, Centre(bar->scoreP2.get()) + glm::vec2(0, 55)),
                     Brimo::look::ToColor(manager->colorP2)));
    Tap(bar->PauseButton.get());
    Shot("pause", field);
    Tap(bar->exitBtn.get());
    Shot("exit", field);
    Tap(bar->ExitConfirmNoBtn.get());
    // "No" keeps the pause, so a second tap on the button is needed to resume before the notice is
    // raised.
    Tap(bar->PauseButton.get());
    manager->SetScoreInModeGame(GamePlayer::P2, 6, NotiForInterAds::ScoreNotiType::HasScore, true,
                                1);
    Run(0.05f);
    Shot("notice", field);
    // P2 scored in a two-player match, so the notice is on the blue panel and its button closes
    // it.
    Tap(bar->NotiForInterAds->ContinueBtnBlue.get());
    manager->OnEndModeGame(GamePlayer::P1);
    Run(0.5f);
    auto resultShot = Shot("result", field);
    // The headline's ribbon takes the winner's colour.
    EXPECT_TRUE(Near(At(resultShot, Centre(result->ribbon.get()) + glm::vec2(-390, -60)),
                     Brimo::look::ToColor(manager->colorP1), 0.12f));
}

TEST_F(Screens, HomeMenuPagesAndTheAlternativeLayout) {
    Run(2.6f); // the menu page's entrance: fade, cards, logos
    Jurn_HomePanel* pages = Jurn_HomePanel::Instance();
    ASSERT_NE(pages, nullptr);
    Jurn_HomeMenuContent* menu = pages->homeMenuContent.get();
    auto menuShot = Shot("home_menu");
    // Each card is drawn where it came to rest, clear of its emblem and logo.
    for (auto* card : {menu->spinWheel.get(), menu->twoPlayer.get()}) {
        const glm::vec2 c = Centre(card);
        // Only shows that something covers the backdrop at this spot, not which colour it has.
        EXPECT_FALSE(Near(At(menuShot, c + glm::vec2(0, -230)), Brimo::look::kBackBottom, 0.1f));
    }
    pages->Callback_OpenSpinWheel.Invoke();
    Run(0.2f + 0.5f + 6 * 0.1f + 0.4f);
    // The instructions are closed so that they cannot cover the cells probed below.
    pages->homeSpinWheel->modeGameContent->InstructionPanelActive(false);
    auto spinShot = Shot("home_spinwheel");
    for (const auto& cell : pages->homeSpinWheel->modeGameContent->gridItems) {
        auto* item = cell->GetComponent<Brimo::ModeItem>();
        ASSERT_NE(item, nullptr);
        const auto r = engine::ui::RectOf(item->object()).screenRect();
        EXPECT_TRUE(
            Near(At(spinShot, {r.x + 20, r.y + r.h * 0.45f}),
                 Brimo::look::ToColor(ModeGameSheet::Get(item->_contactInfo.idPrefab)->color)));
    }
    pages->homeSpinWheel->modeGameContent->InstructionPanelActive(true);
    Run(0.3f);
    Shot("home_instruction");
    pages->Callback_OpenTwoPlayer.Invoke();
    Run(0.3f);
    Shot("home_twoplayer");

    // Hides the regular home panel so that it is not drawn together with the alternative one.
    home->object().SetActive(false);
    engine::Object* root = world().Instantiate(Brimo::kCustomHomePanelTemplate);
    auto* custom = root->GetComponent<Brimo::Jurn_CustomHomePanel>();
    for (int id : {87, 89, 91, 94})
        custom->spinWheelItems.push_back(Brimo::ModeItemInfo::FromEntry(ModeGameSheet::Get(id)));
    custom->InitGridView();
    custom->AddListeners();
    Run(0.1f);
    Shot("custom_buttons");
    custom->OnSpinWheelButtonClick(); // no language page linked: straight to the screens
    Run(0.1f);
    Shot("custom_tutorial");
    custom->EndTutorials();
    Run(0.1f);
    Shot("custom_spinwheel");
    custom->OnTwoPlayerButtonClick();
    Run(0.1f);
    Shot("custom_twoplayer");
}

class StartupScreens : public ShellEnv {};

TEST_F(StartupScreens, LoadingSceneAndConsentDialog) {
    // Declared before the world, so it is destroyed after it and the pointer in the config stays
    // valid for the world's whole life.
    platform::LocalConsentPlatform consent(engine::Prefs::Shared(), {});
    engine::World world;
    Brimo::RegisterShellTemplates(world);
    Brimo::ShellPanelsConfig config;
    config.consent = &consent;
    Brimo::RegisterShellPanels(world, config);
    Brimo::RegisterShellScenes(world);
    world.LoadScene(0);
    world.Frame(kFrame);
    auto renderer = engine::gfx::Renderer::CreateOffscreen(540, 960);
    ASSERT_NE(renderer, nullptr);
    // Asks this world for its interface system directly, since the fixture here keeps no world of
    // its own.
    auto* ui = world.GetSystem<engine::ui::UiSystem>();
    ASSERT_NE(ui, nullptr);
    auto shot = [&](const char* name) {
        // Clears to pure black, so brightness in the picture must come from the interface.
        renderer->Clear({0, 0, 0, 1});
        ui->Draw(world, *renderer);
        EXPECT_TRUE(renderer->SavePng(::testing::TempDir() + "panels_" + name + ".png"));
        return renderer->ReadPixels();
    };
    auto screen = shot("startup");
    // Not a black screen: the backdrop is drawn.
    EXPECT_GT(glm::vec3(screen.At(270, 900)).b, 0.03f);
    Loading::Instance()->ShowGDPRPopup();
    world.Frame(kFrame);
    shot("startup_popup");
    // Puts the popup away so that the consent picture is taken without it.
    Loading::Instance()->GDPR_Popup->SetActive(false);
    // The consent information is updated before the form is asked for, and the frame after both
    // lets the dialog appear in the picture.
    consent.RequestConsentInfoUpdate({}, nullptr);
    consent.LoadAndShowFormIfRequired(nullptr);
    world.Frame(kFrame);
    shot("consent");
}

} // namespace
} // namespace shell_test
