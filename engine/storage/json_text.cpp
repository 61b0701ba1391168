/*
 * Streams through JSON text once, tracking only how deeply it is nested and keeping no values. The
 * parser calls DepthCheck for each token; a callback that returns false ends the pass, and
 * CheckJsonText turns that into false plus a reason. ParseJsonText runs this check before it
 * builds a value.
 */
#include "engine/storage/json_text.h"

namespace engine {
namespace {

using nlohmann::json;

// Counts open arrays and objects and stops the pass as soon as the limit is
// passed; the parser itself keeps its own state on the heap.
class DepthCheck final : public nlohmann::json_sax<json> {
public:
    explicit DepthCheck(int limit) : limit_(limit) {}
    std::string error;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Open(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& e) override {
        error = std::string("not JSON: ") + e.what();
        return false;
    }

private:
    bool Open() {
        // With a limit of 64, the 64th open bracket still passes and the 65th stops the pass.
        if (++depth_ <= limit_)
            return true;
        error = "nested deeper than " + std::to_string(limit_) + " levels";
        return false;
    }
    // Counts what is open now, not the total: "[[],[]]" reaches depth 2.
    bool Close() {
        --depth_;
        return true;
    }
    int limit_;
    int depth_ = 0;
};

} // namespace

bool CheckJsonText(std::string_view text, std::string& error, int limit) {
    DepthCheck check(limit);
    if (json::sax_parse(text.begin(), text.end(), &check))
        return true;
    // Open and parse_error leave a reason; the general text covers a pass that ended without one.
    error = check.error.empty() ? std::string("not JSON") : check.error;
    return false;
}

} // namespace engine
