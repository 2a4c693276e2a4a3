// The emitter files the game ships: each is read by the class its extension names and must
// write back byte for byte, so nothing in them is lost or misread.
#include "objects/CircularEmitter.h"
#include "objects/ParticleEmitter.h"
#include "objects/RectangularEmitter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

const char* const kShipped[] = {
    "CombatHitEnemies.Emitter",
    "CombatHitPlayer.Emitter",
    "PlayerHealing.Circular",
    "CombatStart.Circular",
    "LockedDoor.Circular",
    "Chispas.Emitter",
    "Loot.Emitter",
    "Tears.Emitter",
    "CoinsFalling.Emitter",
    "PlayerFindTrap.Emitter",
    "PlaceButtonKey.Emitter",
    "Pom.Rectangular",
};

std::unique_ptr<ParticleEmitter> ForFile(const std::string& name) {
    if (name.size() > 9 && name.compare(name.size() - 9, 9, ".Circular") == 0)
        return std::make_unique<CircularEmitter>();
    if (name.size() > 12 && name.compare(name.size() - 12, 12, ".Rectangular") == 0)
        return std::make_unique<RectangularEmitter>("");
    return std::make_unique<ParticleEmitter>();
}

TEST(ShippedEmittersTest, EveryFileReadsAndWritesBackIdentically) {
    for (const char* name : kShipped) {
        SCOPED_TRACE(name);
        std::ifstream in(std::string(PENNYWICK_SOURCE_DIR) + "/assets/particles/" + name,
                         std::ios::binary);
        ASSERT_TRUE(in) << "missing";
        std::stringstream text;
        text << in.rdbuf();

        std::unique_ptr<ParticleEmitter> e = ForFile(name);
        e->Read(text);
        std::ostringstream out;
        e->Write(out);
        EXPECT_EQ(out.str(), text.str());

        // Content sanity: something is emitted, and one-shot bursts end by themselves.
        EXPECT_GT(e->emitRate, 0u);
        EXPECT_GT(e->lifetimeMax, 0.0f);
        if (e->infinite) {
            EXPECT_TRUE(e->persistent) << "owners stop continuous effects";
        } else {
            EXPECT_GT(e->toEmit, 0u);
        }
    }
}

} // namespace
