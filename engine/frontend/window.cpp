/*
 * Hosts the world in an SDL window. Each pass of RunWindow's loop drains SDL's events into the
 * world's input system, runs one world frame with the measured time, lets the hooks act and then
 * sleeps off what is left of the frame budget. Mouse and finger positions go through
 * WindowToScreen, so the world sees logical coordinates whatever the window's size.
 * DisplayAvailable is a separate probe that starts SDL's video and shuts it down again before the
 * real window is made.
 */
#include "engine/frontend/window.h"

#include "engine/app/app_info.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/ui/input_field.h"

#include <SDL.h>
#include <algorithm>

namespace engine {

// The smaller ratio fits the whole logical screen in the window, and the rest is split into two
// equal bars. For a 1080x1080 window and a 1080x1920 screen the scale is 0.5625, the picture is
// 607.5 wide and the left bar 236.25, so pixel (540, 270) becomes (540, 480) from the top and
// (540, 1440) after the flip. Nothing is clamped: a point in a bar gives a coordinate below 0 or
// beyond the logical size.
glm::vec2 WindowToScreen(glm::vec2 pixel, glm::vec2 win, glm::vec2 logical) {
    const float scale = std::min(win.x / logical.x, win.y / logical.y);
    const glm::vec2 shown = logical * scale;
    const glm::vec2 offset = (win - shown) * 0.5f;
    glm::vec2 p = (pixel - offset) / scale;
    return {p.x, logical.y - p.y};
}

namespace {
// SDL finger ids are large; map them to small stable ids above the mouse's 0.
int FingerId(SDL_FingerID id) {
    // Keeps the low 32 bits and folds them into 1..1000, so 1234567 becomes 568. The same SDL id
    // gives the same result every time, which ties a finger's moves and lift to its press without
    // a table.
    return 1 + static_cast<int>(static_cast<unsigned>(id) % 1000u);
}
} // namespace

bool IsWindowlessVideoDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

namespace {
constexpr const char* kNeedsDisplay =
    "twinfold: the window needs a display, and none was found. Run it on a desktop, under a "
    "virtual display (xvfb-run -s '-screen 0 "
    "1080x1920x24' build/release/bin/twinfold), or headless with --headless";
} // namespace

bool DisplayAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string(kNeedsDisplay) + " (" + SDL_GetError() + ")");
        return false;
    }
    // Without a display SDL falls back to a driver that shows nothing, and the run
    // would go on with no window at all.
    const char* driver = SDL_GetCurrentVideoDriver();
    // The null test must come first, since building a string_view from a null pointer is
    // undefined.
    const bool shown = driver && !IsWindowlessVideoDriver(driver);
    if (!shown)
        Log::Error(kNeedsDisplay);
    // Balances the init above; RunWindow starts the subsystems again for itself.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return shown;
}

int RunWindow(World& world, const RunOptions& o, const RunHooks& hooks) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string(kNeedsDisplay) + " (" + SDL_GetError() + ")");
        return 1;
    }
    // By default SDL can also report a mouse press as a touch and a touch as a mouse press. With
    // both hints off, one press reaches the input system once, as pointer 0 or as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_Window* win = SDL_CreateWindow("Twinfold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       o.width, o.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!win) {
        Log::Error(std::string("cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    // Made only when no drawing layer takes the window. It stays null if a hook attached or the
    // creation failed, and the loop then skips the plain background.
    SDL_Renderer* plain = nullptr;
    if (hooks.windowOpened)
        hooks.windowOpened(world, win);
    else
        plain = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    world.renderEnabled = true;
    // SDL sends SDL_TEXTINPUT events only while text input is started.
    SDL_StartTextInput();

    const glm::vec2 logical(static_cast<float>(Application::ScreenWidth()),
                            static_cast<float>(Application::ScreenHeight()));
    // Asked anew for each event because the window can be resized at any time. SDL gives the mouse
    // position in these same window units.
    auto winSize = [&] {
        int w = 0, h = 0;
        SDL_GetWindowSize(win, &w, &h);
        return glm::vec2(static_cast<float>(w), static_cast<float>(h));
    };
    bool mouseDown = false;
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    // The same rounding as the headless run. The limit counts frames and not elapsed time: 10 s is
    // 600 frames, which last longer if the frame rate falls below 60.
    const long maxFrames = o.seconds ? static_cast<long>(*o.seconds * 60.0 + 0.5) : -1;
    bool running = true;
    bool screenKeptOn = false;
    while (running) {
        // A game may keep the screen on while it runs.
        if (const bool keep = Application::SleepTimeout() == Application::kNeverSleep;
            keep != screenKeptOn) {
            // Reached only when the wish changes, so SDL is not called every frame.
            keep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
            screenKeptOn = keep;
        }
        SDL_Event e;
        InputSystem& in = world.input();
        // The queue is emptied before world.Frame below, so this pass's input is already pushed
        // when the frame runs.
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT:
                // Only clears the flag: the rest of this pass, one more world frame included,
                // still runs.
                running = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    world.SendApplicationFocus(false);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    world.SendApplicationFocus(true);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    // Remembers that the left button went down in this window. Without it, plain
                    // hovering would be pushed as moves, and a lift could arrive with no press
                    // before it.
                    mouseDown = true;
                    in.Push({0, PointerEvent::Down,
                             WindowToScreen({e.button.x, e.button.y}, winSize(), logical)});
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown)
                    in.Push({0, PointerEvent::Move,
                             WindowToScreen({e.motion.x, e.motion.y}, winSize(), logical)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && mouseDown) {
                    mouseDown = false;
                    in.Push({0, PointerEvent::Up,
                             WindowToScreen({e.button.x, e.button.y}, winSize(), logical)});
                }
                break;
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                // With natural scrolling SDL marks the direction as flipped and reverses the
                // amounts; the factor turns them back.
                const float notches = static_cast<float>(e.wheel.y) *
                                      (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
                in.PushScroll(WindowToScreen({mx, my}, winSize(), logical), notches);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const glm::vec2 ws = winSize();
                // SDL gives finger positions as fractions of the window, so 0.5 in a window 1080
                // wide is pixel 540.
                const glm::vec2 px(e.tfinger.x * ws.x, e.tfinger.y * ws.y);
                const auto kind = e.type == SDL_FINGERDOWN ? PointerEvent::Down
                                  : e.type == SDL_FINGERUP ? PointerEvent::Up
                                                           : PointerEvent::Move;
                in.Push({FingerId(e.tfinger.fingerId), kind, WindowToScreen(px, ws, logical)});
                break;
            }
            case SDL_TEXTINPUT:
                // Typed text goes to the focused input field.
                ui::InputField::PushText(e.text.text);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Keys with no case below keep SDL's code, which for letters and digits is their
                // ASCII value. Repeated key-downs of a held key are passed on as well;
                // InputSystem::ApplyKey drops them.
                int key = e.key.keysym.sym;
                switch (key) {
                case SDLK_ESCAPE:
                // The Android Back button acts as Escape.
                case SDLK_AC_BACK:
                    key = static_cast<int>(KeyCode::Escape);
                    break;
                case SDLK_UP:
                    key = static_cast<int>(KeyCode::UpArrow);
                    break;
                case SDLK_DOWN:
                    key = static_cast<int>(KeyCode::DownArrow);
                    break;
                case SDLK_LEFT:
                    key = static_cast<int>(KeyCode::LeftArrow);
                    break;
                case SDLK_RIGHT:
                    key = static_cast<int>(KeyCode::RightArrow);
                    break;
                default:
                    break;
                }
                in.PushKey(key, e.type == SDL_KEYDOWN);
                break;
            }
            default:
                break;
            }
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const float dt = static_cast<float>(static_cast<double>(now - last) / freq);
        last = now;
        // The first step is capped, the second is the real length: after a 3 s stall the world
        // gets 0.1 and 3.0, so the capped time does not leap.
        world.Frame(std::min(dt, 0.1f), dt);
        if (hooks.afterFrame)
            hooks.afterFrame(world);
        if (plain) {
            SDL_SetRenderDrawColor(plain, 24, 26, 38, 255);
            SDL_RenderClear(plain);
            SDL_RenderPresent(plain);
        }
        if (Application::QuitRequested())
            running = false;
        if (maxFrames >= 0 && world.clock().frameCount >= maxFrames)
            running = false;
        // Pace to the target frame rate when vsync does not.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
        // The maximum guards the division against a target of zero or less. At 60 fps the budget
        // is 16.67 ms; a frame that took 5 ms sleeps 11, the fraction being cut off. `spent`
        // includes any wait for vsync inside the frame, so the two waits do not add up.
        const double budget = 1.0 / std::max(1, Application::TargetFrameRate());
        if (spent < budget)
            SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
    // Runs while the window still exists, so the drawing layer can let go of it first. The plain
    // renderer likewise goes before its window.
    if (hooks.windowClosing)
        hooks.windowClosing(world);
    if (plain)
        SDL_DestroyRenderer(plain);
    SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 0;
}

} // namespace engine
