// The wheel's rules that need no scene: which label the top names, the segment
// meshes, the label length rules and the authored record.
#include "games/party/spin-wheel/spin_wheel_config.h"
#include "games/party/spin-wheel/spw_labels.h"
#include "games/party/spin-wheel/spw_setup_spin_wheel.h"
#include "games/party/spin-wheel/spw_spin_wheel.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace {

TEST(SpinWheelRules, ResultIndexNamesTheSegmentAtTheTop) {
    struct Case {
        float degrees;
        int n;
        int index;
    };
    const Case cases[] = {
        {10, 4, 3},        {100, 4, 2}, {359, 4, 0}, {0, 4, 3},   {360, 4, 3}, {-100, 4, 1},
        {720 + 100, 4, 2}, {45, 2, 1},  {200, 2, 0}, {123, 1, 0}, {10, 0, 0},  {NAN, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.degrees << " degrees, " << c.n << " labels");
        EXPECT_EQ(SPW_SpinWheel::ResultIndex(c.degrees, c.n), c.index);
    }
}

// The pointer sits in the wheel's +y direction; turning the wheel by theta brings
// the local direction 90 - theta under it, and that direction must lie in the
// chosen segment.
TEST(SpinWheelRules, ResultIndexAgreesWithTheSegmentsGeometry) {
    for (int n : {1, 2, 3, 5, 7, 20})
        for (float theta = -719.5f; theta < 720.0f; theta += 7.3f) {
            SCOPED_TRACE(::testing::Message() << n << " labels at " << theta);
            const int i = SPW_SpinWheel::ResultIndex(theta, n);
            float local = std::fmod(90.0f - theta + 720.0f, 360.0f);
            const float start = std::fmod(360.0f / n * i + 90.0f, 360.0f);
            const float offset = std::fmod(local - start + 720.0f, 360.0f);
            EXPECT_LT(offset, 360.0f / n + 1e-3f);
        }
}

// Each segment is a true sector: a fan from the centre whose rim follows the
// circle closely, so the segments together fill the round rim with no corners.
TEST(SpinWheelRules, SegmentMeshesAreSectorsFillingTheRim) {
    const float r = 500;
    // The most a chord of one step may fall inside the circle (its sagitta).
    const float sag = r * (1.0f - std::cos(glm::radians(SPW_SetupSpinWheel::kArcStepDegrees) / 2));
    for (int n : {1, 2, 3, 5, 8, 24}) {
        SCOPED_TRACE(n);
        const float span = 360.0f / n;
        float area = 0;
        for (int i = 0; i < n; ++i) {
            const auto mesh = SPW_SetupSpinWheel::SegmentMesh(i, n, r);
            ASSERT_GE(mesh.VertexCount(), 3u);
            EXPECT_EQ(mesh.positions[0], glm::vec3(0.0f));
            // Rim points on the circle, no step wider than the allowed one.
            for (size_t v = 1; v < mesh.positions.size(); ++v) {
                EXPECT_NEAR(glm::length(mesh.positions[v]), r, 1e-2f);
                if (v > 1) {
                    const float chord = glm::length(mesh.positions[v] - mesh.positions[v - 1]);
                    EXPECT_LE(
                        chord,
                        2 * r * std::sin(glm::radians(SPW_SetupSpinWheel::kArcStepDegrees / 2)) +
                            1e-2f);
                }
            }
            // A fan of triangles from the centre, each turning counter-clockwise.
            ASSERT_EQ(mesh.indices.size() % 3, 0u);
            for (size_t t = 0; t < mesh.indices.size(); t += 3) {
                EXPECT_EQ(mesh.indices[t], 0u);
                const glm::vec3 p = mesh.positions[mesh.indices[t + 1]];
                const glm::vec3 q = mesh.positions[mesh.indices[t + 2]];
                const float cross = p.x * q.y - p.y * q.x;
                EXPECT_GT(cross, 0.0f);
                area += cross / 2;
            }
            // The segment spans exactly its share of the turn.
            const glm::vec3 first = mesh.positions[1], last = mesh.positions.back();
            float turned = glm::degrees(
                std::atan2(first.x * last.y - first.y * last.x, glm::dot(first, last)));
            if (turned <= 0.01f)
                turned += 360.0f; // a half or whole turn
            EXPECT_NEAR(turned, span, 1e-2f);
            EXPECT_NEAR(glm::length(last - first),
                        n == 1 ? 0.0f : 2 * r * std::sin(glm::radians(span / 2)), 1e-1f);
        }
        // All segments fill the disc but for the thin slivers under each step.
        const float disc = glm::pi<float>() * r * r;
        EXPECT_LE(area, disc);
        EXPECT_GE(area, disc - 2 * glm::pi<float>() * r * sag);
        // Segment 0 starts at the top and the next follows counter-clockwise.
        const auto first = SPW_SetupSpinWheel::SegmentMesh(0, n, r);
        EXPECT_NEAR(first.positions[1].x, 0.0f, 1e-3f);
        EXPECT_NEAR(first.positions[1].y, r, 1e-3f);
    }
    EXPECT_EQ(SPW_SetupSpinWheel::SegmentMesh(0, 0, r).VertexCount(), 0u);
}

TEST(SpinWheelRules, LabelsAreCountedAndCutInWholeCharacters) {
    struct Case {
        std::string text;
        size_t units;
        std::string cut10;
    };
    const std::string e = "\xC3\xA9";             // é: one unit, two bytes
    const std::string smile = "\xF0\x9F\x98\x80"; // outside the basic plane: two units
    const Case cases[] = {
        {"", 0, ""},
        {"abcdefghij", 10, "abcdefghij"},
        {"abcdefghijkl", 12, "abcdefghij"},
        {std::string(11 * 1, 'x'), 11, std::string(10, 'x')},
        {[&] {
             std::string s;
             for (int i = 0; i < 11; ++i)
                 s += e;
             return s;
         }(),
         11,
         [&] {
             std::string s;
             for (int i = 0; i < 10; ++i)
                 s += e;
             return s;
         }()},
        {"aaaaaaaaa" + smile, 11, "aaaaaaaaa"},
        {"aaaaaaaa" + smile, 10, "aaaaaaaa" + smile},
        {smile, 2, smile},
        {"ab\xF0\x9F", 4, "ab\xF0\x9F"}, // a cut-off sequence counts byte by byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(spw::TextUnits(c.text), c.units);
        EXPECT_EQ(spw::CutToUnits(c.text, 10), c.cut10);
    }
}

TEST(SpinWheelRules, ABadRecordKeepsTheDefaultsWithALogLine) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "spin-wheel-record-test";
    fs::create_directories(dir);
    engine::Assets::SetRoots({dir});
    engine::LogCapture log;
    const SpinWheelConfig defaults;
    struct Case {
        std::string text;
        std::string logged;
    };
    for (const Case& c : {Case{"{not json", "SpinWheel"}, Case{R"({"labels": "Yes"})", "labels"},
                          Case{R"({"radius": -4, "wheelMass": "heavy"})", "radius"},
                          Case{R"({"segmentColors": [[300, 0, 0]]})", "segmentColors"}}) {
        SCOPED_TRACE(c.text);
        std::ofstream(dir / "SpinWheel.json", std::ios::trunc) << c.text;
        log.Clear();
        const SpinWheelConfig got = SpinWheelConfig::Load();
        EXPECT_EQ(got.labels, defaults.labels);
        EXPECT_EQ(got.radius, defaults.radius);
        EXPECT_EQ(got.wheelMass, defaults.wheelMass);
        EXPECT_EQ(got.segmentColors.size(), defaults.segmentColors.size());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
    }
    engine::Assets::ResetRoots();
    fs::remove_all(dir);
}

} // namespace
