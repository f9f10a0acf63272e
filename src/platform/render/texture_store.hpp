// The GPU's copies of textures, and the framebuffers of those that are drawn into.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/texture.hpp"
#include "platform/render/gl_object.hpp"

namespace velzar::render {

class TextureStore {
public:
    TextureStore();

    int largestSize() const { return largestSize_; }

    /// Binds it to the active unit, after uploading what has changed.
    void bind(Texture& texture);

    /// Makes it the framebuffer and the viewport. The depth buffer, once asked for, stays attached.
    void drawInto(Texture& target, bool withDepth);
    /// Call it when the drawing is done.
    void refreshMipmaps(Texture& target);

    /// Makes the texture white with one channel of opacity, which `writeMask` fills a rectangle at a time.
    void makeMask(Texture& texture);
    void writeMask(Texture& texture, int x, int y, int width, int height, const std::uint8_t* opacity);

    /// From now on it takes memory only while it is in use: it is freed after 60 frames without it. A picture comes
    /// back from its file, at the size that the file now has, and a target black. While a file does not read, the
    /// picture is left out, and its file is read again when the picture is shown a second or more, on the engine's
    /// clock, after it was last read, whether the picture stayed on the screen meanwhile or not. Its fault is named
    /// again only when it has changed, however long the picture was hidden. A picture left out as its file was read is
    /// kept so from when it is first shown, and keeps the fault that was named then.
    void keepOnDemand(Texture& texture);

    /// Call it once a frame. It frees the copies of textures that no longer exist, and of idle on-demand ones.
    void sweep();

private:
    struct Sampling {
        GLint minify = 0;
        GLint magnify = 0;
        GLint wrap = 0;

        bool operator==(const Sampling&) const = default;
    };

    struct Entry {
        std::weak_ptr<void> owner;  ///< The texture's device data, whose address cannot be reused while this lives.
        bool onDemand = false;
        std::string fault;  ///< Why its file gave no picture that it can draw, when it was last read; or empty.
        float triedAt = 0;  ///< On the engine's clock, when its file was last read.
        int idleFrames = 0;
        GlTexture texture;
        GlFramebuffer framebuffer;
        int width = 0;
        int height = 0;
        std::uint32_t revision = 0;
        bool hasMipmaps = false;
        Sampling sampling;

        /// What the picture was, but for its fault, which is named again only once it changes.
        void release() { *this = {.owner = owner, .onDemand = onDemand, .fault = std::move(fault)}; }
    };

    void growDepthBuffer(int width, int height);
    Entry& entryOf(const Texture& texture);
    Entry& bound(Texture& texture);
    void upload(Texture& texture, Entry& entry) const;
    void applySampling(const Texture& texture, Entry& entry) const;

    std::unordered_map<const void*, Entry> entries_;
    GlRenderbuffer depth_;  ///< One serves all targets, since every camera clears it.
    int depthWidth_ = 0;
    int depthHeight_ = 0;
    int largestSize_ = 0;
    bool anisotropic_ = false;
};

}  // namespace velzar::render
