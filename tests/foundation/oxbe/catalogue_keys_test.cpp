/*
 * Checks how free text becomes catalogue keys and readable titles, and how an entry without a key
 * takes one from its source. The table runs each text through the pool and the audio versions side
 * by side, since they differ only for a leading digit. Titles are built from the cleaned key, so
 * they are tested on entries holding the raw text.
 */
#include "foundation/oxbe/audio.h"
#include "foundation/oxbe/pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The audio catalogue and the pool clean free texts into keys by the same rule;
// only the audio key keeps an underscore in front of a leading digit.
TEST(CatalogueKeys, KeysAndTitlesFromFreeText) {
    struct Case {
        const char* input;
        const char* poolKey;
        const char* audioKey;
        const char* title; // of the pool key
    };
    // A quote mark goes together with an s or S right after it, then spaces and other marks go:
    // "Hero's Jump!" loses "'s", the space and "!". That is also why "so" in quotes leaves just
    // "o". A title puts a space before an inner capital but not before a digit, hence "Big Bullet
    // Trail2".
    const Case cases[] = {
        {"Big Bullet's Trail 2", "BigBulletTrail2", "BigBulletTrail2", "Big Bullet Trail2"},
        {"Hero's Jump!", "HeroJump", "HeroJump", "Hero Jump"},
        {"bigExplosion", "bigExplosion", "bigExplosion", "big Explosion"},
        {"dame\"S number", "damenumber", "damenumber", "damenumber"},
        {"say \"so\" twice", "sayotwice", "sayotwice", "sayotwice"},
        {"2 coins", "2coins", "_2coins", "2coins"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Oxbe::Pool::GetKey(c.input), c.poolKey);
        EXPECT_EQ(Oxbe::Audio::GetKey(c.input), c.audioKey);
        Oxbe::PoolInfo row;
        row.key = c.input;
        EXPECT_EQ(row.Title(), c.title);
        Oxbe::AudioInfo entry;
        entry.key = c.input;
        // For the empty text the first character is the terminating zero, so the digit test is
        // false and no underscore is expected.
        EXPECT_EQ(entry.Title(), *c.input >= '0' && *c.input <= '9' ? std::string("_") + c.title
                                                                    : std::string(c.title));
    }
}

TEST(CatalogueKeys, AnEmptyKeyIsNamedAfterItsSourceOnce) {
    Oxbe::PoolInfo row;
    // Only the name of the source matters here, so its function does nothing.
    row.source = {"Dragon's Impact", [](engine::World&, engine::Object&) {}};
    EXPECT_TRUE(row.AutoSetName());
    EXPECT_EQ(row.key, "DragonImpact");
    row.source.name = "Other";
    row.AutoSetName();
    EXPECT_EQ(row.key, "DragonImpact") << "a set key stays";

    Oxbe::AudioInfo entry;
    // True does not mean that a key was set: without a clip the call succeeds and the key stays
    // empty, and a later call can still fill it.
    EXPECT_TRUE(entry.AutoSetName()) << "no clip: nothing to name it after";
    EXPECT_TRUE(entry.key.empty());
    entry.clip = std::make_shared<const engine::audio::Clip>("Coin's Drop", std::vector<float>{});
    EXPECT_TRUE(entry.AutoSetName());
    EXPECT_EQ(entry.key, "CoinDrop");
}

} // namespace
