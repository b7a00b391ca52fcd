/*
 * Translates SDL's events into calls on Input and Application. PumpEvents first sets the mouse
 * mode that MouseCapture wants, then passes each waiting event to Dispatch, which picks a handler
 * by type. In relative mode the mouse buttons are keys and motion turns the view; otherwise the
 * left button is a finger and motion drags it. Handlers only feed Input, whose touches and keys
 * change when it next runs. The language, save folder and clipboard functions stand apart from
 * this event path.
 */
#include "engine/input/device.h"

#include "engine/input/application.h"
#include "engine/input/desktop_controls.h"
#include "engine/input/screen.h"

#include <SDL.h>

namespace engine::device {
namespace {

constexpr int MouseFinger = -1;

constexpr std::pair<SDL_Scancode, Key> Keys[] = {
    {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_A, Key::A},         {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},           {SDL_SCANCODE_UP, Key::Up},       {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_B, Key::B},
    {SDL_SCANCODE_C, Key::C},           {SDL_SCANCODE_E, Key::E},         {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_G, Key::G},           {SDL_SCANCODE_H, Key::H},         {SDL_SCANCODE_Q, Key::Q},
    {SDL_SCANCODE_R, Key::R},           {SDL_SCANCODE_X, Key::X},         {SDL_SCANCODE_1, Key::Digit1},
    {SDL_SCANCODE_2, Key::Digit2},      {SDL_SCANCODE_3, Key::Digit3},    {SDL_SCANCODE_4, Key::Digit4},
    {SDL_SCANCODE_5, Key::Digit5},      {SDL_SCANCODE_6, Key::Digit6},    {SDL_SCANCODE_7, Key::Digit7},
    {SDL_SCANCODE_8, Key::Digit8},      {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_TAB, Key::Tab},     {SDL_SCANCODE_LCTRL, Key::Control},
};

/// Longer prefixes come first.
constexpr std::pair<std::string_view, std::string_view> Languages[] = {
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh", "ChineseSimplified"},
    {"be", "Belarusian"},
    {"de", "German"},
    {"en", "English"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
};

/// With no window there is no system clipboard, so copied text stays within the program.
std::string ownClipboard;

// Shares run down from the top and screen points up from the bottom, so y is flipped: on 1280 x
// 720, (0.25, 0.25) becomes (320, 540).
Vec2 FromShare(float x, float y) { return Vec2(x, 1 - y) * Screen::Size(); }

Vec2 FromWindow(Uint32 window, int x, int y) {
    // The sizes start at 1 so that the division below still works if SDL finds no window to
    // measure.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(SDL_GetWindowFromID(window), &width, &height);
    // Mouse positions are in window units, which need not be surface pixels, so they go through a
    // share of the window. The added half aims at the middle of a unit: x = 0 in a window 1280
    // wide is 0.5 / 1280.
    return FromShare((x + 0.5f) / width, (y + 0.5f) / height);
}

void OnKey(const SDL_KeyboardEvent& event) {
    const bool isDown = event.state == SDL_PRESSED;
    // A held key sends repeats, which would otherwise switch full screen on and off again and
    // again.
    if (event.keysym.scancode == SDL_SCANCODE_F11 && isDown && !event.repeat) {
        SDL_Window* window = SDL_GetWindowFromID(event.windowID);
        const bool isFull = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(window, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    // Repeats may pass here, because SetKey counts a press only if the key was up before.
    for (const auto& [scancode, key] : Keys)
        if (scancode == event.keysym.scancode) Input::Current().SetKey(key, isDown);
}

void OnMouseButton(const SDL_MouseButtonEvent& event) {
    const bool isLeft = event.button == SDL_BUTTON_LEFT;
    // SDL also reports touches as mouse events. OnFinger already handles the touches, so taking
    // these too would put down a second finger for each.
    if (event.which == SDL_TOUCH_MOUSEID || (!isLeft && event.button != SDL_BUTTON_RIGHT)) return;
    Input& input = Input::Current();
    const Key key = isLeft ? Key::MouseLeft : Key::MouseRight;
    if (event.state == SDL_RELEASED) {
        // The capture may have changed since the press, so both meanings of the button end.
        input.SetKey(key, false);
        if (isLeft) input.LiftFinger(MouseFinger);
    } else if (SDL_GetRelativeMouseMode()) {
        input.SetKey(key, true);
    } else if (isLeft) {
        // With a free cursor only the left button touches; a right press does nothing.
        input.PressFinger(MouseFinger, FromWindow(event.windowID, event.x, event.y));
    }
}

void OnMouseMotion(const SDL_MouseMotionEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    // SDL's y grows downwards, hence the minus. Motion with no button down goes to Input as well,
    // where a move of a finger that is not touching is ignored.
    if (SDL_GetRelativeMouseMode())
        Input::Current().MoveMouse({event.xrel, -event.yrel});
    else
        Input::Current().MoveFinger(MouseFinger, FromWindow(event.windowID, event.x, event.y));
}

void OnWheel(const SDL_MouseWheelEvent& event) {
    Input::Current().TurnWheel(event.preciseY, FromWindow(event.windowID, event.mouseX, event.mouseY));
}

void OnFinger(const SDL_TouchFingerEvent& event) {
    // Only touch screens count. A trackpad's fingers have no place on the screen, and it works as
    // a mouse anyway.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    constexpr int FingerNumbers = 512;
    // SDL's finger ids are 64-bit and can be large. The remainder fits an int and stays below the
    // key fingers, which start at 1000: id 1000 becomes 488.
    const int finger = static_cast<int>(event.fingerId % FingerNumbers);
    Input& input = Input::Current();
    if (event.type == SDL_FINGERDOWN)
        input.PressFinger(finger, FromShare(event.x, event.y));
    else if (event.type == SDL_FINGERMOTION)
        input.MoveFinger(finger, FromShare(event.x, event.y));
    else
        input.LiftFinger(finger);
}

void OnWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::OnFocus.Raise(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: Input::Current().ReleaseAll(); return Application::OnFocus.Raise(false);
    case SDL_WINDOWEVENT_MINIMIZED: return Application::OnPause.Raise(true);
    case SDL_WINDOWEVENT_RESTORED: return Application::OnPause.Raise(false);
    default: return;
    }
}

void Dispatch(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return Application::Current().Quit();
    case SDL_WINDOWEVENT: return OnWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return OnKey(event.key);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button);
    case SDL_MOUSEMOTION: return OnMouseMotion(event.motion);
    case SDL_MOUSEWHEEL: return OnWheel(event.wheel);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return OnFinger(event.tfinger);
    default: return;
    }
}

} // namespace

void PumpEvents() {
    // The mode is settled before polling, because the button and motion handlers choose between
    // key and finger by the mode in force when they handle an event.
    const SDL_bool isWanted = MouseCapture::IsWanted() ? SDL_TRUE : SDL_FALSE;
    if (SDL_GetRelativeMouseMode() != isWanted) SDL_SetRelativeMouseMode(isWanted);
    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
}

std::string LanguageOfLocale(std::string_view locale) {
    // A prefix counts only if no letter follows it: "zh_CN" passes over the first two rows and
    // matches "zh", while "deu" does not match "de". The test for equality comes first so that the
    // index never runs past the end.
    for (const auto& [prefix, name] : Languages)
        if (locale.starts_with(prefix) && (locale == prefix || !SDL_isalpha(locale[prefix.size()])))
            return std::string(name);
    return "Unknown";
}

// The first variable that is set and not empty decides, even if its language is not listed: with
// LC_ALL as "C" the answer is "Unknown" and LANG is not looked at.
std::string PreferredLanguage() {
    // The library itself reads only LANG and LANGUAGE, and would miss a locale that LC_ALL or LC_MESSAGES sets.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = SDL_getenv(variable); locale && *locale) return LanguageOfLocale(locale);
    // SDL returns the whole list as one block, freed by one call, with the most preferred locale
    // first.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language) return LanguageOfLocale("");
    // The country is joined on so that "zh" with "TW" finds its own row. Without a country the
    // result is like "uk_", which still matches "uk" because an underscore is not a letter.
    return LanguageOfLocale(std::string(locale->language) + "_" + (locale->country ? locale->country : ""));
}

std::filesystem::path DataFolder(const std::string& company, const std::string& product) {
    // SDL creates the folder if need be and hands over the string, which has to be freed with
    // SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(company.c_str(), product.c_str()), SDL_free);
    if (!path) throw FatalError(std::string("there is no folder for saves (use --data-dir): ") + SDL_GetError());
    return path.get();
}

void CopyToClipboard(const std::string& text) {
    ownClipboard = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string ClipboardText() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return ownClipboard;
    // The temporary owner frees SDL's text at the end of the statement, after the returned string
    // has copied it.
    return std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get();
}

} // namespace engine::device
