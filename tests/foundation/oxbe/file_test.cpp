/*
 * Exercises save records from opening through saving to reading them back in a later run, in plain
 * JSON and in encrypted form. Tests open a record, change its fields, trigger a save through the
 * record or an application event, then call Restart and open it again to see what reached the
 * disk. Device settings decide the form, the extension and the save moments, so tests set them
 * before the first open. The damage tests write bad bytes first and check what is kept, logged and
 * replaced.
 */
#include "save_fixture.h"

#include "foundation/oxbe/cryptography.h"
#include "foundation/oxbe/file.h"
#include "foundation/oxbe/string_stream.h"
#include "support/hostile_json.h"

namespace {

using namespace oxbe_test;
using Oxbe::File;
using Oxbe::FileDelegate;

// File names are the record name in parentheses plus the configured extension; this one holds for
// the .ea setting.
const char* const kCoinFile = "(CoinData).ea";

TEST_F(SaveTest, FirstOpenWritesDefaultsInTheConfiguredForm) {
    for (bool encrypt : {false, true}) {
        SCOPED_TRACE(encrypt ? "encrypted" : "plain");
        // Open hands back a record that is already open, so without a restart the second pass
        // would get the first pass's object and write no new file.
        Restart();
        fs::remove_all(data_);
        UseDevice(encrypt);
        auto& mixed = File::Open<MixedData>();
        EXPECT_EQ(mixed.count, 7);
        // The file name keeps the whole dotted name with its plus sign, not the last part that
        // ShortName would return.
        EXPECT_EQ(mixed.path(), FileOf("(Test.Outer+Mixed).ea").string());
        std::string bytes = ReadAll(mixed.path());
        const std::string json = R"({"count":7,"volume":0.5,"music":true,"name":"none"})";
        if (encrypt) {
            // Comparing whole files works because encrypting the same text with the same settings
            // gives the same bytes each time.
            EXPECT_EQ(bytes, Oxbe::StringStream::Write(*Oxbe::Cryptography::Encrypt(json)));
        } else {
            EXPECT_EQ(bytes, json);
        }
        EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "File Openned.\n" + mixed.path()));
    }
}

TEST_F(SaveTest, EncryptedSaveMatchesReferenceBytes) {
    UseDevice(true);
    auto& coins = CoinData::instance();
    coins.coin0 = 3;
    coins.coin1 = 5;
    ASSERT_TRUE(CoinData::Save());
    // Header, string record of 44 bytes, Base64 checked against `openssl enc`, end.
    const unsigned char head[] = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF,
                                  0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                  0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x2C};
    // The length is passed explicitly because the header starts with a zero byte; building from a
    // plain C string would give an empty result. The last header byte, 0x2C, is the 44 characters
    // that follow: 21 bytes of JSON are padded to 32, and Base64 turns 32 bytes into 44
    // characters.
    std::string expected(reinterpret_cast<const char*>(head), sizeof head);
    expected += "UplihG7SuH7Hst6SpRgubxWsnZbPFKE3hmxXm3S6Vvs=";
    expected += '\x0b';
    EXPECT_EQ(ReadAll(FileOf(kCoinFile)), expected);
}

TEST_F(SaveTest, ChangesComeBackInTheNextRun) {
    for (bool encrypt : {false, true}) {
        SCOPED_TRACE(encrypt ? "encrypted" : "plain");
        Restart();
        fs::remove_all(data_);
        UseDevice(encrypt);
        auto& mixed = MixedData::instance();
        mixed.count = -42;
        mixed.volume = 0.1f;
        mixed.music = false;
        mixed.name = "Zoë \"quoted\"";
        // Restart does not save by itself, so the quit event is what carries the changes to disk.
        FileDelegate::instance().OnApplicationQuit();
        Restart();
        auto& again = MixedData::instance();
        EXPECT_EQ(again.count, -42);
        // Compared exactly on purpose: the text form must hold enough digits for 0.1f to come back
        // as the same float.
        EXPECT_EQ(again.volume, 0.1f);
        EXPECT_FALSE(again.music);
        EXPECT_EQ(again.name, "Zoë \"quoted\"");
    }
}

TEST_F(SaveTest, MissingMembersKeepTheirDefaults) {
    fs::create_directories(data_);
    // One known member is enough for the file to be accepted, and the unknown one is ignored
    // without an error. A file with no known member at all counts as unreadable, as the next test
    // shows.
    WriteAll(FileOf("(Test.Outer+Mixed).ea"), R"({"name":"kept","extra":1})");
    auto& mixed = MixedData::instance();
    EXPECT_EQ(mixed.name, "kept");
    EXPECT_EQ(mixed.count, 7);
    EXPECT_TRUE(mixed.music);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

// Every unreadable file is kept aside byte for byte, logged, and replaced by
// defaults; the run goes on with the defaults.
TEST_F(SaveTest, UnreadableFilesAreKeptAsideAndReplacedByDefaults) {
    const std::string goodPlain = R"({"coin0":9,"coin1":4})";
    const std::string goodStream = Oxbe::StringStream::Write(*Oxbe::Cryptography::Encrypt(
        goodPlain, {"01010101010101010101", "001100110011001100", "0000111100001111"}));
    std::string flipped = goodStream;
    // The header takes bytes 0 to 22, so index 30 is the eighth character of the Base64 text and
    // the framing stays intact.
    flipped[30] ^= 0x01; // one Base64 character changed
    // A well-formed stream in which only the first of the three key strings differs, so the
    // framing gives no hint and the failure has to show up in the decrypted content.
    std::string otherKey = Oxbe::StringStream::Write(*Oxbe::Cryptography::Encrypt(
        goodPlain, {"11111111111111111111", "001100110011001100", "0000111100001111"}));
    struct Case {
        const char* why;
        bool encrypt;
        std::string bytes;
    };
    // The cuts are chosen by position. Ten characters of the plain text end right after the first
    // value, leaving the object unclosed. The stream is 23 + 44 + 1 = 68 bytes, so dropping five
    // removes the end byte and the last four Base64 characters. The deeply nested rows would
    // exhaust the stack of a reader that recurses once per level without a limit.
    const Case cases[] = {
        {"truncated JSON", false, goodPlain.substr(0, 10)},
        {"not JSON", false, "garbage\x01\x02"},
        {"wrong member type", false, R"({"coin0":"nine"})"},
        {"not an object", false, "[1,2]"},
        {"stream read as plain", false, goodStream},
        {"plain read as stream", true, goodPlain},
        {"truncated stream", true, goodStream.substr(0, goodStream.size() - 5)},
        {"one byte changed", true, flipped},
        {"other key material", true, otherKey},
        {"empty file", true, ""},
        {"none of the record's members", false, R"({"score":9,"lives":4})"},
        {"empty object", false, "{}"},
        {"nested 100,000 deep", false, tftest::NestedMember("coin0", 100000)},
        {"nested 100,000 deep, encrypted", true,
         Oxbe::StringStream::Write(*Oxbe::Cryptography::Encrypt(
             tftest::NestedMember("coin0", 100000),
             {"01010101010101010101", "001100110011001100", "0000111100001111"}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Restart();
        fs::remove_all(data_);
        fs::create_directories(data_);
        UseDevice(c.encrypt);
        // Cleared after the setup, so the error found below must come from opening this case's
        // file.
        log().Clear();
        WriteAll(FileOf(kCoinFile), c.bytes);

        auto& coins = CoinData::instance();
        EXPECT_EQ(coins.coin0, 0);
        EXPECT_EQ(coins.coin1, 0);
        EXPECT_EQ(ReadAll(FileOf(std::string(kCoinFile) + ".corrupt")), c.bytes);
        EXPECT_TRUE(log().Contains(
            engine::LogLevel::Error,
            "Can't deserialize, file format not found.\nAttemping create another file. \n"));
        // The defaults are on disk at once, readable in the configured form.
        Restart();
        EXPECT_EQ(CoinData::instance().coin0, 0);
        // A second kept copy would mean that the freshly written defaults had themselves been
        // refused on the next open.
        EXPECT_FALSE(fs::exists(FileOf(std::string(kCoinFile) + ".corrupt.1")));
    }
}

TEST_F(SaveTest, KeptCopiesAreNeverOverwritten) {
    fs::create_directories(data_);
    WriteAll(FileOf(kCoinFile), "first bad");
    CoinData::instance();
    Restart();
    // The first open has already put defaults here, so this overwrites a good file with a second
    // bad one. Its copy must take the next free name, .corrupt.1, because .corrupt is in use.
    WriteAll(FileOf(kCoinFile), "second bad");
    CoinData::instance();
    EXPECT_EQ(ReadAll(FileOf(std::string(kCoinFile) + ".corrupt")), "first bad");
    EXPECT_EQ(ReadAll(FileOf(std::string(kCoinFile) + ".corrupt.1")), "second bad");
}

TEST_F(SaveTest, SecondOpenReturnsTheObjectAlreadyOpen) {
    auto& a = File::Open<CoinData>("slot");
    a.coin0 = 11;
    auto& b = File::Open<CoinData>("slot");
    EXPECT_EQ(&a, &b);
    // The name is part of a record's identity: the unnamed record and "slot" are separate objects
    // of one type.
    EXPECT_NE(&File::Open<CoinData>(), &a);
    // Three distinct requests but two records, since the repeated "slot" adds no entry.
    EXPECT_EQ(FileDelegate::instance().openedFiles.size(), 2u);
    FileDelegate::instance().OnApplicationQuit();
    Restart();
    EXPECT_EQ(File::Open<CoinData>("slot").coin0, 11);
}

TEST_F(SaveTest, QuitSavesEveryRecordInFirstOpenOrder) {
    auto& coins = File::Open<CoinData>();
    auto& mixed = File::Open<MixedData>();
    auto& other = File::Open<CoinData>("b");
    File::Open<CoinData>(); // already open: not registered again
    coins.coin1 = 1;
    mixed.count = 2;
    other.coin1 = 3;
    log().Clear();
    FileDelegate::instance().OnApplicationQuit();

    std::vector<std::string> saved;
    // rfind with position 0 tests only the start of the line, so it works as a prefix check. The
    // order of the matching lines is the order in which the records were saved.
    for (const auto& line : log().lines())
        if (line.text.rfind("File saved, event ", 0) == 0)
            saved.push_back(line.text);
    const std::string quit = "File saved, event OnQuit\n";
    EXPECT_EQ(saved, (std::vector<std::string>{quit + coins.path(), quit + mixed.path(),
                                               quit + other.path()}));
    Restart();
    EXPECT_EQ(File::Open<CoinData>().coin1, 1);
    EXPECT_EQ(File::Open<MixedData>().count, 2);
    EXPECT_EQ(File::Open<CoinData>("b").coin1, 3);
}

TEST_F(SaveTest, BackgroundAndFocusLossSaveButResumeDoesNot) {
    // The device's save moments say quit only; going into the background still saves.
    ASSERT_FALSE(Oxbe::Device::instance().SavesOn(Oxbe::SaveEvent::OnPause));
    struct Step {
        const char* why;
        void (FileDelegate::*call)(bool);
        bool arg;
        bool saves;
    };
    // The two flags run in opposite directions: true means leaving for pause, but false means
    // leaving for focus. The first two rows therefore must not save and the last two must.
    const Step steps[] = {
        {"resume", &FileDelegate::OnApplicationPause, false, false},
        {"focus gained", &FileDelegate::OnApplicationFocus, true, false},
        {"pause", &FileDelegate::OnApplicationPause, true, true},
        {"focus lost", &FileDelegate::OnApplicationFocus, false, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.why);
        Restart();
        auto& coins = CoinData::instance();
        // Files are not removed between steps, so the starting value is read anew. It is 0 for the
        // first three steps, and the pause step saves 1, which the last step raises to 2.
        int before = coins.coin0;
        coins.coin0 = before + 1;
        (FileDelegate::instance().*s.call)(s.arg);
        // No quit event comes before this restart, so a changed value on disk can only come from
        // the call under test.
        Restart();
        EXPECT_EQ(CoinData::instance().coin0, s.saves ? before + 1 : before);
    }
}

TEST_F(SaveTest, RefusedNamesAreNeverWritten) {
    // Path separators of either kind are refused, and so are two dots in a row, even in the middle
    // of a name as in "x..y".
    const char* names[] = {"../escape", "a/b", "a\\b", "..", "x..y"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        log().Clear();
        // A refused name still yields a record holding defaults, so callers get a valid reference.
        // The empty path marks it as having no file.
        auto& rec = File::Open<CoinData>(name);
        EXPECT_EQ(rec.coin0, 0);
        EXPECT_TRUE(rec.path().empty());
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "refused save file name"));
        rec.coin0 = 5;
        EXPECT_FALSE(File::Save(rec));
    }
    FileDelegate::instance().OnApplicationQuit();
    EXPECT_FALSE(fs::exists(root_ / "escape.ea"));
    EXPECT_FALSE(fs::exists(root_ / "(CoinData)..ea"));
    // Refused records are not registered, which is why the quit event above has nothing to write
    // for them.
    EXPECT_TRUE(FileDelegate::instance().openedFiles.empty());
}

TEST_F(SaveTest, DeleteTouchesOnlySaveFilesOfTheDataFolder) {
    auto& coins = CoinData::instance();
    fs::path outside = root_ / "outside.ea";
    WriteAll(outside, "keep");
    EXPECT_FALSE(File::Delete(outside));
    // This path begins with the data folder but resolves outside it, so comparing the leading text
    // alone would wrongly accept it.
    EXPECT_FALSE(File::Delete(data_ / ".." / "outside.ea"));
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(File::Delete(coins.path()));
    EXPECT_FALSE(fs::exists(coins.path()));
}

TEST_F(SaveTest, FailedSaveKeepsThePreviousFile) {
    auto& coins = CoinData::instance();
    coins.coin0 = 1;
    ASSERT_TRUE(CoinData::Save());
    const std::string before = ReadAll(coins.path());
    // A vector the cipher cannot use: the save fails, the file stays.
    Oxbe::Device::instance().encrypt = true;
    Oxbe::Device::instance().viKey = "short";
    coins.coin0 = 2;
    EXPECT_FALSE(CoinData::Save());
    EXPECT_EQ(ReadAll(coins.path()), before);
    // The unsaved value stays in memory, so a failed save rolls back neither the record nor the
    // file.
    EXPECT_EQ(coins.coin0, 2);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "cannot encrypt"));
}

TEST_F(SaveTest, DeviceRecordIsReadFromAssetsWithoutLoggingSecrets) {
    WriteAll(assets_ / "config" / "oxbe_device.json",
             R"({"logType":1,"saveEvent":1,"fileType":".sv","passwordHash":"secretpass",
                 "saltKey":"secretsalt","viKey":"secretvector1234","encrypt":true})");
    Oxbe::Device::Reload();
    const auto& d = Oxbe::Device::instance();
    EXPECT_TRUE(d.Logs(Oxbe::LogType::Info));
    EXPECT_FALSE(d.Logs(Oxbe::LogType::Error));
    EXPECT_TRUE(d.SavesOn(Oxbe::SaveEvent::OnPause));
    EXPECT_EQ(d.fileType, ".sv");
    EXPECT_TRUE(d.encrypt);
    EXPECT_EQ(d.viKey, "secretvector1234");
    EXPECT_TRUE(fs::exists(CoinData::instance().path()));
    // The extension follows the fileType just loaded, which is why the record is first opened
    // after the reload.
    EXPECT_EQ(fs::path(CoinData::instance().path()).filename(), "(CoinData).sv");

    struct Case {
        const char* json;
        const char* logged;
    };
    // A null json stands for no file at all. The last two rows differ in what is broken: one has a
    // 16-character vector but a string where a boolean belongs, the other a proper boolean but a
    // vector of 11 characters. Encryption must end up off in both.
    const Case bad[] = {
        {nullptr, "not found"},
        {"[1]", "not a JSON object"},
        {R"({"encrypt":"yes","viKey":"secretvector1234"})", "\"encrypt\" has the wrong type"},
        {R"({"encrypt":true,"viKey":"secretshort"})", "\"viKey\" must hold 16 characters"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.logged);
        fs::remove(assets_ / "config" / "oxbe_device.json");
        if (c.json)
            WriteAll(assets_ / "config" / "oxbe_device.json", c.json);
        Oxbe::Device::Reload();
        // Clearing after Reload still catches the message, because the record is read by the
        // instance call that follows and not by Reload itself.
        log().Clear();
        EXPECT_FALSE(Oxbe::Device::instance().encrypt);
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, c.logged));
        // The confidential values in these records share one marker word, so a single search per
        // line finds any of them leaking into the log.
        for (const auto& line : log().lines())
            EXPECT_EQ(line.text.find("secret"), std::string::npos);
    }
}

TEST(DeviceNames, ShortNamesAndKeyLengths) {
    // The short name is what follows the last dot or plus sign, or the whole name when there is
    // neither.
    EXPECT_EQ(Oxbe::Device::ShortName("Oxbe.Audio+Data"), "Data");
    EXPECT_EQ(Oxbe::Device::ShortName("Oxbe.PlayerPrefs"), "PlayerPrefs");
    EXPECT_EQ(Oxbe::Device::ShortName("CoinData"), "CoinData");
    // The expected lengths are 20, 18 and 16 characters, and the refused examples miss by just
    // one.
    EXPECT_TRUE(Oxbe::Device::PasswordHashVal(std::string(20, '1')));
    EXPECT_FALSE(Oxbe::Device::PasswordHashVal(std::string(19, '1')));
    EXPECT_TRUE(Oxbe::Device::SaltKeyVal(std::string(18, '0')));
    EXPECT_TRUE(Oxbe::Device::VIKeyVal(std::string(16, '0')));
    EXPECT_FALSE(Oxbe::Device::VIKeyVal(std::string(17, '0')));
}

// A device record that cannot be used never changes how saves are read: the
// existing saves are neither read, replaced nor moved aside, in any run.
TEST_F(SaveTest, UnusableDeviceRecordLeavesEverySaveAsItIs) {
    fs::create_directories(data_);
    // Not valid JSON, so a plain reader that touched it would move it aside and write defaults,
    // and both checks below would notice.
    const std::string saved = "encrypted bytes the plain reader cannot take";
    WriteAll(FileOf(kCoinFile), saved);
    const char* const damaged[] = {
        nullptr,
        "{\"encrypt\":",
        "[true]",
        R"({"encrypt":"true","viKey":"1010111000101011"})",
        R"({"encrypt":true,"viKey":"short"})",
    };
    for (const char* json : damaged) {
        SCOPED_TRACE(json ? json : "no record");
        fs::remove(assets_ / "config" / "oxbe_device.json");
        if (json)
            WriteAll(assets_ / "config" / "oxbe_device.json", json);
        Oxbe::Device::Reload();
        Restart();
        log().Clear();
        // This call loads the record, and a non-empty fault is how a record reports that it cannot
        // be used.
        EXPECT_FALSE(Oxbe::Device::instance().fault.empty());
        auto& coins = CoinData::instance();
        // Changing a value gives the quit event something to write. The record works in memory,
        // but the file must still hold the old bytes afterwards.
        coins.coin0 = 5;
        FileDelegate::instance().OnApplicationQuit();
        EXPECT_EQ(ReadAll(FileOf(kCoinFile)), saved);
        EXPECT_FALSE(fs::exists(FileOf(std::string(kCoinFile) + ".corrupt")));
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "the device record is unusable"));
    }
}

// The authored records the game ships with: a typo here would silently turn
// encryption off or make every checked value read as 0.
TEST_F(SaveTest, ShippedRecordsAreUsable) {
    // The fixture reads assets from its own folder, so the roots go back to the real ones first.
    // Both records are then reloaded, as they could otherwise still hold what was read earlier.
    engine::Assets::ResetRoots();
    Oxbe::Device::Reload();
    Duvel_Utils::AntiCheat::Reload();
    const auto& d = Oxbe::Device::instance();
    EXPECT_TRUE(d.encrypt);
    EXPECT_TRUE(Oxbe::Device::PasswordHashVal(d.passwordHash));
    EXPECT_TRUE(Oxbe::Device::SaltKeyVal(d.saltKey));
    EXPECT_TRUE(Oxbe::Device::VIKeyVal(d.viKey));
    EXPECT_EQ(d.fileType, ".ea");
    // An MD5 digest has 16 bytes: 32 hex digits and 15 separators make 47 characters.
    EXPECT_EQ(Duvel_Utils::AntiCheat::md5("k", "v").size(), 47u);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0);
}

} // namespace
