#pragma once
// The math quiz's questions and look, read from the "MathQuiz" record. Questions are
// authored (the generator below made them); an entry with an id outside 0..count-1,
// a repeated id or a wrong answer equal to the right one or to the other wrong one
// is left out with a log line. With no usable entry the generator's own list plays.
#include <glm/vec4.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {
class RecordReader;
class Rng;
} // namespace engine

enum class MathQuizQuestionType { Multi = 0, Div = 1, Sum = 2, Sub = 3 };

struct MathQuizQuestion {
    int id = 0;
    int number1 = 0;
    int number2 = 0;
    int right = 0;
    int wrong1 = 0;
    int wrong2 = 0;
    MathQuizQuestionType type = MathQuizQuestionType::Sum;
};

// "12 x 13 = ": the operands, the sign of the type and the equals sign.
std::string MathQuizQuestionText(const MathQuizQuestion& q);

// The authoring generator: ids 0..10 multiplication, 11..20 addition, 21..30
// division, 31..40 subtraction. Wrong answers are drawn from the offsets that give
// a number different from the right one and from each other.
std::vector<MathQuizQuestion> GenerateMathQuizQuestions(engine::Rng& rng);

struct MathQuizConfig {
    std::vector<MathQuizQuestion> questions;
    std::array<float, 3> botSeconds{7.0f, 5.0f, 3.0f}; // Easy, Normal, Hard mean answer time
    std::array<float, 3> winRates{0.25f, 0.5f, 0.75f}; // chance of a right answer
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    glm::vec4 background{0.08f, 0.09f, 0.13f, 1.0f};
    std::string winClip = "bell";
    std::string loseClip = "buzzer";

    static MathQuizConfig Load();
    static MathQuizConfig FromRecord(const engine::RecordReader& record);
};
