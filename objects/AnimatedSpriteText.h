#pragma once
// A floating number or word: drifts up and to the right, grows a little every frame and
// destroys itself when its lifetime has passed.
#include "objects/SpriteText.h"

class AnimatedSpriteText : public SpriteText {
  public:
    float lifetime = 1.0f;  // seconds
    float growth = 1.0f;    // scale factor per frame
    float velocityX = 0.0f; // fractions of the drift speed
    float velocityY = 0.0f;
    float age = 0.0f;

    AnimatedSpriteText(int32_t caretIndex, const std::string& text);
    explicit AnimatedSpriteText(int32_t number);
    ~AnimatedSpriteText() override;

    void Update() override;

  private:
    void RandomiseDrift();
};
