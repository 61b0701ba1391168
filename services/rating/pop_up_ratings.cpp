/*
 * Asks for a rating and leads the player to the store, to a feedback mail or to other games.
 * RatingsInfo loads and filters the addresses, and the other components copy them from it when
 * they start. In the popup, stars report to SetStarChoosed, one button opens the store and another
 * opens a QuestionAnswer form, whose send button closes the popup again. The same form also serves
 * QuestionBG, which swaps a yes/no banner for one of two forms and returns to the banner after
 * sending. Components refer to each other through handles that are tested before use, so a part
 * left unset is skipped.
 */
#include "services/rating/pop_up_ratings.h"

#include "services/common/ui_look.h"

#include "engine/app/app_info.h"
#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/storage/prefs.h"
#include "engine/ui/make.h"
#include "platform/web/url.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace {

using namespace engine::ui;

void Open(const std::string& url) {
    if (url.empty()) {
        engine::Log::Warning("Ratings: no address to open");
        return;
    }
    engine::Application::OpenURL(url);
}

// Letters, digits and ".-_+" around one "@", a dot in the domain: nothing that
// could add a header or a second query value to the mail link.
bool IsMailAddress(std::string_view a) {
    // Refuses an empty part on either side of the "@" and a second "@". The substr further down
    // relies on this, as it needs a valid position.
    const auto at = a.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 >= a.size() ||
        a.find('@', at + 1) != std::string_view::npos)
        return false;
    const auto ok = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_' ||
               c == '+';
    };
    return std::all_of(a.begin(), a.end(), [&](char c) { return c == '@' || ok(c); }) &&
           a.substr(at + 1).find('.') != std::string_view::npos;
}

// A five-pointed star in the unit rect, y up.
Sprite StarShape() {
    // Ten corners 36 degrees apart, alternating between the outer radius 0.5 and the inner 0.21.
    // Corner 0 is the top tip at (0.5, 1.0); corner 1, at 126 degrees, is a notch near (0.38,
    // 0.67).
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 0.5f : 0.21f;
        const float a = glm::radians(90.0f + 36.0f * static_cast<float>(i));
        points.push_back({0.5f + r * std::cos(a), 0.5f + r * std::sin(a)});
    }
    return Sprite::Polygon(std::move(points));
}

template <class T> T* FindInScene(engine::World& w) {
    return w.FindObjectOfType<T>(true);
}

// Clears all listeners before adding one, so calling it on each opening of the popup does not make
// a press run its handler several times.
void Wire(const engine::Handle<Button>& b, PopUpRatings* owner, void (PopUpRatings::*fn)()) {
    if (Button* button = b.get()) {
        button->onClick.Clear();
        button->onClick.Add(owner, fn);
    }
}

} // namespace

// ---- addresses ---------------------------------------------------------------------

void RatingsInfo::Awake() {
    // Either address already being set counts as authored, and then the record is not read at all.
    if (URLStore.empty() && Gmail.empty())
        Load();
}

void RatingsInfo::Load(std::string_view record) {
    engine::RecordReader r = engine::RecordReader::Load(record);
    r.Text("URLStore", URLStore);
    r.Text("URLCompanyStore", URLCompanyStore);
    r.Text("Gmail", Gmail);
    r.Text("EmailSubject", EmailSubject);
    r.Texts("MoreGames", MoreGames, {0, 100, true});
    // A refused address is emptied rather than kept, so Open later logs a warning instead of
    // passing it on.
    for (std::string* url : {&URLStore, &URLCompanyStore})
        if (!url->empty() && !platform::IsHttpUrl(*url)) {
            r.Refuse("URLStore", "is not an http or https address; nothing opens it");
            url->clear();
        }
    // Unusable links are removed, not blanked, so an index picked from this list does not land on
    // an empty entry.
    std::erase_if(MoreGames, [](const std::string& u) { return !platform::IsHttpUrl(u); });
    // An empty address is left alone without a refusal. FeedbackMailLink checks again, because its
    // callers can hold an address that did not come through here.
    if (!Gmail.empty() && !IsMailAddress(Gmail)) {
        r.Refuse("Gmail", "is not a plain mail address; no feedback mail is sent");
        Gmail.clear();
    }
}

std::string FeedbackMailLink(std::string_view address, std::string_view subject,
                             std::string_view version) {
    if (!IsMailAddress(address)) {
        engine::Log::Warning("Ratings: no usable feedback address; no mail is sent");
        return {};
    }
    // The whole subject is one query value: "&", "#" or blanks in it stay text.
    const std::string full = std::string(subject) + " Version " + std::string(version);
    // Subject "Ideas" and version "1.2" give the value "Ideas Version 1.2", encoded as a whole.
    // The address needs no encoding, since IsMailAddress has limited its characters.
    return "mailto:" + std::string(address) + "?subject=" + platform::PercentEncode(full);
}

namespace {

// Opens the feedback mail; the log names only the address, not the subject.
std::string SendFeedbackMail(std::string_view address, std::string_view subject) {
    // An empty link means that the address was refused; nothing is opened then, and the caller
    // gets the empty string back.
    const std::string link = FeedbackMailLink(address, subject, engine::Application::Version());
    if (link.empty())
        return {};
    engine::Log::Info("Send email: " + platform::WithoutQuery(link));
    engine::Application::OpenURL(link);
    return link;
}

} // namespace

// ---- stars -----------------------------------------------------------------------

void StarButton::Start() {
    if (Button* b = thisButton.get()) {
        // Removes only this component's own subscription, so other listeners of the button survive
        // and this one is not added twice.
        b->onClick.RemoveAll(this);
        b->onClick.Add(this, &StarButton::OnClick);
    }
}

void StarButton::OnClick() {
    // The popup handle is filled in by PopUpRatings::Awake; until then a tap does nothing.
    if (PopUpRatings* popup = popUpRatings.get())
        popup->SetStarChoosed(starIndex);
}

// ---- feedback form ------------------------------------------------------------------

void QuestionAnswer::Start() {
    // Only the address is taken here, and it replaces an authored one even when empty. The subject
    // for the popup's form comes from PopUpRatings::Awake.
    if (auto* info = FindInScene<RatingsInfo>(world()))
        Gmail = info->Gmail;
    if (Button* b = btnSend.get()) {
        b->onClick.RemoveAll(this);
        b->onClick.Add(this, &QuestionAnswer::btnSendOnClick);
    }
}

std::string QuestionAnswer::SendConfirm() {
    return SendFeedbackMail(Gmail, EmailSubject);
}

// The result of the mail is not looked at, so the form closes even when no mail could be opened.
// Inside the popup it leaves through OnClickLater, which also runs the countdown callback;
// otherwise the yes/no question comes back.
void QuestionAnswer::btnSendOnClick() {
    SendConfirm();
    if (UseInRatings) {
        if (PopUpRatings* popup = popUpRatings.get())
            popup->OnClickLater();
        object().SetActive(false);
    } else if (QuestionBG* bg = questionBG.get()) {
        bg->ShowDefaut();
    }
}

// ---- yes/no question ------------------------------------------------------------------

void QuestionBG::Awake() {
    // The banner and both forms need this link back: without it a tap on yes or no does nothing,
    // and sending does not return to the question.
    if (QuestionBanner* b = questionBanner.get())
        b->questionBG = handleAs<QuestionBG>();
    for (auto* a : {&questionAnswerYes, &questionAnswerNo})
        if (QuestionAnswer* answer = a->get())
            answer->questionBG = handleAs<QuestionBG>();
    ShowDefaut();
}

// Besides the start state, this is the way back from an answer form after its mail.
void QuestionBG::ShowDefaut() {
    auto show = [](auto& h, bool on) {
        if (auto* c = h.get())
            c->object().SetActive(on);
    };
    show(questionBanner, true);
    show(questionAnswerYes, false);
    show(questionAnswerNo, false);
}

namespace {
// One answer form shown, the other and the question hidden.
void ShowAnswer(const engine::Handle<QuestionAnswer>& shown,
                const engine::Handle<QuestionAnswer>& hidden,
                const engine::Handle<QuestionBanner>& banner) {
    if (QuestionAnswer* a = shown.get())
        a->object().SetActive(true);
    if (QuestionAnswer* a = hidden.get())
        a->object().SetActive(false);
    if (QuestionBanner* b = banner.get())
        b->object().SetActive(false);
}
} // namespace

void QuestionBG::ShowQuestionAnswerYes() {
    ShowAnswer(questionAnswerYes, questionAnswerNo, questionBanner);
}

void QuestionBG::ShowQuestionAnswerNo() {
    ShowAnswer(questionAnswerNo, questionAnswerYes, questionBanner);
}

void QuestionBanner::btnYesOnClick() {
    if (QuestionBG* bg = questionBG.get())
        bg->ShowQuestionAnswerYes();
}

void QuestionBanner::btnNoOnClick() {
    if (QuestionBG* bg = questionBG.get())
        bg->ShowQuestionAnswerNo();
}

// Works on raw touches instead of button clicks, so it must check visibility itself: a button
// hidden directly or through a parent does not count. Yes is tested first and wins where the two
// overlap.
void QuestionBanner::OnFingerDown(glm::vec2 screen) {
    auto inside = [screen](const engine::Handle<Button>& b) {
        const Button* button = b.get();
        return button && button->object().activeInHierarchy() &&
               RectOf(button->object()).ContainsScreenPoint(screen);
    };
    if (inside(btnYes))
        btnYesOnClick();
    else if (inside(btnNo))
        btnNoOnClick();
}

void QuestionBanner::Update() {
    // Only the first frame of a touch counts, so a finger held down does not answer again. Several
    // fingers landing in one frame are handled in turn.
    for (const engine::Touch& t : engine::Input::touches())
        if (t.phase == engine::TouchPhase::Began)
            OnFingerDown(t.position);
}

// ---- the rating popup -------------------------------------------------------------------

void PopUpRatings::Connect(engine::Event<>& openRatings) {
    // The handler captures this, so the connection kept in open_ must not outlive the popup.
    open_ = openRatings.Connect([this] { ShowPopUp(); });
}

// Prepares the popup once and leaves it hidden. An empty star list is the sign that nothing was
// authored, so Build must run before the loop that gives each star its link to the popup.
void PopUpRatings::Awake() {
    if (starButtons.empty())
        Build();
    for (const auto& s : starButtons)
        if (StarButton* star = s.get())
            star->popUpRatings = handleAs<PopUpRatings>();
    RatingsInfo* info = ratingsInfo.get();
    if (!info)
        info = FindInScene<RatingsInfo>(world());
    // The values are copied here once, so RatingsInfo must have loaded its record by now. Without
    // a RatingsInfo the popup keeps the values it already has.
    if (info) {
        ratingsInfo = info->handleAs<RatingsInfo>();
        URLStore = info->URLStore;
        Gmail = info->Gmail;
        EmailSubject = info->EmailSubject;
        if (QuestionAnswer* form = questionAnswer.get())
            form->EmailSubject = info->EmailSubject;
    }
    object().SetActive(false);
}

// Each opening hides Later and starts the wait anew, so time spent in an earlier opening does not
// count.
void PopUpRatings::OnEnable() {
    if (Button* later = btnLater.get())
        later->object().SetActive(false);
    laterRoutine_ = StartRoutine(ShowLaterAfterWait());
}

void PopUpRatings::OnDisable() {
    // Stops a wait still running, so that it cannot show Later in a popup that was closed and
    // opened again.
    if (laterRoutine_)
        StopRoutine(laterRoutine_);
    laterRoutine_ = {};
}

engine::Routine PopUpRatings::ShowLaterAfterWait() {
    // Scaled frame time, so a stopped game holds Later back.
    float waited = 0.0f;
    // Adds up frame times until the limit is reached, so Later appears on the first frame at or
    // past it, not at the exact moment.
    while (waited < kLaterAfter) {
        co_await engine::NextFrame{};
        waited += engine::Time::deltaTime();
    }
    if (Button* later = btnLater.get())
        later->object().SetActive(true);
    // The routine is about to end, so its id is cleared and OnDisable has nothing left to stop.
    laterRoutine_ = {};
}

// The form is hidden first, because a popup closed from elsewhere could otherwise reopen with the
// form still over the stars. The buttons are wired here rather than in Build, so authored ones get
// the same handlers.
void PopUpRatings::ShowPopUp() {
    if (QuestionAnswer* form = questionAnswer.get())
        form->object().SetActive(false);
    object().SetActive(true);
    Wire(btnSubmit5, this, &PopUpRatings::OnClickSubmit5);
    Wire(btnSubmit1to4, this, &PopUpRatings::OnClickSubmit1to4);
    Wire(btnLater, this, &PopUpRatings::OnClickLater);
}

bool PopUpRatings::IsShowing() const {
    // Looks at the popup's own switch only, so it stays true while a parent object is hidden.
    return object().activeSelf();
}

void PopUpRatings::Hide() {
    object().SetActive(false);
}

// Choosing 3 lights stars 1 to 3 and darkens 4 and 5, so a lower choice after a higher one takes
// stars away. The submit buttons do not read the number.
void PopUpRatings::SetStarChoosed(int starIndex) {
    StarChoosed = starIndex;
    for (const auto& s : starButtons)
        if (StarButton* star = s.get())
            if (Image* yellow = star->starYellow.get())
                yellow->object().SetActive(star->starIndex <= StarChoosed);
}

void PopUpRatings::OnClickLater() {
    if (countTimeForNextRatings)
        countTimeForNextRatings();
    Hide();
}

// Marks the rating as submitted even if URLStore is empty and Open only logs a warning. The
// countdown callback is not run on this path.
void PopUpRatings::OnClickSubmit5() {
    GoToStore();
    engine::Prefs::Shared().SetInt(kRatingsSubmitKey, 1);
    Hide();
}

// The popup stays open beneath the form. Sending later ends in OnClickLater, so one pass through
// the form runs the countdown callback twice.
void PopUpRatings::OnClickSubmit1to4() {
    if (countTimeForNextRatings)
        countTimeForNextRatings();
    if (QuestionAnswer* form = questionAnswer.get())
        form->object().SetActive(true);
}

void PopUpRatings::GoToStore() {
    Open(URLStore);
}

void PopUpRatings::SendEmailWithSubject() {
    SendFeedbackMail(Gmail, EmailSubject);
}

// ---- look ---------------------------------------------------------------------------------

void PopUpRatings::Build() {
    engine::Object& root = object();
    RectOf(root).Stretch();
    Image* dim = MakeImage(root, "Dim", Sprite{}, services::look::kDim);
    dim->rectTransform().Stretch();
    Image* box = MakePanel(root, "Box", glm::vec4(0.15f, 0.17f, 0.29f, 0.98f), 56.0f);
    services::look::Place(box, {0, 0}, {940, 1000});
    Text* title = MakeText(box->object(), "Title", "ENJOYING TWINFOLD?", 64,
                           glm::vec4(1.0f, 0.78f, 0.20f, 1.0f));
    services::look::Place(title, {0, 380}, {860, 100});
    Text* ask = MakeText(box->object(), "Message", "Tap a star to rate the game.", 42,
                         glm::vec4(1, 1, 1, 0.8f));
    services::look::Place(ask, {0, 280}, {860, 80});
    for (int i = 1; i <= 5; ++i) {
        Image* slot = MakeImage(box->object(), "Star" + std::to_string(i), StarShape(),
                                glm::vec4(1, 1, 1, 0.25f));
        // Centres lie 160 apart around the middle star, from -320 for star 1 to 320 for star 5,
        // which leaves a gap of 20 between stars 140 wide.
        services::look::Place(slot, {(i - 3) * 160.0f, 120}, {140, 140});
        auto* button = slot->object().AddComponent<Button>();
        Image* yellow = MakeImage(slot->object(), "StarYellow", StarShape(),
                                  glm::vec4(1.0f, 0.78f, 0.20f, 1.0f));
        yellow->rectTransform().Stretch();
        // The yellow star covers the slot that carries the button, so it must let taps through;
        // otherwise a lit star could not be tapped again.
        yellow->raycastTarget = false;
        yellow->object().SetActive(false);
        auto* star = slot->object().AddComponent<StarButton>();
        star->starIndex = i;
        star->thisButton = button->handleAs<Button>();
        star->starYellow = yellow->handleAs<Image>();
        starButtons.push_back(star->handleAs<StarButton>());
    }
    Button* five =
        MakeButton(box->object(), "btnSubmit5", "RATE 5 STARS", {400, 130}, services::look::kGreen);
    services::look::Place(five, {-215, -120}, {400, 130});
    Button* less =
        MakeButton(box->object(), "btnSubmit1to4", "FEEDBACK", {400, 130}, services::look::kBlue);
    services::look::Place(less, {215, -120}, {400, 130});
    Button* later =
        MakeButton(box->object(), "btnLater", "LATER", {600, 110}, services::look::kGrey);
    services::look::Place(later, {0, -330}, {600, 110});
    btnSubmit5 = five->handleAs<Button>();
    btnSubmit1to4 = less->handleAs<Button>();
    btnLater = later->handleAs<Button>();

    // The feedback form over the stars.
    Image* form =
        MakePanel(box->object(), "QuestionAnswer", glm::vec4(0.12f, 0.13f, 0.24f, 1.0f), 56.0f);
    // Stretched over the box and created after its other children, so that it covers the stars and
    // buttons while it is shown.
    form->rectTransform().Stretch();
    Text* formTitle =
        MakeText(form->object(), "Title", "TELL US MORE", 64, glm::vec4(1.0f, 0.78f, 0.20f, 1.0f));
    services::look::Place(formTitle, {0, 330}, {860, 100});
    Text* formText = MakeText(form->object(), "Message",
                              "What should we make better? Your mail app opens with our address.",
                              40, glm::vec4(1, 1, 1, 0.8f));
    services::look::Place(formText, {0, 120}, {820, 240});
    formText->bestFit = true;
    Button* send =
        MakeButton(form->object(), "btnSend", "WRITE A MAIL", {600, 130}, services::look::kGreen);
    services::look::Place(send, {0, -200}, {600, 130});
    auto* answer = form->object().AddComponent<QuestionAnswer>();
    answer->btnSend = send->handleAs<Button>();
    // This flag and the popup handle belong together: they make btnSendOnClick close the popup
    // instead of looking for a QuestionBG.
    answer->UseInRatings = true;
    answer->popUpRatings = handleAs<PopUpRatings>();
    questionAnswer = answer->handleAs<QuestionAnswer>();
    form->object().SetActive(false);
}

// ---- links ----------------------------------------------------------------------------------

std::size_t MoreGameButton::PickLink(int draw, int second, std::size_t count) {
    // With one or two links the draw has no say. For an empty list the result is 0, which is no
    // valid index, so callers must rule that case out first.
    if (count <= 2)
        return count == 0 ? 0 : static_cast<std::size_t>(std::max(second, 0)) % count;
    // Negative numbers become 0 before the cast, which would otherwise turn them into huge values.
    const auto s = static_cast<std::size_t>(std::max(second, 0));
    // The first two links form one group, the rest another. With 5 links and second = 7, a draw of
    // 39 gives 7 % 2 = 1, and a draw of 40 gives 2 + 7 % 3 = 3.
    return draw < 40 ? s % 2 : 2 + s % (count - 2);
}

void MoreGameButton::Start() {
    if (auto* info = FindInScene<RatingsInfo>(world())) {
        ratingInfo = info->handleAs<RatingsInfo>();
        // A list set on the button itself takes precedence over the shared one.
        if (ArrayURLGames.empty())
            ArrayURLGames = info->MoreGames;
    }
    if (Button* b = BtnMoreGame.get()) {
        b->onClick.RemoveAll(this);
        b->onClick.Add(this, &MoreGameButton::OnClickMoreGame);
    }
}

void MoreGameButton::OnClickMoreGame() {
    if (ArrayURLGames.empty()) {
        engine::Log::Warning("MoreGameButton: no links to open");
        return;
    }
    // Two separate numbers are drawn, so the choice of the group does not influence which link
    // within it is taken.
    const int draw = engine::Random::Range(0, 100);
    const int second = engine::Random::Range(0, 1 << 30);
    Open(ArrayURLGames[PickLink(draw, second, ArrayURLGames.size())]);
}

void OpenURL::OnClick() {
    Open(url);
}
