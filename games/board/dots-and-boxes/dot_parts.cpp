/*
 * Links a grid's lines and boxes by collider overlap and answers which boxes a drawn line closes
 * or may lead to. Set-up must run with the colliders in place, since the links come from a physics
 * query at that moment; afterwards selectedLineCount and isSelected, advanced from outside these
 * methods, drive the queries. Fill then grows a box and reports it through CheckEndGameAction.
 */
#include "games/board/dots-and-boxes/dot_parts.h"

#include "games/board/dots-and-boxes/dot_board_manager.h"
#include "games/board/dots-and-boxes/dot_game_manager.h"

#include "engine/core/object.h"
#include "engine/core/tweens.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"

namespace Games::_63_DOTSBOXES::Scripts {
namespace {

// The components of type T on the colliders overlapping `circle`.
template <class T> std::vector<engine::Handle<T>> Overlapping(engine::CircleCollider2D* circle) {
    std::vector<engine::Handle<T>> out;
    if (!circle)
        return out;
    const glm::vec2 centre(circle->transform().position());
    for (engine::Collider2D* hit :
         engine::Physics2D::Of(circle->world()).scene().OverlapCircleAll(centre, circle->radius()))
        if (T* part = hit->GetComponent<T>())
            out.push_back(part->template handleAs<T>());
    return out;
}

} // namespace

// ---- lines ------------------------------------------------------------------------

void DotLine::SetUpData() {
    if (!circleCollider2D)
        if (auto* c = GetComponentInChildren<engine::CircleCollider2D>())
            circleCollider2D = c->handleAs<engine::CircleCollider2D>();
    if (!spriteRenderer)
        if (auto* s = GetComponentInChildren<engine::SpriteRenderer>())
            spriteRenderer = s->handleAs<engine::SpriteRenderer>();
    // Assigned, not appended, so a repeated set-up replaces old links instead of doubling them.
    linkedBoxes = Overlapping<DotBox>(circleCollider2D.get());
    linkedDots = Overlapping<DotDot>(circleCollider2D.get());
    isSelected = false;
    EnableTouchAction();
    if (auto* sprite = spriteRenderer.get())
        sprite->transform().setLocalScale(StartScale());
}

glm::vec3 DotLine::StartScale() const {
    // A column starts with no width and a row with no height; any tag other than kColumnTag counts
    // as a row.
    return object().tag() == kColumnTag ? glm::vec3(0.0f, 1.0f, 1.0f) : glm::vec3(1.0f, 0.0f, 1.0f);
}

std::vector<DotBox*> DotLine::ClosedBoxes() const {
    std::vector<DotBox*> out;
    for (const auto& box : linkedBoxes)
        if (box && box->selectedLineCount >= 4)
            out.push_back(box.get());
    return out;
}

std::vector<DotBox*> DotLine::GetBoxesToFill() const {
    std::vector<DotBox*> out;
    auto threeSided = [&out](const DotLine& line) {
        for (const auto& box : line.linkedBoxes)
            if (box && box->selectedLineCount == 3)
                out.push_back(box.get());
    };
    threeSided(*this);
    for (const auto& dot : linkedDots) {
        if (!dot)
            continue;
        // This line itself is among the lines at its dots, so while it is undrawn its own boxes
        // are added a second time.
        for (const auto& line : dot->linkedLines)
            if (line && !line->isSelected)
                threeSided(*line);
    }
    return out;
}

void DotLine::OnSelectLine() {
    // isRed is shared by the whole class, so a tap can test the turn without a link to the board.
    if (!touchAction_ || (DotGameManager::IsBot && !DotBoardManager::isRed))
        return;
    if (OnSelectLineAction)
        OnSelectLineAction(*this);
}

// ---- boxes ------------------------------------------------------------------------

void DotBox::SetUpData() {
    if (!spriteRenderer)
        if (auto* s = GetComponentInChildren<engine::SpriteRenderer>())
            spriteRenderer = s->handleAs<engine::SpriteRenderer>();
    dotLines = Overlapping<DotLine>(GetComponent<engine::CircleCollider2D>());
    selectedLineCount = 0;
    isChecked = false;
    filling_ = false;
    if (auto* sprite = spriteRenderer.get())
        sprite->transform().setLocalScale({0.0f, 0.0f, 1.0f});
}

DotLine* DotBox::GetMissingLine() const {
    for (const auto& line : dotLines)
        if (line && !line->isSelected)
            return line.get();
    return nullptr;
}

// filling_ turns true at once and isChecked after the growth, so a second call within the 0.2 s
// between them returns false and the box is filled once.
bool DotBox::Fill(glm::vec4 colour) {
    if (isChecked || filling_)
        return false;
    filling_ = true;
    engine::SpriteRenderer* sprite = spriteRenderer.get();
    if (!sprite) {
        // With no sprite there is nothing to grow: the box counts as filled now, and the callback
        // runs before this call returns.
        isChecked = true;
        if (CheckEndGameAction)
            CheckEndGameAction();
        return true;
    }
    sprite->color = colour;
    // The tween may outlive the box, so its callback goes through a handle and does nothing when
    // the box is gone.
    engine::Handle<DotBox> self = handleAs<DotBox>();
    engine::DOScale(sprite->transform(), glm::vec3(kFilledScale, kFilledScale, 1.0f), kFillTime)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            if (DotBox* box = self.get()) {
                box->isChecked = true;
                if (box->CheckEndGameAction)
                    box->CheckEndGameAction();
            }
        });
    return true;
}

} // namespace Games::_63_DOTSBOXES::Scripts
