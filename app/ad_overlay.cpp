/*
 * Paints the ad state the SDK reports and turns a touch on the close button into a close request.
 * Each draw takes a fresh snapshot, lays down the visible banner strips, then, if a full-screen ad
 * is up, covers them with a dimmed backdrop and a card. Input reads the same state, so a tap can
 * close the ad only under the condition that also draws the button. Nothing is remembered between
 * frames here; the SDK holds it all.
 */
#include "app/ad_overlay.h"

#include "engine/app/app_info.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/text.h"
#include "platform/ads/ads_sdk.h"

#include <cmath>
#include <string>

namespace app {
namespace {

using engine::gfx::Rect;
using engine::gfx::ShapeDesc;
using engine::gfx::ShapeKind;

// Absolute pixels, unlike the card, which follows the screen size. On a 1080 x 1920 screen this is
// 120 from the right edge and 140 below the top. Hit test and drawing share both constants, so
// they move together.
constexpr glm::vec2 kCloseCentre{960, 1780};
constexpr float kCloseRadius = 60;

glm::vec2 Screen() {
    return {static_cast<float>(engine::Application::ScreenWidth()),
            static_cast<float>(engine::Application::ScreenHeight())};
}

void Label(engine::gfx::Renderer& r, const std::string& text, Rect box, float size,
           glm::vec4 colour, bool bold = true) {
    engine::gfx::TextStyle style;
    style.size = size;
    style.colour = colour;
    style.bold = bold;
    r.Text().Draw(text, box, style);
}

void RoundedRect(engine::gfx::Renderer& r, glm::vec2 centre, glm::vec2 size, float radius,
                 glm::vec4 colour) {
    ShapeDesc d;
    d.kind = ShapeKind::RoundedRect;
    // The shape is built at half size and stretched by draw.size, so the corner radius is halved
    // too: a 920 x 1380 card with radius 60 becomes a 460 x 690 shape with radius 30.
    d.width = static_cast<int>(size.x / 2);
    d.height = static_cast<int>(size.y / 2);
    d.cornerRadius = radius / 2;
    engine::gfx::SpriteDraw draw;
    draw.position = centre;
    draw.size = size;
    draw.tint = colour;
    r.DrawSprite(r.CreateSprite(d), draw);
}

void Circle(engine::gfx::Renderer& r, glm::vec2 centre, float radius, glm::vec4 colour) {
    ShapeDesc d;
    d.kind = ShapeKind::Circle;
    d.width = d.height = static_cast<int>(radius);
    engine::gfx::SpriteDraw draw;
    draw.position = centre;
    draw.size = glm::vec2(radius * 2);
    draw.tint = colour;
    r.DrawSprite(r.CreateSprite(d), draw);
}

} // namespace

bool AdOverlay::InCloseButton(glm::vec2 p) {
    // The touch area reaches 78 pixels from the centre, 18 beyond the drawn edge, so a near miss
    // still counts.
    return glm::distance(p, kCloseCentre) <= kCloseRadius * 1.3f;
}

void AdOverlay::OnInput(engine::World&) {
    const auto shown = ads_.Showing();
    if (!shown.full_screen || !shown.full_screen->close_available)
        return;
    for (const auto& t : engine::Input::touches())
        if (t.phase == engine::TouchPhase::Began && InCloseButton(t.position)) {
            ads_.Close();
            return;
        }
}

void AdOverlay::Draw(engine::World&, engine::gfx::Renderer& r) {
    const auto shown = ads_.Showing();
    const glm::vec2 screen = Screen();
    for (const auto& banner : shown.inline_ads) {
        if (!banner.visible)
            continue;
        const float h = banner.collapsible ? 220.0f : 160.0f;
        // y is the strip's bottom edge: a collapsible top banner on a 1920-high screen starts at
        // 1700.
        const float y = banner.position == platform::BannerPosition::Top ? screen.y - h : 0.0f;
        r.FillRect({0, y, screen.x, h}, {0.93f, 0.93f, 0.95f, 1});
        // The 4-pixel line lies on the edge facing the middle of the screen.
        r.FillRect(
            {0, banner.position == platform::BannerPosition::Top ? y : y + h - 4, screen.x, 4},
            {0.75f, 0.75f, 0.8f, 1});
        Label(r, banner.label.empty() ? "Advertisement" : banner.label,
              {0, y + h * 0.45f, screen.x, h * 0.5f}, 40, {0.25f, 0.27f, 0.35f, 1});
        if (!banner.headline.empty())
            Label(r, banner.headline, {0, y, screen.x, h * 0.45f}, 30, {0.4f, 0.42f, 0.5f, 1},
                  false);
    }
    if (!shown.full_screen)
        return;
    const auto& ad = *shown.full_screen;
    r.FillRect({0, 0, screen.x, screen.y}, {0.02f, 0.03f, 0.08f, 0.92f});
    const glm::vec2 centre = screen * 0.5f;
    RoundedRect(r, centre, {920, 1380}, 60, {0.16f, 0.2f, 0.36f, 1});
    RoundedRect(r, centre + glm::vec2(0, 200), {760, 600}, 40, {0.29f, 0.45f, 0.86f, 1});
    Circle(r, centre + glm::vec2(0, 200), 170, {1, 1, 1, 0.18f});
    Label(r, ad.label.empty() ? "Advertisement" : ad.label,
          {80, centre.y + 560, screen.x - 160, 120}, 80, {1, 1, 1, 1});
    Label(r, "A placeholder from the offline ad stand-in",
          {120, centre.y - 260, screen.x - 240, 80}, 34, {0.8f, 0.84f, 0.95f, 1}, false);
    if (!ad.info.placement.empty())
        Label(r, "placement: " + ad.info.placement, {120, centre.y - 340, screen.x - 240, 70}, 30,
              {0.65f, 0.7f, 0.85f, 1}, false);
    if (ad.info.format == platform::AdFormat::Rewarded)
        Label(r, ad.reward_earned ? "Reward earned" : "Watch to the end for the reward",
              {120, centre.y - 480, screen.x - 240, 90}, 44,
              ad.reward_earned ? glm::vec4(0.45f, 0.95f, 0.55f, 1) : glm::vec4(1, 0.85f, 0.4f, 1));
    if (ad.close_available) {
        Circle(r, kCloseCentre, kCloseRadius, {1, 1, 1, 0.95f});
        r.DrawLine(kCloseCentre + glm::vec2(-24, -24), kCloseCentre + glm::vec2(24, 24), 10,
                   {0.1f, 0.12f, 0.2f, 1});
        r.DrawLine(kCloseCentre + glm::vec2(-24, 24), kCloseCentre + glm::vec2(24, -24), 10,
                   {0.1f, 0.12f, 0.2f, 1});
    } else {
        // Whole seconds elapsed, rounded down: 4.9 shows "4 s".
        const int secs = static_cast<int>(std::floor(ad.seconds_shown));
        Label(r, std::to_string(secs) + " s", {kCloseCentre.x - 80, kCloseCentre.y - 40, 160, 80},
              36, {1, 1, 1, 0.8f}, false);
    }
}

} // namespace app
