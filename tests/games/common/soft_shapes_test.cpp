// Soft shapes: what they change in a shape and what they leave.
#include "games/common/soft_shapes.h"

#include <gtest/gtest.h>

namespace {

// Builds shapes, passes them through the helpers and compares the descriptions that come out.
// Fills and feathering must keep the fields set earlier, such as the corner radius or the ring's
// thickness, and sprites made from an image must pass through untouched.
TEST(SoftShapes, FillsAndFeatherChangeOnlyTheirOwnFields) {
    const glm::vec4 a{1, 0, 0, 1}, b{0, 0, 1, 0.5f};
    const engine::Sprite2D radial = games::Radial(engine::Sprite2D::RoundedRect(0.3f), a, b);
    const engine::Sprite2D linear = games::Linear(engine::Sprite2D::Ring(0.2f), a, b, 45.0f);
    const engine::Sprite2D soft = games::Soft(radial, 12.0f);
    ASSERT_TRUE(radial.shape && linear.shape && soft.shape);
    EXPECT_EQ(radial.shape->fill, engine::gfx::ShapeFill::RadialGradient);
    EXPECT_FLOAT_EQ(radial.shape->cornerRadius, 0.3f);
    EXPECT_EQ(radial.shape->colourA, a);
    EXPECT_EQ(radial.shape->colourB, b);
    EXPECT_EQ(linear.shape->fill, engine::gfx::ShapeFill::LinearGradient);
    EXPECT_FLOAT_EQ(linear.shape->thickness, 0.2f);
    EXPECT_FLOAT_EQ(linear.shape->gradientAngle, 45.0f);
    EXPECT_FLOAT_EQ(soft.shape->feather, 12.0f);
    // Puts the old feather back on a copy. If Soft had altered another field that SameShape
    // compares, the two would still differ.
    engine::gfx::ShapeDesc unfeathered = *soft.shape;
    unfeathered.feather = radial.shape->feather;
    EXPECT_TRUE(engine::SameShape(unfeathered, *radial.shape));
    EXPECT_EQ(games::Filled(engine::Sprite2D::Circle(), a).shape->colourA, a);
}

// An image sprite has no shape to edit, so the nested helpers must neither create one nor replace
// the image pointer.
TEST(SoftShapes, AnImageSpriteIsLeftAsItIs) {
    auto image = std::make_shared<engine::gfx::Image>(4, 4);
    const engine::Sprite2D s = games::Radial(games::Soft(engine::Sprite2D::FromImage(image), 8.0f),
                                             glm::vec4(1), glm::vec4(0));
    EXPECT_FALSE(s.shape);
    EXPECT_EQ(s.image, image);
}

} // namespace
