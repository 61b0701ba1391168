/*
 * Builds and runs the language page: items are made from a record or a built-in table, one is
 * marked, and confirming writes its index to the preferences. Create sets the fields on an
 * inactive object; Init activates it, rebuilds the items and starts the entrance. From there
 * control passes along tweens and routines: the page scales down to size, the items pop in, the
 * confirm button rises and input comes on. Confirming turns input off, shrinks the items, lowers
 * the button, fires Callback_SelectLanguage and deactivates the page. Until then indexKey holds
 * the marked choice, which is not yet stored.
 */
#include "shell/home/select_language.h"

#include "shell/panels/home_panel.h"
#include "shell/panels/panel_look.h"

#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/quov/quov_localization_system.h"

using namespace engine::ui;

namespace {

constexpr float kItemHeight = 140.0f;
// Distance from one item's position to the next; with a height of 140 it leaves a gap of 18.
constexpr float kItemStep = 158.0f;

const std::string& LanguageKey() {
    static const std::string key(QuovLocalizationSystem::kLanguageKey);
    return key;
}

} // namespace

// ---- one item ---------------------------------------------------------------------

Jurn_ItemLanguage* Jurn_ItemLanguage::Make(Parent parent, std::string name) {
    namespace look = Brimo::look;
    // The item starts without words: SetData fills in the texts and the disc colour, and
    // SelectLanguage later replaces the ring with the proper mark.
    Image* back = MakePanel(parent, std::move(name), glm::vec4(1, 1, 1, 0.07f), 44.0f);
    auto* button = back->object().AddComponent<engine::ui::Button>();
    button->targetGraphic = back;
    Image* icon = MakeImage(back->object(), "Icon", Sprite::Circle(), look::kGrey);
    look::Place(icon, {0, 0.5f}, {30, 0}, {104, 104}, {0, 0.5f});
    engine::ui::Text* mark = look::Label(icon->object(), "Mark", "", 40);
    RectOf(mark->object()).Stretch(8);
    engine::ui::Text* label = look::Label(back->object(), "Text", "", 54, look::kWhite, false);
    look::Place(label, {0, 0.5f}, {170, 0}, {500, 110}, {0, 0.5f});
    label->alignment = TextAnchor::MiddleLeft;
    label->bestFit = true;
    label->minSize = 30;
    label->maxSize = 54;
    Image* select = MakeImage(back->object(), "Select", Sprite::Ring(10.0f), look::kMuted);
    look::Place(select, {1, 0.5f}, {-40, 0}, {76, 76}, {1, 0.5f});
    // The mark is only a picture on top of the row, so it is kept from catching taps meant for the
    // row's button.
    select->raycastTarget = false;

    auto* item = back->object().AddComponent<Jurn_ItemLanguage>();
    item->Icon = icon->handleAs<Image>();
    item->IconMark = mark->handleAs<engine::ui::Text>();
    item->Text = label->handleAs<engine::ui::Text>();
    item->Select = select->handleAs<Image>();
    item->Button = button->handleAs<engine::ui::Button>();
    return item;
}

void Jurn_ItemLanguage::SetData(const DataLanguage& data, int index,
                                std::function<void()> onClick) {
    if (Image* icon = Icon.get())
        icon->color = data.colour;
    if (engine::ui::Text* m = IconMark.get())
        m->text = data.icon;
    if (engine::ui::Text* t = Text.get())
        t->text = data.key;
    indexKey = index;
    if (engine::ui::Button* b = Button.get()) {
        // Cleared first so that filling the same item twice leaves one handler, the latest.
        b->onClick.Clear();
        b->onClick.Add([onClick = std::move(onClick)] {
            // Calling an empty std::function would throw, so an item made without a handler
            // ignores the tap.
            if (onClick)
                onClick();
        });
    }
}

// ---- the languages ----------------------------------------------------------------

std::vector<DataLanguage> Jurn_SelectLanguage::BuiltInLanguages() {
    struct Row {
        const char* name;
        const char* icon;
        glm::u8vec4 colour;
    };
    // A row's position becomes its indexKey, the number kept in the preferences: row 3 is stored
    // as 3. Moving a row would therefore change the meaning of choices already stored. The number
    // of rows must match kLanguageCount, since a row left out would hold null names.
    static const Row rows[QuovLocalizationSystem::kLanguageCount] = {
        {"العربية", "AR", {0, 122, 61, 255}},           {"English", "EN", {33, 118, 232, 255}},
        {"Deutsch", "DE", {221, 170, 0, 255}},          {"हिन्दी", "HI", {255, 153, 51, 255}},
        {"Bahasa Indonesia", "ID", {206, 17, 38, 255}}, {"Português", "PT", {0, 102, 0, 255}},
        {"Español", "ES", {198, 11, 30, 255}},          {"Tiếng Việt", "VI", {218, 37, 29, 255}},
    };
    std::vector<DataLanguage> out;
    for (int i = 0; i < QuovLocalizationSystem::kLanguageCount; ++i) {
        DataLanguage d(rows[i].name, rows[i].icon);
        d.indexKey = i;
        d.colour = Brimo::look::ToColor(rows[i].colour);
        out.push_back(std::move(d));
    }
    return out;
}

std::vector<DataLanguage> Jurn_SelectLanguage::LoadLanguages() {
    const engine::RecordReader r = engine::RecordReader::Load(kRecord);
    std::vector<engine::RecordReader> rows;
    r.Children("languages", rows);
    std::vector<DataLanguage> out;
    const std::vector<DataLanguage> builtIn = BuiltInLanguages();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The built-in entry at the same position supplies the starting values; rows past the end
        // of that list start blank and fail the count check below.
        DataLanguage d = i < builtIn.size() ? builtIn[i] : DataLanguage{};
        // -1 equals no position, so a row whose index is not read is rejected instead of borrowing
        // the built-in one.
        d.indexKey = -1;
        rows[i].Int("indexKey", d.indexKey);
        rows[i].Name("key", d.key);
        rows[i].Text("icon", d.icon);
        rows[i].Colour("colour", d.colour);
        out.push_back(std::move(d));
    }
    // Position i must describe index i, or a stored index would mark another language.
    bool usable = out.size() == static_cast<std::size_t>(QuovLocalizationSystem::kLanguageCount);
    // One bad row rejects the whole record. With indices 0, 1, 3, 2 and so on, the check fails at
    // position 2 and the loop stops there.
    for (std::size_t i = 0; usable && i < out.size(); ++i)
        usable = out[i].indexKey == static_cast<int>(i) && !out[i].key.empty();
    if (!usable) {
        engine::Log::Warning(std::string("Jurn_SelectLanguage: ") + kRecord +
                             " does not list the eight languages in index order; the built-in "
                             "list is used");
        return builtIn;
    }
    return out;
}

// ---- the page ---------------------------------------------------------------------

void Jurn_SelectLanguage::Awake() {
    auto& prefs = engine::Prefs::Shared();
    // Gives the preference a value on the first wake-up, before LanguageIndex is asked for the
    // current choice.
    if (!prefs.HasKey(LanguageKey()))
        prefs.SetInt(LanguageKey(), QuovLocalizationSystem::kEnglish);
    indexKey = QuovLocalizationSystem::LanguageIndex();
    if (engine::ui::Button* tick = btnSelectTickLanguage.get()) {
        tick->onClick.Clear();
        tick->onClick.Add(this, [this] {
            Brimo::look::PlayButtonSound();
            TickButtonSelect();
        });
    }
    // Remembers where the button rests while hidden, before the entrance moves it; ItemsOut brings
    // it back to this height.
    if (RectTransform* rt = btnSystem.get())
        btnSystemPos = rt->anchoredPosition;
}

// The confirm handler captures a raw `this`, so it must be gone from the button before the page
// is.
void Jurn_SelectLanguage::OnDestroy() {
    if (engine::ui::Button* tick = btnSelectTickLanguage.get())
        tick->onClick.RemoveAll(this);
}

void Jurn_SelectLanguage::RaiseTopBar(bool showBack) {
    if (Brimo::HomePanel* home = Brimo::HomePanel::Instance())
        home->callback_TopContent.Invoke(true, 0, showBack);
}

// A page without a canvas group counts as interactable, otherwise its confirm button could not
// work at all.
bool Jurn_SelectLanguage::interactable() const {
    const CanvasGroup* g = canvasGroup.get();
    return !g || g->interactable;
}

void Jurn_SelectLanguage::SetInteractable(bool on) {
    if (CanvasGroup* g = canvasGroup.get())
        g->interactable = on;
}

void Jurn_SelectLanguage::Init() {
    RaiseTopBar(true);
    // The first activation runs Awake, which must record the button's hidden position before the
    // entrance raises it.
    object().SetActive(true);
    // Each opening starts from an empty list; items kept from the previous one would lie under the
    // new ones.
    for (auto& h : listLanguage)
        if (Jurn_ItemLanguage* item = h.get())
            world().Destroy(&item->object());
    listLanguage.clear();
    RectTransform* content = contentLanguage.get();
    // Without a content object no items are made, and SelectLanguage below then only logs a
    // warning.
    for (std::size_t i = 0; content && i < listDataLanguage.size(); ++i) {
        Jurn_ItemLanguage* item =
            Jurn_ItemLanguage::Make(content->object(), "ItemLanguage" + std::to_string(i));
        // The tap passes on the list position, which is what SelectLanguage expects, and not the
        // item's indexKey.
        const int position = static_cast<int>(i);
        item->SetData(listDataLanguage[i], listDataLanguage[i].indexKey,
                      [self = handleAs<Jurn_SelectLanguage>(), position] {
                          if (Jurn_SelectLanguage* page = self.get()) {
                              Brimo::look::PlayButtonSound();
                              page->SelectLanguage(position);
                          }
                      });
        // Items hang downwards from the top of the column: position 3 lies at y = -3 * 158 = -474.
        Brimo::look::Place(item, {0.5f, 1}, {0, -position * kItemStep}, {820, kItemHeight},
                           {0.5f, 1});
        // Items wait at scale zero and inactive until ItemsIn shows them, so none is seen while
        // the page itself is still scaling.
        item->object().transform().setLocalScale(glm::vec3(0.0f));
        item->object().SetActive(false);
        listLanguage.push_back(item->handleAs<Jurn_ItemLanguage>());
    }
    // The stored index is a list position; out of range it reads as English.
    indexKey = QuovLocalizationSystem::LanguageIndex();
    // Runs after the items exist because it writes to their images. A language marked on an
    // earlier visit but not confirmed is forgotten here, since the stored index has just been read
    // again.
    SelectLanguage(indexKey);
    SelectLanguageFadeIn();
}

// Marks one item and unmarks the others without storing anything. The value m picks both sprite
// and colour: for index 2, item 2 gets entry 0 of the two arrays and the rest get entry 1. An
// index outside the list is refused before any mark changes, so the previous choice stands.
void Jurn_SelectLanguage::SelectLanguage(int index) {
    if (index < 0 || index >= static_cast<int>(listLanguage.size())) {
        engine::Log::Warning("Jurn_SelectLanguage: no language item " + std::to_string(index));
        return;
    }
    for (std::size_t i = 0; i < listLanguage.size(); ++i)
        if (Jurn_ItemLanguage* item = listLanguage[i].get()) {
            const int m = static_cast<int>(i) == index ? 0 : 1;
            item->mark = m;
            if (Image* select = item->Select.get()) {
                select->sprite = iconLanguage[static_cast<std::size_t>(m)];
                select->color = iconLanguageColour[static_cast<std::size_t>(m)];
            }
        }
    if (Jurn_ItemLanguage* item = listLanguage[static_cast<std::size_t>(index)].get())
        indexKey = item->indexKey;
}

void Jurn_SelectLanguage::TickButtonSelect() {
    // Input is off while the page animates, and ItemAnimationOut turns it off again, so a second
    // tap cannot start a second exit.
    if (!interactable())
        return;
    // Stored before the exit begins, so listeners of Callback_SelectLanguage already find the new
    // choice in the preferences.
    engine::Prefs::Shared().SetInt(LanguageKey(), indexKey);
    ItemAnimationOut();
    RaiseTopBar(false);
}

// Fires the same event as the end of the exit, but stores nothing and leaves the page as it is.
void Jurn_SelectLanguage::ReturnSelectLanguage() {
    Callback_SelectLanguage.Invoke();
}

void Jurn_SelectLanguage::SelectLanguageFadeIn() {
    // Input stays off until the entrance has finished. With eight items and a fadeTime of 0.3 that
    // is 0.3 for the page, 1.0 for the items and 0.5 for the button, about 1.8 seconds in all.
    SetInteractable(false);
    if (CanvasGroup* g = canvasGroup.get())
        g->alpha = 1;
    engine::KillTweens(object());
    object().transform().setLocalScale({1.3f, 1.2f, 1.2f});
    auto self = handleAs<Jurn_SelectLanguage>();
    DOScale(RectOf(object()), 1.0f, fadeTime).SetEase(engine::Ease::OutQuart).OnComplete([self] {
        if (Jurn_SelectLanguage* page = self.get())
            page->ItemAnimationIn();
    });
}

void Jurn_SelectLanguage::ItemAnimationIn() {
    // Restarting replaces a running entrance; two at once would reset each other's items to zero.
    StopRoutine(in_);
    in_ = StartRoutine(ItemsIn());
}

void Jurn_SelectLanguage::ItemAnimationOut() {
    SetInteractable(false);
    StopRoutine(out_);
    out_ = StartRoutine(ItemsOut());
}

engine::Routine Jurn_SelectLanguage::ItemsIn() {
    for (auto& h : listLanguage)
        if (Jurn_ItemLanguage* item = h.get()) {
            item->object().transform().setLocalScale(glm::vec3(0.0f));
            item->object().SetActive(true);
        }
    for (std::size_t i = 0; i < listLanguage.size(); ++i) {
        if (Jurn_ItemLanguage* item = listLanguage[i].get())
            DOScale(RectOf(item->object()), 1.0f, 0.3f).SetEase(engine::Ease::InSine);
        // There is no pause after the last item. Writing i + 1 on the left also avoids size() - 1,
        // which would wrap around on an empty list.
        if (i + 1 < listLanguage.size())
            co_await engine::WaitForSeconds{0.1f};
    }
    // Lets the last item finish its 0.3 second growth before the button starts to move.
    co_await engine::WaitForSeconds{0.3f};
    if (RectTransform* rt = btnSystem.get()) {
        // A downward move left from an earlier exit would otherwise pull against this one.
        engine::KillTweens(rt->object());
        auto self = handleAs<Jurn_SelectLanguage>();
        // Confirmable only once the button is in place.
        DOAnchorPosY(*rt, kConfirmShownHeight, 0.5f)
            .SetEase(engine::Ease::InSine)
            .OnComplete([self] {
                if (Jurn_SelectLanguage* page = self.get())
                    page->SetInteractable(true);
            });
    } else {
        // With no button to wait for, input comes on as soon as the items are in.
        SetInteractable(true);
    }
}

engine::Routine Jurn_SelectLanguage::ItemsOut() {
    // An entrance still running would go on scaling items up while this routine shrinks them.
    StopRoutine(in_);
    for (auto& h : listLanguage)
        if (Jurn_ItemLanguage* item = h.get()) {
            engine::KillTweens(item->object());
            // Items still growing are set to full size, so all of them shrink from the same scale.
            item->object().transform().setLocalScale(glm::vec3(1.0f));
        }
    for (std::size_t i = 0; i < listLanguage.size(); ++i) {
        if (Jurn_ItemLanguage* item = listLanguage[i].get())
            DOScale(RectOf(item->object()), 0.0f, 0.25f).SetEase(engine::Ease::OutSine);
        if (i + 1 < listLanguage.size())
            co_await engine::WaitForSeconds{0.1f};
    }
    if (RectTransform* rt = btnSystem.get()) {
        engine::KillTweens(rt->object());
        DOAnchorPosY(*rt, btnSystemPos.y, 0.5f).SetEase(engine::Ease::OutSine);
        // Waits out the button's move, which also takes 0.5 seconds.
        co_await engine::WaitForSeconds{0.5f};
    }
    co_await engine::WaitForSeconds{0.25f};
    // The event comes while the page is still active; it is deactivated about 0.1 seconds later.
    // With eight items and a button the event fires at 0.7 + 0.5 + 0.25 = 1.45 seconds.
    Callback_SelectLanguage.Invoke();
    if (CanvasGroup* g = canvasGroup.get()) {
        g->alpha = 1;
        auto self = handleAs<Jurn_SelectLanguage>();
        // Alpha is already 1, so this tween changes nothing visible and acts as a short delay
        // before the page goes inactive.
        DOFade(*g, 1.0f, 0.1f).SetEase(engine::Ease::OutQuart).OnComplete([self] {
            if (Jurn_SelectLanguage* page = self.get())
                page->object().SetActive(false);
        });
    } else {
        object().SetActive(false);
    }
}

// ---- look ---------------------------------------------------------------------------

Jurn_SelectLanguage* Jurn_SelectLanguage::Create(Parent parent) {
    namespace look = Brimo::look;
    RectTransform* rootRt = MakeRect(parent, "SelectLanguage");
    rootRt->Stretch();
    engine::Object& root = rootRt->object();
    auto* group = root.AddComponent<CanvasGroup>();
    Image* back = look::Backdrop(root);
    // The backdrop takes the taps that miss the page's own controls, so they do not reach what
    // lies behind.
    back->raycastTarget = true;
    Text* title = look::Label(root, "Title", look::Tr("SELECT LANGUAGE"), 72, look::kGold);
    look::Place(title, {0.5f, 1}, {0, -210}, {900, 110}, {0.5f, 1});
    title->bestFit = true;
    title->minSize = 40;
    title->maxSize = 72;
    RectTransform* content = MakeRect(root, "contentLanguage");
    // The column is sized for eight items, 8 * 158 = 1264 high; a longer list needs a new figure
    // here.
    look::Place(content, {0.5f, 1}, {0, -350}, {820, 8 * kItemStep}, {0.5f, 1});
    content->object().AddComponent<Jurn_DataLanguage>();

    RectTransform* system = MakeRect(root, "btnSystem");
    // Starts out of sight: 300 below the bottom edge and 150 high, its top is still 150 short of
    // the page. ItemsIn raises it to kConfirmShownHeight.
    look::Place(system, {0.5f, 0}, {0, -300}, {820, 150}, {0.5f, 0});
    engine::ui::Button* tick = look::Pill(system->object(), "btnSelectTickLanguage",
                                          look::Tr("CONFIRM"), {820, 150}, look::kGreen, 75);
    RectOf(tick->object()).Stretch();

    // Fields before the page wakes: its wake-up reads them. The object sleeps
    // while they are set, so the wake-up comes with the first Init.
    root.SetActive(false);
    auto* page = root.AddComponent<Jurn_SelectLanguage>();
    page->listDataLanguage = LoadLanguages();
    page->contentLanguage = content->handleAs<RectTransform>();
    page->btnSelectTickLanguage = tick->handleAs<engine::ui::Button>();
    page->btnSystem = system->handleAs<RectTransform>();
    page->iconLanguage = {Sprite::Circle(), Sprite::Ring(10.0f)};
    page->iconLanguageColour = {look::kGreen, look::kMuted};
    page->canvasGroup = group->handleAs<CanvasGroup>();
    page->rectTransform = rootRt->handleAs<RectTransform>();
    return page;
}
