/*
 * Checks integers and strings stored with an MD5 checksum, and the GameSaver facade over the same
 * preferences. Writing through AntiCheat stores the value and, under CHECKSUM_ plus the key, a
 * digest of it; reading compares the two and gives zero or an empty string if they differ. To
 * produce a mismatch or a missing checksum, the tests write to PlayerPrefs, the saved file or the
 * salt's config file directly and then read through AntiCheat. The salt is held between calls
 * until Reload.
 */
#include "save_fixture.h"

#include "foundation/oxbe/anti_cheat.h"
#include "foundation/oxbe/game_saver.h"
#include "foundation/oxbe/player_prefs.h"

#include "engine/storage/prefs.h"

namespace {

using namespace oxbe_test;
using Duvel_Utils::AntiCheat;
using Duvel_Utils::GameSaver;
using Oxbe::PlayerPrefs;

// The value enters the digest as decimal text, minus sign included, so for "gold" and 100 the
// hashed text is "goldTestSalt-17chars!100".
TEST_F(SaveTest, ChecksumIsMd5OfKeySaltAndValue) {
    // Reference digests from Python's hashlib over key + "TestSalt-17chars!" + value.
    EXPECT_EQ(AntiCheat::md5("gold", "100"), "93-47-6B-12-03-89-A1-6A-72-9C-32-E1-D5-BB-E8-7B");
    EXPECT_EQ(AntiCheat::md5("gold", "-25"), "A0-7F-85-9A-C9-1A-09-A0-EE-F2-2E-97-F3-CC-ED-41");
    EXPECT_EQ(AntiCheat::md5("name", "Ann"), "B1-4D-0A-11-E9-1D-9D-06-83-8F-9D-F9-CB-A0-5E-8E");
}

TEST_F(SaveTest, CheckedIntReadsDefaultThenStoredValue) {
    // Reading a missing key returns the default without storing it, so neither the value nor a
    // checksum appears.
    EXPECT_EQ(AntiCheat::GetInt("gold", 100), 100);
    EXPECT_FALSE(PlayerPrefs::Exists("gold"));
    EXPECT_FALSE(PlayerPrefs::Exists("CHECKSUM_gold"));
    // Zero is also what a refused read returns, so for that value the comparison of the stored
    // checksum is what shows a proper write.
    for (int v : {100, -25, 0}) {
        SCOPED_TRACE(v);
        AntiCheat::SetInt("gold", v);
        EXPECT_EQ(PlayerPrefs::GetString("CHECKSUM_gold", ""),
                  AntiCheat::md5("gold", std::to_string(v)));
        EXPECT_EQ(AntiCheat::GetInt("gold", 100), v);
    }
}

TEST_F(SaveTest, EditedValueReadsZeroUntilSetAgain) {
    AntiCheat::SetInt("gold", 250);
    AntiCheat::SetString("title", "Champion");
    PlayerPrefs::Save();
    // Edit the saved file by hand, as a cheater would.
    std::string text = ReadAll(PlayerPrefs::instance().path());
    // Both edits keep the length of the text. If a search found nothing, replace would throw on
    // the npos position, so the test cannot go on with an unedited file.
    text.replace(text.find("250"), 3, "999");
    text.replace(text.find("Champion"), 8, "Emperor!");
    Restart();
    // The edited text is written after Restart, and the first read below has to load it from
    // there.
    WriteAll(FileOf("(Oxbe.PlayerPrefs).ea"), text);

    // Clearing first makes the count of two cover just the two refused reads, one warning for
    // each.
    log().Clear();
    EXPECT_EQ(AntiCheat::GetInt("gold", 100), 0);
    EXPECT_EQ(AntiCheat::GetString("title", "x"), "");
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Hacked"));
    EXPECT_EQ(PlayerPrefs::GetInt("gold", 0), 999); // nothing stored is changed
    // A refused read does not write a fresh checksum, so a second read is refused as well. Only a
    // new SetInt, which stores value and checksum together, brings the key back.
    EXPECT_EQ(AntiCheat::GetInt("gold", 100), 0);

    AntiCheat::SetInt("gold", 40);
    EXPECT_EQ(AntiCheat::GetInt("gold", 100), 40);
}

// A missing checksum is handled differently from a wrong one: the value is returned as it is and a
// checksum is written for it, so later reads compare against that.
TEST_F(SaveTest, ValueWithoutChecksumIsTrustedOnceAndGetsOne) {
    PlayerPrefs::SetInt("gold", 70);
    PlayerPrefs::SetString("title", "Ace");
    EXPECT_EQ(AntiCheat::GetInt("gold", 100), 70);
    EXPECT_EQ(AntiCheat::GetString("title", ""), "Ace");
    EXPECT_EQ(PlayerPrefs::GetString("CHECKSUM_gold", ""), AntiCheat::md5("gold", "70"));
    EXPECT_EQ(PlayerPrefs::GetString("CHECKSUM_title", ""), AntiCheat::md5("title", "Ace"));
}

TEST_F(SaveTest, OtherSaltMakesEveryChecksumMismatch) {
    AntiCheat::SetInt("gold", 5);
    WriteAll(assets_ / "config" / "anticheat.json", R"({"checksumSalt":"AnotherSalt-17ch!"})");
    // The new salt counts only after Reload. The stored checksum was made with the earlier salt,
    // so the unchanged 5 now reads as 0.
    AntiCheat::Reload();
    EXPECT_EQ(AntiCheat::GetInt("gold", 100), 0);
    fs::remove(assets_ / "config" / "anticheat.json");
    AntiCheat::Reload();
    // Without the config file Reload logs an error, and reads still give 0 instead of skipping the
    // comparison. The value itself stays in PlayerPrefs.
    EXPECT_EQ(AntiCheat::GetInt("gold", 100), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "checksumSalt"));
    EXPECT_EQ(PlayerPrefs::GetInt("gold", 0), 5);
}

TEST_F(SaveTest, RemoveKeyAndDeleteReachBothStores) {
    auto& settings = engine::Prefs::Shared();
    ASSERT_TRUE(settings.Open(data_ / "settings.json"));
    settings.SetInt("gold", 1);
    settings.SetInt("RatingsSubmit", 1);
    AntiCheat::SetInt("gold", 9);
    // One call clears three entries: the value, its checksum and the key of the same name in the
    // shared settings. Other settings keys stay.
    AntiCheat::RemoveKey("gold");
    EXPECT_FALSE(PlayerPrefs::Exists("gold"));
    EXPECT_FALSE(PlayerPrefs::Exists("CHECKSUM_gold"));
    EXPECT_FALSE(settings.HasKey("gold"));
    EXPECT_TRUE(settings.HasKey("RatingsSubmit"));

    GameSaver::SetInt("score_p1", 3);
    GameSaver::SetBoolean("sfx_settings", false);
    GameSaver::Delete("score_p1");
    EXPECT_FALSE(GameSaver::Exists("score_p1"));
    // The default is the opposite of the stored value, so false proves that the entry outlived the
    // deletion of its neighbour.
    EXPECT_FALSE(GameSaver::GetBoolean("sfx_settings", true));
    // Without a key, Delete empties the shared settings too, which is why RatingsSubmit is gone
    // afterwards.
    GameSaver::Delete();
    EXPECT_FALSE(GameSaver::Exists("sfx_settings"));
    EXPECT_FALSE(settings.HasKey("RatingsSubmit"));
}

TEST_F(SaveTest, FacadeForwardsEachType) {
    GameSaver::SetUnsignedShort("u", 7);
    GameSaver::SetShort("s", -7);
    GameSaver::SetFloat("f", 1.25f);
    GameSaver::SetString("t", "x");
    EXPECT_EQ(PlayerPrefs::GetUshort("u", 0), 7);
    EXPECT_EQ(GameSaver::GetShort("s", 0), -7);
    // 1.25 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(GameSaver::GetFloat("f", 0), 1.25f);
    EXPECT_EQ(GameSaver::GetString("t", ""), "x");
    EXPECT_EQ(GameSaver::GetUnsignedShort("missing", 3), 3);

    GameSaver::SetObject("o", 42);
    EXPECT_EQ(GameSaver::GetObject<int>("o"), 42);
    // Asking for a type other than the stored one gives a default-made value and logs an error; no
    // conversion from 42 to text takes place.
    EXPECT_EQ(GameSaver::GetObject<std::string>("o"), "");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "holds another type"));

    AntiCheat::SetBool("b", true);
    EXPECT_FALSE(PlayerPrefs::Exists("b"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "not implemented"));
}

} // namespace
