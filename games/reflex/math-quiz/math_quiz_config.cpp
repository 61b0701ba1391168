/*
 * Supplies the quiz with a list of questions that is never empty. FromRecord checks each authored
 * entry, keeps those that pass and, if none do, falls back on GenerateMathQuizQuestions with a
 * fixed seed. The generator settles each right answer first, then Wrongs draws two different wrong
 * ones through DrawDistinct. MathQuizQuestionText stands apart and only formats a question for
 * display.
 */
#include "games/reflex/math-quiz/math_quiz_config.h"

#include "engine/assets/record_reader.h"
#include "engine/log/log.h"
#include "engine/random/random.h"

#include <algorithm>
#include <set>

using engine::Bounds;

std::string MathQuizQuestionText(const MathQuizQuestion& q) {
    const char* sign = "";
    switch (q.type) {
    case MathQuizQuestionType::Multi:
        sign = "x";
        break;
    case MathQuizQuestionType::Div:
        sign = "/";
        break;
    case MathQuizQuestionType::Sum:
        sign = "+";
        break;
    case MathQuizQuestionType::Sub:
        sign = "-";
        break;
    }
    return std::to_string(q.number1) + " " + sign + " " + std::to_string(q.number2) + " = ";
}

namespace {

// A right answer plus an offset in [lo, hi), drawn among the offsets whose result
// is none of `taken`.
int DrawDistinct(engine::Rng& rng, int right, int lo, int hi, const std::vector<int>& taken) {
    // Listing the free results first means one draw is enough, with no retry loop. For right = 50
    // and offsets -10 to 9, the candidates are 40 to 59 without 50, which leaves 19.
    std::vector<int> free;
    for (int d = lo; d < hi; ++d)
        if (std::find(taken.begin(), taken.end(), right + d) == taken.end())
            free.push_back(right + d);
    // An empty list would leave nothing to index, so the result falls just past the range. The
    // ranges used below always leave at least 19 candidates.
    return free.empty() ? right + hi
                        : free[static_cast<std::size_t>(rng.Index(static_cast<int>(free.size())))];
}

void Wrongs(engine::Rng& rng, MathQuizQuestion& q, int lo1, int hi1, int lo2, int hi2) {
    // The order matters: the second draw must exclude the first one's result as well as the right
    // answer.
    q.wrong1 = DrawDistinct(rng, q.right, lo1, hi1, {q.right});
    q.wrong2 = DrawDistinct(rng, q.right, lo2, hi2, {q.right, q.wrong1});
}

} // namespace

std::vector<MathQuizQuestion> GenerateMathQuizQuestions(engine::Rng& rng) {
    std::vector<MathQuizQuestion> out;
    for (int id = 0; id <= 10; ++id) {
        // Braced values are evaluated left to right, so number1 is drawn before number2 and the
        // same seed repeats the same list. The zeros hold the places of the right and wrong
        // answers until they are worked out below.
        MathQuizQuestion q{id, rng.Range(10, 25),          rng.Range(10, 25), 0, 0,
                           0,  MathQuizQuestionType::Multi};
        q.right = q.number1 * q.number2;
        Wrongs(rng, q, -10, 10, -20, 20);
        out.push_back(q);
    }
    for (int id = 11; id <= 20; ++id) {
        MathQuizQuestion q{id, rng.Range(5, 100),        rng.Range(5, 100), 0, 0,
                           0,  MathQuizQuestionType::Sum};
        q.right = q.number1 + q.number2;
        Wrongs(rng, q, -10, 10, -20, 20);
        out.push_back(q);
    }
    for (int id = 21; id <= 30; ++id) {
        const int a = rng.Range(2, 20);
        // Raising the dividend keeps the quotient whole: with a = 7 and n = 10 the loop stops at
        // 14, giving 14 / 7 = 2. It takes at most a - 1 steps.
        int n = rng.Range(10, 100);
        while (n % a != 0) // the first multiple of the divisor from the start
            ++n;
        MathQuizQuestion q{id, n, a, n / a, 0, 0, MathQuizQuestionType::Div};
        // Offsets start at 1, so both wrong answers lie above the right one.
        Wrongs(rng, q, 1, 30, 1, 30);
        out.push_back(q);
    }
    for (int id = 31; id <= 40; ++id) {
        const int a = rng.Range(2, 100);
        const int n = rng.Range(10, 500);
        // The question is built backwards from its answer b, which is at least 1. With a = 30, n =
        // 100 gives 100 - 30 = 70, while n = 20 would go negative, so b becomes 1 and the question
        // 31 - 30.
        const int b = n - a < 2 ? 1 : n - a;
        MathQuizQuestion q{id, a + b, a, b, 0, 0, MathQuizQuestionType::Sub};
        Wrongs(rng, q, 1, 30, 1, 30);
        out.push_back(q);
    }
    return out;
}

MathQuizConfig MathQuizConfig::FromRecord(const engine::RecordReader& r) {
    MathQuizConfig c;
    if (r.valid()) {
        std::vector<engine::RecordReader> entries;
        if (r.Children("questions", entries)) {
            std::set<int> ids;
            // Counts all entries, including those left out later, so dropping one does not make
            // the highest ids invalid.
            const int count = static_cast<int>(entries.size());
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const engine::RecordReader& e = entries[i];
                MathQuizQuestion q;
                // The chain stops at the first field that fails. An id is claimed before the
                // answers are compared, so a later entry with the same id is dropped even if the
                // first one fails that comparison.
                const bool read = e.valid() && e.Int("id", q.id) && e.Int("number1", q.number1) &&
                                  e.Int("number2", q.number2) && e.Int("right", q.right) &&
                                  e.Int("wrong1", q.wrong1) && e.Int("wrong2", q.wrong2) &&
                                  e.Enum("type", q.type,
                                         {{"x", MathQuizQuestionType::Multi},
                                          {"/", MathQuizQuestionType::Div},
                                          {"+", MathQuizQuestionType::Sum},
                                          {"-", MathQuizQuestionType::Sub}});
                if (!read)
                    r.LeaveOut("questions", i,
                               "needs id, number1, number2, right, wrong1, wrong2 and type");
                else if (q.id < 0 || q.id >= count || !ids.insert(q.id).second)
                    r.LeaveOut("questions", i, "has an id repeated or outside 0..count-1");
                else if (q.wrong1 == q.right || q.wrong2 == q.right || q.wrong1 == q.wrong2)
                    r.LeaveOut("questions", i, "has two equal answers");
                else
                    c.questions.push_back(q);
            }
        }
        // Both lists are read into temporaries, so one of the wrong length leaves the default
        // array whole and cannot be copied past its end.
        std::vector<float> seconds, rates;
        if (r.Floats("botSeconds", seconds, Bounds::AboveZero())) {
            if (seconds.size() == c.botSeconds.size())
                std::copy(seconds.begin(), seconds.end(), c.botSeconds.begin());
            else
                r.Refuse("botSeconds", "needs one time for each of Easy, Normal and Hard");
        }
        if (r.Floats("winRates", rates, Bounds::Between(0.0, 1.0))) {
            if (rates.size() == c.winRates.size())
                std::copy(rates.begin(), rates.end(), c.winRates.begin());
            else
                r.Refuse("winRates", "needs one chance for each of Easy, Normal and Hard");
        }
        r.ColourFields("red", c.red, "blue", c.blue, "background", c.background);
        r.NameFields("winClip", c.winClip, "loseClip", c.loseClip);
    }
    // Placed outside the validity test so that an invalid record and one whose entries were all
    // left out end the same way.
    if (c.questions.empty()) {
        engine::Log::Warning("MathQuiz: no usable question; the built-in list plays");
        // The fixed seed makes the fallback list the same on each run.
        engine::Rng rng(1);
        c.questions = GenerateMathQuizQuestions(rng);
    }
    return c;
}

MathQuizConfig MathQuizConfig::Load() {
    return FromRecord(engine::RecordReader::Load("MathQuiz"));
}
