/*
 * Builds a one-object scene, steps it and finds the object.
 */
#include "support/SceneTest.h"
namespace kerbside {
TEST_F(SceneTest, Builds) {
    Build("- {name: A}");
    Step();
    EXPECT_TRUE(Object::Find("A"));
}
}  // namespace kerbside
