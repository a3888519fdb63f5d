#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/path/PathCreator.h"
#include "engine/scene/World.h"
#include "support/HeadlessEngine.h"

namespace gb::engine::path {
namespace {

TEST(PathCreatorTest, ItsPathFollowsTheObjectItHangsOn) {
    test::HeadlessEngine host;
    auto& go = host.world().CreateGameObject("Path");
    auto& creator = go.AddComponent<PathCreator>();
    creator.SetPoints({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}, false);

    go.transform().SetPosition({10, 0, 0});
    go.transform().SetEulerAngles({0, 90, 0});  // its forward now points along +X
    glm::vec3 point = creator.GetPointAtDistance(2);
    EXPECT_NEAR(point.x, 12, 1e-4);
    EXPECT_NEAR(point.z, 0, 1e-4);
    glm::vec3 direction = creator.GetDirectionAtDistance(2);
    EXPECT_NEAR(direction.x, 1, 1e-4);
    glm::vec3 forward = creator.GetRotationAtDistance(2) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1, 1e-4);
    EXPECT_NEAR(creator.length(), 3, 1e-4) << "the object's scale does not stretch distances";
}

TEST(PathCreatorTest, InvalidPointsAreReportedWithTheObjectAndKeepTheOldPath) {
    test::HeadlessEngine host;
    auto& go = host.world().CreateGameObject("LeftBatPath");
    auto& creator = go.AddComponent<PathCreator>();
    creator.points = {{0, 0, 0}, {1, 0, 0}};
    try {
        creator.path();
        FAIL() << "two points make no path";
    } catch (const ArgumentError& e) {
        EXPECT_NE(std::string(e.what()).find("LeftBatPath"), std::string::npos) << e.what();
    }

    creator.SetPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, false);
    EXPECT_THROW(creator.SetPoints({{0, 0, 0}}, false), ArgumentError);
    EXPECT_EQ(creator.points.size(), 4u) << "a rejected set of points changes nothing";
    EXPECT_NEAR(creator.length(), 3, 1e-4);
}

}  // namespace
}  // namespace gb::engine::path
