/*
 * Supplies the shell panels with ready-styled widgets, colour and text helpers, and the tile that
 * stands for a game. The builders wrap the engine's Make functions and then adjust what those
 * return. A game tile is made once by MakeGameTile and filled by ShowGame, which can be called
 * again for another entry; ShowCardPicture then decides between the card picture and the lettered
 * placeholder.
 */
#include "shell/panels/panel_look.h"

#include "shell/mode_game_sheet.h"
#include "shell/sound_manager.h"
#include "shell/ui_manager_brimo.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_system.h"
#include "foundation/quov/quov_localization_system.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Brimo::look {

using namespace engine::ui;

void PlayButtonSound() {
    if (auto* sound = SoundManager::Instance())
        sound->Play(SFX::Button);
}

// Can be called again on the same object: an existing canvas and scaler are kept, and only the
// sorting order is overwritten.
Canvas* MakeRootCanvas(engine::Object& root, int sortingOrder) {
    UiSystem::Ensure(root.world());
    // Called for its effect, giving the object a rect; the result is not needed.
    RectOf(root);
    Canvas* canvas = root.GetComponent<Canvas>();
    if (!canvas)
        canvas = root.AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    if (!root.GetComponent<CanvasScaler>())
        root.AddComponent<CanvasScaler>();
    return canvas;
}

// Maps 0..255 to 0..1, so {230, 57, 70, 255} becomes about {0.90, 0.22, 0.27, 1}.
glm::vec4 ToColor(glm::u8vec4 c) {
    return glm::vec4(c) / 255.0f;
}

// The size of t is how far to go, capped at 1. A channel of 0.4 with t = -0.5 becomes 0.2, and
// with t = 0.5 becomes 0.7. Alpha is left as it was.
glm::vec4 Shade(glm::vec4 c, float t) {
    const glm::vec3 rgb(c);
    const glm::vec3 to = t >= 0 ? glm::vec3(1.0f) : glm::vec3(0.0f);
    return glm::vec4(glm::mix(rgb, to, std::min(1.0f, std::abs(t))), c.a);
}

std::string Tr(const std::string& key) {
    return QuovLocalizationSystem::GetText(key);
}

std::string Upper(std::string_view text) {
    std::string out(text);
    // Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
    // negative values other than EOF.
    for (char& ch : out)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return out;
}

// Anything that is not a letter or digit ends a word, so \"Ping-Pong\" gives \"PP\" and \"4 in a
// row\" gives \"4I\". A single word gives one letter, and a name with no letter or digit gives
// \"?\".
std::string Monogram(std::string_view name) {
    std::string out;
    bool atWord = true;
    for (char ch : name) {
        const auto u = static_cast<unsigned char>(ch);
        if (std::isalnum(u)) {
            if (atWord && out.size() < 2)
                out.push_back(static_cast<char>(std::toupper(u)));
            atWord = false;
        } else {
            atWord = true;
        }
    }
    return out.empty() ? "?" : out;
}

// Both anchors are the same point, so sizeDelta is the rect's actual size. `c` must not be null.
RectTransform& Place(engine::Component* c, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                     glm::vec2 pivot) {
    RectTransform& rt = RectOf(c->object());
    rt.anchorMin = rt.anchorMax = anchor;
    rt.pivot = pivot;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return rt;
}

Text* Label(Parent parent, std::string name, std::string text, float size, glm::vec4 color,
            bool bold) {
    Text* t = MakeText(parent, std::move(name), std::move(text), size, color);
    if (t)
        t->bold = bold;
    return t;
}

// Returns null if the button could not be made, so callers that cannot rule this out must check.
// The corner radius is applied by replacing the button's sprite.
Button* Pill(Parent parent, std::string name, std::string label, glm::vec2 size, glm::vec4 color,
             float corner) {
    Button* b = MakeButton(parent, std::move(name), std::move(label), size, color);
    if (!b)
        return nullptr;
    if (auto* img = b->object().GetComponent<Image>())
        img->sprite = Sprite::RoundedRect(corner);
    if (engine::Object* text = b->object().Find("Text"))
        if (auto* t = text->GetComponent<Text>())
            t->bold = true;
    return b;
}

Sprite StarSprite() {
    std::vector<glm::vec2> points;
    // Ten points, 36 degrees apart from straight up, alternate between radius 0.5 and 0.23. The
    // first is the tip at {0.5, 1.0}; the second, at 126 degrees, is the notch near {0.36, 0.69}.
    for (int i = 0; i < 10; ++i) {
        const float a = glm::radians(90.0f + 36.0f * static_cast<float>(i));
        const float r = i % 2 == 0 ? 0.5f : 0.23f;
        points.push_back({0.5f + r * std::cos(a), 0.5f + r * std::sin(a)});
    }
    return Sprite::Polygon(std::move(points));
}

Image* Backdrop(Parent parent, std::string name) {
    Image* img = MakeImage(parent, std::move(name), Sprite::Gradient(kBackBottom, kBackTop, 90.0f));
    if (img)
        img->rectTransform().Stretch();
    return img;
}

// All parts scale with `size`: at 200 x 200 the corner is 44, the shine 144, the initials 68 and
// the picture 172. If the tile cannot be made the handles stay empty, which ShowGame accepts. The
// picture starts hidden, leaving the placeholder visible.
GameTile MakeGameTile(Parent parent, std::string name, glm::vec2 size) {
    GameTile g;
    Image* tile = MakePanel(parent, std::move(name), kGrey, size.y * 0.22f);
    if (!tile)
        return g;
    tile->rectTransform().sizeDelta = size;
    Image* shine = MakeImage(tile->object(), "Shine", Sprite::Circle(), {1, 1, 1, 0.16f});
    shine->raycastTarget = false;
    Place(shine, {0.5f, 0.5f}, {0, 0}, size * 0.72f);
    Text* initials = Label(tile->object(), "Initials", "?", size.y * 0.34f);
    RectOf(initials->object()).Stretch();
    Image* picture = MakeImage(tile->object(), "Picture", Sprite{}, kWhite);
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    Place(picture, {0.5f, 0.5f}, {0, 0}, size * 0.86f);
    picture->object().SetActive(false);
    g.tile = tile->handleAs<Image>();
    g.initials = initials->handleAs<Text>();
    g.shine = shine->handleAs<Image>();
    g.picture = picture->handleAs<Image>();
    return g;
}

// Any of the three widgets may be null and is then skipped. With no entry, no hub or no picture
// for the entry's idPrefab, the placeholder is shown.
bool ShowCardPicture(const ModeGameSheet* entry, Image* picture, Image* shine, Text* initials) {
    UIManagerBrimo* hub = UIManagerBrimo::Instance();
    std::shared_ptr<const engine::gfx::Image> img =
        entry && hub ? hub->cardPictures.For(entry->idPrefab) : nullptr;
    if (picture) {
        // An empty sprite is set when there is no picture, so a reused tile does not hold on to
        // the previous game's image.
        picture->sprite = img ? Sprite::Picture(img) : Sprite{};
        picture->object().SetActive(img != nullptr);
    }
    if (shine)
        shine->object().SetActive(!img);
    if (initials) {
        initials->text = entry ? Monogram(entry->name) : "?";
        initials->object().SetActive(!img);
    }
    return img != nullptr;
}

// A null entry gives a grey tile with \"?\". The initials are set even when a picture covers for
// them.
void ShowGame(const GameTile& tile, const ModeGameSheet* entry) {
    if (Image* t = tile.tile.get())
        t->color = entry ? ToColor(entry->color) : kGrey;
    ShowCardPicture(entry, tile.picture.get(), tile.shine.get(), tile.initials.get());
}

} // namespace Brimo::look
