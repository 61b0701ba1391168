/*
 * Runs the duel as a loop of timed states. SetState calls a word and starts its timer, OnShoot
 * judges the first shot and puts up the loser notice, and Update counts the timers down until
 * Setstart leads back to the ready notice. The bot goes through the same OnShoot as a button
 * press, so both kinds of opponent follow one set of rules. Points collect in each Side, and
 * CheckPlayerWin turns them into an end or a revive offer once the countdown is over. While
 * Holding is true neither timers nor shots advance.
 */
#include "games/reflex/shot-duel/shot_duel.h"

#include "shell/audio_in_game.h"

#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/random/random.h"
#include "engine/ui/make.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>
#include <vector>

using engine::Bounds;

ShotDuelConfig ShotDuelConfig::FromRecord(const engine::RecordReader& r) {
    ShotDuelConfig c;
    if (!r.valid())
        return c;
    r.Float("wordSeconds", c.wordSeconds, Bounds::Between(0.5, 60.0));
    r.Float("startNoticeSeconds", c.startNoticeSeconds, Bounds::Between(0.1, 10.0));
    r.Float("loseNoticeSeconds", c.loseNoticeSeconds, Bounds::Between(0.1, 10.0));
    r.Float("flashSeconds", c.flashSeconds, Bounds::Between(0.05, 5.0));
    std::vector<float> seconds;
    // The three delays are taken together or not at all: a list of two or four numbers is refused
    // and the defaults stay.
    if (r.Floats("botSeconds", seconds, Bounds::Between(0.0, 3.0))) {
        if (seconds.size() == c.botSeconds.size())
            std::copy(seconds.begin(), seconds.end(), c.botSeconds.begin());
        else
            r.Refuse("botSeconds", "needs one delay for each of Easy, Normal and Hard");
    }
    r.ColourFields("red", c.red, "blue", c.blue, "black", c.black);
    r.ColourFields("background", c.background);
    r.NameFields("wordClip", c.wordClip, "shotClip", c.shotClip);
    return c;
}

ShotDuelConfig ShotDuelConfig::Load() {
    return FromRecord(engine::RecordReader::Load("ShotDuel"));
}

namespace Brimo {

namespace {
// Indexed by the Word value, so the order must match the enum. A missing entry would still compile
// and leave a null pointer at the end.
constexpr std::array<const char*, ShotDuelGame::kWords> kWordTexts{
    "", "Shoot", "Seat", "School", "Stay", "Stance", "Same", "Sway", "Soup", "Shake", "Stalk"};

void Play(const char* sound) {
    if (auto* audio = AudioInGame::Instance())
        audio->Play(sound);
}

void Show(engine::Handle<engine::Object> h, bool on) {
    if (engine::Object* o = h.get())
        o->SetActive(on);
}

void ShowButton(engine::Handle<engine::ui::Button> h, bool on) {
    if (engine::ui::Button* b = h.get())
        b->object().SetActive(on);
}

GamePlayer Other(GamePlayer p) {
    return p == GamePlayer::P1 ? GamePlayer::P2 : GamePlayer::P1;
}
} // namespace

const char* ShotDuelGame::WordText(Word w) {
    const auto i = static_cast<std::size_t>(w);
    return i < kWordTexts.size() ? kWordTexts[i] : "";
}

ShotDuelGame::Word ShotDuelGame::RandomState() {
    // Shoot comes up about 46 times in 100: 40 from this draw and a tenth of the other 60. Each
    // other word has about 6.
    if (engine::Random::Range(0, 100) < 40)
        return Word::Shoot;
    return static_cast<Word>(engine::Random::Range(1, kWords));
}

ShotDuelGame::BotPlan ShotDuelGame::PlanBot(BotState level, Word word,
                                            const std::array<float, 3>& seconds) {
    if (word == Word::Ready)
        return {};
    const int l = static_cast<int>(level);
    if (l < 0 || l > 2) // no level of its own: fires at once, and only on "Shoot"
        return {0.0f, word == Word::Shoot};
    const float d = seconds[static_cast<std::size_t>(l)];
    // The bot's delay is also its skill. With the default delays, Easy (2.5) fires on "Shoot"
    // about 17% of the time, Normal (1.5) 50% and Hard (0.5) 83%; on a wrong word Easy fires 75%,
    // Normal 25% and Hard never, since 0.5 is below the whole range.
    const bool fires = word == Word::Shoot ? d < engine::Random::Range(0.0f, 3.0f)
                                           : d > engine::Random::Range(1.0f, 3.0f);
    return {d, fires};
}

// ---- set-up ------------------------------------------------------------------

void ShotDuelGame::Start() {
    pvp_ = MatchLink::PvsP();
    if (engine::ui::Button* b = sides[0].button.get())
        b->onClick.Add([this] { OnShoot(GamePlayer::P1); });
    if (pvp_) {
        if (engine::ui::Button* b = sides[1].button.get())
            b->onClick.Add([this] { OnShoot(GamePlayer::P2); });
    } else {
        match_.OnRevive([this] { RevivalPlayerRed(); });
    }
    // Play already runs during the countdown, and CheckPlayerWin returns early until this flag is
    // set, so it has to be called here for points scored meanwhile.
    match_.OnCountdownEnd([this] {
        countOver_ = true;
        CheckPlayerWin(); // a win during the count is decided only now
    });
    match_.StartCountdown();
    for (GamePlayer p : {GamePlayer::P1, GamePlayer::P2})
        SetSubScore(p);
    SetState(Word::Ready);
}

void ShotDuelGame::OnDestroy() {
    match_.Disconnect();
}

// ---- the exchange --------------------------------------------------------------

bool ShotDuelGame::Holding() const {
    return match_.Ended() || match_.OfferUp() || MatchLink::State() == GameState::END;
}

bool ShotDuelGame::Tick(std::optional<float>& left, float dt) {
    if (!left)
        return false;
    *left -= dt;
    if (*left > 0.0f)
        return false;
    // Cleared before reporting, so an expired timer fires once and the caller is free to set it
    // again.
    left.reset();
    return true;
}

void ShotDuelGame::Update() {
    if (Holding())
        return;
    const float dt = engine::Time::deltaTime();
    for (Side& s : sides) {
        if (s.flashLeft > 0.0f && (s.flashLeft -= dt) <= 0.0f)
            Show(s.flash, false);
    }
    if (Tick(loseLeft_, dt))
        Setstart();
    if (Tick(noticeLeft_, dt))
        SetState(RandomState());
    if (Tick(wordLeft_, dt))
        SetState(RandomState());
    if (Tick(botLeft_, dt))
        OnShoot(GamePlayer::P2);
}

void ShotDuelGame::SetState(Word w) {
    wordLeft_.reset();
    noticeLeft_.reset();
    Play(kWordSound);
    for (Side& s : sides)
        s.canTouch = true;
    word_ = w;
    Show(wordPanel, false);
    if (w == Word::Ready) {
        Show(startNotice, true);
        for (Side& s : sides)
            ShowButton(s.button, false);
        noticeLeft_ = config.startNoticeSeconds;
        return;
    }
    Show(startNotice, false);
    ++wordsCalled_;
    for (Side& s : sides)
        if (engine::ui::Text* t = s.word.get())
            t->text = WordText(w);
    Show(wordPanel, true);
    ShowButton(sides[0].button, true);
    ShowButton(sides[1].button, pvp_);
    if (!pvp_) {
        const BotPlan plan = PlanBot(MatchLink::Level(), w, config.botSeconds);
        if (plan.fires) {
            if (plan.delay <= 0.0f)
                OnShoot(GamePlayer::P2);
            else
                botLeft_ = plan.delay;
        }
    }
    // A bot without delay may already have fired inside this call. Its loser notice is then
    // running, and starting the word timer would call a new word underneath it.
    if (word_ == w && !loseLeft_)
        wordLeft_ = config.wordSeconds;
}

void ShotDuelGame::OnShoot(GamePlayer who) {
    Side& me = sides[Index(who)];
    if (Holding() || !me.canTouch)
        return;
    // The muzzle flash.
    me.flashLeft = config.flashSeconds;
    Show(me.flash, true);
    Play(kShotSound);
    // Both sides are locked by the first shot, so a later press in the same exchange does nothing
    // until SetState unlocks them.
    for (Side& s : sides)
        s.canTouch = false;
    wordLeft_.reset(); // the exchange is over: no new word under the notice
    if (word_ == Word::Ready)
        return;
    if (word_ == Word::Shoot) {
        ShowLose(Other(who));
        Score(who);
    } else {
        ShowLose(who);
        // Example: red shoots on "Seat" and has one strike; on its next wrong shot the count
        // reaches 2, drops to 0 and blue gets a point. The reset comes before SetSubScore so the
        // dots go dark again.
        if (++me.subScore >= 2) {
            me.subScore = 0;
            Score(Other(who));
        }
        SetSubScore(who);
    }
    CheckPlayerWin();
}

void ShotDuelGame::Score(GamePlayer p) {
    Side& s = sides[Index(p)];
    ++s.mainScore;
    MatchLink::ReportScore(p, s.mainScore, MatchLink::NotiType::NoScore, false, 1);
}

void ShotDuelGame::SetSubScore(GamePlayer p) {
    Side& s = sides[Index(p)];
    for (std::size_t i = 0; i < s.dots.size(); ++i)
        if (engine::ui::Image* dot = s.dots[i].get())
            dot->color = static_cast<int>(i) < s.subScore ? s.colour : config.black;
}

void ShotDuelGame::ShowLose(GamePlayer p) {
    Show(sides[Index(p)].lose, true);
    loseLeft_ = config.loseNoticeSeconds;
}

void ShotDuelGame::HideNotices() {
    for (Side& s : sides)
        Show(s.lose, false);
    loseLeft_.reset();
}

void ShotDuelGame::Setstart() {
    HideNotices();
    SetState(Word::Ready);
}

void ShotDuelGame::CheckPlayerWin() {
    if (!countOver_)
        return;
    // Red is checked first, so it wins if both sides reached 3 during the countdown.
    if (sides[0].mainScore >= kMaxScore) {
        match_.End(GamePlayer::P1);
    } else if (sides[1].mainScore >= kMaxScore) {
        if (pvp_)
            match_.End(GamePlayer::P2);
        else
            match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
    }
}

// A watched revive: blue starts from nothing and a fresh exchange begins.
void ShotDuelGame::RevivalPlayerRed() {
    Side& blue = sides[1];
    blue.mainScore = 0;
    blue.subScore = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, MatchLink::NotiType::NoScore, false, 1);
    SetSubScore(GamePlayer::P2);
    // Drops a bot shot still pending from the old exchange, which could otherwise fire into the
    // new one. Red keeps its points and strikes: 2 to 3 becomes 2 to 0.
    botLeft_.reset();
    Setstart();
}

} // namespace Brimo
