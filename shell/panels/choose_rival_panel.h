#pragma once
// The rival panel between a card tap and the match: the chosen game's picture,
// name and description, and the choice of two players, the bot (then its
// strength) or, in the one-player variant, a lone player. It offers the game's
// tutorial video when the entry names one and the video can be fetched.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine::ui
namespace platform {
class WebClient;
}

namespace Brimo {

class UIManagerBrimo;

// The entry's authored tutorial path with white space trimmed from both ends.
std::string TrimTutorialPath(std::string_view path);
// The address of a tutorial video: `origin` (an https scheme and host, with an
// optional port, nothing else), then "/static/twinfold/tutorial/", the trimmed
// path with every segment percent-encoded (a space becomes "%20"), and ".mp4".
// A blank path, an origin of any other form, or a "." / ".." / backslash
// segment gives nothing (the last two logged).
std::optional<std::string> TutorialVideoUrl(std::string_view origin, std::string_view path);

class ChooseRivalPanel : public engine::Component {
public:
    static constexpr std::string_view kTutorialFolder = "/static/twinfold/tutorial/";

    engine::Handle<engine::ui::Image> bannerTopImg, bannerTint;
    // The game's card picture on the banner; the disc and letters stand in without one.
    engine::Handle<engine::ui::Image> bannerPicture, bannerDisc;
    engine::Handle<engine::ui::Text> nameTxt, describeTxt, bannerInitials;
    engine::Handle<engine::ui::Button> pVsPBtn, pVsBotBtn, onePlayerPlayBtn, backBtn,
        openTutorialBtn;
    // The video tutorial panel, when the shell has one.
    engine::Handle<engine::Object> tutorialPanel;

    // The tutorial server (a setting): a web client that outlives the panel and
    // the server's origin ("https://host").
    platform::WebClient* webClient = nullptr;
    std::string tutorialOrigin;
    // Hands a fetched address to the video panel to prepare playback.
    std::function<void(const std::string& url)> prepareTutorial;

    void OpenChooseRival();
    void OpenChooseRivalOnePlayer();
    void CloseChooseRival();

    void OnClick_pVsP_Btn();
    void OnClick_pVsBot_Btn();
    void OnClick_OnePlayer_Btn();
    void OpenTutorial();

    // The address the last video check asked for (empty: none was sent).
    const std::string& lastTutorialRequest() const { return lastRequest_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Build();
    void Show(bool onePlayerVariant);
    void Relayout();
    void StartIdleAnimations();
    engine::Routine VideoCheck(std::string url);

    engine::Handle<UIManagerBrimo> hub_;
    engine::Handle<engine::ui::RectTransform> box_;
    std::string lastRequest_;
};

} // namespace Brimo
