#pragma once
// The home panel: the stored win counts, the gold balance, settings and
// tournament, and the grid of game cards. A card tap chooses the entry: one with
// a bot opens the rival panel, one without starts at once for one player, a
// premium one asks for a rewarded video first.
#include "shell/mode_game_sheet.h"
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::ui {
class Button;
class GridView;
class Image;
class ScrollRect;
class Text;
} // namespace engine::ui

class Jurn_HomePanel;
class Jurn_TopPanel;

namespace Brimo {

class UIManagerBrimo;

// One game card's record, built from a catalogue entry.
struct ModeItemInfo {
    using Key = std::pair<int, ModeGameSheet::Ptr>;
    Key key;
    bool isActive = false;
    int idPrefab = 0;
    int goldReward = 0;
    std::string name;
    std::string sprite;
    glm::u8vec4 color{0, 0, 0, 0};
    bool PremiumMode = false;
    bool isNew = false;
    bool isRewardWithNew = false;
    bool Bot = false;
    std::string describe;
    int ScoreToShowAdsInterstitial = 0;

    // The card the grid builder makes for an entry.
    static ModeItemInfo FromEntry(const ModeGameSheet::Ptr& entry);
    // Layout cells of the sectioned layout carry one of these names.
    bool IsMarker() const;
};

class HomePanel : public engine::Component {
public:
    // Ids of the decider tools, shown on the spin-wheel page instead of the grid
    // (87 to 91 and 94).
    static bool IsSpinWheelCard(int id);

    static HomePanel* Instance();

    engine::Handle<engine::ui::Text> mainScoreP1, mainScoreP2;
    engine::Handle<engine::ui::Text> goldLabel;
    engine::Handle<engine::ui::Button> settingsBtn, PlayTournamentBtnBottom;
    engine::Handle<engine::ui::GridView> fancyGridView;
    engine::Handle<engine::Object> topPanel, bottomPanel;
    // The home menu's pages (menu, spin wheel, two players).
    engine::Handle<Jurn_HomePanel> homePanel;

    // The duels of the two-player grid, in catalogue order.
    std::vector<ModeItemInfo> _modeItemInfos;
    int _dataLength = 0;
    bool inOnePlayerTab = false;

    // (show, index, showBack) and (show): the home-menu pages drive the bars.
    engine::Event<bool, int, bool> callback_TopContent;
    engine::Event<bool> callback_BottomContent;

    void ShowTopContent(bool show, int index, bool showBack);
    void ShowButtonContent(bool show);
    void SetMainScore(GamePlayer player, int count);

    // The card tap flow.
    static void OnClickItemListener(const ModeItemInfo::Key& entry);
    static void OnClick_ModeItem_Btn(const ModeGameSheet::Ptr& entry);
    // The premium-game popup for the entry; the entry goes on once the video is watched.
    static void ShowPremiumPopup(const ModeGameSheet::Ptr& entry);

    void InitializedModeItem();
    void BackToTopScrollRectEase();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Build();
    void WireButtons();
    void BindCell(engine::Object& cell, int index);
    void ShowGold(const std::string& text);

    engine::Handle<UIManagerBrimo> hub_;
};

// The script of one card: shows its record and passes taps to the home panel.
class ModeItem : public engine::Component {
public:
    engine::Handle<engine::Object> Content, PremiumMode, New, RewardImage;
    engine::Handle<engine::ui::Image> ImageGame, Shine, Picture;
    engine::Handle<engine::ui::Text> TextGame, Initials;
    bool IsTwoPlayerModeActice = false;
    ModeItemInfo _contactInfo;
    int _cellIndex = -1;

    // Builds the card's look under its object (the grid's cell factory).
    static ModeItem* Make(engine::Object& cell);

    void ConfigureCell(const ModeItemInfo& info, int cellIndex);
    void ButtonListener();

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace Brimo
