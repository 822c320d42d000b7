// Free drive's spawn points: the carrier starts on one of them, and a revive draws among the points only.
#include <set>

#include "engine/scene/Object.h"
#include "game/play/AdjustPosition.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using FreeDriveSpawnTest = SceneTest;

TEST_F(FreeDriveSpawnTest, TheCarrierStartsOnASpawnPointRaisedAndRevivesDrawAmongThePointsOnly) {
    Build(R"(
- name: Spawns
  position: [0, 0, 500]
  children:
    - {name: North, position: [10, 0, 0], rotation: [0, 90, 0]}
    - name: Ring
      position: [-10, 0, 0]
      children: [{name: West, position: [0, 0, 20]}]
- {name: Start, AdjustPosition: {SpawnPositions: ../Spawns}}
)");
    Step();
    const Object& start = *Object::Find("Start");
    // Ring and West share the world x of -10, as West is shifted only along z inside Ring. Two
    // values therefore cover three points, and the root at x 0 would be noticed.
    const std::set<float> pointXs{10, -10};
    EXPECT_TRUE(pointXs.contains(start.Position().x)) << start.Position().x;
    EXPECT_NEAR(start.Position().y, 0.15f, 1e-4f);

    AdjustPosition& spawns = *start.Get<AdjustPosition>();
    // The list has four entries because it includes the Spawns root along with North, Ring and
    // West. The draw leaves the root out, which the names collected below confirm.
    EXPECT_EQ(spawns.SpawnPoints.size(), 4u);
    std::set<std::string> drawn;
    // Sixty draws among three points make it very unlikely that one is missed by chance.
    for (int i = 0; i < 60; ++i) drawn.insert(spawns.GetRandomSpawnPoint().Name());
    EXPECT_EQ(drawn, (std::set<std::string>{"North", "Ring", "West"}));
}

TEST_F(FreeDriveSpawnTest, WithoutSpawnPointsTheCarrierStaysAndIsItsOwnPoint) {
    Build("- {name: Start, position: [3, 0, 4], AdjustPosition: {}}");
    Step();
    AdjustPosition& spawns = *Object::Find("Start")->Get<AdjustPosition>();
    // Compares addresses: the fallback is the carrier object itself, not a copy of it.
    EXPECT_EQ(&spawns.GetRandomSpawnPoint(), &spawns.Owner());
    EXPECT_EQ(spawns.Owner().Position().x, 3);
}

}  // namespace
}  // namespace kerbside
