// The lights file reader: values, clamping, parents and which lights start lit.
#include "LevelTestSupport.h"

#include "graphics/Light.h"
#include "levels/LevelLights.h"

namespace {

using leveltest::LevelFixture;

std::string LightText(int id, int room, const char* colour, int state, int type, int archetype,
                      int visible, int parent) {
    return "ID " + std::to_string(id) + "\nRoom " + std::to_string(room) +
           "\nPos 10.5, -20\nSca 100, 50\nAng 15\nColor " + colour + "\nState " +
           std::to_string(state) + "\nType " + std::to_string(type) + "\nArchetype " +
           std::to_string(archetype) + "\nVisible " + std::to_string(visible) + "\nParentID " +
           std::to_string(parent) + "\n";
}

class LevelLightsTest : public LevelFixture {
  protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Three rooms, so that room 7 lies outside the graph.
        WriteLevelFile("three.data", "2 0 \n0 0 0 10 10 0 \n\n\n\n1 20 0 10 10 0 \n\n\n\n"
                                     "2 40 0 10 10 0 \n\n\n\n");
        ASSERT_EQ(LevelGraph::LoadLevel("three.data"), 0);
    }
    void WriteLights(const std::string& text) { WriteLevelFile("test.lights", text); }
};

TEST_F(LevelLightsTest, RoomsStartDarkButTheLairAndLightsOutsideTheGraphKeepTheirFlag) {
    WriteLights("LightNumber 4\nRoomLightsOn 0\n" + LightText(0, 0, "10, 20, 30", 2, 4, 0, 0, -1) +
                LightText(1, 1, "10, 20, 30", 2, 4, 0, 1, -1) +
                LightText(2, 7, "10, 20, 30", 2, 4, 0, 1, -1) +
                LightText(3, 7, "10, 20, 30", 2, 4, 0, 0, -1));
    ASSERT_TRUE(LevelLights::LoadLights(".\\level_data\\test.lights"));
    ASSERT_EQ(Scene::lights.size(), 4u);
    EXPECT_TRUE(Scene::lights[0]->on);  // the lair is always lit
    EXPECT_FALSE(Scene::lights[1]->on); // dark until the hero comes
    EXPECT_TRUE(Scene::lights[2]->on);  // outside the graph: as the file says
    EXPECT_FALSE(Scene::lights[3]->on);
    EXPECT_EQ(LevelLights::currentFile, ".\\level_data\\test.lights");

    const Light& l = *Scene::lights[1];
    EXPECT_FLOAT_EQ(l.x, 10.5f);
    EXPECT_FLOAT_EQ(l.drawY, -20.0f);
    EXPECT_FLOAT_EQ(l.width, 100.0f);
    EXPECT_FLOAT_EQ(l.startHeight, 50.0f);
    EXPECT_FLOAT_EQ(l.angle, 15.0f);
    EXPECT_EQ(l.color, 0xFF0A141Eu);
    EXPECT_EQ(l.pulse, LIGHT_STATIC);
    EXPECT_GE(l.pulseDuration, 5.0f);
    EXPECT_LE(l.pulseDuration, 15.0f);
}

TEST_F(LevelLightsTest, OutOfRangeValuesReadAsTheirDefaultsAndOnAllLightsOnByDefault) {
    WriteLights("LightNumber 1\nRoomLightsOn 1\n" +
                LightText(5, 2, "300, 255, 256", 7, 12, 5, 0, -1));
    ASSERT_TRUE(LevelLights::LoadLights(".\\level_data\\test.lights"));
    ASSERT_EQ(Scene::lights.size(), 1u);
    const Light& l = *Scene::lights[0];
    EXPECT_EQ(l.color, 0xFFFFFFFFu);
    EXPECT_EQ(l.shape, 0);
    EXPECT_EQ(l.archetype, LIGHT_PLAIN);
    // A pulse other than fixed size gets a random direction and its first pulse at once.
    EXPECT_NE(l.pulse, LIGHT_STATIC);
    EXPECT_FLOAT_EQ(l.targetWidth, l.pulse == LIGHT_SHRINKING ? 80.0f : 125.0f);
    EXPECT_EQ(l.parent, nullptr);
    EXPECT_TRUE(l.on);
}

TEST_F(LevelLightsTest, ParentsAreFoundByIdAndDriveTheChildsColour) {
    WriteLights("LightNumber 4\nRoomLightsOn 0\n" +
                LightText(4, 0, "100, 100, 100", 0, 4, 0, 1, 9) +
                LightText(9, 1, "100, 100, 100", 0, 4, 0, 1, -1) +
                LightText(6, 1, "100, 100, 100", 2, 4, 0, 1, 42) +
                LightText(9, 2, "100, 100, 100", 0, 4, 0, 1, -1));
    ASSERT_TRUE(LevelLights::LoadLights(".\\level_data\\test.lights"));
    ASSERT_EQ(Scene::lights.size(), 4u);
    Light* child = Scene::lights[0];
    Light* parent = Scene::lights[1];
    EXPECT_EQ(child->parent, parent); // a parent later in the file; of two with its id, the first
    EXPECT_EQ(Scene::lights[2]->parent, nullptr); // no light 42

    // At the start of a growing pulse the child shows 0.3 of its colour, at its end 1.3.
    parent->pulse = LIGHT_GROWING;
    parent->shape = 6; // holds its size while the test sets it
    parent->startWidth = parent->width = 100.0f;
    parent->targetWidth = 125.0f;
    child->Animate(0.0f);
    EXPECT_EQ(child->drawColor, ScaleColor(0xFF646464u, 0.3f));
    parent->width = 125.0f;
    child->Animate(0.0f);
    EXPECT_EQ(child->drawColor, ScaleColor(0xFF646464u, 1.3f));
}

TEST_F(LevelLightsTest, MissingOrBrokenFilesAddNothingBeyondWhatParsed) {
    EXPECT_FALSE(LevelLights::LoadLights(".\\level_data\\none.lights"));
    EXPECT_TRUE(Scene::lights.empty());

    // The count promises three; the second light breaks off.
    WriteLights("LightNumber 3\nRoomLightsOn 0\n" + LightText(0, 1, "1, 2, 3", 2, 4, 0, 0, -1) +
                "ID 1\nRoom 1\nPos x, y\n");
    EXPECT_TRUE(LevelLights::LoadLights(".\\level_data\\test.lights"));
    EXPECT_EQ(Scene::lights.size(), 1u);

    WriteLights("LightNumber 99999999999\nRoomLightsOn 0\n");
    EXPECT_TRUE(LevelLights::LoadLights(".\\level_data\\test.lights"));
    EXPECT_EQ(Scene::lights.size(), 1u);
}

} // namespace
