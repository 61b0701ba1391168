// The home cards and the rival panel's banner show their game's own picture, and
// the lettered placeholder when the game has none or it cannot be read.
#include "panels_fixture.h"

#include "engine/render/image_file.h"

namespace shell_test {
namespace {

// The fixture leaves a readable PNG for game 1 and a text file under a PNG name for game 2, while
// game 4 gets no file here. The tests then follow those three situations to the grid cards and to
// the rival panel's banner, where picture and letters must exclude each other.
class CardPictureTest : public PanelsWorld {
protected:
    void BeforeBoot() override {
        // Red rises from 0 at the left edge to 159/160, about 0.99, at the right, so reading two
        // corner pixels later shows that the picture arrived unmirrored and with its colours.
        engine::gfx::Image picture(160, 120);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x)
                picture.Set(x, y, {x / 160.0f, y / 120.0f, 0.5f, 1.0f});
        fs::create_directories(assets_ / "cards");
        ASSERT_TRUE(engine::gfx::SavePng(picture, (assets_ / "cards" / "1.png").string()));
        // The file exists but cannot be decoded, which is a different path from game 4, where
        // there is nothing to open.
        WriteFile(assets_ / "cards" / "2.png", "not a picture at all");
    }
};

TEST_F(CardPictureTest, APictureReplacesThePlaceholderOnlyWhereItCanBeRead) {
    struct Case {
        int id;
        bool picture;
    };
    for (Case c : {Case{1, true}, Case{2, false}, Case{4, false}}) {
        SCOPED_TRACE(c.id);
        Brimo::ModeItem* card = CardFor(c.id);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(Shown(card->Picture.get()), c.picture);
        EXPECT_EQ(Shown(card->Initials.get()), !c.picture);
        EXPECT_EQ(Shown(card->Shine.get()), !c.picture);
        if (c.picture) {
            const auto& img = card->Picture->sprite.picture;
            ASSERT_NE(img, nullptr);
            EXPECT_EQ(img->width, 160);
            EXPECT_EQ(img->height, 120);
            EXPECT_GT(img->At(159, 0).r, 0.95f);
            EXPECT_LT(img->At(0, 0).r, 0.05f);
        } else {
            EXPECT_EQ(card->Initials->text, Brimo::look::Monogram(ModeGameSheet::Get(c.id)->name));
        }
    }
    // The unreadable picture is said once, not on every rebind of the grid.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "cards/2.png"));
    // Counted after the first binding has already warned, so one more warning from the refresh
    // would show up as a difference.
    const int before = log().Count(engine::LogLevel::Warning);
    home->fancyGridView->Refresh();
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), before);
}

TEST_F(CardPictureTest, TheRivalPanelsBannerShowsTheSamePictureOrTheLetters) {
    // Game 1 comes twice because the same panel object is reused: the third round must take the
    // letters away again.
    for (auto [id, picture] : {std::pair{1, true}, std::pair{4, false}, std::pair{1, true}}) {
        SCOPED_TRACE(id);
        manager->currentMode = ModeGameSheet::Get(id);
        hub->OpenChooseRival.Invoke();
        Run(0.05f);
        ASSERT_TRUE(Shown(rival));
        EXPECT_EQ(Shown(rival->bannerPicture.get()), picture);
        EXPECT_EQ(Shown(rival->bannerInitials.get()), !picture);
        if (picture) {
            EXPECT_EQ(rival->bannerPicture->sprite.picture, CardFor(id)->Picture->sprite.picture)
                << "the home card's picture, read once";
        }
        // Hidden again so that the next round's visibility check proves a new opening.
        rival->object().SetActive(false);
    }
}

} // namespace
} // namespace shell_test
