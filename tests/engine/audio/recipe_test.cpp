/*
 * Feeds small JSON documents to ParseRecipes and checks the recipes that come out, along with the
 * warnings for bad input. OneLayer wraps layer fields in a complete document and ParseOne unwraps
 * the single recipe, so a test spells out just the fields it is about. The cases show three levels
 * of damage: a bad field falls back within its layer, a bad clip is skipped while its neighbour
 * survives, and a document without usable clips gives no result.
 */
#include "engine/audio/recipe.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::audio {
namespace {

// One recipe named "t" around the given layer fields.
std::string OneLayer(const std::string& layerFields, const std::string& clipFields = "") {
    // The length is fixed at 1, and extra clip fields go in behind a comma that is added when
    // there are some, as a stray comma would break the JSON. Both arguments are pasted in raw, so
    // they must already be valid JSON members without outer braces.
    return R"({"clips": {"t": {"length": 1)" + (clipFields.empty() ? "" : ", " + clipFields) +
           R"(, "layers": [{)" + layerFields + "}]}}}";
}

// ADD_FAILURE marks the test as failed but does not stop it, and the caller gets an empty Recipe.
// Callers should therefore assert the layer count before they index into layers.
Recipe ParseOne(const std::string& text) {
    auto recipes = ParseRecipes(text, "test");
    if (!recipes || recipes->size() != 1) {
        ADD_FAILURE() << "expected one recipe from " << text;
        return {};
    }
    return recipes->front();
}

// A semitone is a factor of 2^(1/12) counted from A4 = 440. C4 lies nine semitones lower, so 440 *
// 2^(-9/12) = 261.626. Flats and sharps are both covered, and the tolerance is relative so that it
// suits A0 as well as C8.
TEST(Recipe, NoteNamesBecomeEqualTemperedFrequencies) {
    struct Case {
        const char* note;
        float hz;
    } cases[] = {{"A4", 440.0f},    {"C4", 261.626f}, {"C#4", 277.183f},
                 {"Bb3", 233.082f}, {"A0", 27.5f},    {"C8", 4186.01f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        const Recipe r = ParseOne(OneLayer(std::string(R"("note": ")") + c.note + "\""));
        ASSERT_EQ(r.layers.size(), 1u);
        ASSERT_EQ(r.layers[0].notes.size(), 1u);
        EXPECT_NEAR(r.layers[0].notes[0].freq, c.hz, c.hz * 1e-4f);
    }
}

// At tempo 120 a beat lasts half a second, so the length of 8 beats becomes 4 s. The chord entry
// at beat 1 for half a beat becomes three notes that all start at 0.5 s and last 0.25 s.
TEST(Recipe, BeatsFollowTheTempoAndChordsRepeatsExpand) {
    const std::string text = R"({"clips": {"m": {"tempo": 120, "length": 8, "layers": [
        {"notes": [[1, 0.5, ["C4", "E4", "G4"]]]},
        {"notes": [[0, 0.25]], "repeat": 2, "freq": 100, "sweep": 0.5}
    ]}}})";
    const Recipe r = ParseOne(text);
    EXPECT_DOUBLE_EQ(r.length, 4.0);
    ASSERT_EQ(r.layers.size(), 2u);

    const auto& chord = r.layers[0].notes;
    ASSERT_EQ(chord.size(), 3u);
    for (const Note& n : chord) {
        EXPECT_DOUBLE_EQ(n.start, 0.5);
        EXPECT_DOUBLE_EQ(n.dur, 0.25);
    }

    const auto& hits = r.layers[1].notes;
    ASSERT_EQ(hits.size(), 4u); // beats 0, 2, 4, 6 of an 8-beat clip
    for (std::size_t i = 0; i < hits.size(); ++i) {
        // A repeat of 2 beats is one second here, which is why the start in seconds equals the
        // index. The sweep is a ratio applied to the start frequency: 100 * 0.5 = 50.
        EXPECT_DOUBLE_EQ(hits[i].start, static_cast<double>(i));
        EXPECT_FLOAT_EQ(hits[i].freq, 100.0f);
        EXPECT_FLOAT_EQ(hits[i].freqEnd, 50.0f);
    }
}

// The jitter takes up to half off the full gain of 1, so gains fall between 0.5 and 1. Parsing the
// same text twice must give exactly equal starts, because the positions come from the seed.
TEST(Recipe, ScatterPlacesSeededCopiesInsideItsSpan) {
    const std::string layer = R"("dur": 0.01, "scatter": {"count": 30, "from": 0.2, "to": 0.6,
        "gain_jitter": 0.5, "seed": 9})";
    const Recipe a = ParseOne(OneLayer(layer));
    const Recipe b = ParseOne(OneLayer(layer));
    ASSERT_EQ(a.layers[0].notes.size(), 30u);
    for (std::size_t i = 0; i < 30; ++i) {
        const Note& n = a.layers[0].notes[i];
        EXPECT_GE(n.start, 0.2);
        EXPECT_LE(n.start, 0.6);
        EXPECT_GE(n.gain, 0.5f);
        EXPECT_LE(n.gain, 1.0f);
        EXPECT_EQ(n.start, b.layers[0].notes[i].start);
    }
    // Sorted by start, so rendering walks forward.
    for (std::size_t i = 1; i < 30; ++i) {
        EXPECT_LE(a.layers[0].notes[i - 1].start, a.layers[0].notes[i].start);
    }
}

TEST(Recipe, OddLayerValuesAreLoggedAndDefaulted) {
    struct Case {
        const char* fields;
        const char* logged;
        // A plain function pointer is enough because the lambdas capture nothing. Each one checks
        // the value that remains after the warning. The fallbacks differ: a bad entry in notes
        // leaves no note at all, while a bad freq keeps one note at 440 and an excessive scatter
        // count gives 8.
        bool (*check)(const Layer&);
    } cases[] = {
        {R"("wave": "organ")", "unknown wave", [](const Layer& l) { return l.wave == Wave::Sine; }},
        {R"("gain": -1)", "gain = -1 is outside", [](const Layer& l) { return l.gain == 1.0f; }},
        {R"("env": {"a": "fast"})", "a is not a number",
         [](const Layer& l) { return l.env.attack == Envelope{}.attack; }},
        {R"("filter": {"type": "comb"})", "unknown filter type",
         [](const Layer& l) { return l.filter.type == FilterType::None; }},
        {R"("notes": [[0]])", "note 0 is not [beat",
         [](const Layer& l) { return l.notes.empty(); }},
        {R"("notes": [[0, 1, "H9"]])", "not a pitch",
         [](const Layer& l) { return l.notes.empty(); }},
        {R"("notes": [[-1, 1]])", "negative or odd time",
         [](const Layer& l) { return l.notes.empty(); }},
        {R"("partials": [[0, 1]])", "is not [ratio, amp",
         [](const Layer& l) { return l.partials.size() == 1 && l.partials[0].ratio == 1.0f; }},
        {R"("repeat": 0.001, "dur": 0.1)", "repeat is shorter",
         [](const Layer& l) { return l.notes.size() == 1; }},
        {R"("freq": "Q")", "freq is not a pitch",
         [](const Layer& l) { return l.notes.size() == 1 && l.notes[0].freq == 440.0f; }},
        {R"("scatter": {"count": 100000})", "count = 100000 is outside",
         [](const Layer& l) { return l.notes.size() == 8; }},
        {R"("tremolo": 5)", "tremolo is not an object",
         [](const Layer& l) { return l.tremolo.depth == 0.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        LogCapture log;
        const Recipe r = ParseOne(OneLayer(c.fields));
        ASSERT_EQ(r.layers.size(), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged));
        // The warning must also say where the value was found: the source name given to
        // ParseRecipes, the clip and the layer index.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "test: clip 't' layer 0"));
        EXPECT_TRUE(c.check(r.layers[0]));
    }
}

// A length of 60 with a repeat of 0.01 asks for about 6000 notes. Expansion stops at 4096 and the
// recipe is kept with the notes made so far, rather than being rejected.
TEST(Recipe, DenseRepeatsAreCappedInsteadOfExhaustingMemory) {
    LogCapture log;
    const std::string text =
        R"({"clips": {"t": {"length": 60, "layers": [{"dur": 0.001, "repeat": 0.01}]}}})";
    const Recipe r = ParseOne(text);
    EXPECT_EQ(r.layers[0].notes.size(), 4096u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "more than 4096 notes"));
}

TEST(Recipe, UnusableRecipesAreSkippedWithALogLine) {
    struct Case {
        const char* recipe;
        const char* logged;
    } cases[] = {
        {R"({"layers": [{}]})", "length is missing"},
        {R"({"length": -1, "layers": [{}]})", "length is missing or outside"},
        {R"({"length": 1000000, "layers": [{}]})", "length is missing or outside"},
        {R"({"length": 1})", "has no layers"},
        {R"({"length": 1, "layers": {}})", "has no layers"},
        {R"({"length": 1, "layers": [3, "x"]})", "has no usable layers"},
        {R"("just text")", "is not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        LogCapture log;
        // The broken clip is paired with a good one, so the test shows that parsing carries on
        // past the failure. One recipe in the result means the bad entry leaves no placeholder
        // behind.
        auto recipes = ParseRecipes(std::string(R"({"clips": {"bad": )") + c.recipe +
                                        R"(, "good": {"length": 1, "layers": [{}]}}})",
                                    "test");
        ASSERT_TRUE(recipes);
        ASSERT_EQ(recipes->size(), 1u);
        EXPECT_EQ(recipes->front().name, "good");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "clip 'bad'"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged));
    }
}

// The result itself is false, which a caller can tell apart from a parsed list. The inputs cover
// empty and malformed text as well as valid JSON of the wrong shape, such as an array at the top
// or clips that are not an object.
TEST(Recipe, TextThatIsNoRecipeDocumentGivesNothing) {
    for (const char* text : {"", "{bad", "[]", R"({"clips": 3})", R"({"other": {}})", "null"}) {
        SCOPED_TRACE(text);
        LogCapture log;
        EXPECT_FALSE(ParseRecipes(text, "doc.json"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "doc.json"));
    }
}

} // namespace
} // namespace engine::audio
