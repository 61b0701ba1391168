/*
 * Plays clips as voices that run on a clock and, when a device is open, mirrors them on SDL_mixer
 * channels. The clock decides: Update advances each position by frame time and pitch and ends a
 * one-shot when it passes the clip's length, so voices behave the same with and without sound. For
 * the device, a clip is resampled at the voice's pitch into a 16-bit chunk, taken from a cache
 * when the voice starts at the beginning. Per-channel slots hold a reference to the chunk being
 * played, so neither cache eviction nor the end of a voice frees a buffer in use. Update must run
 * regularly, as it also takes back the chunks of channels that have gone silent.
 */
#include "engine/audio/mixer.h"

#include "engine/log/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace engine::audio {
namespace {

// Must stay above zero: pitch scales the step Render divides by, and at zero a one-shot would not
// reach its end.
constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 4.0f;
constexpr std::size_t kMaxVoices = 128;
constexpr int kFirstChannels = 32;
// Larger than the voice limit because a voice that ended on the clock leaves the list while its
// channel may still be playing the tail.
constexpr int kMaxChannels = 256;
// Chunks rendered per pitch step are kept up to this many bytes.
constexpr std::size_t kCacheBudget = 48u << 20;
// Pitches closer than this share one rendered chunk.
constexpr float kPitchStep = 0.01f;

// The finite test comes first because every comparison with NaN is false, so NaN would slip
// through the range test. A volume of 1.5 with range [0, 1] is logged and becomes 1; NaN gives the
// fallback, which setters pass as the current value so that nothing changes.
float Sanitize(float value, float lo, float hi, float fallback, const char* what) {
    if (!std::isfinite(value)) {
        Log::Warning(std::string("Audio: ") + what + " is not a number, using " +
                     std::to_string(fallback));
        return fallback;
    }
    if (value < lo || value > hi) {
        const float clamped = std::clamp(value, lo, hi);
        Log::Warning(std::string("Audio: ") + what + " " + std::to_string(value) + " is outside [" +
                     std::to_string(lo) + ", " + std::to_string(hi) + "], using " +
                     std::to_string(clamped));
        return clamped;
    }
    return value;
}

// A converted buffer and the SDL_mixer chunk that points into it.
struct ChunkData {
    // The chunk points into this buffer without a copy, so it must have its final size before the
    // chunk is made and must not be resized afterwards.
    std::vector<Sint16> pcm;
    Mix_Chunk* chunk = nullptr;

    ChunkData() = default;
    // A copy would free the same chunk twice and point into the other object's buffer, so these
    // are shared through shared_ptr instead.
    ChunkData(const ChunkData&) = delete;
    ChunkData& operator=(const ChunkData&) = delete;
    ~ChunkData() {
        // Also halts any channel still playing it, so the buffer never dangles.
        if (chunk)
            Mix_FreeChunk(chunk);
    }
    std::size_t bytes() const { return pcm.size() * sizeof(Sint16); }
};

// One playing sound. The position counts seconds of the clip at pitch 1, so a change of pitch
// alters how fast it advances, not what it means.
struct Voice {
    VoiceId id = kNoVoice;
    std::shared_ptr<const Clip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool muted = false;
    double position = 0.0; // seconds into the clip
    int channel = -1;      // device channel, -1 when only on the clock
};

// Without the clip reference a freed clip's address could be reused by a new clip, and the lookup
// would return the wrong sound. lastUse is a running count of cache uses, not a time.
struct CacheEntry {
    std::shared_ptr<const Clip> clip; // keeps the key's pointer valid
    std::shared_ptr<ChunkData> data;
    std::uint64_t lastUse = 0;
};

} // namespace

struct Mixer::Impl {
    bool device = false;
    float master = 1.0f;
    VoiceId nextId = 1;
    std::vector<Voice> voices;

    // Device side.
    int freq = kSampleRate;
    int channels = 2;
    // slotChunk and slotVoice are indexed by device channel and must keep the same size as
    // SDL_mixer's channel count. A slot with a voice belongs to it; a slot with a chunk but no
    // voice is playing out a tail or waiting for Update to clear it.
    std::vector<std::shared_ptr<ChunkData>> slotChunk;
    std::vector<VoiceId> slotVoice;
    std::map<std::pair<const Clip*, int>, CacheEntry> cache;
    std::size_t cacheBytes = 0;
    std::uint64_t useCounter = 0;
    bool warnedChannels = false;

    // The pointer is good only until a voice is added or removed, since both can move the elements
    // of the vector.
    Voice* Find(VoiceId id) {
        auto it =
            std::find_if(voices.begin(), voices.end(), [id](const Voice& v) { return v.id == id; });
        return it == voices.end() ? nullptr : &*it;
    }
    const Voice* Find(VoiceId id) const { return const_cast<Impl*>(this)->Find(id); }

    // Resamples `clip` to the device format at `pitch`, starting `start` seconds in.
    // A looping voice gets the whole clip rotated to begin there, so the chunk
    // loops exactly like the clip.
    std::shared_ptr<ChunkData> Render(const Clip& clip, double pitch, double start,
                                      bool rotate) const {
        const std::size_t srcFrames = clip.frames();
        if (srcFrames == 0)
            return nullptr;
        // Source frames consumed per output frame. A 44100 Hz clip at pitch 2 on a 48000 Hz device
        // steps by 1.8375, so 44100 source frames give 24000 output frames, half a second.
        const double step = clip.rate() * pitch / freq;
        const double first = std::clamp(start * clip.rate(), 0.0, static_cast<double>(srcFrames));
        const double span = rotate ? static_cast<double>(srcFrames) : srcFrames - first;
        // Rounding down keeps an unrotated read inside the clip. A start at the very end leaves no
        // output frame, and the null result leaves the voice on the clock alone.
        const auto outFrames = static_cast<std::size_t>(std::floor(span / step));
        if (outFrames == 0)
            return nullptr;

        auto data = std::make_shared<ChunkData>();
        const auto outCh = static_cast<std::size_t>(channels);
        const auto inCh = static_cast<std::size_t>(clip.channels());
        data->pcm.resize(outFrames * outCh);
        // A lazy clip not yet rendered is rendered here, on the calling thread.
        const std::vector<float>& src = clip.samples();
        // Maps clip channels to device channels: mono goes to every output, a mono device gets the
        // average of all inputs, and otherwise inputs repeat in turn, so stereo on four outputs is
        // 0, 1, 0, 1.
        auto sample = [&](std::size_t frame, std::size_t ch) -> double {
            if (inCh == 1)
                return src[frame];
            if (outCh == 1) {
                double sum = 0.0;
                for (std::size_t c = 0; c < inCh; ++c)
                    sum += src[frame * inCh + c];
                return sum / static_cast<double>(inCh);
            }
            return src[frame * inCh + ch % inCh];
        };
        for (std::size_t i = 0; i < outFrames; ++i) {
            double pos = first + static_cast<double>(i) * step;
            if (rotate)
                pos = std::fmod(pos, static_cast<double>(srcFrames));
            // The minimum guards against a position that rounding has carried up to the frame
            // count.
            const auto i0 = std::min(static_cast<std::size_t>(pos), srcFrames - 1);
            // The frame after the last is the first one in a rotated clip, which makes the loop
            // join smooth; otherwise the last frame is held.
            const std::size_t i1 = i0 + 1 < srcFrames ? i0 + 1 : (rotate ? 0 : i0);
            const double frac = pos - static_cast<double>(i0);
            for (std::size_t c = 0; c < outCh; ++c) {
                // Linear interpolation between neighbouring frames: 0.2 and 0.6 at a fraction of
                // 0.25 give 0.3.
                const double v = sample(i0, c) + (sample(i1, c) - sample(i0, c)) * frac;
                data->pcm[i * outCh + c] =
                    static_cast<Sint16>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
            }
        }
        data->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(data->pcm.data()),
                                        static_cast<Uint32>(data->bytes()));
        if (!data->chunk) {
            Log::Warning(std::string("Audio: cannot make a chunk for ") + clip.name() + ": " +
                         Mix_GetError());
            return nullptr;
        }
        return data;
    }

    // Finds or renders the chunk that plays `clip` from its start. Pitch 1.234 falls on step 123
    // and is rendered at 1.23, not at the exact pitch, so the entry does not depend on which
    // nearby pitch came first. The voice's clock still runs at 1.234.
    std::shared_ptr<ChunkData> Cached(const std::shared_ptr<const Clip>& clip, float pitch) {
        const int step = static_cast<int>(std::lround(pitch / kPitchStep));
        const auto key = std::make_pair(clip.get(), step);
        auto it = cache.find(key);
        if (it != cache.end()) {
            it->second.lastUse = ++useCounter;
            return it->second.data;
        }
        auto data = Render(*clip, step * kPitchStep, 0.0, false);
        if (!data)
            return nullptr;
        cacheBytes += data->bytes();
        cache[key] = CacheEntry{clip, data, ++useCounter};
        // Drop the least recently used; a channel still playing one keeps it alive.
        while (cacheBytes > kCacheBudget && cache.size() > 1) {
            // The entry just added has the highest count and the loop stops at one entry, so it is
            // not evicted, even when it exceeds the budget alone. The budget holds roughly 285
            // seconds of 16-bit stereo at 44100 Hz.
            auto oldest = std::min_element(cache.begin(), cache.end(), [](auto& a, auto& b) {
                return a.second.lastUse < b.second.lastUse;
            });
            // The size must be read before the erase, which may free the data.
            cacheBytes -= oldest->second.data->bytes();
            cache.erase(oldest);
        }
        return data;
    }

    // Returns a channel with no voice and no sound, or -1 at the limit. Both tests are needed: a
    // released voice clears its slot at once, yet its tail may still be audible.
    int FreeChannel() {
        const int count = static_cast<int>(slotVoice.size());
        for (int ch = 0; ch < count; ++ch) {
            if (slotVoice[ch] == kNoVoice && !Mix_Playing(ch))
                return ch;
        }
        if (count >= kMaxChannels)
            return -1;
        // Doubles the channels, 32 to 64 to 128 to 256, and resizes both slot arrays to match.
        const int grown = std::min(kMaxChannels, std::max(kFirstChannels, count * 2));
        Mix_AllocateChannels(grown);
        slotChunk.resize(static_cast<std::size_t>(grown));
        slotVoice.resize(static_cast<std::size_t>(grown), kNoVoice);
        // The old count is the index of the first channel just added.
        return count;
    }

    // Mute overrides the level but leaves the stored volume alone. Volume 0.5 under master 0.8
    // gives 0.4 of 128, which rounds to 51.
    int MixVolume(const Voice& v) const {
        const float level = v.muted ? 0.0f : v.volume * master;
        return static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }

    void ApplyVolume(const Voice& v) const {
        if (v.channel >= 0)
            Mix_Volume(v.channel, MixVolume(v));
    }

    // Puts `v` on a device channel playing `data`; without one the voice stays on
    // the clock only, which keeps its state right.
    void Start(Voice& v, std::shared_ptr<ChunkData> data, int channel = -1) {
        // Cleared first, so every early return below leaves the voice on the clock only.
        v.channel = -1;
        if (!data)
            return;
        if (channel < 0)
            channel = FreeChannel();
        if (channel < 0) {
            if (!warnedChannels) {
                Log::Warning("Audio: all " + std::to_string(kMaxChannels) +
                             " channels are busy; extra voices are silent");
                warnedChannels = true;
            }
            return;
        }
        const auto slot = static_cast<std::size_t>(channel);
        Mix_HaltChannel(channel);
        // A channel keeps the volume of its last user, so the new level is set before playback
        // starts.
        Mix_Volume(channel, MixVolume(v));
        if (Mix_PlayChannel(channel, data->chunk, v.loop ? -1 : 0) < 0) {
            Log::Warning(std::string("Audio: cannot play ") + v.clip->name() + ": " +
                         Mix_GetError());
            slotChunk[slot].reset();
            slotVoice[slot] = kNoVoice;
            return;
        }
        // This reference keeps the chunk alive while it plays, even if the cache evicts its entry.
        slotChunk[slot] = std::move(data);
        slotVoice[slot] = v.id;
        v.channel = channel;
    }

    // Forgets the voice's channel; `halt` cuts it, otherwise the tail plays out.
    void Release(Voice& v, bool halt) {
        if (v.channel < 0)
            return;
        const auto slot = static_cast<std::size_t>(v.channel);
        // Without `halt` the slot keeps its chunk, since the channel is still reading it; Update
        // drops it once the channel is silent.
        if (halt) {
            Mix_HaltChannel(v.channel);
            slotChunk[slot].reset();
        }
        slotVoice[slot] = kNoVoice;
        v.channel = -1;
    }
};

Mixer::Mixer() : impl_(std::make_unique<Impl>()) {}

// Chunks must be freed while SDL_mixer is still open, so the shutdown runs before the members are
// destroyed.
Mixer::~Mixer() {
    Shutdown();
}

// Starts from a clean state, so calling it again ends all voices and closes the earlier device.
// Each failure undoes what was already opened, in reverse order, and leaves the mixer working on
// the clock alone.
bool Mixer::Init(bool headless) {
    Shutdown();
    if (headless)
        return false;

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no audio system (") + SDL_GetError() +
                     "), running without sound");
        return false;
    }
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: cannot open the audio device (") + Mix_GetError() +
                     "), running without sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int freq = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may open with another rate or channel count than requested. Those are accepted,
    // as Render converts to them, but samples must be native 16-bit because the chunks are raw
    // Sint16 data.
    if (Mix_QuerySpec(&freq, &format, &channels) == 0 || format != AUDIO_S16SYS || freq <= 0 ||
        channels <= 0) {
        Log::Warning("Audio: the device opened in an unusable format, running without sound");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    auto& d = *impl_;
    d.device = true;
    d.freq = freq;
    d.channels = channels;
    d.warnedChannels = false;
    Mix_AllocateChannels(kFirstChannels);
    d.slotChunk.assign(kFirstChannels, nullptr);
    d.slotVoice.assign(kFirstChannels, kNoVoice);
    return true;
}

// Voices are dropped even without a device, since they also exist on the clock. Halting every
// channel then catches tails that no longer have a voice, and slots and cache release their chunks
// before the audio closes. Master volume and the id counter are kept, so ids handed out earlier do
// not soon name new voices.
void Mixer::Shutdown() {
    auto& d = *impl_;
    StopAll();
    if (!d.device)
        return;
    Mix_HaltChannel(-1);
    d.slotChunk.clear();
    d.slotVoice.clear();
    d.cache.clear();
    d.cacheBytes = 0;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    d.device = false;
}

bool Mixer::HasDevice() const {
    return impl_->device;
}

VoiceId Mixer::Play(std::shared_ptr<const Clip> clip, float volume, float pitch, bool loop) {
    auto& d = *impl_;
    if (!clip || clip->empty()) {
        Log::Warning("Audio: play without a clip, ignored");
        return kNoVoice;
    }
    if (d.voices.size() >= kMaxVoices) {
        // Make room by ending the oldest one-shot, or the oldest voice of all.
        auto victim =
            std::find_if(d.voices.begin(), d.voices.end(), [](const Voice& v) { return !v.loop; });
        // With loops only, the first element is the oldest, because voices are appended in order
        // of starting.
        if (victim == d.voices.end())
            victim = d.voices.begin();
        Log::Warning("Audio: more than " + std::to_string(kMaxVoices) +
                     " voices, stopping the oldest");
        // Stop erases the element, so `victim` must not be used after this call.
        Stop(victim->id);
    }

    Voice v;
    // The id must be set before Start, which records it in the channel's slot. The counter skips
    // kNoVoice when it wraps round.
    v.id = d.nextId++;
    if (d.nextId == kNoVoice)
        d.nextId = 1;
    v.clip = std::move(clip);
    v.volume = Sanitize(volume, 0.0f, 1.0f, 1.0f, "volume");
    v.pitch = Sanitize(pitch, kMinPitch, kMaxPitch, 1.0f, "pitch");
    v.loop = loop;
    if (d.device)
        d.Start(v, d.Cached(v.clip, v.pitch));
    d.voices.push_back(std::move(v));
    return d.voices.back().id;
}

VoiceId Mixer::PlayOneShot(std::shared_ptr<const Clip> clip, float volume) {
    return Play(std::move(clip), volume, 1.0f, false);
}

// Cuts the sound at once. An id that has already finished is unknown here and is ignored, so
// callers need not check first.
void Mixer::Stop(VoiceId id) {
    auto& d = *impl_;
    auto it =
        std::find_if(d.voices.begin(), d.voices.end(), [id](const Voice& v) { return v.id == id; });
    if (it == d.voices.end())
        return;
    d.Release(*it, true);
    d.voices.erase(it);
}

// Halts channels that belong to a voice; tails of voices that ended earlier play on.
void Mixer::StopAll() {
    auto& d = *impl_;
    for (Voice& v : d.voices)
        d.Release(v, true);
    d.voices.clear();
}

// Answers from the clock, so a voice that got no channel still counts as playing until its length
// has passed.
bool Mixer::IsPlaying(VoiceId id) const {
    return impl_->Find(id) != nullptr;
}

void Mixer::SetVolume(VoiceId id, float volume) {
    Voice* v = impl_->Find(id);
    if (!v)
        return;
    v->volume = Sanitize(volume, 0.0f, 1.0f, v->volume, "volume");
    impl_->ApplyVolume(*v);
}

void Mixer::SetPitch(VoiceId id, float pitch) {
    auto& d = *impl_;
    Voice* v = d.Find(id);
    if (!v)
        return;
    const float next = Sanitize(pitch, kMinPitch, kMaxPitch, v->pitch, "pitch");
    if (next == v->pitch)
        return;
    v->pitch = next;
    // A voice without a channel needs no new chunk; its clock picks up the pitch at the next
    // Update.
    if (!d.device || v->channel < 0)
        return;
    // SDL_mixer cannot change a playing chunk's rate: continue from the same
    // place with a chunk rendered at the new pitch.
    const int channel = v->channel;
    // Only a start from the beginning can use the cache, whose key holds no start offset.
    // Otherwise a chunk is rendered for this voice alone: position 0.5 in a 44100 Hz clip begins
    // at frame 22050. The old chunk sounds until the new one is ready.
    auto data = v->position <= 0.0 ? d.Cached(v->clip, next)
                                   : d.Render(*v->clip, next, v->position, v->loop);
    // Resets the voice's channel to -1, which is why the number was saved above. If too little of
    // the clip is left to render, the voice finishes on the clock.
    d.Release(*v, true);
    if (data)
        d.Start(*v, std::move(data), channel);
}

// The position keeps advancing while muted, so unmuting resumes where the sound would have been.
void Mixer::Mute(VoiceId id, bool muted) {
    Voice* v = impl_->Find(id);
    if (!v)
        return;
    v->muted = muted;
    impl_->ApplyVolume(*v);
}

float Mixer::Volume(VoiceId id) const {
    const Voice* v = impl_->Find(id);
    return v ? v->volume : 1.0f;
}

float Mixer::Pitch(VoiceId id) const {
    const Voice* v = impl_->Find(id);
    return v ? v->pitch : 1.0f;
}

bool Mixer::IsMuted(VoiceId id) const {
    const Voice* v = impl_->Find(id);
    return v ? v->muted : false;
}

double Mixer::Position(VoiceId id) const {
    const Voice* v = impl_->Find(id);
    return v ? v->position : 0.0;
}

void Mixer::SetMasterVolume(float volume) {
    auto& d = *impl_;
    d.master = Sanitize(volume, 0.0f, 1.0f, d.master, "master volume");
    for (const Voice& v : d.voices)
        d.ApplyVolume(v);
}

float Mixer::MasterVolume() const {
    return impl_->master;
}

// A bad frame time counts as zero instead of ending the call, so silent channels are still
// cleared.
void Mixer::Update(float dt) {
    auto& d = *impl_;
    if (!std::isfinite(dt) || dt < 0.0f) {
        Log::Warning("Audio: frame time " + std::to_string(dt) + " ignored");
        dt = 0.0f;
    }
    for (Voice& v : d.voices) {
        const double length = v.clip->length();
        v.position += static_cast<double>(dt) * v.pitch;
        if (v.loop) {
            // Wraps and keeps the excess: at length 10, position 10.022 becomes 0.022. The length
            // is above zero because Play refuses empty clips.
            v.position = std::fmod(v.position, length);
        } else if (v.position >= length) {
            // The device can lag behind the clock, so the channel is left to play out its last
            // samples.
            d.Release(v, false);
            // Marks the voice for removal after the loop, since erasing here would disturb the
            // iteration.
            v.id = kNoVoice; // finished
        }
    }
    std::erase_if(d.voices, [](const Voice& v) { return v.id == kNoVoice; });

    // Channels whose voice ended on the clock give their chunk back once silent.
    for (std::size_t ch = 0; ch < d.slotChunk.size(); ++ch) {
        if (d.slotVoice[ch] == kNoVoice && d.slotChunk[ch] && !Mix_Playing(static_cast<int>(ch))) {
            d.slotChunk[ch].reset();
        }
    }
}

// Counts voices on the clock, including muted ones and those without a channel, but not tails
// still sounding.
int Mixer::ActiveVoices() const {
    return static_cast<int>(impl_->voices.size());
}

} // namespace engine::audio
