/*
 * Tests a typed key-value store and the save file behind it. Each value type has its own list of
 * keys with a parallel list of values, and the static getters and setters work on one shared
 * instance. The file tests write the save file by hand, let the first access after Restart load
 * it, and compare what arrives; the round trip then changes values, saves, restarts and reads them
 * again. SaveTest supplies a fresh data folder, while the pair-list test works on a bare store
 * without any file.
 */
#include "save_fixture.h"

#include "foundation/oxbe/cryptography.h"
#include "foundation/oxbe/player_prefs.h"
#include "foundation/oxbe/string_stream.h"

namespace {

using namespace oxbe_test;
using Oxbe::PlayerPrefs;

// Save writes this name in the data folder. A file that cannot be loaded turns up beside it with
// ".corrupt" appended.
const char* const kPrefsFile = "(Oxbe.PlayerPrefs).ea";

TEST_F(SaveTest, GetCreatesTheKeyWithItsFirstDefault) {
    EXPECT_TRUE(PlayerPrefs::GetBool("sfx_settings", true));
    EXPECT_TRUE(PlayerPrefs::instance().Bool.HasKey("sfx_settings"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[PlayerPrefs]Created key [sfx_settings]"));
    // A later default does not replace the first one.
    EXPECT_TRUE(PlayerPrefs::GetBool("sfx_settings", false));
    EXPECT_EQ(PlayerPrefs::GetInt("score_p1", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetString("name", "Ann"), "Ann");
    // 65535 and -32768 are limits of the unsigned and signed 16-bit ranges, so a store that
    // narrowed or changed the sign would show here.
    EXPECT_EQ(PlayerPrefs::GetUshort("u", 65535), 65535);
    EXPECT_EQ(PlayerPrefs::GetShort("s", -32768), -32768);
    EXPECT_EQ(PlayerPrefs::GetFloat("f", 2.5f), 2.5f);
    EXPECT_FALSE(PlayerPrefs::GetObject("o").has_value());
}

TEST_F(SaveTest, SetLeavesOneEntryAndEachTypeSeesItsOwnStore) {
    PlayerPrefs::SetInt("k", 5);
    PlayerPrefs::SetInt("k", 6);
    auto& p = PlayerPrefs::instance();
    EXPECT_EQ(p.Int.Keys, std::vector<std::string>{"k"});
    EXPECT_EQ(p.Int.Values, std::vector<int>{6});
    PlayerPrefs::SetString("k", "text");
    // The key text "k" now exists in the Int store and in the String store. Writing one leaves the
    // other alone, so the number is still 6.
    EXPECT_EQ(PlayerPrefs::GetInt("k", 0), 6);
    EXPECT_EQ(PlayerPrefs::GetString("k", ""), "text");

    PlayerPrefs::instance().Color.InitKey("only-colour", glm::vec4(1));
    EXPECT_TRUE(PlayerPrefs::Exists("only-colour"));
    // DeleteKey has to clear "k" from both stores that hold it, because Exists looks across the
    // stores and would still find a leftover.
    PlayerPrefs::DeleteKey("k");
    PlayerPrefs::DeleteKey("only-colour");
    EXPECT_FALSE(PlayerPrefs::Exists("k"));
    EXPECT_FALSE(PlayerPrefs::Exists("only-colour"));

    PlayerPrefs::SetBool("a", true);
    PlayerPrefs::SetObject("b", 3);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::Exists("a"));
    EXPECT_FALSE(PlayerPrefs::Exists("b"));
}

TEST(KeyValuePair, DeleteTakesTheLastCopyAndReadTakesTheFirst) {
    Oxbe::PrefsType::IntPrefs s;
    // Set the lists directly to get a duplicate key. Get finds index 0 and returns 1, Set writes 9
    // at indexes 0 and 2, and Delete drops index 2 together with its key, leaving "a", "b".
    s.Keys = {"a", "b", "a"};
    s.Values = {1, 2, 3};
    EXPECT_EQ(s.Get("a"), 1);
    s.Set("a", 9);
    EXPECT_EQ(s.Values, (std::vector<int>{9, 2, 9}));
    s.Delete("a");
    EXPECT_EQ(s.Keys, (std::vector<std::string>{"a", "b"}));
    s.Delete("missing");
    EXPECT_EQ(s.Keys.size(), 2u);
    engine::LogCapture log;
    // Reading a missing key straight from a store logs an error and returns 0.
    // PlayerPrefs::GetBool differs: it adds the key with the given default.
    EXPECT_EQ(s.Get("missing"), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "missing"));
}

TEST_F(SaveTest, StoreRoundTripsAndKeepsUntypedStoresUnchanged) {
    for (bool encrypt : {false, true}) {
        SCOPED_TRACE(encrypt ? "encrypted" : "plain");
        // Drop the open stores before the folder is emptied, so that the encrypted pass loads its
        // own file and does not see the stores of the plain pass.
        Restart();
        fs::remove_all(data_);
        fs::create_directories(data_);
        UseDevice(encrypt);
        // Stores the program never writes: references from an earlier run, rotations, colours.
        const std::string fromFile =
            R"({"Object":{"Keys":["dropped"]},)"
            R"("Quaternion":{"Keys":["q"],"Values":[{"x":0.0,"y":0.5,"z":0.25,"w":1.0}]},)"
            R"("Vector2":{"Keys":["v2"],"Values":[{"x":1.5,"y":-2.0}]},)"
            R"("Vector3":{"Keys":["v3"],"Values":[{"x":1.0,"y":2.0,"z":3.0}]},)"
            R"("Sprite":{"Keys":["icon","none"],"Values":[{"instanceID":-1234},{"instanceID":0}]},)"
            R"("Color":{"Keys":["c"],"Values":[{"r":1.0,"g":0.5,"b":0.0,"a":1.0}]},)"
            R"("Color32":{"Keys":["c32"],"Values":[{"r":255,"g":128,"b":0,"a":7}]}})";
        std::string bytes = fromFile;
        // Encrypted data goes through StringStream::Write to take the form in which it is stored,
        // so loading has to undo both steps.
        if (encrypt)
            bytes = Oxbe::StringStream::Write(*Oxbe::Cryptography::Encrypt(fromFile));
        WriteAll(FileOf(kPrefsFile), bytes);

        auto& p = PlayerPrefs::instance();
        // A key whose value existed only in an earlier run has nothing to refer to, so loading
        // drops it.
        EXPECT_TRUE(p.Object.Keys.empty());
        // A sprite reference is held as its JSON text, which lets it go back to the file unchanged
        // without being understood.
        EXPECT_EQ(p.Sprite.Values[0].json, R"({"instanceID":-1234})");
        EXPECT_EQ(p.Color32.Values[0], Oxbe::PrefsType::Color32(255, 128, 0, 7));
        PlayerPrefs::SetInt("score_p1", -3);
        PlayerPrefs::SetUshort("u", 65535);
        PlayerPrefs::SetShort("s", -32768);
        PlayerPrefs::SetFloat("f", 0.1f);
        PlayerPrefs::SetBool("vibrate_settings", false);
        PlayerPrefs::SetString("name", "Ünïcode");
        PlayerPrefs::SetObject("live", std::string("only this run"));
        ASSERT_TRUE(PlayerPrefs::Save());

        // Without this restart the checks below would read the values still in memory and prove
        // nothing about the file.
        Restart();
        auto& q = PlayerPrefs::instance();
        EXPECT_EQ(PlayerPrefs::GetInt("score_p1", 0), -3);
        EXPECT_EQ(PlayerPrefs::GetUshort("u", 0), 65535);
        EXPECT_EQ(PlayerPrefs::GetShort("s", 0), -32768);
        // 0.1 has no exact binary form, so equality holds only if the written number reads back to
        // the very same float.
        EXPECT_EQ(PlayerPrefs::GetFloat("f", 0), 0.1f);
        EXPECT_FALSE(PlayerPrefs::GetBool("vibrate_settings", true));
        EXPECT_EQ(PlayerPrefs::GetString("name", ""), "Ünïcode");
        EXPECT_FALSE(PlayerPrefs::Exists("live"));
        // The glm::quat constructor takes w first, while the file lists x, y, z, w: w 1.0 leads
        // here, followed by 0.0, 0.5 and 0.25.
        EXPECT_EQ(q.Quaternion.Values[0], glm::quat(1.0f, 0.0f, 0.5f, 0.25f));
        EXPECT_EQ(q.Vector2.Values[0], glm::vec2(1.5f, -2.0f));
        EXPECT_EQ(q.Vector3.Values[0], glm::vec3(1, 2, 3));
        EXPECT_EQ(q.Color.Values[0], glm::vec4(1.0f, 0.5f, 0.0f, 1.0f));
        EXPECT_EQ(q.Sprite.Keys, (std::vector<std::string>{"icon", "none"}));
        EXPECT_EQ(q.Sprite.Values[0].json, R"({"instanceID":-1234})");
        EXPECT_EQ(q.Sprite.Values[1].json, R"({"instanceID":0})");
    }
}

// The whole text is compared, so store order, compact spacing and the presence of empty stores are
// all part of the saved format. Adding or moving a store changes this string.
TEST_F(SaveTest, SavedFormListsAllThirteenStoresInOrder) {
    PlayerPrefs::SetInt("gold", 100);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(ReadAll(FileOf(kPrefsFile)),
              R"({"Object":{"Keys":[]},"Ushort":{"Keys":[],"Values":[]},)"
              R"("Short":{"Keys":[],"Values":[]},"Int":{"Keys":["gold"],"Values":[100]},)"
              R"("Float":{"Keys":[],"Values":[]},"Bool":{"Keys":[],"Values":[]},)"
              R"("String":{"Keys":[],"Values":[]},"Quaternion":{"Keys":[],"Values":[]},)"
              R"("Vector2":{"Keys":[],"Values":[]},"Vector3":{"Keys":[],"Values":[]},)"
              R"("Sprite":{"Keys":[],"Values":[]},"Color":{"Keys":[],"Values":[]},)"
              R"("Color32":{"Keys":[],"Values":[]}})");
}

TEST_F(SaveTest, StoreFilesThatDoNotFitAreKeptAside) {
    // `readable` decides both outcomes: a readable file stays in place and supplies key "a" in
    // Int, while an unreadable one is set aside and leaves Int without that key.
    struct Case {
        const char* why;
        std::string json;
        bool readable;
    };
    // The range cases sit one past the limit: 65536 for 16 bits and 256 for a colour byte. A float
    // is taken as an int only when it is whole, so 1.0 loads as 1 and 1.5 is refused. The nested
    // sprite is well-formed JSON, refused for its depth.
    const Case cases[] = {
        {"missing stores load empty", R"({"Int":{"Keys":["a"],"Values":[1]}})", true},
        {"whole float accepted as int", R"({"Int":{"Keys":["a"],"Values":[1.0]}})", true},
        {"more keys than values", R"({"Int":{"Keys":["a","b"],"Values":[1]}})", false},
        {"ushort out of range", R"({"Ushort":{"Keys":["a"],"Values":[65536]}})", false},
        {"text in the int store", R"({"Int":{"Keys":["a"],"Values":["1"]}})", false},
        {"fraction in the int store", R"({"Int":{"Keys":["a"],"Values":[1.5]}})", false},
        {"key that is not text", R"({"Bool":{"Keys":[3],"Values":[true]}})", false},
        {"colour byte out of range", R"({"Color32":{"Keys":["a"],"Values":[{"r":256}]}})", false},
        {"store that is a list", R"({"String":[]})", false},
        {"none of the stores", R"({"gold":100,"sfx":true})", false},
        {"empty object", "{}", false},
        {"sprite nested 100,000 deep",
         R"({"Sprite":{"Keys":["a"],"Values":[)" + std::string(100000, '[') +
             std::string(100000, ']') + "]}}",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Restart();
        // Emptying the folder also removes a ".corrupt" file left by the previous case, which
        // would otherwise be counted against this one.
        fs::remove_all(data_);
        fs::create_directories(data_);
        WriteAll(FileOf(kPrefsFile), c.json);
        // This first access does the loading, and with it the setting aside, so it must come
        // before the file check below.
        auto& p = PlayerPrefs::instance();
        EXPECT_EQ(fs::exists(FileOf(std::string(kPrefsFile) + ".corrupt")), !c.readable);
        EXPECT_EQ(p.Int.HasKey("a"), c.readable);
        if (c.readable) {
            EXPECT_EQ(PlayerPrefs::GetInt("a", 0), 1);
        }
    }
}

} // namespace
