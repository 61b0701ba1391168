/*
 * Runs web GETs through libcurl on one background thread and hands each answer back through
 * Completions. Submit refuses a bad URL or queues a Job; Run takes jobs in order, Perform does the
 * blocking transfer, and the job's `finish` then turns the Outcome into text, bytes or a clip for
 * the caller. The mutex guards the queue and the starting of the worker. The atomic `stop` is also
 * read without the lock, by the progress callback inside a running transfer, which is how the
 * destructor can end one early.
 */
#include "platform/web/curl_web_client.h"

#include "engine/app/app_info.h"
#include "engine/log/log.h"
#include "platform/common/completions.h"
#include "platform/web/url.h"

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <curl/curl.h>
#include <deque>
#include <mutex>
#include <thread>

namespace platform {
namespace {

// In seconds. Longer time-outs are cut to this, so one request cannot hold the only worker, and
// all jobs behind it, for hours.
constexpr double kMaxTimeout = 300.0;

// `body` stays empty unless the transfer succeeded with a 2xx status.
struct Outcome {
    WebResult result;
    std::vector<std::uint8_t> body;
};

// Holds its own copies of the URL and options, since the caller's may be gone by the time the
// worker gets to the job.
struct Job {
    std::string url;
    WebRequestOptions options;
    std::function<void(Outcome&&)> finish; // posted to the main thread
};

// State the libcurl callbacks reach through their user pointer. `cap` and `stop` must be set
// before the transfer: a cap of 0 refuses any data, and OnProgress dereferences `stop` unchecked.
struct Transfer {
    std::vector<std::uint8_t> body;
    std::size_t cap = 0;
    bool over_cap = false;
    const std::atomic<bool>* stop = nullptr;
};

// Appends one chunk. The cap itself is allowed: with a cap of 100 and 90 bytes held, 10 more are
// stored but 11 abort the transfer.
size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->body.size() + n > t->cap) {
        t->over_cap = true;
        return 0; // aborts the transfer
    }
    t->body.insert(t->body.end(), data, data + n);
    return n;
}

// A non-zero return makes libcurl abort with CURLE_ABORTED_BY_CALLBACK.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stop->load() ? 1 : 0;
}

long Millis(double seconds, double fallback) {
    if (!std::isfinite(seconds) || seconds <= 0.0)
        seconds = fallback;
    return static_cast<long>(std::min(seconds, kMaxTimeout) * 1000.0);
}

// An unsupported protocol also covers a redirect to a scheme other than http or https. Codes not
// listed, such as too many redirects, become Network.
WebError ErrorOf(CURLcode code) {
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return WebError::InvalidUrl;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return WebError::Connect;
    case CURLE_OPERATION_TIMEDOUT:
        return WebError::Timeout;
    case CURLE_FILESIZE_EXCEEDED:
        return WebError::TooLarge;
    case CURLE_ABORTED_BY_CALLBACK:
        return WebError::Cancelled;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return WebError::Tls;
    default:
        return WebError::Network;
    }
}

Outcome Perform(const Job& job, const std::atomic<bool>& stop) {
    Outcome out;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        out.result = {WebError::Network, 0, "cannot start a transfer", {}};
        return out;
    }
    const WebRequestOptions defaults;
    Transfer t;
    // A cap of 0 means the default of 16 MiB (16777216 bytes), not "no limit".
    t.cap = job.options.max_bytes > 0 ? job.options.max_bytes : defaults.max_bytes;
    t.stop = &stop;
    char error_text[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for time-outs, which is not sound in a process with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS,
                     Millis(job.options.connect_timeout_s, defaults.connect_timeout_s));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS,
                     Millis(job.options.total_timeout_s, defaults.total_timeout_s));
    // Stops early when the server announces a larger size; OnData catches bodies whose size was
    // not announced.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.cap));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    // Without this libcurl never calls OnProgress, and shutdown would have to wait for the
    // transfer to end.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error_text);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "twinfold");

    const CURLcode code = curl_easy_perform(c);
    long status = 0;
    // Read before the error check, so a transfer that broke off midway still reports its status;
    // it stays 0 when no response came.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    out.result.status = status;
    if (char* type = nullptr;
        curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        out.result.content_type = type;

    if (code != CURLE_OK) {
        // over_cap goes first: OnData's abort surfaces as a write error, which ErrorOf would
        // report as Network.
        out.result.error = t.over_cap ? WebError::TooLarge : ErrorOf(code);
        if (t.over_cap)
            out.result.message = "response larger than " + std::to_string(t.cap) + " bytes";
        else
            out.result.message = error_text[0] ? error_text : curl_easy_strerror(code);
        return out;
    }
    if (status < 200 || status > 299) {
        out.result.error = WebError::HttpStatus;
        out.result.message = "HTTP " + std::to_string(status);
        return out;
    }
    out.body = std::move(t.body);
    return out;
}

} // namespace

struct CurlWebClient::Impl {
    std::function<bool()> reachable;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    std::atomic<bool> stop{false};
    std::thread worker;
    Completions completions;

    void Run() {
        for (;;) {
            // The lock covers only taking the job. Held during Perform, it would block Submit on
            // the calling thread for the whole transfer.
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stop.load() || !queue.empty(); });
                if (stop)
                    return;
                job = std::move(queue.front());
                queue.pop_front();
            }
            Outcome out = Perform(job, stop);
            // On shutdown the outcome is dropped, so `finish` does not run.
            if (stop)
                return;
            completions.Post([finish = std::move(job.finish), out = std::move(out)]() mutable {
                finish(std::move(out));
            });
        }
    }

    void Submit(const std::string& url, const WebRequestOptions& options,
                std::function<void(Outcome&&)> finish) {
        if (!IsHttpUrl(url)) {
            engine::Log::Warning("web: refused request for a URL that is not http or https");
            Outcome out;
            out.result = {WebError::InvalidUrl, 0, "not an http or https URL", {}};
            // Posted rather than called here, so a refused URL reports the same way as a finished
            // request and not from inside the caller's own call.
            completions.Post([finish = std::move(finish), out = std::move(out)]() mutable {
                finish(std::move(out));
            });
            return;
        }
        std::lock_guard lock(mutex);
        // The worker starts with the first valid request. It needs the same mutex to read the
        // queue, so it cannot look before the job below is in.
        if (!worker.joinable())
            worker = std::thread([this] { Run(); });
        queue.push_back(Job{url, options, std::move(finish)});
        wake.notify_one();
    }
};

CurlWebClient::CurlWebClient(std::function<bool()> reachable) : impl_(std::make_unique<Impl>()) {
    static std::once_flag once;
    // libcurl's global set-up must happen once per process, however many clients are created.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    impl_->reachable =
        reachable ? std::move(reachable)
                  : std::function<bool()>([] { return engine::Application::InternetReachable(); });
}

CurlWebClient::~CurlWebClient() {
    {
        // `stop` is set under the mutex so the worker cannot check it, miss the change and then
        // sleep through the notify. The join must finish before Impl is freed, because Run uses
        // its members.
        std::lock_guard lock(impl_->mutex);
        impl_->stop = true;
        impl_->queue.clear();
    }
    impl_->wake.notify_all();
    if (impl_->worker.joinable())
        impl_->worker.join();
}

bool CurlWebClient::Reachable() const {
    return impl_->reachable();
}

void CurlWebClient::GetText(const std::string& url, const WebRequestOptions& options,
                            TextDone done) {
    // The bytes are copied as they are, with no character set conversion; on an error the text is
    // empty.
    impl_->Submit(url, options, [done = std::move(done)](Outcome&& out) {
        if (done)
            done(out.result, std::string(out.body.begin(), out.body.end()));
    });
}

void CurlWebClient::GetBytes(const std::string& url, const WebRequestOptions& options,
                             BytesDone done) {
    impl_->Submit(url, options, [done = std::move(done)](Outcome&& out) {
        if (done)
            done(out.result, out.body);
    });
}

void CurlWebClient::GetAudioClip(const std::string& url, const WebRequestOptions& options,
                                 AudioDone done) {
    // The content type is judged after the whole body has arrived. A refused clip keeps its 2xx
    // status but carries the ContentType error, and the caller gets empty clip data.
    impl_->Submit(url, options, [done = std::move(done)](Outcome&& out) {
        AudioClipData clip;
        if (out.result.ok() && !IsAudioContentType(out.result.content_type)) {
            out.result.error = WebError::ContentType;
            out.result.message = "not audio: " + out.result.content_type;
        }
        if (out.result.ok())
            clip = {std::move(out.body), out.result.content_type};
        if (done)
            done(out.result, clip);
    });
}

} // namespace platform
