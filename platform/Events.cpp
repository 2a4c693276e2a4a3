/*
 * Turns SDL's queued window, keyboard and mouse events into the game's Event values, one for each
 * successful PollEvent call. PollEvent takes events off SDL's queue and passes them to Translate,
 * which either fills the Event or rejects the SDL event, in which case the next one is tried. Key
 * events go through VirtualKeyFromSdlKey, which computes regular runs of keys and looks the rest
 * up in two constant tables; a result of 0 makes Translate drop the event. Nothing is remembered
 * between calls, so pairing a key-down with its key-up is left to the receiver.
 */
#include "platform/Events.h"

#include <SDL.h>

namespace platform {

namespace {

// One row of either table. What sdl holds depends on the table: an SDLK_ key code in kByKeyCode,
// an SDL_SCANCODE_ value in kByScancode. The two number ranges overlap, so a row must not be moved
// across.
struct KeyCode {
    int sdl;
    int vk;
};

// Keys by their key code: what the key means in the user's layout.
constexpr KeyCode kByKeyCode[] = {
    {SDLK_BACKSPACE, 0x08},
    {SDLK_TAB, 0x09},
    {SDLK_CLEAR, 0x0C},
    {SDLK_KP_CLEAR, 0x0C},
    {SDLK_RETURN, 0x0D},
    {SDLK_RETURN2, 0x0D},
    {SDLK_KP_ENTER, 0x0D},
    {SDLK_PAUSE, 0x13},
    {SDLK_CAPSLOCK, 0x14},
    {SDLK_ESCAPE, 0x1B},
    {SDLK_SPACE, 0x20},
    {SDLK_PAGEUP, 0x21},
    {SDLK_PAGEDOWN, 0x22},
    {SDLK_END, 0x23},
    {SDLK_HOME, 0x24},
    {SDLK_LEFT, 0x25},
    {SDLK_UP, 0x26},
    {SDLK_RIGHT, 0x27},
    {SDLK_DOWN, 0x28},
    {SDLK_SELECT, 0x29},
    {SDLK_EXECUTE, 0x2B},
    {SDLK_PRINTSCREEN, 0x2C},
    {SDLK_INSERT, 0x2D},
    {SDLK_DELETE, 0x2E},
    {SDLK_HELP, 0x2F},
    {SDLK_LGUI, 0x5B},
    {SDLK_RGUI, 0x5C},
    {SDLK_APPLICATION, 0x5D},
    {SDLK_SLEEP, 0x5F},
    {SDLK_KP_0, 0x60},
    {SDLK_KP_MULTIPLY, 0x6A},
    {SDLK_KP_PLUS, 0x6B},
    {SDLK_KP_COMMA, 0x6C},
    {SDLK_KP_MINUS, 0x6D},
    {SDLK_KP_PERIOD, 0x6E},
    {SDLK_KP_DECIMAL, 0x6E},
    {SDLK_KP_DIVIDE, 0x6F},
    {SDLK_NUMLOCKCLEAR, 0x90},
    {SDLK_SCROLLLOCK, 0x91},
    // Each side of a modifier has its own code; Input also holds the shared one.
    {SDLK_LSHIFT, 0xA0},
    {SDLK_RSHIFT, 0xA1},
    {SDLK_LCTRL, 0xA2},
    {SDLK_RCTRL, 0xA3},
    {SDLK_LALT, 0xA4},
    {SDLK_RALT, 0xA5},
    {SDLK_MODE, 0xA5}, // AltGr on some layouts
    {SDLK_AC_BACK, 0xA6},
    {SDLK_AC_FORWARD, 0xA7},
    {SDLK_AC_REFRESH, 0xA8},
    {SDLK_AC_STOP, 0xA9},
    {SDLK_AC_SEARCH, 0xAA},
    {SDLK_AC_BOOKMARKS, 0xAB},
    {SDLK_AC_HOME, 0xAC},
    {SDLK_AUDIOMUTE, 0xAD},
    {SDLK_VOLUMEDOWN, 0xAE},
    {SDLK_VOLUMEUP, 0xAF},
    {SDLK_AUDIONEXT, 0xB0},
    {SDLK_AUDIOPREV, 0xB1},
    {SDLK_AUDIOSTOP, 0xB2},
    {SDLK_AUDIOPLAY, 0xB3},
    {SDLK_MAIL, 0xB4},
    {SDLK_MEDIASELECT, 0xB5},
    {SDLK_COMPUTER, 0xB6},
    {SDLK_CALCULATOR, 0xB7},
    {SDLK_SEMICOLON, 0xBA},
    {SDLK_EQUALS, 0xBB},
    {SDLK_PLUS, 0xBB},
    {SDLK_COMMA, 0xBC},
    {SDLK_MINUS, 0xBD},
    {SDLK_PERIOD, 0xBE},
    {SDLK_SLASH, 0xBF},
    {SDLK_BACKQUOTE, 0xC0},
    {SDLK_LEFTBRACKET, 0xDB},
    {SDLK_BACKSLASH, 0xDC},
    {SDLK_RIGHTBRACKET, 0xDD},
    {SDLK_QUOTE, 0xDE},
};

// Punctuation keys whose key code the table does not know (a layout's own letters and
// signs), by their place on the keyboard.
constexpr KeyCode kByScancode[] = {
    {SDL_SCANCODE_SEMICOLON, 0xBA},      {SDL_SCANCODE_EQUALS, 0xBB},
    {SDL_SCANCODE_COMMA, 0xBC},          {SDL_SCANCODE_MINUS, 0xBD},
    {SDL_SCANCODE_PERIOD, 0xBE},         {SDL_SCANCODE_SLASH, 0xBF},
    {SDL_SCANCODE_GRAVE, 0xC0},          {SDL_SCANCODE_LEFTBRACKET, 0xDB},
    {SDL_SCANCODE_BACKSLASH, 0xDC},      {SDL_SCANCODE_NONUSHASH, 0xDC},
    {SDL_SCANCODE_RIGHTBRACKET, 0xDD},   {SDL_SCANCODE_APOSTROPHE, 0xDE},
    {SDL_SCANCODE_NONUSBACKSLASH, 0xE2},
};

} // namespace

int VirtualKeyFromSdlKey(int sdlKey, int sdlScancode) {
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return 'A' + (sdlKey - SDLK_a);
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return '0' + (sdlKey - SDLK_0);
    // SDL numbers F1 to F12 and F13 to F24 as two separate runs, while the virtual-key codes go
    // straight on: F12 gives 0x7B and F13 gives 0x7C.
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return 0x70 + (sdlKey - SDLK_F1);
    if (sdlKey >= SDLK_F13 && sdlKey <= SDLK_F24) return 0x7C + (sdlKey - SDLK_F13);
    // SDL places keypad 0 after keypad 9, so this run starts at 1 (keypad 5 gives 0x65) and keypad
    // 0 has a table row.
    if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9) return 0x61 + (sdlKey - SDLK_KP_1);
    for (const KeyCode& k : kByKeyCode)
        if (k.sdl == sdlKey) return k.vk;
    // The place on the keyboard counts only after the key code found nothing, so the layout's
    // meaning wins. A German ü key has no row above and gives 0xDB from the left bracket's place.
    // Scancode 0 is SDL's unknown key and also the default argument.
    if (sdlScancode != 0)
        for (const KeyCode& k : kByScancode)
            if (k.sdl == sdlScancode) return k.vk;
    return 0;
}

namespace {

bool Translate(const SDL_Event& e, Event& out) {
    // Clears what an earlier event left in a reused Event, even when this one is then rejected.
    out = Event();
    switch (e.type) {
    case SDL_QUIT:
        out.type = EventType::Close;
        return true;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        // SDL normally follows the closing of the last window with SDL_QUIT, so one request can
        // arrive as two Close events.
        case SDL_WINDOWEVENT_CLOSE:
            out.type = EventType::Close;
            return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.type = EventType::FocusGained;
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.type = EventType::FocusLost;
            return true;
        case SDL_WINDOWEVENT_MOVED:
            out.type = EventType::Moved;
            return true;
        default:
            return false;
        }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const int key = VirtualKeyFromSdlKey(e.key.keysym.sym, e.key.keysym.scancode);
        if (key == 0) return false;
        // Alt combinations are the system's (window menu, closing), but the Alt keys themselves
        // pass; a key-up always passes so that no key stays held.
        const bool altKey = e.key.keysym.sym == SDLK_LALT || e.key.keysym.sym == SDLK_RALT ||
                            e.key.keysym.sym == SDLK_MODE;
        // An Alt press carries its own modifier bit, hence the altKey exception. With Alt held, F4
        // sends no KeyDown but still sends KeyUp, so a KeyUp may come without its KeyDown.
        if (e.type == SDL_KEYDOWN && (e.key.keysym.mod & KMOD_ALT) && !altKey) return false;
        out.type = e.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
        out.key = key;
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
            out.button = 0;
        else if (e.button.button == SDL_BUTTON_RIGHT)
            out.button = 1;
        else
            return false;
        out.type = e.type == SDL_MOUSEBUTTONDOWN ? EventType::ButtonDown : EventType::ButtonUp;
        return true;
    case SDL_MOUSEWHEEL: {
        int y = e.wheel.y;
        // A flipped wheel reports the opposite sign: -2 becomes 2. Purely sideways scrolling has y
        // 0 and is dropped below.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
        if (y == 0) return false;
        out.type = EventType::Wheel;
        out.wheel = y;
        return true;
    }
    default:
        return false;
    }
}

} // namespace

bool PollEvent(Event& event) {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
    SDL_Event e;
    // Rejected events are used up here, so false means the queue is empty, not that one event was
    // unusable. The Event is meaningful only after true.
    while (SDL_PollEvent(&e)) {
        if (Translate(e, event)) return true;
    }
    return false;
}

} // namespace platform
