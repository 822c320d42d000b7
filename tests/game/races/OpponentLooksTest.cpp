#include "game/races/OpponentLooks.h"

#include <set>

#include "engine/physics/Rigidbody.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/ui/WorldText.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/framework/loop/CoreUpdateManager.h"
#include "game/races/RaceData.h"
#include "game/races/RaceOpponent.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/ViewAids.h"
#include "kits/paths/TestCar.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// The shipped catalogue and ground, and the shipped opponent in the fleet's saloon dropped onto it.
class OpponentLooksTest : public SceneTest {
protected:
    OpponentLooksTest() {
        Build("- {name: Catalogue, CarDynamicData: {}}\n" + TestGroundYaml());
        CoreUpdateManager::Init();
    }
    Object& Spawn() {
        Object& car = Resources::LoadTemplate("races/OpponentSaloon")->Instantiate(Vec3(0, 0.5f, 0), Quat(1, 0, 0, 0));
        car.SetActive(true);
        Step(2);
        return car;
    }
    /// The paint on the car's body now.
    static Color Body(const Object& car) {
        for (const Ref<MeshRenderer>& renderer : car.GetAllInChildren<MeshRenderer>())
            if (const Asset<Material> paint = renderer->SlotMaterial("Paint")) return paint->color;
        return Colors::Clear;
    }
};

// The colour drawn for the race is the one the car wears in it, from the palette its garage offers (white and black
// after its own red); the last paint is never drawn, and the player's stored look for that car is left alone.
TEST_F(OpponentLooksTest, TheRaceCarWearsTheDrawnColourAndNothingIsStored) {
    MultiplayerAiColorSwitch::OpponentCarColorNo = 0;
    const Color own = Body(Spawn());
    MultiplayerAiColorSwitch::OpponentCarColorNo = 2;
    const Color black = Body(Spawn());
    EXPECT_NE(own, black);
    EXPECT_NEAR(black.r, 0x1B / 255.f, 0.01f);
    EXPECT_NEAR(black.b, 0x1B / 255.f, 0.01f);

    const Ref<MultiplayerAiColorSwitch> paints =
        Resources::LoadTemplate("races/OpponentSaloon")->Get<MultiplayerAiColorSwitch>();
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        paints->SetRandomColor();
        drawn.insert(MultiplayerAiColorSwitch::OpponentCarColorNo);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
    EXPECT_FALSE(Prefs::Has("ts_sed_007Color Number"));
}

// The player's car overlapping the opponent turns it see-through, and it turns solid again once the car has left;
// after the finish it stays a ghost.
TEST_F(OpponentLooksTest, GhostsWhileThePlayerOverlapsIt) {
    Object& car = Spawn();
    // A trigger, so that it does not shove the opponent aside as a solid body would.
    Build(
        "- {name: Player, tag: Car, position: [30, 1, 0], Rigidbody: {kinematic: true},"
        "   BoxCollider: {size: [2, 1.5, 4], trigger: true}}",
        LoadMode::Additive);
    const Ref<GhostCarEffect> ghost = car.GetInChildren<GhostCarEffect>();
    ASSERT_TRUE(ghost);
    const auto alpha = [&] {
        const Ref<AutoTransparent> fade = car.GetInChildren<AutoTransparent>();
        return fade ? fade->m_Transparency : 1.f;
    };
    StepSeconds(0.5f);
    EXPECT_FALSE(ghost->isGhosting);
    Named("Player").SetPosition(car.Position() + Vec3(0, 0.5f, 0));
    StepSeconds(0.5f);
    EXPECT_TRUE(ghost->isGhosting);
    EXPECT_NEAR(alpha(), 0.3f, 0.05f);
    Named("Player").SetPosition({30, 1, 0});
    StepSeconds(1);
    EXPECT_FALSE(ghost->isGhosting);
    EXPECT_FLOAT_EQ(alpha(), 1);
    EXPECT_FALSE(car.GetInChildren<AutoTransparent>()) << "solid again, with its own materials";
}

// The name tag over the car shows the drawn opponent's name and flag.
TEST_F(OpponentLooksTest, TheNameTagShowsTheOpponent) {
    auto player = std::make_shared<AIPlayer>();
    player->Names = {"Margaux Delorme"};
    player->Flag = Resources::Load<Texture>("art/flags/France");
    VeskGameConstants::_currentAIPlayer = player;
    Object& car = Spawn();
    const Ref<AIStats> stats = car.Get<AIStats>();
    ASSERT_TRUE(stats->AIText);
    EXPECT_EQ(stats->AIText->GetText(), "Margaux Delorme");
    EXPECT_TRUE(stats->AIText->Get<SpriteRenderer>()->Picture());
    EXPECT_GT(stats->AIText->Owner().Position().y, car.Position().y + 1.5f) << "above the roof";
    const Ref<SetAiFlag> flag = car.GetInChildren<SetAiFlag>();
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->s->Picture().Get(), player->Flag.Get());
}

}  // namespace
}  // namespace kerbside
