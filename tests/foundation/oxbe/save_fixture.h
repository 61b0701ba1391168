#pragma once
// A fresh data folder, asset root and device record per test, so save files of
// one test never reach another.
#include "foundation/oxbe/anti_cheat.h"
#include "foundation/oxbe/device.h"
#include "foundation/oxbe/file_delegate.h"
#include "foundation/oxbe/serializable.h"

#include "engine/app/app_info.h"
#include "engine/assets/records.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>

namespace oxbe_test {

namespace fs = std::filesystem;

// Key material of the golden vectors (cross-checked with `openssl enc`).
inline Oxbe::Device TestDevice(bool encrypt) {
    Oxbe::Device d;
    d.logType = Oxbe::LogType::Info | Oxbe::LogType::Error;
    d.passwordHash = "01010101010101010101";
    d.saltKey = "001100110011001100";
    d.viKey = "0000111100001111";
    d.encrypt = encrypt;
    return d;
}

// The coin tally of the party games' coin tool: the simplest saved record.
struct CoinData : Oxbe::Serializable<CoinData> {
    static std::string_view TypeFullName() { return "CoinData"; }
    int coin0 = 0;
    int coin1 = 0;
    void VisitFields(Oxbe::Fields& f) override {
        f.Field("coin0", coin0);
        f.Field("coin1", coin1);
    }
};

// A record with every field kind, nested like the audio switches' record.
struct MixedData : Oxbe::Serializable<MixedData> {
    static std::string_view TypeFullName() { return "Test.Outer+Mixed"; }
    int count = 7;
    float volume = 0.5f;
    bool music = true;
    std::string name = "none";
    void VisitFields(Oxbe::Fields& f) override {
        f.Field("count", count);
        f.Field("volume", volume);
        f.Field("music", music);
        f.Field("name", name);
    }
};

inline std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("oxbe-test-" + std::to_string(rd()));
        data_ = root_ / "data";
        assets_ = root_ / "assets";
        fs::create_directories(assets_ / "config");
        WriteAll(assets_ / "config" / "anticheat.json", R"({"checksumSalt":"TestSalt-17chars!"})");
        engine::Application::SetDataPath(data_);
        engine::Assets::SetRoots({assets_});
        engine::Log::SetEcho(false);
        Oxbe::FileDelegate::instance().Reset();
        Oxbe::Device::instance() = TestDevice(false);
        Duvel_Utils::AntiCheat::Reload();
        log_.emplace();
    }
    void TearDown() override {
        log_.reset();
        Oxbe::FileDelegate::instance().Reset();
        Oxbe::Device::Reload();
        Duvel_Utils::AntiCheat::Reload();
        engine::Assets::ResetRoots();
        engine::Application::Reset();
        engine::Log::SetEcho(true);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    void UseDevice(bool encrypt) { Oxbe::Device::instance() = TestDevice(encrypt); }
    // A new run: nothing open, files stay.
    void Restart() { Oxbe::FileDelegate::instance().Reset(); }
    fs::path FileOf(const std::string& name) const { return data_ / name; }
    engine::LogCapture& log() { return *log_; }

    fs::path root_, data_, assets_;
    std::optional<engine::LogCapture> log_;
};

} // namespace oxbe_test
