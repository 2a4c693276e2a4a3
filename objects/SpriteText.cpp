#include "objects/SpriteText.h"

#include "graphics/Camera.h"
#include "graphics/Renderer.h"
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
    for (char ch : s)
        text.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
}

void SpriteText::SetNumber(int32_t n) {
    SetText(IntToString(n));
}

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

void SpriteText::Draw(Camera* camera) {
    if (text.empty() || mesh == nullptr) return;
    tinted = true;
    const Mat3 view = camera != nullptr ? camera->transform.Matrix() : Mat3::Identity();
    const float c = std::cos(DegToRad(transform.angle));
    const float s = std::sin(DegToRad(transform.angle));

    auto drawGlyph = [&](Texture* glyph, float offsetX, float offsetY) {
        Transform g = transform;
        g.x = transform.x + c * offsetX - s * offsetY;
        g.y = transform.y + s * offsetX + c * offsetY;
        const Mat3 m = view * g.Matrix();
        Renderer::setObjectMatrix(m.Data());
        Renderer::setObjectColorARGB(color);
        Renderer::setTexture1(glyph);
        Renderer::Draw(mesh);
    };

    for (size_t i = 0; i < text.size(); ++i) {
        const float u = 0.85f * static_cast<float>(i);
        texture = Glyph(text[i], lettersFont, numbersFont);
        drawGlyph(texture, u * transform.scaleX, 0.0f);
        if (static_cast<int64_t>(i) == caretIndex)
            drawGlyph(CaretGlyph(numbersFont), u * transform.scaleX, -0.5f * transform.scaleY);
    }
}
