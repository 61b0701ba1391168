/*
 * Plays the advertising SDK under direct control, with outcomes set by switches and explicit calls
 * instead of elapsed time. Requests first add a text line to `calls_`, giving an ordered record of
 * what the caller did. A load completes at once or, with `hold_loads`, waits until FinishLoads;
 * Complete then settles it according to `fill`. A shown ad stays current until FinishShow ends it.
 * Loaded flags and views change within the call, while events are posted and reach listeners
 * later.
 */
#include "platform/ads/scripted_ads_sdk.h"

#include "platform/common/completions.h"

#include <algorithm>

namespace platform {

// `loaded` is indexed by the AdFormat value and used for full-screen formats only. `held` keeps
// loads in request order until they are released.
struct ScriptedAdsSdk::State {
    Completions completions;
    bool loaded[kAdFormatCount] = {};
    std::vector<AdInfo> held;
    std::optional<AdInfo> current;
    std::vector<InlineAdView> views;
};

ScriptedAdsSdk::ScriptedAdsSdk() : state_(std::make_unique<State>()) {}
ScriptedAdsSdk::~ScriptedAdsSdk() = default;

void ScriptedAdsSdk::Post(std::function<void()> fn) {
    state_->completions.Post(std::move(fn));
}

void ScriptedAdsSdk::Initialize(const AdsInitOptions& options,
                                std::function<void(const AdsInitResult&)> done) {
    calls_.push_back("Initialize");
    // These two calls add their own lines, so one Initialize leaves three entries in `calls_`.
    SetConsent(options.consent);
    SetTestMode(options.test_mode);
    // `init_result` is copied now; changing it afterwards affects later calls, not this one.
    Post([this, result = init_result, done = std::move(done)] {
        if (result.ok)
            initialized_ = true;
        if (done)
            done(result);
    });
}

void ScriptedAdsSdk::SetConsent(bool consent) {
    calls_.push_back(std::string("SetConsent ") + (consent ? "1" : "0"));
}

void ScriptedAdsSdk::SetTestMode(bool test_mode) {
    calls_.push_back(std::string("SetTestMode ") + (test_mode ? "1" : "0"));
}

void ScriptedAdsSdk::Complete(AdInfo info) {
    // Read once per completion, so a held load follows the value at its release, and flipping
    // `fill` afterwards does not change the event already posted.
    const bool ok = fill;
    if (IsFullScreen(info.format))
        state_->loaded[static_cast<int>(info.format)] = ok;
    Post([this, info, ok] {
        if (ok)
            Events(info.format).loaded(info);
        else
            Events(info.format).failed_to_load(info, AdError{AdErrorCode::NoFill, "no fill"});
    });
    if (!IsFullScreen(info.format)) {
        auto it =
            std::find_if(state_->views.begin(), state_->views.end(),
                         [&](const InlineAdView& v) { return v.info.unit_id == info.unit_id; });
        // A held inline load may have had its view destroyed in the meantime. It still reports its
        // load result, but there is nothing to display and no impression.
        if (it == state_->views.end())
            return;
        if (!ok) {
            state_->views.erase(it);
            return;
        }
        it->visible = true;
        Post([this, info] {
            Events(info.format).shown(info);
            Events(info.format).paid(info, AdValue{0, "USD"});
        });
    }
}

void ScriptedAdsSdk::FinishLoads() {
    // The list is taken out before completing, leaving `held` empty for new loads. clear() is
    // needed for that guarantee, as a moved-from vector has unspecified contents.
    auto held = std::move(state_->held);
    state_->held.clear();
    for (auto& info : held)
        Complete(std::move(info));
}

// Sets the flag directly: no event is raised and nothing is added to `calls_`. Inline formats are
// ignored.
void ScriptedAdsSdk::SetLoaded(AdFormat format, bool loaded) {
    if (IsFullScreen(format))
        state_->loaded[static_cast<int>(format)] = loaded;
}

void ScriptedAdsSdk::Load(AdFormat format, const std::string& unit_id) {
    calls_.push_back(std::string("Load ") + AdFormatName(format) + " " + unit_id);
    AdInfo info{format, unit_id, {}};
    if (hold_loads)
        state_->held.push_back(info);
    else
        Complete(info);
}

bool ScriptedAdsSdk::IsLoaded(AdFormat format) const {
    return IsFullScreen(format) && state_->loaded[static_cast<int>(format)];
}

void ScriptedAdsSdk::Show(AdFormat format, const std::string& placement) {
    calls_.push_back(std::string("Show ") + AdFormatName(format) + " " + placement);
    AdInfo info{format, {}, placement};
    // Posts the failure and returns void, so each refusal below can leave Show in one statement.
    // `message` is kept as a bare pointer until the event runs, so pass string literals only.
    auto fail = [this, info](AdErrorCode code, const char* message) {
        Post([this, info, code, message] {
            Events(info.format).failed_to_show(info, AdError{code, message});
        });
    };
    if (!IsFullScreen(format))
        return fail(AdErrorCode::InvalidRequest, "not a full-screen format");
    if (state_->current)
        return fail(AdErrorCode::AlreadyShowing, "another ad is on screen");
    if (!IsLoaded(format))
        return fail(AdErrorCode::NotReady, "no ad loaded");
    // Cleared before the fail_show test: a failed presentation uses up the ad, whereas the
    // refusals above keep it.
    state_->loaded[static_cast<int>(format)] = false;
    if (fail_show)
        return fail(AdErrorCode::ShowFailed, "show failed");
    state_->current = info;
    Post([this, info] {
        focus_changed(false);
        Events(info.format).shown(info);
        Events(info.format).paid(info, AdValue{0, "USD"});
    });
}

// Ends the current show, or returns false if there is none. `earn_reward` counts only for a
// rewarded ad; the order is reward, closed, then focus regained.
bool ScriptedAdsSdk::FinishShow(bool earn_reward) {
    if (!state_->current)
        return false;
    AdInfo info = *state_->current;
    state_->current.reset();
    Post([this, info, earn_reward] {
        if (earn_reward && info.format == AdFormat::Rewarded)
            reward_earned(info, AdReward{"reward", 1});
        Events(info.format).closed(info);
        focus_changed(true);
    });
    return true;
}

void ScriptedAdsSdk::LoadInline(const InlineAdRequest& request) {
    calls_.push_back(std::string("LoadInline ") + AdFormatName(request.format) + " " +
                     request.unit_id);
    // The old view is erased and the new one goes to the end of the list, not visible until
    // Complete fills it.
    std::erase_if(state_->views,
                  [&](const InlineAdView& v) { return v.info.unit_id == request.unit_id; });
    InlineAdView view;
    view.info = AdInfo{request.format, request.unit_id, {}};
    view.position = request.position;
    view.size = request.size;
    view.collapsible = std::any_of(request.extras.begin(), request.extras.end(),
                                   [](const auto& kv) { return kv.first == "collapsible"; });
    view.label = "Advertisement";
    if (request.format == AdFormat::Native) {
        view.headline = "Advertisement";
        view.body = "A native ad shows here.";
    }
    state_->views.push_back(view);
    if (hold_loads)
        state_->held.push_back(view.info);
    else
        Complete(view.info);
}

// Only the flag changes, without events; an unknown unit id changes nothing but is still recorded
// in `calls_`.
void ScriptedAdsSdk::ShowInline(const std::string& unit_id) {
    calls_.push_back("ShowInline " + unit_id);
    for (auto& v : state_->views)
        if (v.info.unit_id == unit_id)
            v.visible = true;
}

void ScriptedAdsSdk::HideInline(const std::string& unit_id) {
    calls_.push_back("HideInline " + unit_id);
    for (auto& v : state_->views)
        if (v.info.unit_id == unit_id)
            v.visible = false;
}

void ScriptedAdsSdk::DestroyInline(const std::string& unit_id) {
    calls_.push_back("DestroyInline " + unit_id);
    std::erase_if(state_->views, [&](const InlineAdView& v) { return v.info.unit_id == unit_id; });
}

AdScreen ScriptedAdsSdk::Showing() const {
    AdScreen screen;
    // No clock runs here, so the ad reports 0 seconds shown and its close button as available from
    // the start.
    if (state_->current)
        screen.full_screen = FullScreenAdView{*state_->current, 0.0, true, false, "Advertisement"};
    screen.inline_ads = state_->views;
    return screen;
}

} // namespace platform
