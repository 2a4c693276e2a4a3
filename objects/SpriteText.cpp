/*
 * Turns a string into a row of textured quads and draws them through a camera. The setters all end
 * in SetText, which stores the characters; Glyph then maps each one to a sheet frame and Place
 * gives it a position. Layout and Draw walk the text in the same way, so a change to the glyph
 * order or the caret rule in one has to be made in the other too. The sheets come from Init, and
 * until both are set every glyph is null.
 */
#include "objects/SpriteText.h"

#include "graphics/Renderer.h"
#include "objects/Camera.h"
#include "objects/IntToString.h"
#include "resources/ResourceManager.h"

#include <cctype>
#include <cmath>

namespace {

Texture* FrameOf(const Animation* sheet, size_t i) {
    return i < sheet->frames.size() ? sheet->frames[i] : nullptr;
}

} // namespace

SpriteText::SpriteText() = default;

SpriteText::SpriteText(int32_t caret, const std::string& s) : caretIndex(caret) {
    SetText(s);
}

SpriteText::SpriteText(int32_t number) {
    SetNumber(number);
}

SpriteText::~SpriteText() = default;

void SpriteText::SetText(const std::string& s) {
    text.clear();
    text.reserve(s.size());
    // toupper is undefined for negative values other than EOF, so a negative char has to pass
    // through unsigned char first.
    for (char ch : s)
        text.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
}

void SpriteText::SetNumber(int32_t n) {
    SetText(IntToString(n));
}

// Values 3 and 10 give "3/10"; a null pointer leaves the text empty.
void SpriteText::SetFraction(const int32_t* values, uint32_t count) {
    std::string s;
    for (uint32_t i = 0; values != nullptr && i < count; ++i) {
        if (i > 0) s += '/';
        s += IntToString(values[i]);
    }
    SetText(s);
}

void SpriteText::Init() {
    color = 0xFFFFFFFF;
    numbersFont = ResourceManager::GetAnimation("numbers_white");
    lettersFont = ResourceManager::GetAnimation("letters");
}

Texture* SpriteText::Glyph(char ch, const Animation* letters, const Animation* numbers) {
    if (letters == nullptr || numbers == nullptr) return nullptr;
    const size_t numberFrames = numbers->frames.size();
    // Frame 0 is the blank, so 'A' takes frame 1 and 'Z' frame 26.
    if (ch >= 'A' && ch <= 'Z') return FrameOf(letters, static_cast<size_t>(ch - 'A' + 1));
    if (ch >= '0' && ch <= '9') return FrameOf(numbers, static_cast<size_t>(ch - '0'));
    switch (ch) {
    case '-':
        return numberFrames >= 11 ? FrameOf(numbers, 10) : nullptr;
    case '/':
        // Sheets without a slash show the minus glyph in its place.
        return numbers->frameCount > 11 ? FrameOf(numbers, 11) : FrameOf(numbers, 10);
    case '+':
        return numberFrames >= 13 ? FrameOf(numbers, 12) : nullptr;
    case ' ':
    case '\0':
        return FrameOf(letters, 0);
    case '%':
        return FrameOf(numbers, 13);
    default:
        return nullptr;
    }
}

Texture* SpriteText::CaretGlyph(const Animation* numbers) {
    if (numbers == nullptr || numbers->frames.size() <= 10) return nullptr;
    return numbers->frames[10];
}

// The offset is scaled first and then turned by the object's angle, so a rotated text stays in one
// line through its first glyph: with scaleX 2 and angle 90, glyph 1 moves 1.7 up and not sideways.
GlyphQuad SpriteText::Place(size_t i, float dy, Texture* glyph) const {
    const float c = std::cos(DegToRad(transform.angle));
    const float s = std::sin(DegToRad(transform.angle));
    const float u = 0.85f * static_cast<float>(i) * transform.scaleX;
    const float v = dy * transform.scaleY;
    GlyphQuad q;
    q.texture = glyph;
    q.transform = transform;
    q.transform.x = transform.x + c * u - s * v;
    q.transform.y = transform.y + s * u + c * v;
    return q;
}

void SpriteText::Layout(std::vector<GlyphQuad>& out) const {
    for (size_t i = 0; i < text.size(); ++i) {
        out.push_back(Place(i, 0.0f, Glyph(text[i], lettersFont, numbersFont)));
        // A caretIndex of -1, or one past the last character, matches no index, so no caret is
        // added.
        if (static_cast<int64_t>(i) == caretIndex)
            out.push_back(Place(i, -0.5f, CaretGlyph(numbersFont)));
    }
}

void SpriteText::Draw(Camera* camera) {
    if (text.empty() || mesh == nullptr) return;
    tinted = true;
    const Mat3 view = camera != nullptr ? camera->transform.Matrix() : Mat3::Identity();
    auto drawQuad = [&](const GlyphQuad& q) {
        const Mat3 m = view * q.transform.Matrix();
        Renderer::setObjectMatrix(m.Data());
        Renderer::setObjectColorARGB(color);
        Renderer::setTexture1(q.texture);
        Renderer::Draw(mesh);
    };
    for (size_t i = 0; i < text.size(); ++i) {
        // The object's texture ends up holding the last glyph drawn.
        texture = Glyph(text[i], lettersFont, numbersFont);
        drawQuad(Place(i, 0.0f, texture));
        if (static_cast<int64_t>(i) == caretIndex)
            drawQuad(Place(i, -0.5f, CaretGlyph(numbersFont)));
    }
}
