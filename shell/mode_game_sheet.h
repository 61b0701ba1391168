#pragma once
// The game catalogue: one ModeGameSheet per game or decider tool, filled once per
// run from the authored record "catalogue/SerializableSet" into a dictionary keyed
// by game id (enumerated in row order), and the lookups that pick the next game.
#include "shell/types.h"

#include <array>
#include <glm/ext/vector_uint4_sized.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ModeGameSheet {
    using Ptr = std::shared_ptr<ModeGameSheet>;

    bool isActive = true;
    // The game id: dictionary key and index of the game's template in "ModeGames".
    int idPrefab = 0;
    int goldReward = 0;
    std::string name;
    std::string sprite;
    glm::u8vec4 color{255, 255, 255, 255};
    InGameLayout layout = InGameLayout::Center;
    bool PremiumMode = false;
    bool isNew = false;
    bool isRewardWithNew = false;
    bool Bot = true;
    bool OnePlayerHasEasyNormalHard = false;
    std::string describe;
    int ScoreToShowAdsInterstitial = 1;
    std::string TutorialVideoPath;
    // The game's family, as its folder under games/ ("ball", "party", ...).
    std::string kind;

    // "<id> _ <name>", with "_ Disable" for an inactive entry.
    std::string Title() const;

    // The decider tools that follow each other on Next, in this order.
    static constexpr std::array<int, 4> kSpinRotation{87, 88, 90, 91};
    // The decider tools of the spin-wheel section (the rotation, 89 and 94).
    static bool IsDeciderTool(int id);

    // Unknown id: logged, null.
    static Ptr Get(int id);
    // Quiet lookup for callers that handle a miss themselves.
    static Ptr Find(int id);
    // Every entry in the order it was added (the record's row order).
    static const std::vector<Ptr>& GetDictionary();

    // A random active entry; a random active entry with a bot. Drawn uniformly
    // from the eligible entries; none: logged, null.
    static Ptr GetRandomMode();
    static Ptr GetRandomMode2player();
    // The entry with the next id after `id` (wrapping, `id` itself last) that two
    // players can play: active, with a bot, not a decider tool. None: logged, null.
    static Ptr GetNextMode2Player(int id);
    // The decider tool after `id` in the rotation, skipping members that are
    // missing or inactive (`id` itself last); for an id outside the rotation a
    // random playable member.
    // None: logged, null.
    static Ptr GetRandomModeSpinWheel(int id);
};

// The authored catalogue record.
struct SerializableSet {
    std::vector<ModeGameSheet> ModeGames;

    // Reads rows leniently: a row that is not an object or has no usable id is
    // skipped, a field of the wrong type keeps its default; each is logged.
    static SerializableSet FromJson(const nlohmann::json& record);
    // The record by name; missing or malformed: nullopt (malformed is logged).
    static std::optional<SerializableSet> Load(std::string_view recordName);

    // Authoring operations.
    void SortModeByNewOrder();
    void SetNew(bool value);
    void SetRewardByIsNew();
    void SetActiveRewardViaNew(bool value);
    void SetAllReward(bool value);
    void FindModeGameByName(std::string_view text) const;
};

class Deserializer {
public:
    // Adds every row in order under its id. A row whose id is already present is
    // skipped with a log line and the fill goes on. Returns the number added.
    static int Deserialize(const SerializableSet& set);
    // Empties the dictionary.
    static void Release();
};
