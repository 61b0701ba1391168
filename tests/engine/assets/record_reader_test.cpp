/*
 * Feeds small JSON records to RecordReader and checks which values come out and what is logged.
 * Fields holds one value per kind of read and ReadAll runs all of those reads on one record, so a
 * test can compare the whole struct with an untouched one. A good value replaces the default,
 * while a bad one leaves it alone and logs a warning that names the record and the key. LogCapture
 * has to exist before the reading starts, because the tests count and compare the lines it holds.
 * Later tests cover skipping lists, grouped reads, unusable records and nested ones.
 */
#include "engine/assets/record_reader.h"
#include "engine/assets/records.h"
#include "engine/log/log.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>

using engine::Bounds;
using engine::ListRule;
using engine::LogCapture;
using engine::LogLevel;
using engine::RecordReader;

namespace {

// Has no text form of its own; the table passed to Enum in ReadAll ties each value to its name.
enum class Shape { Round, Square, Star };

// Every read of one record, each into a value that starts at its default; a case
// names the key it writes and how to tell the default was kept.
struct Fields {
    // The starting values lie inside the bounds ReadAll asks for, for example unit 0.5 within 0..1
    // and two names where 1 to 3 are allowed.
    float f = 1.5f;
    float positive = 2.0f;
    float unit = 0.5f;
    int i = 7;
    bool b = true;
    glm::vec2 v2{1, 2};
    glm::vec3 v3{1, 2, 3};
    glm::vec2 lo{0, 0}, hi{1, 1};
    glm::vec4 colour{0.1f, 0.2f, 0.3f, 1.0f};
    std::string text = "text";
    std::string name = "name";
    std::vector<std::string> names{"a", "b"};
    std::vector<float> floats{1, 2};
    std::vector<glm::vec2> points{{0, 0}};
    Shape shape = Shape::Round;

    // A key that is absent from the record keeps its default without a log line. That is why a
    // case can write a single key, run every read and still expect exactly one line.
    void ReadAll(const RecordReader& r) {
        r.Float("f", f);
        // Zero itself is refused here: 0 and -2 fail, 0.25 is read.
        r.Float("positive", positive, Bounds::AboveZero());
        // The upper end belongs to the range: 1 is read, 1.5 is refused.
        r.Float("unit", unit, Bounds::Between(0, 1));
        // The upper limit is included, so 10 is read and 11 refused. 2.5 is refused as not whole
        // rather than rounded.
        r.Int("i", i, 0, 10);
        r.Bool("b", b);
        r.Vec2("v2", v2);
        r.Vec3("v3", v3);
        // Two keys are judged as one value. With lo [2, 2] and hi [1, 1] neither is taken, and the
        // single line quotes them as 'lo/hi'.
        r.Box("lo", "hi", lo, hi);
        // Records write channels as 0..255 while the value holds 0..1, so 51 becomes 51 / 255 =
        // 0.2.
        r.Colour("colour", colour);
        r.Text("text", text);
        r.Name("name", name);
        // The rule gives the fewest and most entries and whether bad entries are skipped. With
        // false, one bad entry refuses the whole list: ["a", 3] leaves the default, not {"a"}.
        r.Names("names", names, {1, 3, false});
        // The bound applies to each entry, so [1, -1] is refused because of its second number. An
        // empty list is accepted.
        r.Floats("floats", floats, Bounds::AtLeast(0));
        r.Vec2s("points", points);
        // The order of this table is also the order of the names in the warning, "is not one of
        // Round, Square, Star".
        r.Enum("shape", shape,
               {{"Round", Shape::Round}, {"Square", Shape::Square}, {"Star", Shape::Star}});
    }
    // Compares every member exactly, so a read that touched the wrong field would show up too. A
    // NaN that slipped into a float would also fail, as NaN is not equal to anything.
    bool operator==(const Fields&) const = default;
};

TEST(RecordReader, EachBadValueKeepsItsDefaultWithOneLineInTheOneFormat) {
    struct Case {
        const char* json;
        const char* key; // as the line quotes it
        const char* why;
    };
    // 1e300 fits a double but not a float, so it is out of range for a plain Float. 1e9 would fit
    // a float and is still refused in a vector, so vectors keep a narrower range of their own.
    const Case cases[] = {
        {R"({"f": "fast"})", "f", "is not a number"},
        {R"({"f": null})", "f", "is not a number"},
        {R"({"f": 1e300})", "f", "is out of range"},
        {R"({"positive": 0})", "positive", "must be above zero"},
        {R"({"positive": -2})", "positive", "must be above zero"},
        {R"({"unit": 1.5})", "unit", "must be at most 1"},
        {R"({"unit": -0.5})", "unit", "must not be negative"},
        {R"({"i": 2.5})", "i", "is not a whole number"},
        {R"({"i": 11})", "i", "must be from 0 to 10"},
        {R"({"i": "7"})", "i", "is not a whole number"},
        {R"({"b": 1})", "b", "is not true or false"},
        {R"({"v2": [1]})", "v2", "is not a pair of numbers"},
        {R"({"v2": [1, "2"]})", "v2", "is not a pair of numbers"},
        {R"({"v2": [1, 2, 3]})", "v2", "is not a pair of numbers"},
        {R"({"v2": [1, 1e9]})", "v2", "is out of range"},
        {R"({"v3": [1, 2]})", "v3", "is not a list of 3 numbers"},
        {R"({"v3": {"x": 1}})", "v3", "is not a list of 3 numbers"},
        {R"({"lo": [2, 2], "hi": [1, 1]})", "lo/hi", "is not a box (min above max)"},
        {R"({"colour": [1, 2]})", "colour", "is not a colour [r, g, b] or [r, g, b, a]"},
        {R"({"colour": [1, 2, 3, 4, 5]})", "colour", "is not a colour [r, g, b] or [r, g, b, a]"},
        {R"({"colour": [256, 0, 0]})", "colour", "has a channel outside 0..255"},
        {R"({"colour": [0, -1, 0, 255]})", "colour", "has a channel outside 0..255"},
        {R"({"colour": [0, "red", 0]})", "colour", "is not a colour [r, g, b] or [r, g, b, a]"},
        {R"({"text": 5})", "text", "is not a text"},
        {R"({"name": ""})", "name", "is not a name"},
        {R"({"names": "a"})", "names", "is not a list"},
        {R"({"names": []})", "names", "must hold 1 to 3 entries"},
        {R"({"names": ["a", "b", "c", "d"]})", "names", "must hold 1 to 3 entries"},
        {R"({"names": ["a", 3]})", "names", "holds an entry that is not a name"},
        {R"({"floats": [1, -1]})", "floats", "holds an entry that must not be negative"},
        {R"({"points": [[0, 0], [1]]})", "points", "holds an entry that is not a pair of numbers"},
        {R"({"shape": "Hexagon"})", "shape", "is not one of Round, Square, Star"},
        {R"({"shape": 1})", "shape", "is not one of Round, Square, Star"},
    };
    const Fields defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh capture for each case keeps the line count from carrying over.
        LogCapture log;
        Fields got;
        got.ReadAll(RecordReader("Table", nlohmann::json::parse(c.json)));
        EXPECT_TRUE(got == defaults) << "the default is kept";
        // Has to be an ASSERT, since the checks below index the first line.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        EXPECT_EQ(log.lines()[0].text,
                  std::string("Table: '") + c.key + "' " + c.why + "; the default is kept");
    }
}

// JSON text cannot hold NaN or infinity, but a record built in code can.
TEST(RecordReader, NonFiniteNumbersAreRefusedLikeAnyOtherBadValue) {
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* key;
        nlohmann::json value;
        const char* why;
    };
    // The wording shows the order of the checks: -inf under "positive" is out of range, not "must
    // be above zero", so being finite is tested before the bound. A colour reports NaN through its
    // channel range, and a list puts "holds an entry that" in front.
    const Case cases[] = {
        {"f", nan, "is out of range"},
        {"positive", -inf, "is out of range"},
        {"v2", nlohmann::json::array({inf, 0}), "is out of range"},
        {"colour", nlohmann::json::array({nan, 0, 0}), "has a channel outside 0..255"},
        {"floats", nlohmann::json::array({1, nan}), "holds an entry that is out of range"},
    };
    const Fields defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        LogCapture log;
        Fields got;
        // A braced pair whose first half is a string makes a JSON object with that one key, not an
        // array.
        got.ReadAll(RecordReader("Table", nlohmann::json{{c.key, c.value}}));
        EXPECT_TRUE(got == defaults);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text,
                  std::string("Table: '") + c.key + "' " + c.why + "; the default is kept");
    }
}

TEST(RecordReader, GoodValuesAreReadSilently) {
    LogCapture log;
    Fields got;
    // Several values sit on an edge on purpose: unit 1 and i 10 are their upper limits, and an
    // empty text and an empty list of floats are valid although an empty name is not.
    got.ReadAll(RecordReader("Table", nlohmann::json::parse(R"({
        "f": -3, "positive": 0.25, "unit": 1, "i": 10, "b": false, "v2": [3, 4],
        "v3": [4, 5, 6], "lo": [-1, -2], "hi": [1, 2], "colour": [255, 0, 51],
        "text": "", "name": "pop", "names": ["x"], "floats": [], "points": [[1, 2], [3, 4]],
        "shape": "Star"})")));
    EXPECT_EQ(log.lines().size(), 0u);
    // These numbers have exact float forms, so plain equality is enough.
    EXPECT_EQ(got.f, -3.0f);
    EXPECT_EQ(got.positive, 0.25f);
    EXPECT_EQ(got.unit, 1.0f);
    EXPECT_EQ(got.i, 10);
    EXPECT_FALSE(got.b);
    EXPECT_EQ(got.v2, glm::vec2(3, 4));
    EXPECT_EQ(got.v3, glm::vec3(4, 5, 6));
    EXPECT_EQ(got.lo, glm::vec2(-1, -2));
    EXPECT_EQ(got.hi, glm::vec2(1, 2));
    EXPECT_EQ(got.colour, glm::vec4(1.0f, 0.0f, 0.2f, 1.0f)) << "0..255, alpha 255 when left out";
    EXPECT_EQ(got.text, "");
    EXPECT_EQ(got.name, "pop");
    EXPECT_EQ(got.names, std::vector<std::string>{"x"});
    EXPECT_TRUE(got.floats.empty());
    EXPECT_EQ(got.points.size(), 2u);
    EXPECT_EQ(got.shape, Shape::Star);

    // Starts with alpha 0, so the 0.2 checked below can only come from the fourth entry, 51 / 255.
    glm::vec4 withAlpha{0.0f};
    EXPECT_TRUE(
        RecordReader("T", nlohmann::json::parse(R"({"c": [0, 0, 0, 51]})")).Colour("c", withAlpha));
    EXPECT_FLOAT_EQ(withAlpha.a, 0.2f);
}

TEST(RecordReader, ASkippingListLeavesOutEachBadEntryWithItsOwnLine) {
    LogCapture log;
    std::vector<std::string> names;
    const RecordReader r("Table", nlohmann::json::parse(R"({"kicks": ["pop", 7, "", "hit"]})"));
    // The last part of the rule is true, so bad entries are dropped, the rest keep their order and
    // the read still succeeds.
    EXPECT_TRUE(r.Names("kicks", names, {0, 10, true}));
    EXPECT_EQ(names, (std::vector<std::string>{"pop", "hit"}));
    ASSERT_EQ(log.lines().size(), 2u);
    // The index is the position in the record, not in the result: "hit" is entry 3 there but ends
    // up second in names.
    EXPECT_EQ(log.lines()[0].text, "Table: 'kicks[1]' is not a name; it is left out");
    EXPECT_EQ(log.lines()[1].text, "Table: 'kicks[2]' is not a name; it is left out");
}

TEST(RecordReader, KeysReadTogetherAreEachReadAlone) {
    LogCapture log;
    const RecordReader r("Table",
                         nlohmann::json::parse(
                             R"({"a": 2, "b": 0, "c": [255, 255, 255], "d": [1, 2, 3, 4, 5],
                                          "n": "", "m": "pop"})"));
    float a = 1, b = 1, untouched = 1;
    // Keys and values alternate, with one bound for all of them. The refused "b" does not stop the
    // reads around it, and "absent" is passed over silently.
    r.FloatFields(Bounds::AboveZero(), "a", a, "b", b, "absent", untouched);
    // Three channels of 255 turn c from 0 into all ones, alpha included. Five entries are too
    // many, so d stays at 0.5.
    glm::vec4 c{0.0f}, d{0.5f};
    r.ColourFields("c", c, "d", d);
    std::string n = "kept", m;
    r.NameFields("n", n, "m", m);
    EXPECT_EQ(a, 2.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(untouched, 1.0f);
    EXPECT_EQ(c, glm::vec4(1.0f));
    EXPECT_EQ(d, glm::vec4(0.5f));
    EXPECT_EQ(n, "kept");
    EXPECT_EQ(m, "pop");
    EXPECT_EQ(log.Count(LogLevel::Warning), 3) << "b, d and n, one line each";
}

TEST(RecordReader, AMissingOrNonObjectRecordIsOneLineAndEveryDefault) {
    tftest::TempDir tmp;
    // The roots are static state shared by all tests, so they are put back at the end of this one.
    engine::Assets::SetRoots({tmp.path()});
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(tmp.path() / "List.json") << "[1, 2]";
    const Fields defaults;
    // Kept as functions so that each record is made inside the loop, with its own LogCapture
    // already listening.
    const std::function<RecordReader()> records[] = {
        [] { return RecordReader::Load("Missing"); },
        [] { return RecordReader::Load("List"); },
        [] { return RecordReader("Table", nlohmann::json(5)); },
        [] { return RecordReader(); },
    };
    // Warnings expected per record. The reads of ReadAll add none of their own on an invalid
    // record, and a default-constructed reader says nothing at all.
    const int lines[] = {1, 1, 1, 0};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        LogCapture log;
        const RecordReader r = records[k]();
        Fields got;
        got.ReadAll(r);
        EXPECT_FALSE(r.valid());
        EXPECT_TRUE(got == defaults);
        EXPECT_EQ(log.Count(LogLevel::Warning), lines[k]);
    }
    LogCapture log;
    // The result is dropped on purpose: the warning comes from loading, before any value is read.
    RecordReader::Load("Missing");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing: no usable \"Missing\" record"));
    log.Clear();
    RecordReader::Load("List");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "List: the record is not an object"));
    engine::Assets::ResetRoots();
}

TEST(RecordReader, NestedRecordsCarryTheirPathInTheirLines) {
    LogCapture log;
    const RecordReader r("Table", nlohmann::json::parse(
                                      R"({"view": {"size": -1}, "rows": [{"n": 1}, 5, {"n": "x"}],
                                          "flat": 3})"));
    // The child remembers where it came from, which gives its lines the prefix "Table/view".
    auto view = r.Child("view");
    ASSERT_TRUE(view);
    float size = 4;
    EXPECT_FALSE(view->Float("size", size, Bounds::AboveZero()));
    EXPECT_EQ(size, 4.0f);
    // A key of the wrong kind is logged, while a missing one just gives nothing.
    EXPECT_FALSE(r.Child("flat"));
    EXPECT_FALSE(r.Child("absent"));

    std::vector<RecordReader> rows;
    ASSERT_TRUE(r.Children("rows", rows));
    // A bad entry still takes its place in the list, so rows[2] is entry 2 of the record. The 5
    // gives an invalid reader and no log line.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].valid());
    EXPECT_FALSE(rows[1].valid()) << "a non-object entry reads as nothing";
    int n = 0;
    EXPECT_TRUE(rows[0].Int("n", n));
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(rows[2].Int("n", n));
    EXPECT_FALSE(r.Children("flat", rows));

    std::vector<std::string> texts;
    for (const auto& l : log.lines())
        texts.push_back(l.text);
    // The lines follow the order of the calls above. Nothing appears for "absent" or for the
    // non-object row.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Table/view: 'size' must be above zero; the default is kept",
                         "Table: 'flat' is not an object; the default is kept",
                         "Table/rows[2]: 'n' is not a whole number; the default is kept",
                         "Table: 'flat' is not a list; the default is kept",
                     }));

    // A quiet copy refuses the same values without a word.
    log.Clear();
    // The silence passes from the copy to the child made from it, and size is still refused.
    EXPECT_FALSE(r.Quiet().Child("view")->Float("size", size, Bounds::AboveZero()));
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
