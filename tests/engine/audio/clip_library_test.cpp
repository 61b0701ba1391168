/*
 * Follows sounds from recipe text to finished samples. ParseRecipes turns JSON into recipes,
 * Synthesize renders one recipe into a Clip, and ClipLibrary keeps clips by name and falls back to
 * the built-in recipes when a file is missing or broken. The table kClips says which clips must
 * exist and how long they may be, and tests that build their own library often compare its samples
 * with those of the shared one. The last tests check that lazy clips know their length before
 * rendering and that a background worker renders the same library.
 */
#include "engine/audio/clip_library.h"
#include "engine/audio/recipe.h"
#include "engine/audio/synth.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine::audio {
namespace {

// Synthesising everything takes a moment; most tests share one library.
const ClipLibrary& Shared() {
    // Built on the first call and kept until the program ends. It is handed out as const, but
    // reading samples may already have rendered its clips, so tests about rendering make their own
    // library.
    static const ClipLibrary library = [] {
        ClipLibrary lib;
        lib.Init();
        return lib;
    }();
    return library;
}

// Lengths are in seconds. Loop marks the music, which is exempt from the strict check for silence
// at both ends.
struct Expected {
    const char* name;
    double minLength;
    double maxLength;
    bool loop;
};

// Every clip the game plays, with the length a player would accept for it.
constexpr Expected kClips[] = {
    {"click", 0.02, 0.3, false},        {"button", 0.02, 0.3, false},
    {"tap", 0.02, 0.3, false},          {"whoosh", 0.2, 1.0, false},
    {"swoosh", 0.15, 1.0, false},       {"hit", 0.1, 0.8, false},
    {"hit_soft", 0.1, 0.8, false},      {"hit_hard", 0.1, 0.8, false},
    {"punch", 0.1, 0.8, false},         {"pop", 0.05, 0.4, false},
    {"bounce", 0.1, 0.8, false},        {"bell", 0.8, 3.0, false},
    {"coin", 0.2, 1.2, false},          {"countdown", 0.1, 0.6, false},
    {"countdown_end", 0.3, 1.5, false}, {"start_click", 0.1, 1.0, false},
    {"spin_tick", 0.02, 0.15, false},   {"buzzer", 0.3, 1.5, false},
    {"laser", 0.2, 1.0, false},         {"splash", 0.3, 1.5, false},
    {"explosion", 0.8, 3.0, false},     {"goal", 0.8, 3.0, false},
    {"win", 1.0, 3.5, false},           {"cheer", 1.0, 3.5, false},
    {"lose", 0.8, 3.0, false},          {"draw", 0.4, 2.0, false},
    {"home_music", 4.0, 30.0, true},    {"game_music", 4.0, 30.0, true},
};

// Root mean square: {0.3, -0.4} gives sqrt((0.09 + 0.16) / 2), about 0.35. The sum is kept in
// double so that long clips do not lose small terms. An empty clip gives NaN, which fails the
// comparison made with it.
float Rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (float v : s)
        sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

TEST(ClipLibrary, EveryGameClipIsAudibleUnclippedAndSanelyLong) {
    const ClipLibrary& lib = Shared();
    for (const Expected& e : kClips) {
        SCOPED_TRACE(e.name);
        auto clip = lib.Get(e.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->rate(), kSampleRate);
        EXPECT_GE(clip->channels(), 1);
        EXPECT_GE(clip->length(), e.minLength);
        EXPECT_LE(clip->length(), e.maxLength);
        EXPECT_LE(clip->Peak(), 1.0f);
        // The peak alone would accept a single spike in silence; the mean level on the next line
        // rules that out.
        EXPECT_GT(clip->Peak(), 0.2f);
        EXPECT_GT(Rms(clip->samples()), 0.02f);
        // One-shots start and end in silence (no click at either edge).
        const auto& s = clip->samples();
        // Music is left out here because it has to join its own start, which the next test checks
        // with a wider margin.
        if (!e.loop) {
            EXPECT_NEAR(s.front(), 0.0f, 1e-3f);
            EXPECT_NEAR(s.back(), 0.0f, 1e-3f);
        }
    }
}

TEST(ClipLibrary, MusicLoopsMeetAtNearZeroWithoutAJump) {
    for (const char* name : {"home_music", "game_music"}) {
        SCOPED_TRACE(name);
        auto clip = Shared().Get(name);
        ASSERT_NE(clip, nullptr);
        const auto& s = clip->samples();
        EXPECT_LT(std::fabs(s.front()), 0.02f);
        EXPECT_LT(std::fabs(s.back()), 0.02f);
        // The wrap from the last sample to the first is no bigger than an ordinary step.
        float largestStep = 0.0f;
        // Starts at 1 because each step is measured from the sample before it.
        for (std::size_t i = 1; i < s.size(); ++i) {
            largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
        }
        // With a front of 0.01 and a back of -0.01 the wrap is a step of 0.02, which passes only
        // if some step inside the clip is at least that large.
        EXPECT_LE(std::fabs(s.front() - s.back()), largestStep);
    }
}

TEST(ClipLibrary, UnknownNamesGiveNull) {
    EXPECT_EQ(Shared().Get("no_such_sound"), nullptr);
    EXPECT_EQ(Shared().Get(""), nullptr);
    EXPECT_FALSE(Shared().Has("Click")); // names are exact
    EXPECT_TRUE(Shared().Has("click"));
}

TEST(ClipLibrary, SynthesisIsDeterministic) {
    // The clips with noise and scattered hits are the ones that could drift.
    auto recipes = ParseRecipes(BuiltInRecipes(), "test");
    ASSERT_TRUE(recipes);
    int compared = 0;
    for (const Recipe& r : *recipes) {
        if (r.name != "win" && r.name != "splash" && r.name != "explosion" &&
            r.name != "game_music") {
            continue;
        }
        SCOPED_TRACE(r.name);
        const Clip a = Synthesize(r);
        const Clip b = Synthesize(r);
        // Compares each sample exactly, with no tolerance, so noise has to come out the same on
        // every run.
        EXPECT_EQ(a.samples(), b.samples());
        ++compared;
    }
    // Catches a renamed or removed recipe, which the loop would otherwise skip without failing.
    EXPECT_EQ(compared, 4);
}

TEST(ClipLibrary, AuthoredFileParsesCleanlyAndCoversEveryClip) {
    std::ifstream in(ClipLibrary::DefaultRecipesPath());
    ASSERT_TRUE(in) << ClipLibrary::DefaultRecipesPath();
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Stands before both parses, so a warning from either text fails the test.
    LogCapture log;
    auto authored = ParseRecipes(text, "authored");
    auto builtIn = ParseRecipes(BuiltInRecipes(), "built-in");
    ASSERT_TRUE(authored);
    ASSERT_TRUE(builtIn);
    // The message looks at the first line only when there is one, since it would index an empty
    // list otherwise.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << (log.lines().empty() ? "" : log.lines()[0].text);
    for (const Expected& e : kClips) {
        SCOPED_TRACE(e.name);
        // Both texts are searched, so a clip added to kClips needs a recipe in the authored file
        // and in the built-in text.
        auto has = [&](const std::vector<Recipe>& rs) {
            return std::any_of(rs.begin(), rs.end(),
                               [&](const Recipe& r) { return r.name == e.name; });
        };
        EXPECT_TRUE(has(*authored));
        EXPECT_TRUE(has(*builtIn));
    }
}

class RecipeFileFallback : public ::testing::Test {
protected:
    // Binary mode writes the text byte for byte, without changing line ends. The stream is closed
    // before the path is returned, so the library can read the whole file.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        auto path = std::filesystem::path(::testing::TempDir()) / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Asks for identical samples, not just for the names, so a fallback that rendered something
    // else would fail. The ASSERT leaves only this helper, not the test that called it.
    static void ExpectComplete(const ClipLibrary& lib) {
        for (const Expected& e : kClips) {
            SCOPED_TRACE(e.name);
            auto clip = lib.Get(e.name);
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->samples(), Shared().Get(e.name)->samples());
        }
    }
};

TEST_F(RecipeFileFallback, MissingFileUsesBuiltInRecipesWithALogLine) {
    const auto path = std::filesystem::path(::testing::TempDir()) / "no_such_recipes.json";
    // Clears a file left at this path; removing one that is not there is no error.
    std::filesystem::remove(path);
    LogCapture log;
    ClipLibrary lib;
    lib.Init(path.string());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, path.string() + ": not found"));
    ExpectComplete(lib);
}

TEST_F(RecipeFileFallback, MalformedFileUsesBuiltInRecipesWithALogLine) {
    // A file cut short mid-write.
    const std::string text(BuiltInRecipes().substr(0, BuiltInRecipes().size() / 2));
    const auto path = Write("truncated_recipes.json", text);
    LogCapture log;
    ClipLibrary lib;
    lib.Init(path.string());
    // Two lines are expected: one about the JSON itself and one that names the file. Half of the
    // text leaves its outer object open, so it cannot parse.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not valid JSON"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, path.string() + ": malformed"));
    ExpectComplete(lib);
}

TEST_F(RecipeFileFallback, AuthoredRecipesOverrideByNameAndBadOnesKeepTheBuiltIn) {
    // One recipe of each kind: "click" replaces a built-in, "pop" has no layers and is refused,
    // and "extra_tone" is a new name.
    const std::string text = R"({"clips": {
        "click": {"length": 0.5, "layers": [{"wave": "sine", "freq": 440}]},
        "pop": {"length": 0.2, "layers": []},
        "extra_tone": {"length": 0.25, "layers": [{"wave": "triangle", "note": "C5"}]}
    }})";
    LogCapture log;
    ClipLibrary lib;
    lib.InitFromText(text, "tuned.json");
    ASSERT_NE(lib.Get("click"), nullptr);
    // 0.5 s is longer than the 0.3 s kClips allows for "click", so this can only be the authored
    // version.
    EXPECT_NEAR(lib.Get("click")->length(), 0.5, 1e-4);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "tuned.json: clip 'pop'"));
    ASSERT_NE(lib.Get("pop"), nullptr);
    // The refused recipe costs only itself: "pop" sounds as built in while its neighbours are
    // still taken.
    EXPECT_EQ(lib.Get("pop")->samples(), Shared().Get("pop")->samples());
    ASSERT_NE(lib.Get("extra_tone"), nullptr);
    EXPECT_NEAR(lib.Get("extra_tone")->length(), 0.25, 1e-4);
    // Only "extra_tone" adds a clip, as "click" replaces one. It also means the built-in set has
    // just as many clips as kClips.
    EXPECT_EQ(lib.size(), std::size(kClips) + 1);
}

// Lazy clips: the length a game waits on is there before any sample is rendered,
// and rendering (on first read or on the worker) gives exactly the eager result.
TEST(LazyClips, LengthIsKnownUnrenderedAndSamplesMatchTheEagerSynthesis) {
    auto recipes = ParseRecipes(BuiltInRecipes(), "test");
    ASSERT_TRUE(recipes);
    // A library of its own, because clips that another test has read would already be rendered.
    ClipLibrary lib;
    lib.InitFromText(BuiltInRecipes(), "test");
    for (const Recipe& r : *recipes) {
        SCOPED_TRACE(r.name);
        auto clip = lib.Get(r.name);
        ASSERT_NE(clip, nullptr);
        // Looking a clip up must not render it.
        EXPECT_FALSE(clip->rendered());
        const Clip eager = Synthesize(r);
        EXPECT_EQ(clip->frames(), eager.frames());
        EXPECT_DOUBLE_EQ(clip->length(), eager.length());
        // Checked again because frames() and length() were just called, and neither may start the
        // rendering. The samples() call below is what does.
        EXPECT_FALSE(clip->rendered());
        EXPECT_EQ(clip->samples(), eager.samples());
        EXPECT_TRUE(clip->rendered());
    }
}

TEST(LazyClips, BackgroundRenderingFinishesEveryClip) {
    // Shared pointers kept outside the block, so the clips can be examined after their library is
    // gone.
    std::vector<std::shared_ptr<const Clip>> clips;
    {
        ClipLibrary lib;
        lib.InitFromText(BuiltInRecipes(), "test");
        lib.RenderInBackground();
        // A play on the main thread meanwhile waits for its one clip, not for all.
        EXPECT_EQ(lib.Get("click")->samples().size(), lib.Get("click")->frames());
        for (const auto& name : lib.Names())
            clips.push_back(lib.Get(name));
    } // the library waits for its worker
    for (const auto& c : clips) {
        SCOPED_TRACE(c->name());
        // Has to come before samples(), which would render the clip itself and hide one the worker
        // had missed.
        EXPECT_TRUE(c->rendered());
        EXPECT_EQ(c->samples().size(), c->frames());
    }
}

} // namespace
} // namespace engine::audio
