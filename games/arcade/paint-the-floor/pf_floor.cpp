/*
 * Fits the floor to the camera's view and turns painted texels into percentages. InitFloor
 * measures the view, scales the floor to it, sets the walls just outside and spreads the path
 * points within. During play, Update counts first and reports second, because PFUpdateScore sends
 * what ShowScore has just stored. Outside play both return early, so the last scores stay as they
 * are.
 */
#include "games/arcade/paint-the-floor/pf_floor.h"

#include "games/arcade/paint-the-floor/pf_manager.h"
#include "games/arcade/paint-the-floor/pf_path.h"

#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/color_counter.h"

#include <string>
#include <vector>

PFBounds OrthographicBounds(const engine::Camera* camera) {
    if (!camera || !camera->orthographic) {
        engine::Log::Warning("The camera " + (camera ? camera->name() : std::string("(none)")) +
                             " is not Orthographic!");
        return {};
    }
    // Extents are half sizes: a half height of 20 with an aspect of 0.5 gives a half width of 10,
    // and InitFloor doubles both for a floor of 20 by 40.
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = halfHeight * camera->aspect();
    const glm::vec3 p = camera->transform().position();
    return {{p.x, p.y, 0.0f}, {halfWidth, halfHeight, 0.0f}};
}

// ---- set-up -----------------------------------------------------------------------

void PFFloor::InitFloor() {
    // An unset camera handle falls back to the main camera.
    engine::Camera* cam = camera ? camera.get() : engine::Camera::main();
    cameraBounds = OrthographicBounds(cam);
    const float w = cameraBounds.extents.x, h = cameraBounds.extents.y;
    transform().setLocalScale({2 * w, 2 * h, 1.0f});

    auto place = [](engine::BoxCollider2D* wall, glm::vec2 at) {
        if (wall)
            wall->transform().setLocalPosition({at, 0.0f});
    };
    place(topWall.get(), {0, h + kWallGap});
    place(bottomWall.get(), {0, -h - kWallGap});
    place(leftWall.get(), {-w - kWallGap, 0});
    place(rightWall.get(), {w + kWallGap, 0});

    LayOutPaths(w, h);
}

// Rows of six from the top left.
void PFFloor::LayOutPaths(float halfWidth, float halfHeight) {
    engine::Object* holder = spawnPrefab.get();
    if (!holder)
        return;
    std::vector<engine::Object*> points;
    // Only direct children with a PFPath count, and their order under the holder is the order in
    // which they fill the rows.
    for (engine::Object* child : holder->children())
        if (child->GetComponent<PFPath>())
            points.push_back(child);
    const int n = static_cast<int>(points.size());
    const int rows = n / kPathColumns;
    // Fewer than six points give zero rows, and stepY below divides by the number of rows.
    if (rows == 0) {
        engine::Log::Warning("PFFloor: " + std::to_string(n) +
                             " path points cannot fill a row of six; they are not laid out");
        return;
    }
    const float maxX = halfWidth - kPathMargin, maxY = halfHeight - kPathMargin;
    // With a maxX of 9 the step is 3. Point 7 then falls in column 1 of row 1, so its x is -6 and
    // its y is one stepY below the top row.
    const float stepX = 2 * maxX / kPathColumns;
    const float stepY = 2 * maxY / static_cast<float>(rows);
    for (int i = 0; i < n; ++i)
        points[static_cast<size_t>(i)]->transform().setLocalPosition(
            {stepX * static_cast<float>(i % kPathColumns) - maxX,
             maxY - stepY * static_cast<float>(i / kPathColumns), 0.0f});
}

// ---- play -------------------------------------------------------------------------

void PFFloor::Update() {
    ShowScore();
    PFUpdateScore();
}

void PFFloor::ShowScore() {
    const Brimo::PFManager* m = manager.get();
    if (!m || !m->isPlayingGame)
        return;
    const std::int64_t all = engine::ColorCounter::Total(world());
    // A total of 0 becomes 1, so an empty count gives 0 percent and not a division by zero.
    total = all == 0 ? 1 : all;
    const engine::ColorCounter* counter = colorCounter.get();
    const std::int64_t blue = counter ? counter->Count(blueColor) : 0;
    const std::int64_t red = counter ? counter->Count(redColor) : 0;
    // Multiplying before the whole-number division keeps the share: 58 of 232 texels gives 25,
    // while 58 / 232 alone would already be 0. Both scores round down, so a full floor can add up
    // to 99.
    BlueScore = static_cast<int>(100 * blue / total);
    RedScore = static_cast<int>(100 * red / total);
    // Keeps the sum at 100 by letting blue give way: 60 red with 45 blue would become 60 and 40.
    if (BlueScore + RedScore >= 100)
        BlueScore = 100 - RedScore;
}

void PFFloor::PFUpdateScore() {
    const Brimo::PFManager* m = manager.get();
    if (!m || !m->isPlayingGame)
        return;
    using Brimo::MatchLink;
    // Sent on each update during play, whether or not the score has changed.
    MatchLink::ReportScore(GamePlayer::P1, RedScore, MatchLink::NotiType::NoScore, false);
    MatchLink::ReportScore(GamePlayer::P2, BlueScore, MatchLink::NotiType::NoScore, false);
}
