#include "engine/render/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace rendertest;

class SpriteDrawing : public RenderTest {
protected:
    /// A blue backdrop over the whole window.
    Scene* sceneOverBlue()
    {
        auto* scene = Scene::create();
        auto* backdrop = Sprite::createSolid({0, 0, 255}, 255, {kWidth, kHeight});
        backdrop->setPosition(kWidth / 2.0f, kHeight / 2.0f);
        scene->addChild(backdrop, -1);
        return scene;
    }
};

TEST_F(SpriteDrawing, RedSpriteLandsWhereItIsPlacedOverBlue)
{
    writePicture("red.png", solidPicture(20, 10, {255, 0, 0, 255}));
    auto* scene = sceneOverBlue();
    auto* sprite = Sprite::createWithFile("red.png");
    ASSERT_TRUE(sprite);
    sprite->setPosition(50, 40); // covers x 40..60, y 35..45
    scene->addChild(sprite);

    const Image frame = show(scene);
    EXPECT_EQ(at(frame, 50, 40), kRed);
    EXPECT_EQ(at(frame, 40, 35), kRed);
    EXPECT_EQ(at(frame, 59, 44), kRed);
    EXPECT_EQ(at(frame, 39, 40), kBlue);
    EXPECT_EQ(at(frame, 60, 40), kBlue);
    EXPECT_EQ(at(frame, 50, 34), kBlue);
    EXPECT_EQ(at(frame, 50, 45), kBlue);
    EXPECT_THAT(missing, testing::IsEmpty());
}

}
