/*
 * Runs the hunter's turn, for a finger or for a bot. Show hops the chameleon onto its perch and
 * Play gives it licks; a tap then goes through FingerDown and CheckCollider to Lick, which starts
 * LickMotion and blocks further licks until its time is up. The bot replaces Play and calls Lick
 * directly. LateUpdate redraws the tongue from the mouth to the moving tip each frame and, during
 * a catch, carries the dragonfly along. Hits and misses are reported to the game controller.
 */
#include "games/arcade/chameleon/st_camaleonte.h"

#include "games/arcade/chameleon/chameleon_rules.h"
#include "games/arcade/chameleon/st_game_controller.h"
#include "games/arcade/chameleon/st_libellula.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_engine.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

// Shared by the human and the bot hunter, so one SwapID call changes the player for both; calling
// it on each would switch back.
int ST_Camaleonte::playerID = 0;

namespace {

void Report(int player, int score) {
    if (Brimo::ST_GameController* c = Brimo::ST_GameController::Instance())
        c->UpdateScore(player, score);
}

// Gives the first match in the order of the query, or null when nothing found has the tag.
engine::Collider2D* Tagged(const std::vector<engine::Collider2D*>& found, std::string_view tag) {
    for (engine::Collider2D* c : found)
        if (c && c->object().tag() == tag)
            return c;
    return nullptr;
}

} // namespace

int ZoneOfCollider(const engine::Collider2D* collider, int fallback) {
    // Without a collider there is neither number nor name to read, so the fallback decides.
    if (!collider)
        return chameleon::ZoneOf(-1, {}, fallback);
    const ST_LickZone* z = collider->object().GetComponent<ST_LickZone>();
    return chameleon::ZoneOf(z ? z->zone : -1, collider->object().name(), fallback);
}

ST_Libellula* ST_Camaleonte::Palla() const {
    const Brimo::ST_GameController* c = Brimo::ST_GameController::Instance();
    return c ? c->player2.get() : nullptr;
}

// ---- turn ------------------------------------------------------------------------

void ST_Camaleonte::Start() {
    // The static id outlives a match, so it has to be set back to red here.
    playerID = 0;
    isCatch = false;
    SwapColor();
}

engine::Routine ST_Camaleonte::Show() {
    transform().setLocalPosition(kHidden);
    co_await engine::WaitForSeconds{2.0f};
    // One hop of height 1 up to the perch; the turn goes on as it starts.
    engine::Handle<engine::Object> self = object().handle();
    const glm::vec3 from = transform().localPosition();
    // The tween runs t from 0 to 1. The start offset fades out while 4t(1 - t) adds the arc, which
    // peaks at 1 for t 0.5: from y -3 the middle is at -1.5 + 1 = -0.5, and the end is exactly 0.
    engine::Tween jump = engine::tween::To(
        [] { return 0.0f; },
        [self, from](float t) {
            if (engine::Object* o = self.get())
                o->transform().setLocalPosition(
                    {from.x * (1 - t), from.y * (1 - t) + 4.0f * t * (1 - t), 0.0f});
        },
        1.0f, 0.5f);
    // Binding the hop to the object lets SlideDown stop it through KillTweens.
    engine::BindTo(jump, object());
}

void ST_Camaleonte::SlideDown() {
    // A hop still running would write the same local position as the slide, so it is stopped
    // first.
    engine::KillTweens(object());
    engine::DOLocalMove(transform(), kHidden, 0.3f);
}

engine::Routine ST_Camaleonte::Play(int licks) {
    co_await engine::WaitForSeconds{0.5f};
    // Taps are refused while count is 0 or less, so this line opens the turn.
    count = std::max(1, licks);
    // The test is <= 0 because a catch sets count to 0 and CheckCollider still takes one off,
    // leaving -1.
    co_await engine::WaitUntil([this] { return count <= 0; });
    // A catch ends the wait at the tap itself. The tongue's motion takes 0.35 seconds, so this
    // pause lets it finish before the chameleon slides away.
    co_await engine::WaitForSeconds{0.5f};
    SlideDown();
}

void ST_Camaleonte::SwapID() {
    isCatch = false;
    object().SetActive(true);
    playerID = playerID == 0 ? 1 : 0;
    SwapColor();
}

void ST_Camaleonte::SwapColor() {
    const glm::vec4 c = color[playerID == 0 ? 0 : 1];
    for (const auto& s : sprites)
        if (engine::SpriteRenderer* r = s.get())
            r->color = c;
    for (const auto& h : hands)
        if (engine::LineRenderer* l = h.get())
            l->startColor = l->endColor = c;
}

// ---- taps ------------------------------------------------------------------------

void ST_Camaleonte::Update() {
    // The handlers are added on the first update only; without the flag each frame would add
    // another pair and one tap would count many times.
    if (!listening_) {
        listening_ = true;
        gestures_.OnFingerDown.Add([this](const engine::Gestures::Finger& f) {
            if (engine::Camera* cam = engine::Camera::Main(world())) {
                glm::vec3 p = cam->ScreenToWorldPoint({f.screenPosition, 0.0f});
                p.z = 0.0f;
                FingerDown(f.index, p, f.startedOverGui);
            }
        });
        gestures_.OnFingerUp.Add([this](const engine::Gestures::Finger& f) { FingerUp(f.index); });
    }
    // Unscaled time keeps the finger tracking independent of the game's time scale.
    gestures_.Update(world().input(), engine::Time::unscaledDeltaTime(),
                     [](glm::vec2 p) { return engine::ui::UiSystem::IsPointerOverUI(p); });
}

void ST_Camaleonte::OnDisable() {
    // A lift that happens while disabled would go unseen, and a finger left on record makes
    // FingerDown refuse every later tap.
    finger = -1;
}

void ST_Camaleonte::FingerDown(int fingerId, glm::vec3 point, bool overUi) {
    // A tap needs a lick left, no lick in progress and no other finger held, and must not begin on
    // the interface.
    if (overUi || count <= 0 || finger >= 0 || isPlaying)
        return;
    finger = fingerId;
    isCatch = false;
    StartRoutine(CheckCollider(point));
}

void ST_Camaleonte::FingerUp(int fingerId) {
    // Lifting some other finger must not free the one that made the lick.
    if (fingerId == finger)
        finger = -1;
}

engine::Routine ST_Camaleonte::CheckCollider(glm::vec3 worldPosition) {
    const std::vector<engine::Collider2D*> found =
        engine::Physics2D::OverlapCircleAll(glm::vec2(worldPosition), kTapRadius);
    if (found.empty())
        co_return; // a tap on nothing costs nothing
    // The catch is settled at the tap, wherever the dragonfly flies during the lick.
    engine::Collider2D* hit = Tagged(found, ST_Libellula::kTag);
    if (hit) {
        // No licks remain after a catch. Clearing isPlaying makes sure that Lick below does not
        // turn the catching lick away.
        count = 0;
        isPlaying = false;
        isCatch = true;
        if (ST_Libellula* d = Palla())
            d->Catch();
        Report(playerID, 0);
    } else {
        // Touching any other collider, such as a lick zone, is a miss, and the first one found
        // chooses the bend.
        hit = found.front();
    }
    co_await Lick(worldPosition, ZoneOfCollider(hit, 0));
    // The lick is paid for after its motion, so a turn ending on a miss does not close while the
    // tongue is still out.
    count -= 1;
    if (!isCatch)
        Report(playerID, -1);
}

// ---- lick ------------------------------------------------------------------------

engine::Routine ST_Camaleonte::Lick(glm::vec3 point, int area) {
    if (isPlaying)
        co_return;
    isPlaying = true;
    // The motion runs as its own routine, so the lock lasts kLickSeconds even if the motion stops
    // early because an object is gone.
    StartRoutine(LickMotion(point, std::clamp(area, 0, chameleon::kZones - 1)));
    co_await engine::WaitForSeconds{kLickSeconds};
    isPlaying = false;
}

engine::Routine ST_Camaleonte::LickMotion(glm::vec3 point, int area) {
    engine::Object* b = body.get();
    engine::Object* root = beginPos.get();
    engine::Object* tip = endPos.get();
    if (!b || !root || !tip)
        co_return;
    const float a = chameleon::LickAngle(glm::vec2(b->transform().position()), glm::vec2(point));
    tol = chameleon::Bend(areas[static_cast<std::size_t>(area)], a);
    engine::DOLocalRotate(b->transform(), {0.0f, 0.0f, a}, 0.1f);
    // The tip begins at the mouth, so the tongue grows out of it instead of from where the last
    // lick ended.
    tip->transform().setPosition(root->transform().position());
    co_await engine::WaitForSeconds{0.1f};
    // Objects may be destroyed during a wait, so the handles are asked again before the plain
    // pointers are used.
    if (!endPos.get() || !beginPos.get())
        co_return;
    engine::DOMove(tip->transform(), {point.x, point.y, 0.0f}, 0.05f);
    co_await engine::WaitForSeconds{0.05f};
    if (!endPos.get() || !beginPos.get())
        co_return;
    if (Brimo::AudioInGame* audio = Brimo::AudioInGame::Instance())
        audio->Play("Slurp");
    if (engine::Object* fx = effect.get()) {
        fx->transform().setPosition({point.x, point.y, 0.0f});
        fx->SetActive(true);
        // A ring still growing from an earlier lick is stopped before its scale is set back to
        // 0.2.
        engine::KillTweens(*fx);
        fx->transform().setLocalScale(glm::vec3(0.2f));
        engine::Handle<engine::Object> h = fx->handle();
        engine::DOScale(fx->transform(), 1.0f, 0.2f).OnComplete([h] {
            if (engine::Object* o = h.get())
                o->SetActive(false);
        });
    }
    // While this is set, LateUpdate keeps the dragonfly on the tip; a miss pulls back an empty
    // tongue.
    dragging_ = isCatch;
    engine::DOMove(tip->transform(), root->transform().position(), 0.1f);
    co_await engine::WaitForSeconds{0.1f};
    dragging_ = false;
    if (!body.get())
        co_return;
    engine::DOLocalRotate(b->transform(), glm::vec3(0.0f), 0.1f);
    // The dragonfly has reached the mouth by now, so it disappears as if swallowed.
    if (isCatch)
        if (ST_Libellula* d = Palla())
            d->object().SetActive(false);
    co_await engine::WaitForSeconds{0.1f};
    EmptyTongue();
}

void ST_Camaleonte::EmptyTongue() {
    for (const auto& t : tongue)
        if (engine::LineRenderer* l = t.get())
            l->setPositionCount(0);
}

void ST_Camaleonte::LateUpdate() {
    if (dragging_)
        if (ST_Libellula* d = Palla())
            if (engine::Object* tip = endPos.get()) {
                // Catch is repeated each frame before placing, so the dragonfly is held as caught
                // for the whole way back.
                d->Catch();
                d->Place(glm::vec2(tip->transform().position()));
            }
    DrawTongue();
}

void ST_Camaleonte::DrawTongue() {
    engine::Object* root = beginPos.get();
    engine::Object* tip = endPos.get();
    engine::Object* b = body.get();
    if (!root || !tip || !b)
        return;
    const glm::vec3 rootAt = root->transform().position();
    const glm::vec3 tipAt = tip->transform().position();
    const glm::vec3 d = tipAt - rootAt;
    // Below a length of 0.00001 the tip is in the mouth and there is nothing to draw.
    if (d.x * d.x + d.y * d.y < 1e-10f) {
        EmptyTongue();
        return;
    }
    // The zone under the tip bends the tongue; the dragonfly it carries does not count.
    const std::vector<engine::Collider2D*> found =
        engine::Physics2D::OverlapCircleAll(glm::vec2(tipAt), kTapRadius);
    // With no zone under the tip the last bend applies, whereas a tap without a zone number uses
    // the first.
    const int zone = ZoneOfCollider(Tagged(found, ST_LickZone::kTag), 2);
    const float a = chameleon::LickAngle(glm::vec2(b->transform().position()), glm::vec2(tipAt));
    tol = chameleon::Bend(areas[static_cast<std::size_t>(zone)], a);
    // The curve is shaped about the perch, where the chameleon sits.
    const engine::Object* perch = object().parent();
    const glm::vec3 origin = perch ? perch->transform().position() : glm::vec3(0.0f);
    const glm::vec3 p0 = rootAt - origin;
    const glm::vec3 p3 = tipAt - origin;
    // The control points scale the sum of both ends, not their difference, so the result depends
    // on the origin; that is why the perch is subtracted first and added back later. With ends (0,
    // 1.25) and (2, 8), factors 0.35 and 0.65 and tol (-1, 0), they are about (-0.3, 3.24) and
    // (2.3, 6.01): opposite bends that make an S.
    const glm::vec3 p1 = x1 * (p3 + p0) + tol;
    const glm::vec3 p2 = x2 * (p3 + p0) - tol;
    // At least one step, as the loop divides by n. With 24 steps the line has 25 points, the mouth
    // included.
    const int n = std::max(1, numberPoints);
    std::vector<glm::vec3> points;
    points.reserve(static_cast<std::size_t>(n) + 1);
    points.push_back({rootAt.x, rootAt.y, 0.0f});
    for (int i = 1; i <= n; ++i) {
        const glm::vec3 p =
            chameleon::Bezier(static_cast<float>(i) / static_cast<float>(n), p0, p1, p2, p3) +
            origin;
        points.push_back({p.x, p.y, 0.0f});
    }
    for (const auto& t : tongue)
        if (engine::LineRenderer* l = t.get())
            l->SetPositions(points);
}

// ---- bot -------------------------------------------------------------------------

engine::Routine ST_Camaleonte_Bot::Play(int licks) {
    co_await engine::WaitForSeconds{1.0f};
    int left = std::max(1, licks);
    // The level is clamped because it indexes a list of three.
    const float chance = winRate[static_cast<std::size_t>(std::clamp(difficulty, 0, 2))];
    while (left > 0) {
        ST_Libellula* target = Palla();
        if (!target)
            break;
        // The zone is looked up 3 units to the left of the dragonfly: for one at x 1 the query is
        // centred on x -2.
        const glm::vec2 aside = glm::vec2(target->transform().position()) - glm::vec2(3.0f, 0.0f);
        const std::vector<engine::Collider2D*> found =
            engine::Physics2D::OverlapCircleAll(aside, kTapRadius);
        // With a chance of 0.3, a draw of 0.2 catches and a draw of 0.45 misses; where the tongue
        // lands plays no part.
        if (chance > engine::Random::Value()) {
            target->Catch();
            // Set before the lick, because LickMotion reads it to decide whether to drag the
            // dragonfly home.
            isCatch = true;
            const int zone = found.empty() ? 0 : ZoneOfCollider(found.front(), 0);
            co_await Lick(target->transform().position(), zone);
            Report(playerID, 0);
            if (ST_Libellula* d = Palla())
                d->object().SetActive(false);
            break;
        }
        // A miss licks at a random point of the flight area. The y range runs from the bottom
        // corner up to the top one.
        const glm::vec3 point{engine::Random::Range(TopLeft.x, BottomRight.x),
                              engine::Random::Range(BottomRight.y, TopLeft.y), 0.0f};
        const int zone = ZoneOfCollider(Tagged(found, ST_LickZone::kTag), 0);
        co_await Lick(point, zone);
        Report(playerID, -1);
        --left;
        co_await engine::WaitForSeconds{1.0f};
    }
    SlideDown();
}

// ---- eyes ------------------------------------------------------------------------

void ST_Eye::Update() {
    const engine::Object* t = target.get();
    if (!t)
        return;
    const glm::vec2 d = glm::vec2(t->transform().position()) - glm::vec2(transform().position());
    // An eye exactly on its target has no direction to look in and keeps its last rotation.
    if (d.x == 0.0f && d.y == 0.0f)
        return;
    transform().setEulerAngles({0.0f, 0.0f, chameleon::EyeAngle(d)});
}
