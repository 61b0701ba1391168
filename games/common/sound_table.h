#pragma once
// A game's named sounds: the name its code plays each by, and the library clip
// behind it. The table is built once in the template and handed to the player the
// game uses (the shell's `Brimo::AudioInGame` or a `QuovSoundManagement`).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

struct QuovSound;
namespace Brimo {
struct Sound;
}
namespace engine {
class RecordReader;
}

namespace games {

struct SoundRow {
    std::string name; // what the game's code plays
    std::string clip; // the clip in the audio library
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
};

class SoundTable {
public:
    // `owner` names the game in log lines; `rows` are added as Add takes them.
    explicit SoundTable(std::string owner, std::initializer_list<SoundRow> rows = {});

    // From now on only these names (the ones the game's code plays) are taken: for
    // tables whose rows are authored. Without it any name is.
    void LimitTo(std::vector<std::string> names);

    // Adds the row; an empty name, a name already in the table (the first row keeps
    // it) or one the game never plays is refused with a log line. True when taken.
    bool Add(SoundRow row);
    bool Add(std::string name, std::string clip, float volume = 1.0f);

    const std::vector<SoundRow>& rows() const { return rows_; }

    // The rows as the shell's in-game player takes them.
    std::vector<Brimo::Sound> ShellSounds() const;
    // The rows with their clips loaded, as a QuovSoundManagement takes them.
    std::vector<QuovSound> QuovSounds() const;

private:
    bool Known(std::string_view name) const;

    std::string owner_;
    std::vector<std::string> names_;
    std::vector<SoundRow> rows_;
};

// The record's `sounds` list (rows of name, clip, volume 0..1, pitch above 0, loop)
// into `out`; a row without a name and a clip refuses the whole list with a line and
// `out` keeps what it held. True when the list was taken.
bool ReadSoundRows(const engine::RecordReader& record, std::vector<SoundRow>& out);

} // namespace games
