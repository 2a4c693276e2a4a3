#pragma once
// The confirmation box: a darkened screen, a question picture and a yes and a no button that
// drop in from above and rise out again when it closes. Each owner keeps its own instance and
// decides what the buttons do.
#include <memory>
#include <string>
#include <vector>

#include "menus/Tween.h"

class GameObj;

namespace menus {

class YesNoDialog {
  public:
    YesNoDialog() = default;
    ~YesNoDialog();
    YesNoDialog(const YesNoDialog&) = delete;
    YesNoDialog& operator=(const YesNoDialog&) = delete;

    // Opens with the picture of that texture key; replaces a dialog that exists at once.
    void Open(const std::string& pictureKey);
    // Once per frame of the owner (dt defaults to the frame time).
    void Update();
    void Update(float dt);
    // The darkening goes at once; the panel and the buttons rise out.
    void Close();
    // Destroys every piece and forgets the slides.
    void Clear();
    // The pointer lies within 0.63 of the button's width and its full height, and the window
    // has the focus.
    bool IsHit(const GameObj* button) const;

    GameObj* overlay = nullptr;
    GameObj* panel = nullptr;
    GameObj* yesButton = nullptr;
    GameObj* noButton = nullptr;
    std::vector<std::unique_ptr<Tween>> slides; // panel, yes, no
    bool open = false;
    bool closing = false;
};

// The menu buttons' hit rule: within widthShare of the width and heightShare of the height
// around the object's position (edges included), with the window focused.
bool IsPointerOver(const GameObj* obj, float widthShare, float heightShare);

} // namespace menus
