#pragma once
// Pizza race: both players copy one order of ingredients onto the numbered slots of
// their own pizza, dragging pieces from their menu, and ring their bell when done.
// A ring ends the round for both; the side with more slots matching the order gains
// the difference; equal counts are a draw. First to 5 (3 in the shorter match)
// wins. Blue is a second player or a bot that places the ordered pieces at its
// level's pace and then rings.
//
// The rounds run in code (begin, play, end, restart); banners and effects only
// show them. Nothing moves, scores or rings while the revive offer or a notice is
// up, or after the end.
#include "shell/framework/brell_controller.h"

#include "engine/core/handle.h"
#include "engine/random/random.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Object;
class RecordReader;
} // namespace engine

enum class EnumIngredientType { Acciuga, Basilico, Fungo, Mozzarella, Pomodoro, Salame, None };

struct PMIngredientInfo {
    std::string NameObject;
    EnumIngredientType type = EnumIngredientType::None;
    glm::vec4 colour{1.0f};
};

struct PizzaRaceConfig {
    std::vector<PMIngredientInfo> catalogue; // in authored order; names unique
    std::vector<EnumIngredientType> botMenu; // what the bot's menu offers
    int slots = 6;
    float beginSeconds = 1.0f;   // the round's start banner
    float endSeconds = 1.5f;     // the round's result on show
    float firstDelay = 3.0f;     // before the first round
    float restartDelay = 2.0f;   // between rounds
    float botMoveSeconds = 0.5f; // a bot piece's travel to its slot
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    glm::vec4 dough{0.96f, 0.82f, 0.55f, 1.0f};
    glm::vec4 sauce{0.85f, 0.3f, 0.2f, 1.0f};
    glm::vec4 background{0.93f, 0.9f, 0.84f, 1.0f};
    std::string creationClip = "pop";
    std::string destructionClip = "swoosh";
    std::string rightClip = "tap";
    std::string bellClip = "bell";
    std::string winningClip = "cheer";
    std::string drawClip = "buzzer";

    PizzaRaceConfig();
    static PizzaRaceConfig Load();
    static PizzaRaceConfig FromRecord(const engine::RecordReader& record);
};

namespace Brimo {

class PMPizzaController : public BrellController {
public:
    static constexpr int kOrderedKinds = 5; // catalogue entries 0..4 are ordered
    static constexpr const char* kSounds[] = {"Creation", "Destruction", "RightPosition",
                                              "RingBell", "Winning",     "Draw"};

    enum class Phase { Waiting, Delay, Begin, Play, End };

    // The bot's seconds between two drags for a level: a draw in its row's range.
    struct Pace {
        float min = 2.0f;
        float max = 4.0f;
    };
    static Pace PaceOf(int level);
    // Slots matching the order at their own index, up to the shorter of the two.
    static int Matches(const std::vector<EnumIngredientType>& pizza,
                       const std::vector<EnumIngredientType>& order);

    struct Piece {
        engine::Handle<engine::Object> object;
        EnumIngredientType type = EnumIngredientType::None;
        bool belongToBot = false;
    };
    struct Pizza {
        bool red = true;
        std::vector<glm::vec2> slots;             // world points
        std::vector<std::optional<Piece>> placed; // one per slot
        glm::vec2 bell{0.0f};
        std::vector<glm::vec2> menu; // world points, one per catalogue entry
        engine::Handle<engine::Object> bellObject;
        engine::Handle<engine::Object> root;
    };

    PizzaRaceConfig config;
    std::array<Pizza, 2> pizzas; // red, blue
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::Object> pieceRoot; // pieces in flight; placed ones go to their pizza
    std::array<std::vector<engine::Handle<engine::Object>>, 2> orderPictures;
    std::array<engine::Handle<engine::Object>, 2> banners;

    // ---- what the players do (also the tests' way in)
    // Puts a piece of catalogue entry `entry` on a slot of a pizza, as a drop there.
    bool Drop(bool onRed, int slot, int entry, bool byBot);
    // A ring of a side's bell; refused for an empty pizza or outside play.
    bool Ring(bool red);
    std::vector<EnumIngredientType> Placed(bool red) const;
    const std::vector<EnumIngredientType>& order() const { return order_; }
    void SetOrder(std::vector<int> entries);
    Phase phase() const { return phase_; }
    int round() const { return round_; }
    bool botPlaying() const { return botPlaying_; }
    float timeToDrag() const { return timeToDrag_; }
    bool holding() const;

protected:
    void Start() override;
    void Update() override;
    void SetUpData() override {}
    void SetPvPEnviroment() override;
    void SetComEnviroment() override;
    void SetWinScoreAndStart() override;
    void SetRestart(int winPlayer) override;
    void RevivalPlayerRed() override;
    void ContinueToPlay() override {}

private:
    struct Drag {
        int finger = -1;
        Piece piece;
    };
    struct BotMove {
        Piece piece;
        int slot = 0;
        glm::vec2 from{0.0f};
        float t = 0.0f;
    };
    void NewOrder();
    void ShowOrder();
    void OnGameDone();
    void ClearAll();
    void ReadTouches();
    void StepBot(float dt);
    void PlayBot();
    void StopBot();
    int NextBotSlot(int from) const;
    Piece MakePiece(int entry, glm::vec2 at, bool byBot);
    void DestroyPiece(Piece& p);
    void Sound(const char* name) const;
    void ShowBanner(bool on);

    engine::Rng rng_;
    Phase phase_ = Phase::Waiting;
    float phaseLeft_ = 0.0f;
    int round_ = 0;
    std::vector<EnumIngredientType> order_;
    std::vector<Drag> drags_;
    bool botOn_ = false;
    bool botPlaying_ = false;
    float timeToDrag_ = 2.0f;
    int botSlot_ = 0;
    float botWait_ = 0.0f;
    std::optional<BotMove> botMove_;
};

} // namespace Brimo
