/*
 * Simulates ad loading and showing with countdowns that Update advances, without a network. A
 * full-screen load occupies the slot of its format, and Show empties that slot and makes the ad
 * current until Close. Banner and native loads become views keyed by unit id, which switch between
 * visible and hidden. State changes at once, except that initialisation succeeds only when its
 * completion runs; callbacks are posted to Completions with copies of their data. Showing builds a
 * snapshot from the same state, so the renderer and the callbacks share one source.
 */
#include "platform/ads/local_ads_sdk.h"

#include "engine/log/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/json_text.h"
#include "platform/common/completions.h"
#include "platform/common/data_folder.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace platform {
namespace {
using nlohmann::json;

// Upper limit in seconds for every delay. The file reader rejects a larger value, while
// ApplySettings clamps it: 4000 in the file keeps the default, 4000 through ApplySettings becomes
// 3600.
constexpr double kMaxDelay = 3600.0;
const char* const kSettingsFile = "ads_local.json";

void ReadFlag(const json& j, const char* key, bool& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (it->is_boolean())
        out = it->get<bool>();
    else
        engine::Log::Warning(std::string("local ads: \"") + key + "\" is not a bool; default kept");
}

// A value of another type and a number out of range both fall through to the one warning at the
// end; only an accepted value returns early.
void ReadSeconds(const json& j, const char* key, double& out) {
    auto it = j.find(key);
    if (it == j.end())
        return;
    if (it->is_number()) {
        const double v = it->get<double>();
        if (std::isfinite(v) && v >= 0.0 && v <= kMaxDelay) {
            out = v;
            return;
        }
    }
    engine::Log::Warning(std::string("local ads: \"") + key +
                         "\" is not a number of seconds from 0 to 3600; default kept");
}

AdError Error(AdErrorCode code, std::string message) {
    return AdError{code, std::move(message)};
}

} // namespace

LocalAdsSettings LoadLocalAdsSettings(const std::filesystem::path& file) {
    LocalAdsSettings s;
    // With an error code, exists() reports a failed check as false instead of throwing, so an
    // unreachable path is treated like a missing file.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return s;
    auto text = engine::ReadFile(file);
    if (!text) {
        engine::Log::Warning("local ads: cannot read " + file.string() + "; defaults used");
        return s;
    }
    std::string error;
    // A failed parse is replaced by a discarded value, which lets the single test below cover both
    // malformed text and JSON that is not an object.
    json j = engine::ParseJsonText(*text, error).value_or(json(json::value_t::discarded));
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Warning("local ads: " + file.string() +
                             " is not a JSON object; defaults used");
        return s;
    }
    ReadFlag(j, "fill", s.fill);
    ReadFlag(j, "fail_show", s.fail_show);
    ReadSeconds(j, "fill_delay", s.fill_delay);
    ReadSeconds(j, "close_after", s.close_after);
    ReadSeconds(j, "reward_after", s.reward_after);
    return s;
}

// The state behind the SDK. Full-screen ads are tracked per format and inline ads per unit id,
// since several banners or native ads can exist side by side.
struct LocalAdsSdk::Impl {
    enum class SlotState { Empty, Loading, Ready };
    // Goes from Empty to Loading to Ready, and back to Empty on no fill or when shown. `remaining`
    // has meaning only while Loading.
    struct FullSlot {
        SlotState state = SlotState::Empty;
        std::string unit_id;
        double remaining = 0.0;
    };
    // The ad on screen. `reward` records that the reward was already posted, so it is given once
    // per show.
    struct Current {
        AdInfo info;
        double seconds = 0.0;
        bool reward = false;
    };
    enum class ViewState { Loading, Loaded, Failed };
    struct View {
        InlineAdRequest request;
        ViewState state = ViewState::Loading;
        double remaining = 0.0;
        // `wanted_visible` remembers the last show or hide request, even during loading; `visible`
        // says whether the view is displayed now and is true only for a Loaded view.
        bool wanted_visible = true;
        bool visible = false;
    };

    explicit Impl(LocalAdsSdk& o, std::filesystem::path folder)
        : owner(o), data_folder(std::move(folder)) {}

    LocalAdsSdk& owner;
    std::filesystem::path data_folder;
    LocalAdsSettings settings;
    bool initialized = false;
    bool consent = false;
    bool test_mode = false;
    // Indexed by the numeric value of AdFormat. The banner and native entries stay Empty, because
    // Load refuses those formats.
    FullSlot slots[kAdFormatCount];
    std::optional<Current> current;
    std::vector<View> views;
    Completions completions;

    FullSlot& Slot(AdFormat f) { return slots[static_cast<int>(f)]; }
    AdCallbacks& Events(AdFormat f) { return owner.Events(f); }

    std::string Label() const { return test_mode ? "Advertisement (test)" : "Advertisement"; }

    // The pointer refers into `views`, so adding or erasing a view invalidates it. Use it at once
    // and do not keep it.
    View* FindView(const std::string& unit_id) {
        auto it = std::find_if(views.begin(), views.end(),
                               [&](const View& v) { return v.request.unit_id == unit_id; });
        return it == views.end() ? nullptr : &*it;
    }

    static AdInfo InfoOf(const View& v) { return AdInfo{v.request.format, v.request.unit_id, {}}; }

    // The posted function holds its own copy of `info`, so the event stays correct if the slot or
    // view is reused before it runs.
    void PostLoaded(AdInfo info) {
        completions.Post([this, info] { Events(info.format).loaded(info); });
    }
    void PostLoadFailed(AdInfo info, AdError error) {
        engine::Log::Info(std::string("local ads: ") + AdFormatName(info.format) + " " +
                          info.unit_id + " failed to load: " + error.message);
        completions.Post([this, info, error] { Events(info.format).failed_to_load(info, error); });
    }
    void PostShowFailed(AdInfo info, AdError error) {
        engine::Log::Info(std::string("local ads: ") + AdFormatName(info.format) +
                          " failed to show: " + error.message);
        completions.Post([this, info, error] { Events(info.format).failed_to_show(info, error); });
    }
    // An impression: shown, then the (zero) revenue of a placeholder.
    void PostShown(AdInfo info) {
        // Both events share one posted function, so no other posted callback can come between
        // shown and paid.
        completions.Post([this, info] {
            Events(info.format).shown(info);
            Events(info.format).paid(info, AdValue{0, "USD"});
        });
    }
    void PostClosed(AdInfo info) {
        completions.Post([this, info] { Events(info.format).closed(info); });
    }

    // Checks shared by every load; false after posting the failure.
    bool CanLoad(const AdInfo& info) {
        // Initialisation is tested first: an empty unit id sent too early reports NotInitialized,
        // not InvalidRequest.
        if (!initialized) {
            PostLoadFailed(info, Error(AdErrorCode::NotInitialized, "SDK not initialised"));
            return false;
        }
        if (info.unit_id.empty()) {
            PostLoadFailed(info, Error(AdErrorCode::InvalidRequest, "empty ad unit id"));
            return false;
        }
        return true;
    }

    void StartShow(AdInfo info) {
        engine::Log::Info(std::string("local ads: showing ") + AdFormatName(info.format) + " \"" +
                          info.placement + "\"");
        // Set immediately, not in the callback, so a second Show in the same frame already gets
        // AlreadyShowing. Focus loss is posted ahead of shown.
        current = Current{info, 0.0, false};
        completions.Post([this] { owner.focus_changed(false); });
        PostShown(info);
    }

    // Counts down pending full-screen loads. With a fill_delay of 1.0 and steps of 0.4,
    // `remaining` goes 0.6, 0.2, -0.2 and the load ends on the third update. `fill` is read at
    // that moment, so changing it during the delay alters the outcome.
    void UpdateSlots(double dt) {
        for (int i = 0; i < kAdFormatCount; ++i) {
            FullSlot& s = slots[i];
            if (s.state != SlotState::Loading)
                continue;
            s.remaining -= dt;
            if (s.remaining > 0.0)
                continue;
            // Reverses the cast in Slot(); the array index and the enum value must stay the same
            // number.
            AdInfo info{static_cast<AdFormat>(i), s.unit_id, {}};
            if (settings.fill) {
                s.state = SlotState::Ready;
                PostLoaded(info);
            } else {
                s.state = SlotState::Empty;
                PostLoadFailed(info, Error(AdErrorCode::NoFill, "no fill"));
            }
        }
    }

    // Runs the same countdown for inline views. Events are posted rather than raised here, so a
    // handler cannot add or erase views while this loop walks them.
    void UpdateViews(double dt) {
        for (View& v : views) {
            if (v.state != ViewState::Loading)
                continue;
            v.remaining -= dt;
            if (v.remaining > 0.0)
                continue;
            if (!settings.fill) {
                v.state = ViewState::Failed;
                PostLoadFailed(InfoOf(v), Error(AdErrorCode::NoFill, "no fill"));
                continue;
            }
            v.state = ViewState::Loaded;
            PostLoaded(InfoOf(v));
            // A view hidden while loading still reports loaded, but its impression (shown and
            // paid) waits until ShowInline.
            if (v.wanted_visible) {
                v.visible = true;
                PostShown(InfoOf(v));
            }
        }
    }

    void UpdateCurrent(double dt) {
        if (!current)
            return;
        current->seconds += dt;
        // Time on screen earns the reward, not closing. With the default settings the close button
        // is offered at 3 seconds and the reward comes at 5, so closing at 4 ends the ad without
        // one.
        if (current->info.format == AdFormat::Rewarded && !current->reward &&
            current->seconds >= settings.reward_after) {
            current->reward = true;
            completions.Post([this, info = current->info] {
                owner.reward_earned(info, AdReward{"reward", 1});
            });
        }
    }
};

// The settings file is read once, here. Later edits to it have no effect on this object;
// ApplySettings is the way to change a running one.
LocalAdsSdk::LocalAdsSdk(std::filesystem::path data_folder)
    : impl_(std::make_unique<Impl>(*this, std::move(data_folder))) {
    impl_->settings = LoadLocalAdsSettings(DataFile(impl_->data_folder, kSettingsFile));
}
LocalAdsSdk::~LocalAdsSdk() = default;

void LocalAdsSdk::Initialize(const AdsInitOptions& options,
                             std::function<void(const AdsInitResult&)> done) {
    // Consent and test mode are stored right away, even when the missing app key makes
    // initialisation fail.
    impl_->consent = options.consent;
    impl_->test_mode = options.test_mode;
    AdsInitResult result{true, "local ads ready"};
    if (options.app_key.empty())
        result = {false, "no mediation app key"};
    engine::Log::Info(std::string("local ads: initialise ") + (result.ok ? "ok" : result.message) +
                      (options.consent ? ", personalised" : ", non-personalised") +
                      (options.test_mode ? ", test mode" : ""));
    // `initialized` turns true just before `done` runs, so `done` may start loads itself, while
    // loads made between this call and then fail. A failing call leaves an earlier success in
    // force.
    impl_->completions.Post([this, result, done = std::move(done)] {
        if (result.ok)
            impl_->initialized = true;
        if (done)
            done(result);
    });
}

bool LocalAdsSdk::Initialized() const {
    return impl_->initialized;
}
void LocalAdsSdk::SetConsent(bool consent) {
    impl_->consent = consent;
}
void LocalAdsSdk::SetTestMode(bool test_mode) {
    impl_->test_mode = test_mode;
}
bool LocalAdsSdk::Consent() const {
    return impl_->consent;
}
bool LocalAdsSdk::TestMode() const {
    return impl_->test_mode;
}

void LocalAdsSdk::Load(AdFormat format, const std::string& unit_id) {
    AdInfo info{format, unit_id, {}};
    if (!IsFullScreen(format)) {
        engine::Log::Error(std::string("local ads: Load() is for full-screen formats, not ") +
                           AdFormatName(format));
        impl_->PostLoadFailed(info, Error(AdErrorCode::InvalidRequest, "not a full-screen format"));
        return;
    }
    if (!impl_->CanLoad(info))
        return;
    auto& slot = impl_->Slot(format);
    // The pending load keeps its own unit id and its remaining time; the new request neither
    // restarts nor redirects it.
    if (slot.state == Impl::SlotState::Loading)
        return;
    if (slot.state == Impl::SlotState::Ready) {
        // Reports the unit id the slot holds, not the one asked for: with "a" ready, loading "b"
        // raises loaded for "a".
        impl_->PostLoaded(AdInfo{format, slot.unit_id, {}});
        return;
    }
    slot = Impl::FullSlot{Impl::SlotState::Loading, unit_id, impl_->settings.fill_delay};
}

bool LocalAdsSdk::IsLoaded(AdFormat format) const {
    return IsFullScreen(format) &&
           impl_->slots[static_cast<int>(format)].state == Impl::SlotState::Ready;
}

void LocalAdsSdk::Show(AdFormat format, const std::string& placement) {
    AdInfo info{format, {}, placement};
    if (!IsFullScreen(format)) {
        engine::Log::Error(std::string("local ads: Show() is for full-screen formats, not ") +
                           AdFormatName(format));
        impl_->PostShowFailed(info, Error(AdErrorCode::InvalidRequest, "not a full-screen format"));
        return;
    }
    auto& slot = impl_->Slot(format);
    // Copied before the slot is cleared below, so callbacks of this show can still name the ad
    // unit.
    info.unit_id = slot.unit_id;
    if (impl_->current) {
        impl_->PostShowFailed(info, Error(AdErrorCode::AlreadyShowing, "another ad is on screen"));
        return;
    }
    if (slot.state != Impl::SlotState::Ready) {
        impl_->PostShowFailed(info, Error(AdErrorCode::NotReady, "no ad loaded"));
        return;
    }
    // The ad is used up from here on. This must stay after the AlreadyShowing and NotReady checks,
    // which leave a loaded ad in place, and before the fail_show check, which does not.
    slot = {};
    if (impl_->settings.fail_show) {
        impl_->PostShowFailed(info, Error(AdErrorCode::ShowFailed, "show failed"));
        return;
    }
    impl_->StartShow(info);
}

void LocalAdsSdk::LoadInline(const InlineAdRequest& request) {
    AdInfo info{request.format, request.unit_id, {}};
    if (IsFullScreen(request.format)) {
        engine::Log::Error(std::string("local ads: LoadInline() is for banner and native, not ") +
                           AdFormatName(request.format));
        impl_->PostLoadFailed(info, Error(AdErrorCode::InvalidRequest, "not an inline format"));
        return;
    }
    if (!impl_->CanLoad(info))
        return;
    Impl::View view;
    view.request = request;
    view.remaining = impl_->settings.fill_delay;
    // A repeated unit id restarts in Loading at the same position in the list. The previous view
    // leaves Showing() until the new one fills, and an earlier hide request is forgotten.
    if (auto* old = impl_->FindView(request.unit_id))
        *old = std::move(view);
    else
        impl_->views.push_back(std::move(view));
}

void LocalAdsSdk::ShowInline(const std::string& unit_id) {
    auto* v = impl_->FindView(unit_id);
    if (!v) {
        engine::Log::Warning("local ads: show of unknown ad view " + unit_id);
        return;
    }
    // While the view is loading, storing the wish is all that happens; UpdateViews acts on it
    // later. A view already visible posts nothing, so repeated calls do not count further
    // impressions.
    v->wanted_visible = true;
    if (v->state == Impl::ViewState::Failed) {
        impl_->PostShowFailed(Impl::InfoOf(*v), Error(AdErrorCode::NotReady, "no ad loaded"));
    } else if (v->state == Impl::ViewState::Loaded && !v->visible) {
        v->visible = true;
        impl_->PostShown(Impl::InfoOf(*v));
    }
}

void LocalAdsSdk::HideInline(const std::string& unit_id) {
    auto* v = impl_->FindView(unit_id);
    if (!v)
        return;
    // Also stops a view that is still loading from appearing once it fills. Closed is posted only
    // if the view was really visible.
    v->wanted_visible = false;
    if (v->visible) {
        v->visible = false;
        impl_->PostClosed(Impl::InfoOf(*v));
    }
}

void LocalAdsSdk::DestroyInline(const std::string& unit_id) {
    std::erase_if(impl_->views, [&](const Impl::View& v) { return v.request.unit_id == unit_id; });
}

// Returns an independent copy of the state. Hidden views are included with `visible` false, while
// loading and failed ones are left out.
AdScreen LocalAdsSdk::Showing() const {
    AdScreen screen;
    if (const auto& c = impl_->current) {
        // The close button uses the same comparison as Close(), so it is offered exactly when a
        // tap would be accepted.
        screen.full_screen =
            FullScreenAdView{c->info, c->seconds, c->seconds >= impl_->settings.close_after,
                             c->reward, impl_->Label()};
    }
    for (const auto& v : impl_->views) {
        if (v.state != Impl::ViewState::Loaded)
            continue;
        InlineAdView out;
        out.info = Impl::InfoOf(v);
        out.position = v.request.position;
        out.size = v.request.size;
        out.collapsible = std::any_of(v.request.extras.begin(), v.request.extras.end(),
                                      [](const auto& kv) { return kv.first == "collapsible"; });
        out.visible = v.visible;
        out.label = impl_->Label();
        if (v.request.format == AdFormat::Native) {
            out.headline = "Advertisement";
            out.body = "A native ad shows here.";
        }
        screen.inline_ads.push_back(std::move(out));
    }
    return screen;
}

void LocalAdsSdk::Update(double dt) {
    if (!(dt > 0.0))
        dt = 0.0; // NaN and negative steps count as no time
    impl_->UpdateSlots(dt);
    impl_->UpdateViews(dt);
    impl_->UpdateCurrent(dt);
}

bool LocalAdsSdk::Close() {
    auto& c = impl_->current;
    if (!c || c->seconds < impl_->settings.close_after)
        return false;
    // Copied first, because `c` refers to the current ad and the reset destroys it. Closed is
    // posted before focus returns, and an earned reward was posted earlier still, by
    // UpdateCurrent.
    AdInfo info = c->info;
    c.reset();
    impl_->PostClosed(info);
    impl_->completions.Post([this] { focus_changed(true); });
    return true;
}

void LocalAdsSdk::ApplySettings(const LocalAdsSettings& settings) {
    // Infinity and NaN become 0, not the upper limit; finite values go to the nearest end, so -2
    // gives 0 and 5000 gives 3600.
    auto clamp = [](double v) { return std::isfinite(v) ? std::clamp(v, 0.0, kMaxDelay) : 0.0; };
    impl_->settings = settings;
    impl_->settings.fill_delay = clamp(settings.fill_delay);
    impl_->settings.close_after = clamp(settings.close_after);
    impl_->settings.reward_after = clamp(settings.reward_after);
}
const LocalAdsSettings& LocalAdsSdk::Settings() const {
    return impl_->settings;
}

} // namespace platform
