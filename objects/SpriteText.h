#pragma once
// A row of bitmap glyphs: letters from the "letters" sheet (blank, A..Z) and digits and signs
// from the "numbers_white" sheet (0..9, minus, slash, plus, percent). Each glyph is one quad
// of the object's scale; glyphs advance by 0.85 of their width from the object's position.
#include "objects/GameObj.h"

#include <cstdint>
#include <string>
#include <vector>

// One quad of a laid-out text: its glyph (null draws an untextured block) and placement.
struct GlyphQuad {
    Texture* texture = nullptr;
    Transform transform;
};

class SpriteText : public GameObj {
  public:
    std::vector<char> text;  // upper-cased
    int32_t caretIndex = -1; // character drawn with a caret under it; -1 for none
    Animation* numbersFont = nullptr;
    Animation* lettersFont = nullptr;

    SpriteText();
    SpriteText(int32_t caretIndex, const std::string& text);
    explicit SpriteText(int32_t number);
    ~SpriteText() override;

    // Replaces the text, each character upper-cased.
    void SetText(const std::string& s);
    // The decimal form of n.
    void SetNumber(int32_t n);
    // The decimal forms of the values joined by "/"; count must be at least 1.
    void SetFraction(const int32_t* values, uint32_t count);
    std::string GetText() const { return std::string(text.begin(), text.end()); }

    // Sets the colour to opaque white and looks both sheets up.
    void Init() override;
    void Draw(Camera* camera) override;

    // The quads Draw makes, in draw order (each character, its caret right after it), before
    // the camera is applied.
    void Layout(std::vector<GlyphQuad>& out) const;

    // The glyph texture of a character, or null (drawn as an untextured block).
    static Texture* Glyph(char ch, const Animation* letters, const Animation* numbers);
    // The caret glyph (numbers frame 10), or null.
    static Texture* CaretGlyph(const Animation* numbers);

  private:
    // Glyph placement at index i, offset down by dy glyph heights.
    GlyphQuad Place(size_t i, float dy, Texture* glyph) const;
};
