// Bitmap text: the characters kept, the glyph chosen for each, the layout along the rotated
// x axis with the caret, and floating texts.
#include "ObjectsTestSupport.h"

#include "objects/AnimatedSpriteText.h"
#include "objects/IntToString.h"
#include "objects/SpriteText.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using objtest::FakeTextures;
using objtest::MakeAnimation;
using objtest::SceneFixture;

// Texture numbers: letters sheet 0..26 (blank, A..Z), numbers sheet from 100 on.
constexpr size_t kLetters = 0;
constexpr size_t kNumbers = 100;

// Texts are created through ObjectManager::Create, and the tests then read the public state or the
// quads that Layout appends. Nothing is drawn, so textures are only compared by pointer.
class SpriteTextTest : public SceneFixture {
  protected:
    FakeTextures tex;
    // Call this before creating a text, which has its two fonts set by the time Create returns.
    // numberFrames decides which symbols exist: 14 frames cover the digits, minus, slash, plus and
    // percent.
    void InstallSheets(int numberFrames) {
        ResourceManager::animations["letters"] = MakeAnimation(tex, kLetters, 27, 0.1f, "letters");
        ResourceManager::animations["numbers_white"] =
            MakeAnimation(tex, kNumbers, numberFrames, 0.1f, "numbers_white");
    }
    // The layout test's expected coordinates derive from this position (10, 20) and glyph size 20
    // by 30, so changing either one breaks them.
    SpriteText* MakeText(const std::string& s, int32_t caret = -1) {
        auto* t = ObjectManager::Create(new SpriteText(caret, s), OBJ_HUD_TEXT, Vec2{10, 20}, 0,
                                        Vec2{20, 30});
        return t;
    }
    std::vector<GlyphQuad> LayoutOf(const SpriteText* t) {
        std::vector<GlyphQuad> quads;
        t->Layout(quads);
        return quads;
    }
};

TEST_F(SpriteTextTest, KeepsUpperCaseTextAndFormatsNumbers) {
    SpriteText t;
    t.SetText("Gold 12%");
    EXPECT_EQ(t.GetText(), "GOLD 12%");
    t.SetNumber(-7);
    EXPECT_EQ(t.GetText(), "-7");
    const int32_t values[] = {3, 5};
    // The count decides the form: two values are joined by a slash, while a single one is written
    // as a plain number.
    t.SetFraction(values, 2);
    EXPECT_EQ(t.GetText(), "3/5");
    t.SetFraction(values, 1);
    EXPECT_EQ(t.GetText(), "3");
    EXPECT_EQ(SpriteText(42).GetText(), "42");
    EXPECT_EQ(SpriteText(2, "ab").caretIndex, 2);
    // The smallest int is spelled as a subtraction because 2147483648 does not fit a 32-bit int.
    // Its negation does not fit either, so a conversion that simply flips the sign would overflow
    // here.
    EXPECT_EQ(IntToString(-2147483647 - 1), "-2147483648");
}

TEST_F(SpriteTextTest, InitTakesTheSheetsAndReplacesTheColour) {
    InstallSheets(14);
    // Green is passed in so that the white expected below can only come from the replacement.
    auto* t = ObjectManager::Create(new SpriteText(-1, "A"), OBJ_HUD_TEXT, Vec2{}, 0, Vec2{1, 1},
                                    0.0f, nullptr, 0xFF00FF00);
    EXPECT_EQ(t->color, 0xFFFFFFFFu);
    EXPECT_EQ(t->lettersFont, ResourceManager::animations["letters"]);
    EXPECT_EQ(t->numbersFont, ResourceManager::animations["numbers_white"]);
}

TEST_F(SpriteTextTest, GlyphLookupWithFullAndShortNumberSheets) {
    FakeTextures t;
    Animation* letters = MakeAnimation(t, kLetters, 27, 0.1f);
    Animation* full = MakeAnimation(t, kNumbers, 14, 0.1f);
    Animation* eleven = MakeAnimation(t, 200, 11, 0.1f);
    // Letters start at frame 1 because frame 0 is the blank used for a space and for '\0': 'Z' is
    // 25 places after 'A', hence frame 26. Digits start at frame 0 of their own sheet.
    const struct {
        char ch;
        const Animation* numbers;
        Texture* expected;
    } cases[] = {
        {'A', full, t.Get(kLetters + 1)},
        {'Z', full, t.Get(kLetters + 26)},
        {' ', full, t.Get(kLetters)},
        {'\0', full, t.Get(kLetters)},
        {'0', full, t.Get(kNumbers)},
        {'9', full, t.Get(kNumbers + 9)},
        {'-', full, t.Get(kNumbers + 10)},
        {'/', full, t.Get(kNumbers + 11)},
        {'+', full, t.Get(kNumbers + 12)},
        {'%', full, t.Get(kNumbers + 13)},
        {'a', full, nullptr}, // text is upper-cased before it gets here
        {'?', full, nullptr},
        // A sheet of 11 frames: the slash borrows the minus glyph; plus and percent have none.
        {'-', eleven, t.Get(200 + 10)},
        {'/', eleven, t.Get(200 + 10)},
        {'+', eleven, nullptr},
        {'%', eleven, nullptr},
    };
    for (const auto& c : cases) {
        // A '\0' is shown as '0' in the trace, so a failure labelled '0' may belong to either of
        // two cases.
        SCOPED_TRACE(std::string("character ") + (c.ch ? c.ch : '0'));
        EXPECT_EQ(SpriteText::Glyph(c.ch, letters, c.numbers), c.expected);
    }
    // A missing sheet leaves every character untextured.
    EXPECT_EQ(SpriteText::Glyph('A', nullptr, full), nullptr);
    EXPECT_EQ(SpriteText::Glyph('1', letters, nullptr), nullptr);
    // The caret reuses the minus glyph, frame 10. A sheet of ten frames ends at frame 9 and so has
    // no caret.
    EXPECT_EQ(SpriteText::CaretGlyph(full), t.Get(kNumbers + 10));
    Animation* ten = MakeAnimation(t, 300, 10, 0.1f);
    EXPECT_EQ(SpriteText::CaretGlyph(ten), nullptr);
    // These animations were never stored in ResourceManager::animations, so the test deletes them
    // itself.
    for (Animation* a : {letters, full, eleven, ten})
        delete a;
}

TEST_F(SpriteTextTest, LaysGlyphsOutAlongTheRotatedAxisWithTheCaretBelow) {
    InstallSheets(14);
    SpriteText* t = MakeText("g1%", 1);
    t->transform.angle = 90.0f;
    const std::vector<GlyphQuad> quads = LayoutOf(t);
    ASSERT_EQ(quads.size(), 4u); // three glyphs and the caret after the second
    // The caret's quad directly follows the glyph it marks, giving G, 1, caret, %. G is the
    // seventh letter, hence frame 7.
    const Texture* expected[] = {tex.Get(kLetters + 7), tex.Get(kNumbers + 1),
                                 tex.Get(kNumbers + 10), tex.Get(kNumbers + 13)};
    // Turned by 90 degrees, "right" is up and "down" is right.
    const float xs[] = {10.0f, 10.0f, 10.0f + 0.5f * 30.0f, 10.0f};
    // Each character advances 0.85 of the width: 0.85 * 20 = 17, so y runs 20, 37, 54. The caret
    // shares the second glyph's 37 and is shifted by half the height, 15, which puts its x at 25.
    const float ys[] = {20.0f, 20.0f + 0.85f * 20.0f, 20.0f + 0.85f * 20.0f, 20.0f + 1.7f * 20.0f};
    for (size_t i = 0; i < quads.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(quads[i].texture, expected[i]);
        EXPECT_NEAR(quads[i].transform.x, xs[i], 1e-3f);
        EXPECT_NEAR(quads[i].transform.y, ys[i], 1e-3f);
        EXPECT_EQ(quads[i].transform.scaleX, 20.0f);
        EXPECT_EQ(quads[i].transform.scaleY, 30.0f);
        EXPECT_EQ(quads[i].transform.angle, 90.0f);
    }
}

TEST_F(SpriteTextTest, CaretOutsideTheTextDrawsNone) {
    InstallSheets(14);
    EXPECT_EQ(LayoutOf(MakeText("AB", -1)).size(), 2u);
    // Index 2 is one past the last character of "AB", so a caret at the end of the text is not
    // drawn.
    EXPECT_EQ(LayoutOf(MakeText("AB", 2)).size(), 2u);
    EXPECT_TRUE(LayoutOf(MakeText("", 0)).empty());
}

TEST_F(SpriteTextTest, FloatingTextDriftsGrowsAndExpiresAfterItsLifetime) {
    InstallSheets(14);
    auto* t = ObjectManager::Create(new AnimatedSpriteText(-1, "+5"), OBJ_HUD_STAT_TEXT, Vec2{0, 0},
                                    0, Vec2{10, 10});
    EXPECT_EQ(t->GetText(), "+5");
    // Speed and growth are only known to lie within a range, so the later expectations are
    // computed from the object's own values.
    EXPECT_GE(t->velocityX, 0.25f);
    EXPECT_LE(t->velocityX, 0.6f);
    EXPECT_GE(t->velocityY, 0.25f);
    EXPECT_LE(t->velocityY, 0.6f);
    EXPECT_GE(t->growth, 1.0f);
    EXPECT_LE(t->growth, 1.007f);

    // A quarter second is exact in binary, so four updates add up to exactly 1 with no rounding.
    FrameRateController::frameTime = 0.25;
    for (int frame = 1; frame <= 3; ++frame) {
        ObjectManager::UpdateObjects();
        EXPECT_TRUE(t->alive) << "frame " << frame;
    }
    // Three updates make 0.75 s; a velocity of 0.25, for instance, gives 0.25 * 150 * 0.75 =
    // 28.125 units.
    EXPECT_NEAR(t->transform.x, t->velocityX * 150.0f * 0.75f, 1e-3f);
    EXPECT_NEAR(t->transform.y, t->velocityY * 150.0f * 0.75f, 1e-3f);
    // Growth multiplies the scale once per update regardless of frame time, hence the power of 3.
    EXPECT_NEAR(t->transform.scaleX, 10.0f * std::pow(t->growth, 3.0f), 1e-3f);
    // The lifetime limit is inclusive: reaching 1 s is enough to expire. The text is still read
    // afterwards, so the update that ends it must not free it.
    ObjectManager::UpdateObjects(); // age reaches exactly 1 s
    EXPECT_FALSE(t->alive);
}

} // namespace
