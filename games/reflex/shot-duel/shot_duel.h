#pragma once
// Shot duel: a word is called on both halves; on "Shoot" the first shot scores,
// on any other word a shot is a strike and a player's second strike gives the
// other a point. Every shot ends the exchange: a loser notice, then the ready
// notice and a new word. A new word comes every 4 s while nobody shoots; 3
// points win. Blue is a second player or a bot whose delay and readiness follow
// its level. The game keeps the time of every notice itself, so nothing waits on
// an animation; while the revive offer is open, and after the end, all waits.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec4.hpp>

#include <array>
#include <optional>
#include <string>

namespace engine {
class Object;
class RecordReader;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

struct ShotDuelConfig {
    float wordSeconds = 4.0f;
    float startNoticeSeconds = 2.5f;
    float loseNoticeSeconds = 1.5f;
    float flashSeconds = 1.0f;
    std::array<float, 3> botSeconds{2.5f, 1.5f, 0.5f}; // Easy, Normal, Hard
    glm::vec4 red{0.89f, 0.26f, 0.24f, 1.0f};
    glm::vec4 blue{0.22f, 0.47f, 0.89f, 1.0f};
    glm::vec4 black{0.12f, 0.12f, 0.13f, 1.0f};
    glm::vec4 background{0.77f, 0.59f, 0.38f, 1.0f};
    std::string wordClip = "click";
    std::string shotClip = "explosion";

    static ShotDuelConfig Load();
    static ShotDuelConfig FromRecord(const engine::RecordReader& record);
};

namespace Brimo {

class ShotDuelGame : public engine::Component {
public:
    enum class Word { Ready, Shoot, Seat, School, Stay, Stance, Same, Sway, Soup, Shake, Stalk };
    static constexpr int kWords = 11;
    static constexpr int kMaxScore = 3; // never reduced
    static constexpr const char* kWordSound = "Bottone";
    static constexpr const char* kShotSound = "Firework_esplosione_1";
    static const char* WordText(Word w);
    // A draw: "Shoot" 40 in 100, otherwise any of the ten words (Shoot again included).
    static Word RandomState();
    // The bot's delay for a level: 2.5 / 1.5 / 0.5 s, and 0 (fires at once, only on
    // "Shoot") for any other value.
    struct BotPlan {
        float delay = 0.0f;
        bool fires = false;
    };
    static BotPlan PlanBot(BotState level, Word word, const std::array<float, 3>& seconds);

    // One gunslinger's side.
    struct Side {
        int mainScore = 0;
        int subScore = 0; // strikes, 0 or 1 between shots
        bool canTouch = true;
        engine::Handle<engine::ui::Button> button;
        engine::Handle<engine::ui::Text> word;
        engine::Handle<engine::Object> lose;
        engine::Handle<engine::Object> flash;
        std::array<engine::Handle<engine::ui::Image>, 2> dots;
        glm::vec4 colour{1.0f};
        float flashLeft = 0.0f;
    };

    ShotDuelConfig config;
    std::array<Side, 2> sides; // red, blue
    engine::Handle<engine::Object> wordPanel;
    engine::Handle<engine::Object> startNotice;

    void OnShoot(GamePlayer who);
    void SetState(Word w);
    void Setstart();
    void RevivalPlayerRed();
    Word word() const { return word_; }
    int wordsCalled() const { return wordsCalled_; }
    bool wordTimerRunning() const { return wordLeft_.has_value(); }
    bool botShotPending() const { return botLeft_.has_value(); }
    bool ended() const { return match_.Ended(); }
    const Side& side(GamePlayer p) const { return sides[Index(p)]; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static std::size_t Index(GamePlayer p) { return p == GamePlayer::P2 ? 1 : 0; }
    bool Holding() const;
    void Score(GamePlayer p);
    void SetSubScore(GamePlayer p);
    void ShowLose(GamePlayer p);
    void HideNotices();
    void CheckPlayerWin();
    static bool Tick(std::optional<float>& left, float dt);

    MatchLink match_{"ShotDuelGame"};
    Word word_ = Word::Ready;
    bool pvp_ = true;
    bool countOver_ = false;
    int wordsCalled_ = 0;
    std::optional<float> noticeLeft_; // the ready notice
    std::optional<float> wordLeft_;   // the next word
    std::optional<float> loseLeft_;   // the loser notice
    std::optional<float> botLeft_;    // the bot's shot
};

} // namespace Brimo
