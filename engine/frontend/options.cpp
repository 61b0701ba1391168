/*
 * Turns command-line words into a RunOptions or a single error text. ParseOptions first looks for
 * a missing value, then lets CLI11 parse and check options one by one, and last runs the checks
 * that span several options. A Parser holds both the option definitions and the variables they
 * write to, so each call builds a fresh one. Values that need converting first land in side fields
 * and reach the RunOptions only in Check.
 */
#include "engine/frontend/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <tuple>

namespace engine {
namespace {

// Windows and crops share the upper limit but not the lower one: 64x64 passes as a crop and is
// refused as a window size.
constexpr int kMinSide = 100, kMaxSide = 8192, kMinCrop = 16;

// Empty text must be refused explicitly, since all_of is true for an empty range. The unsigned
// char parameter matters because isdigit is undefined for negative char values.
bool AllDigits(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Reads "WIDTHxHEIGHT"; both sides whole numbers within the window limits.
std::string ReadSize(const std::string& v, int& w, int& h, int minSide = kMinSide) {
    const std::string bad = "takes WIDTHxHEIGHT, each side " + std::to_string(minSide) + " to " +
                            std::to_string(kMaxSide) + " pixels (got '" + v + "')";
    // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" for the
    // height, which fails the digit test.
    const auto x = v.find_first_of("xX");
    if (x == std::string::npos)
        return bad;
    auto whole = [minSide](const std::string& s, int& out) {
        if (!AllDigits(s))
            return false;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        // A number too large for int sets ec, so it is refused like one outside the limits.
        return ec == std::errc() && p == s.data() + s.size() && out >= minSide && out <= kMaxSide;
    };
    if (!whole(v.substr(0, x), w) || !whole(v.substr(x + 1), h))
        return bad;
    return {};
}

// A finite number of seconds within [0, kMaxRunSeconds]; refuses "inf" and "nan".
CLI::Validator Seconds() {
    return CLI::Validator(
        [](std::string& s) -> std::string {
            double d = 0;
            try {
                size_t used = 0;
                d = std::stod(s, &used);
                // stod stops quietly at the first character it can't use: "20s" reads as 20 with
                // used 2 of 3, so trailing text has to be caught here.
                if (used != s.size())
                    return "'" + s + "' is not a number of seconds";
            } catch (...) {
                // stod throws both when there is no number and when the number is out of range for
                // a double; both end here.
                return "'" + s + "' is not a number of seconds";
            }
            if (!std::isfinite(d) || d < 0 || d > kMaxRunSeconds)
                return "'" + s + "' is outside 0 to " + std::to_string(int(kMaxRunSeconds)) +
                       " seconds";
            return {};
        },
        "");
}

// CLI11 keeps references to these fields and writes through them during the parse, so a Parser has
// to stay in place until its results are read. The Option pointers belong to app and serve to ask,
// through count(), whether an option was given.
struct Parser {
    CLI::App app{"Twinfold: party duels for one shared screen.", "twinfold"};
    RunOptions o;
    std::string size, seedText, crop;
    CLI::Option *seconds, *seed, *game, *rival, *level, *shot, *at, *sizeOpt, *cropOpt, *touches;
    double secondsValue = 0;

    Parser() {
        app.set_help_flag("-h,--help", "print this list and exit");
        app.add_flag("--headless", o.headless,
                     "no window, no audio device; frames of 1/60 s on a simulated clock");
        seconds = app.add_option("--seconds", secondsValue, "stop after N simulated seconds")
                      ->type_name("N")
                      ->check(Seconds());
        seed = app.add_option("--seed", seedText, "seeds every random source, so a run repeats")
                   ->type_name("S");
        app.add_option("--data-dir", o.dataDir, "saves, settings and the log go under DIR")
            ->type_name("DIR");
        game = app.add_option("--game", o.game,
                              "start that catalogue entry at home (names ignore case)")
                   ->type_name("ID|NAME");
        // The transform replaces the typed text with the list's spelling, so "BOT" is stored as
        // "bot" and Check can compare exactly.
        rival = app.add_option("--rival", o.rival, "the rival choice for --game")
                    ->type_name("RIVAL")
                    ->transform(CLI::IsMember({"friend", "bot", "one"}, CLI::ignore_case));
        level = app.add_option("--level", o.level, "the bot's strength (with --rival bot)")
                    ->type_name("LEVEL")
                    ->transform(CLI::IsMember({"easy", "normal", "hard"}, CLI::ignore_case));
        app.add_flag("--monkey", o.monkey, "seeded random touches on the halves no bot plays");
        touches = app.add_option("--touches", o.touches,
                                 "replay FILE's touches from each match's start; lines: "
                                 "T FINGER down|move|up X Y (pixels of the 1080 x 1920 screen from "
                                 "the bottom left)")
                      ->type_name("FILE")
                      ->check(CLI::ExistingFile);
        shot = app.add_option("--screenshot", o.screenshot, "write a PNG of one frame to FILE")
                   ->type_name("FILE");
        at = app.add_option("--at", o.screenshotAt, "the simulated time of --screenshot")
                 ->type_name("T")
                 ->check(Seconds());
        cropOpt = app.add_option("--screenshot-crop", crop,
                                 "write the middle of the frame at that aspect, scaled to WxH")
                      ->type_name("WxH");
        app.add_flag("--list-games", o.listGames,
                     "print ID, name, kind and playable|missing per catalogue entry");
        sizeOpt = app.add_option("--size", size, "window size (default 540x960)")->type_name("WxH");
        app.add_flag("--verbose", o.verbose,
                     "information lines on standard error too (they always go to the log file)");
        app.get_formatter()->column_width(40);
    }

    // CLI11 hands an option its next word even when that word is another option
    // ("--game --seconds 20"); that is a missing value.
    std::string MissingValue(const std::vector<std::string>& args) const {
        // The last word is left out because nothing follows it.
        for (size_t i = 0; i + 1 < args.size(); ++i) {
            const CLI::Option* opt = app.get_option_no_throw(args[i]);
            const std::string& next = args[i + 1];
            // Flags expect no items and are skipped. The next word counts as an option only if it
            // is a known one, so a value that merely starts with two dashes gets through.
            if (opt && opt->get_items_expected_min() > 0 && next.rfind("--", 0) == 0 &&
                app.get_option_no_throw(next))
                return args[i] + ": needs a value before " + next;
        }
        return {};
    }

    // Checks that need more than one option; empty when the run can use them.
    std::string Check() {
        // Options that need another one: said at parse time, not after loading.
        for (const auto& [opt, needed, name] :
             {std::tuple{at, shot, "--screenshot"}, std::tuple{cropOpt, shot, "--screenshot"},
              std::tuple{rival, game, "--game"}, std::tuple{level, game, "--game"},
              std::tuple{touches, game, "--game"}})
            if (opt->count() && !needed->count())
                return opt->get_name() + ": needs " + name;
        // Copied only when given, so a run without a limit stays distinct from one of 0 seconds.
        // The --at check below relies on this being done first.
        if (seconds->count())
            o.seconds = secondsValue;
        o.seedGiven = seed->count() > 0;
        if (o.seedGiven) {
            const char* end = seedText.data() + seedText.size();
            auto [p, ec] = std::from_chars(seedText.data(), end, o.seed);
            if (!AllDigits(seedText) || ec != std::errc() || p != end)
                return "--seed: '" + seedText + "' is not a whole number from 0 to " +
                       std::to_string(UINT64_MAX);
        }
        if (game->count()) {
            if (o.game.empty())
                return "--game: needs a catalogue id or name, not an empty text";
            // The number is parsed only to refuse one too big for an int, such as 99999999999;
            // o.game keeps the text. Whether the entry exists isn't checked here, and names pass
            // untouched.
            int id = 0;
            if (AllDigits(o.game)) {
                auto [p, ec] = std::from_chars(o.game.data(), o.game.data() + o.game.size(), id);
                if (ec != std::errc())
                    return "--game: " + o.game + " is past every catalogue id";
            }
        }
        if (level->count() && o.rival != "bot")
            return "--level: sets the bot's strength, so it needs --rival bot";
        if (shot->count() && o.screenshot.empty())
            return "--screenshot: needs a file name";
        // A time equal to the limit is accepted: --at 10 with --seconds 10 passes, --at 12 does
        // not.
        if (at->count() && o.seconds && o.screenshotAt > *o.seconds)
            return "--at: " + std::to_string(o.screenshotAt) + " s is past --seconds " +
                   std::to_string(*o.seconds) + ", so the screenshot would never be taken";
        if (sizeOpt->count())
            if (std::string why = ReadSize(size, o.width, o.height); !why.empty())
                return "--size: " + why;
        if (cropOpt->count())
            if (std::string why = ReadSize(crop, o.cropWidth, o.cropHeight, kMinCrop); !why.empty())
                return "--screenshot-crop: " + why;
        return {};
    }
};

} // namespace

std::string UsageText() {
    Parser p;
    return p.app.help();
}

std::optional<RunOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Parser p;
    // CLI11 reads the arguments back to front.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // Must look at the words before the parse, which would take the following option as the value.
    // The assignment also clears any old text in error.
    if (error = p.MissingValue(args); !error.empty())
        return std::nullopt;
    try {
        p.app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        p.o.help = true;
        return p.o;
    } catch (const CLI::ParseError& e) {
        error = e.what();
        return std::nullopt;
    }
    // Check also fills in the converted fields, so p.o is complete only after it succeeds.
    if (std::string why = p.Check(); !why.empty()) {
        error = why;
        return std::nullopt;
    }
    return p.o;
}

} // namespace engine
