/*
 * Keeps the game catalogue as one process-wide list, fills it from a JSON record and picks the
 * next game from it. Load checks the record, FromJson turns its rows into values, and Deserialize
 * copies them into shared entries; until that has run, every lookup and draw comes up empty. The
 * sorting and flag methods of the set change its own rows, so they reach the catalogue only when
 * called before Deserialize. Lookups that fail return null, and callers have to test for it.
 */
#include "shell/mode_game_sheet.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"
#include "engine/random/random.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// The catalogue of this run, in row order. Lives as long as the process, like
// the authored record it is filled from.
struct Dictionary {
    std::vector<ModeGameSheet::Ptr> rows;
    // A linear scan that dereferences every row unchecked, so rows must never hold a null pointer.
    // Deserialize keeps to this by adding only fresh make_shared results.
    ModeGameSheet::Ptr Find(int id) const {
        for (const auto& r : rows)
            if (r->idPrefab == id)
                return r;
        return nullptr;
    }
};

Dictionary& TheDictionary() {
    // Built on the first call, so the list exists no matter which code asks for it first.
    static Dictionary d;
    return d;
}

ModeGameSheet::Ptr Draw(const std::vector<ModeGameSheet::Ptr>& eligible) {
    if (eligible.empty())
        return nullptr;
    // Relies on Range leaving out its upper bound: three entries ask for Range(0, 3), and an index
    // of 3 would be past the end.
    return eligible[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(eligible.size())))];
}

// Narrower than IsDeciderTool: 89 and 94 are decider tools but not in the rotation.
bool InRotation(int id) {
    const auto& r = ModeGameSheet::kSpinRotation;
    return std::find(r.begin(), r.end(), id) != r.end();
}

// Accepts null, so the result of Find can be passed straight in.
bool Playable(const ModeGameSheet::Ptr& p) {
    return p && p->isActive;
}

// ---- reading rows -----------------------------------------------------------------

std::optional<InGameLayout> LayoutFrom(const json& v) {
    if (v.is_number_integer()) {
        const int n = v.get<int>();
        // SpinWheel must stay the last layout and the values must run from 0 without gaps, since
        // both this check and the name search below use it as the upper end.
        if (n >= 0 && n <= static_cast<int>(InGameLayout::SpinWheel))
            return static_cast<InGameLayout>(n);
        return std::nullopt;
    }
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        for (int n = 0; n <= static_cast<int>(InGameLayout::SpinWheel); ++n)
            if (Brimo::ToString(static_cast<InGameLayout>(n)) == s)
                return static_cast<InGameLayout>(n);
    }
    return std::nullopt;
}

std::optional<glm::u8vec4> ColorFrom(const json& v) {
    if (!v.is_array() || (v.size() != 3 && v.size() != 4))
        return std::nullopt;
    // Alpha starts at 255 for three-channel colours. Out-of-range channels are clamped rather than
    // rejected: [300, -5, 20] becomes 255, 0, 20, 255.
    int c[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number_integer())
            return std::nullopt;
        c[i] = std::clamp(v[i].get<int>(), 0, 255);
    }
    return glm::u8vec4(c[0], c[1], c[2], c[3]);
}

// Holds a reference to the row, so it must not outlive it; FromJson makes a new reader for each
// row.
class RowReader {
public:
    RowReader(const json& row, int index) : row_(row), index_(index) {}

    // An absent key is silent, while a key that is present with another type, null included, is
    // reported. Every T other than bool and int falls into the string test, so a field of a
    // further type needs its own branch. Numbers are not converted: 1.0 does not pass for an int.
    template <class T> void Read(const char* key, T& out) {
        auto it = row_.find(key);
        if (it == row_.end())
            return;
        bool ok = false;
        if constexpr (std::is_same_v<T, bool>) {
            ok = it->is_boolean();
        } else if constexpr (std::is_same_v<T, int>) {
            ok = it->is_number_integer();
        } else {
            ok = it->is_string();
        }
        if (ok)
            out = it->template get<T>();
        else
            Bad(key);
    }
    void ReadLayout(InGameLayout& out) {
        auto it = row_.find("layout");
        if (it == row_.end())
            return;
        if (auto l = LayoutFrom(*it))
            out = *l;
        else
            Bad("layout");
    }
    void ReadColor(glm::u8vec4& out) {
        auto it = row_.find("color");
        if (it == row_.end())
            return;
        if (auto c = ColorFrom(*it))
            out = *c;
        else
            Bad("color");
    }

private:
    void Bad(const char* key) {
        engine::Log::Warning("SerializableSet row " + std::to_string(index_) + ": field '" + key +
                             "' has the wrong type; the default is kept");
    }
    const json& row_;
    int index_;
};

} // namespace

// ---- ModeGameSheet ----------------------------------------------------------------

std::string ModeGameSheet::Title() const {
    return std::to_string(idPrefab) + " _ " + name + (isActive ? "" : "_ Disable");
}

// Ids 92 and 93 lie between the tools but count as ordinary games.
bool ModeGameSheet::IsDeciderTool(int id) {
    return (id >= 87 && id <= 91) || id == 94;
}

ModeGameSheet::Ptr ModeGameSheet::Find(int id) {
    return TheDictionary().Find(id);
}

ModeGameSheet::Ptr ModeGameSheet::Get(int id) {
    Ptr p = Find(id);
    if (!p)
        engine::Log::Error("ModeGameSheet: no catalogue entry with id " + std::to_string(id));
    return p;
}

// This is the live list, not a copy: Deserialize and Release can invalidate iterators into it,
// while a copied Ptr keeps its entry alive.
const std::vector<ModeGameSheet::Ptr>& ModeGameSheet::GetDictionary() {
    return TheDictionary().rows;
}

// Neither the current game nor the decider tools are left out, so the draw can return the same
// game again.
ModeGameSheet::Ptr ModeGameSheet::GetRandomMode() {
    std::vector<Ptr> eligible;
    for (const auto& r : TheDictionary().rows)
        if (r->isActive)
            eligible.push_back(r);
    Ptr p = Draw(eligible);
    if (!p)
        engine::Log::Error("ModeGameSheet: no active entry to draw");
    return p;
}

ModeGameSheet::Ptr ModeGameSheet::GetRandomMode2player() {
    std::vector<Ptr> eligible;
    for (const auto& r : TheDictionary().rows)
        if (r->isActive && r->Bot)
            eligible.push_back(r);
    Ptr p = Draw(eligible);
    if (!p)
        engine::Log::Error("ModeGameSheet: no active entry with a bot to draw");
    return p;
}

ModeGameSheet::Ptr ModeGameSheet::GetNextMode2Player(int id) {
    // Ascending id order from id + 1, wrapping to the lowest.
    std::vector<Ptr> sorted = TheDictionary().rows;
    // Only the copy is sorted; the catalogue keeps its row order. With eligible ids 3, 5 and 9, id
    // 5 leads to 9 and id 9 wraps to 3. From id 86, the tools 87 to 91 are passed over and 92 is
    // the first candidate.
    std::sort(sorted.begin(), sorted.end(),
              [](const Ptr& a, const Ptr& b) { return a->idPrefab < b->idPrefab; });
    auto eligible = [](const Ptr& r) {
        return r->isActive && r->Bot && !IsDeciderTool(r->idPrefab);
    };
    for (const auto& r : sorted)
        if (r->idPrefab > id && eligible(r))
            return r;
    // Includes `id` itself, so a single eligible game follows itself instead of giving null.
    for (const auto& r : sorted)
        if (r->idPrefab <= id && eligible(r))
            return r;
    engine::Log::Error("ModeGameSheet: no two-player entry after id " + std::to_string(id));
    return nullptr;
}

ModeGameSheet::Ptr ModeGameSheet::GetRandomModeSpinWheel(int id) {
    const auto& rot = kSpinRotation;
    const int n = static_cast<int>(rot.size());
    if (InRotation(id)) {
        const int at = static_cast<int>(std::find(rot.begin(), rot.end(), id) - rot.begin());
        // Steps run from 1 to n, so the last one lands on `id` again. From 90 at index 2 the order
        // tried is 91, 87, 88, 90.
        for (int step = 1; step <= n; ++step) {
            const int next = rot[static_cast<size_t>((at + step) % n)];
            if (Ptr p = Find(next); Playable(p)) {
                engine::Log::Info("Next ID: " + std::to_string(next));
                return p;
            }
        }
    } else {
        // GetModeItemInfo passes 0 when no mode is set, which also ends up here. The line is
        // logged and the random draw still goes ahead.
        engine::Log::Error("ID không tồn tại trong mảng!");
        std::vector<Ptr> eligible;
        for (int member : rot)
            if (Ptr p = Find(member); member != id && Playable(p))
                eligible.push_back(p);
        if (Ptr p = Draw(eligible)) {
            engine::Log::Info("random: " + std::to_string(p->idPrefab));
            return p;
        }
    }
    engine::Log::Error("ModeGameSheet: no playable decider tool after id " + std::to_string(id));
    return nullptr;
}

// ---- SerializableSet --------------------------------------------------------------

SerializableSet SerializableSet::FromJson(const json& record) {
    SerializableSet set;
    if (!record.is_object()) {
        engine::Log::Error("SerializableSet: the record is not an object");
        return set;
    }
    auto rows = record.find("ModeGames");
    if (rows == record.end() || !rows->is_array()) {
        engine::Log::Error("SerializableSet: no ModeGames list");
        return set;
    }
    int index = 0;
    for (const json& row : *rows) {
        // Taken before any skip, so the number in a log line is the row's zero-based position in
        // the record.
        const int at = index++;
        if (!row.is_object()) {
            engine::Log::Error("SerializableSet row " + std::to_string(at) +
                               " is not an object; skipped");
            continue;
        }
        auto id = row.find("idPrefab");
        // The type test has to come before get<int>. Refusing ids below 1 keeps 0 free to mean "no
        // mode" in the navigation code.
        if (id == row.end() || !id->is_number_integer() || id->get<int>() < 1) {
            engine::Log::Error("SerializableSet row " + std::to_string(at) +
                               " has no game id of 1 or more; skipped");
            continue;
        }
        // Starts with the defaults from the struct, which are what a missing or mistyped field
        // ends up with.
        ModeGameSheet m;
        RowReader r(row, at);
        r.Read("isActive", m.isActive);
        r.Read("idPrefab", m.idPrefab);
        r.Read("goldReward", m.goldReward);
        r.Read("name", m.name);
        r.Read("sprite", m.sprite);
        r.ReadColor(m.color);
        r.ReadLayout(m.layout);
        r.Read("PremiumMode", m.PremiumMode);
        r.Read("isNew", m.isNew);
        r.Read("isRewardWithNew", m.isRewardWithNew);
        r.Read("Bot", m.Bot);
        r.Read("OnePlayerHasEasyNormalHard", m.OnePlayerHasEasyNormalHard);
        r.Read("describe", m.describe);
        r.Read("ScoreToShowAdsInterstitial", m.ScoreToShowAdsInterstitial);
        r.Read("TutorialVideoPath", m.TutorialVideoPath);
        r.Read("kind", m.kind);
        set.ModeGames.push_back(std::move(m));
    }
    return set;
}

std::optional<SerializableSet> SerializableSet::Load(std::string_view recordName) {
    auto record = engine::Assets::LoadRecord(recordName);
    if (!record)
        return std::nullopt;
    // FromJson makes the same checks but answers with an empty set; testing here lets the caller
    // tell a malformed record, nullopt, from a valid list with no rows. A record that is not an
    // object is mapped to end() and so fails the same test.
    if (auto rows = record->is_object() ? record->find("ModeGames") : record->end();
        rows == record->end() || !rows->is_array()) {
        engine::Log::Error("SerializableSet: record \"" + std::string(recordName) +
                           "\" has no ModeGames list; it is not used");
        return std::nullopt;
    }
    return FromJson(*record);
}

// Moves new rows to the front by swapping, so the other rows can change places: A, B and a new C
// become C, B, A.
void SerializableSet::SortModeByNewOrder() {
    for (size_t i = 0; i < ModeGames.size(); ++i)
        for (size_t j = i + 1; j < ModeGames.size(); ++j)
            if (ModeGames[j].isNew && !ModeGames[i].isNew)
                std::swap(ModeGames[i], ModeGames[j]);
}

void SerializableSet::SetNew(bool value) {
    for (auto& m : ModeGames)
        m.isNew = value;
}

// Copies the flags as they are now; a later SetNew does not carry over.
void SerializableSet::SetRewardByIsNew() {
    for (auto& m : ModeGames)
        m.isRewardWithNew = m.isNew;
}

void SerializableSet::SetActiveRewardViaNew(bool value) {
    for (auto& m : ModeGames)
        m.isRewardWithNew = value;
}

void SerializableSet::SetAllReward(bool value) {
    for (auto& m : ModeGames)
        m.isRewardWithNew = value;
}

// Case-sensitive substring search that reports only the first hit and logs nothing on a miss. An
// empty text matches the first row.
void SerializableSet::FindModeGameByName(std::string_view text) const {
    for (size_t i = 0; i < ModeGames.size(); ++i) {
        if (ModeGames[i].name.find(text) != std::string::npos) {
            engine::Log::Info("ModeGame " + ModeGames[i].name + " in row " + std::to_string(i) +
                              " with id pre " + std::to_string(ModeGames[i].idPrefab));
            return;
        }
    }
}

// ---- Deserializer -----------------------------------------------------------------

int Deserializer::Deserialize(const SerializableSet& set) {
    auto& d = TheDictionary();
    int added = 0;
    for (const auto& row : set.ModeGames) {
        // Checks rows added earlier in this call as well as in previous ones, so the first row
        // with an id wins: ids 3, 5, 3 into an empty catalogue add two.
        if (d.Find(row.idPrefab)) {
            engine::Log::Error("SerializableSet: id " + std::to_string(row.idPrefab) + " (" +
                               row.name + ") is already in the catalogue; row skipped");
            continue;
        }
        // The entry is a copy; later changes to the set do not reach it.
        d.rows.push_back(std::make_shared<ModeGameSheet>(row));
        ++added;
    }
    return added;
}

// Entries still held through a Ptr elsewhere live on. Without this call, a second Deserialize of
// the same set would skip every row as a duplicate.
void Deserializer::Release() {
    TheDictionary().rows.clear();
}
