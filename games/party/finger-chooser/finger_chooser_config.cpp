/*
 * Supplies the finger chooser's settings, starting from built-in defaults that Load replaces with
 * whatever the record provides.
 */
#include "games/party/finger-chooser/finger_chooser_config.h"

#include "engine/assets/record_reader.h"

// Ten colours, so finger ids 0 to 9 each get their own before ColorFor wraps around.
FingerChooserConfig::FingerChooserConfig()
    : colors{{1.0f, 0.25f, 0.35f, 1.0f}, {0.2f, 0.6f, 1.0f, 1.0f},   {0.3f, 0.95f, 0.45f, 1.0f},
             {1.0f, 0.82f, 0.2f, 1.0f},  {0.75f, 0.35f, 1.0f, 1.0f}, {1.0f, 0.55f, 0.15f, 1.0f},
             {0.2f, 0.95f, 0.9f, 1.0f},  {1.0f, 0.4f, 0.8f, 1.0f},   {0.6f, 0.9f, 0.2f, 1.0f},
             {0.95f, 0.95f, 0.95f, 1.0f}} {}

FingerChooserConfig FingerChooserConfig::Load() {
    FingerChooserConfig c;
    const engine::RecordReader r = engine::RecordReader::Load("FingerChooser");
    if (!r.valid())
        return c;
    // The markers need colours: an empty list is refused.
    std::vector<glm::vec4> list;
    // Read into a separate list, so a refused one leaves the default colours untouched.
    if (r.Colours("colors", list)) {
        if (list.empty())
            r.Refuse("colors", "is empty");
        else
            c.colors = std::move(list);
    }
    r.Colour("background", c.background);
    r.Float("countdownDuration", c.countdownDuration, {0.0, 60.0, true});
    r.Ints("chooserResults", c.chooserResults, 1, 100, {1});
    r.Ints("homograftResults", c.homograftResults, 1, 100, {1});
    // A ranking needs at least two places, hence the lower bound of 2.
    r.Int("rankingResult", c.rankingResult, 2, 100);
    return c;
}
