// Holds designs of any length as a list of short texts.

#include "road/area.hpp"
#include "road/track_text.hpp"

namespace velzar {

// A key takes two texts, its number and a chunk, so 3 keys give 6 texts. A negative count empties
// the list.
int VEdevodov3DArea::super8KResize(int keys) {
    super8KBuffers.assign(2 * static_cast<std::size_t>(std::max(keys, 0)), {});
    return static_cast<int>(super8KBuffers.size());
}

// Returns the offset after the last pair written, where the next design can start. A design of two
// chunks inserted at 0 fills two pairs under the same key and returns 4. When no whole pair fits
// any more, the rest is dropped.
int VEdevodov3DArea::super8KInsert(int offset, int key, std::u16string_view value) {
    value = value.substr(0, TrackText::maxDesignLength);
    const std::u16string keyText = toUtf16(std::to_string(key));
    while (!value.empty() && offset >= 0 && offset <= std::ssize(super8KBuffers) - 2) {
        const std::u16string_view chunk = value.substr(0, TrackText::chunkLength);
        super8KBuffers[offset++] = keyText;
        super8KBuffers[offset++] = chunk;
        value.remove_prefix(chunk.size());
    }
    return offset;
}

int VEdevodov3DArea::super8KFill() {
    if (!useSuper8KBuffers || super8KBuffers.empty()) return 0;
    old_slideDesigns.clear();
    for (const auto& layer : moreSlideDesigns) {
        if (layer) layer->old_slideDesigns.clear();
    }

    std::size_t longest = 0;
    for (std::size_t i = 0; i + 1 < super8KBuffers.size(); i += 2) {
        const int key = GUtils::parseInt(toUtf8(super8KBuffers[i]), -1);
        if (key >= 0 && !layerAt(key)) continue;
        // A negative key means the area's own design, others a layer. Chunks are joined in list
        // order, which is why the designs are cleared first.
        std::u16string& design = key < 0 ? old_slideDesigns : moreSlideDesigns[key]->old_slideDesigns;
        design += super8KBuffers[i + 1];
        longest = std::max(longest, design.size());
    }
    return static_cast<int>(longest);
}

}  // namespace velzar
