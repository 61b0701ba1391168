#pragma once
// The math quiz template "MathQuiz": each half's question text and three answer
// buttons (blue's half turned towards the top player) and the controller.
struct MathQuizConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildMathQuiz(engine::World& world, engine::Object& root, const MathQuizConfig& c);
void RegisterMathQuiz(engine::World& world);
