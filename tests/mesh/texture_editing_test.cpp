/*
 * Checks materials and the editing of their textures on the CPU. A descriptor carries the size,
 * the texture, a working copy of its pixels and the switches between begin and end: begin creates
 * and fetches what is missing, the caller changes the pixels, and end writes them back. The
 * texture's revision tells how often that was done.
 */
#include "mesh/texture_editing.hpp"

#include <gtest/gtest.h>

#include "support/folders.hpp"

namespace velzar {
namespace {

using GUtilsTexture::Descriptor;

constexpr Color32 red{255, 0, 0, 255};

TEST(Materials, NewOneHasTheDefaultNameAndAShaderThatExists) {
    const auto made = GUtilsMaterial::material();
    EXPECT_EQ(made->name, "No name");
    EXPECT_EQ(made->shader, "Mobile/VertexLit");
    EXPECT_TRUE(std::filesystem::exists(sourceFolder() / "data/shaders" / (made->shader + ".glsl")));
}

TEST(Materials, CopyKeepsTheSlotsAndThenGoesItsOwnWay) {
    const auto bumps = makeTexture(1, 1);
    const auto first = GUtilsMaterial::texture(GUtilsMaterial::material("unlit"), bumps, GUtilsMaterial::BUMP_TEXTURE);
    first->name = "first";
    Descriptor descriptor{.texture = makeTexture(1, 1)};
    // The copy takes over the shader and the bump texture but not the name. Giving it a main
    // texture must not reach the material it was copied from.
    const auto copy = GUtilsMaterial::texture(GUtilsMaterial::material(*first), descriptor);
    EXPECT_EQ(copy->name, "No name");
    EXPECT_EQ(copy->shader, "unlit");
    EXPECT_EQ(copy->texture("_BumpMap"), bumps);
    EXPECT_EQ(copy->texture(), descriptor.texture);
    EXPECT_EQ(descriptor.assignedTo, copy);
    EXPECT_EQ(first->texture(), nullptr);
}

TEST(TextureEditing, EditsReachTheMaterialsTextureAtTheEnd) {
    const auto material = GUtilsMaterial::material();
    Descriptor descriptor = GUtilsTexture::texture(2, 3, material);
    GUtilsTexture::begin(descriptor);
    const auto shown = material->texture();
    ASSERT_TRUE(shown && descriptor.pixels);
    EXPECT_FALSE(shown->mipmaps);
    descriptor.pixels->at(5) = red;
    // A second begin neither writes the edit to the texture nor fetches over it: the red pixel is
    // still there for end to write.
    GUtilsTexture::begin(descriptor);
    EXPECT_NE(shown->pixels.at(5), red);
    GUtilsTexture::end(descriptor);
    EXPECT_EQ(shown->pixels.at(5), red);
    EXPECT_EQ(shown->revision, 1U);
}

TEST(TextureEditing, OneBeginAfterAChangeOfSizeGivesTheNewTexture) {
    Descriptor descriptor = GUtilsTexture::texture(2, 2, GUtilsMaterial::material());
    GUtilsTexture::begin(descriptor);
    descriptor.width = 4;
    // The old texture has 4 pixels and the new size needs 8, so both the texture and the working
    // copy have to be replaced in this one call.
    GUtilsTexture::begin(descriptor);
    EXPECT_EQ(descriptor.assignedTo->texture()->width, 4);
    EXPECT_EQ(descriptor.pixels.value().size(), 8U);
}

TEST(TextureEditing, EachSwitchHoldsBackItsStep) {
    const struct {
        // A pointer to the member that the row turns off. Later steps depend on earlier ones:
        // without a texture there is nothing to fetch or upload. Begin and end still return true.
        bool Descriptor::*cleared;
        bool texture, pixels, uploaded;
    } cases[] = {{&Descriptor::automatic, false, false, false},
                 {&Descriptor::autocreate, false, false, false},
                 {&Descriptor::autofetch, true, false, true},
                 {&Descriptor::autoapply, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Descriptor descriptor = GUtilsTexture::texture(1, 1, nullptr);
        descriptor.*c.cleared = false;
        EXPECT_TRUE(GUtilsTexture::begin(descriptor) && GUtilsTexture::end(descriptor));
        EXPECT_EQ(descriptor.texture != nullptr, c.texture);
        EXPECT_EQ(descriptor.pixels.has_value(), c.pixels);
        EXPECT_EQ(descriptor.texture && descriptor.texture->revision > 0, c.uploaded);
    }
}

TEST(TextureEditing, WrongNumberOfPixelsAndAClosedTextureAreNotWritten) {
    Descriptor descriptor{.width = 1, .height = 1, .autoclose = true};
    GUtilsTexture::begin(descriptor);
    descriptor.pixels->push_back(red);
    // Two pixels do not fit a texture of one. The refusal comes before the texture is closed, so
    // the corrected pixels can still be written.
    EXPECT_THROW(GUtilsTexture::end(descriptor), std::invalid_argument);
    descriptor.pixels->pop_back();
    GUtilsTexture::end(descriptor);
    // The texture is closed by now, so this call changes nothing and the revision stays 1.
    GUtilsTexture::end(descriptor);
    EXPECT_EQ(descriptor.texture->revision, 1U);
    EXPECT_THROW(GUtilsTexture::_fetch(*descriptor.texture), std::invalid_argument);
}

}  // namespace
}  // namespace velzar
