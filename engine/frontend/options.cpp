#include "engine/frontend/options.h"

#include <charconv>

namespace engine {
namespace {
bool ToDouble(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && out >= 0;
    } catch (...) {
        return false;
    }
}
} // namespace

std::string UsageText() {
    return "usage: twinfold [--headless] [--seconds N] [--seed S] [--data-dir DIR]\n"
           "                [--game ID|NAME] [--rival friend|bot|one] [--level easy|normal|hard]\n"
           "                [--monkey] [--screenshot FILE --at T] [--list-games]\n"
           "                [--size WxH]\n";
}

std::optional<RunOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    RunOptions o;
    auto need = [&](size_t& i, std::string& v) {
        if (i + 1 >= args.size()) {
            error = args[i] + " needs a value";
            return false;
        }
        v = args[++i];
        return true;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--monkey") {
            o.monkey = true;
        } else if (a == "--list-games") {
            o.listGames = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--seconds") {
            double d;
            if (!need(i, v) || !ToDouble(v, d)) {
                if (error.empty())
                    error = "--seconds takes a number of seconds";
                return std::nullopt;
            }
            o.seconds = d;
        } else if (a == "--at") {
            if (!need(i, v) || !ToDouble(v, o.screenshotAt)) {
                if (error.empty())
                    error = "--at takes a time in seconds";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!need(i, v))
                return std::nullopt;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), o.seed);
            if (ec != std::errc() || p != v.data() + v.size()) {
                error = "--seed takes a whole number";
                return std::nullopt;
            }
            o.seedGiven = true;
        } else if (a == "--data-dir") {
            if (!need(i, o.dataDir))
                return std::nullopt;
        } else if (a == "--game") {
            if (!need(i, o.game))
                return std::nullopt;
        } else if (a == "--rival") {
            if (!need(i, o.rival))
                return std::nullopt;
            if (o.rival != "friend" && o.rival != "bot" && o.rival != "one") {
                error = "--rival takes friend, bot or one";
                return std::nullopt;
            }
        } else if (a == "--level") {
            if (!need(i, o.level))
                return std::nullopt;
            if (o.level != "easy" && o.level != "normal" && o.level != "hard") {
                error = "--level takes easy, normal or hard";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            if (!need(i, o.screenshot))
                return std::nullopt;
        } else if (a == "--size") {
            if (!need(i, v))
                return std::nullopt;
            auto x = v.find('x');
            try {
                o.width = std::stoi(v.substr(0, x));
                o.height = std::stoi(v.substr(x + 1));
            } catch (...) {
                error = "--size takes WIDTHxHEIGHT";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}

} // namespace engine
