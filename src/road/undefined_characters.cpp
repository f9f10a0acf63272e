// Finds the design characters that a track uses and does not define, such as those of a text that was cut short.

#include <algorithm>

#include <fmt/core.h>

#include "engine/asset.hpp"
#include "road/area.hpp"
#include "road/track_text.hpp"

namespace velzar {
namespace {

constexpr std::size_t charactersNamed = 10;  ///< In one line. Each further one is only counted.

using CharacterFlags = std::vector<bool>;  ///< By character code.

/// "2 design characters that no definition defines are used on 9 slides: 'a' on 7, '~' on 2".
std::string undefinedCharactersText(const std::vector<UndefinedCharacter>& undefined) {
    // Sums over all characters, including those that are not named: with twelve of them, ten are
    // named, ", and 2 more" follows, and the slides of all twelve are in the total.
    long slides = 0;
    std::string named;
    for (std::size_t i = 0; i < undefined.size(); ++i) {
        slides += undefined[i].slides;
        if (i < charactersNamed) {
            named += fmt::format("{}{} on {}", i > 0 ? ", " : "", TrackText::characterText(undefined[i].character),
                                 undefined[i].slides);
        }
    }
    if (undefined.size() > charactersNamed) named += fmt::format(", and {} more", undefined.size() - charactersNamed);
    return fmt::format("{} design characters that no definition defines are used on {} slides: {}", undefined.size(),
                       slides, named);
}

}  // namespace

// Counts in the run-time strings of the main design and of each layer, with one entry for a
// character however many designs use it.
std::vector<UndefinedCharacter> VEdevodov3DArea::undefinedDesignCharacters() const {
    const CharacterFlags defined = definedCharacters();
    std::vector<UndefinedCharacter> undefined;
    // Spares a search of `undefined` for each slide; -1 marks a character not met yet.
    std::vector<int> found(defined.size(), -1);  // Where each character is in `undefined`.
    const auto count = [&](const std::u16string& design) {
        for (const char16_t character : design) {
            if (defined[character]) continue;
            if (found[character] < 0) {
                found[character] = static_cast<int>(undefined.size());
                undefined.push_back({character, 0});
            }
            ++undefined[found[character]].slides;
        }
    };
    count(old_slideDesigns);
    for (const auto& layer : moreSlideDesigns) {
        if (layer) count(layer->old_slideDesigns);
    }
    // Most used first. Characters with equal counts stay in the order in which they were first
    // met.
    std::ranges::stable_sort(undefined, std::ranges::greater(), &UndefinedCharacter::slides);
    return undefined;
}

void VEdevodov3DArea::reportUndefinedCharacters() const {
    const std::vector<UndefinedCharacter> undefined = undefinedDesignCharacters();
    if (undefined.empty()) return;
    // Without a resource the text is empty, so the same message for the same name is written just
    // once.
    const std::string_view text = resourceWhenPlayerStarts ? std::string_view(resourceWhenPlayerStarts->text) : "";
    TrackText::reportError(trackName(), text, undefinedCharactersText(undefined));
}

std::vector<bool> VEdevodov3DArea::definedCharacters() const {
    // One flag for each value of a `char16_t`, so any character can be an index without a check.
    CharacterFlags defined(std::size_t{1} << 16);
    std::vector<const VEdevodov3DArea*> asked{this};
    // Walks by index because `asked` grows inside the loop, which could invalidate iterators.
    // Definitions are thus also found through the external areas of external areas.
    for (std::size_t next = 0; next < asked.size(); ++next) {
        for (const DefinitionPtr& definition : asked[next]->designDefinitions) {
            if (definition) defined[definition->name] = true;
        }
        for (const Handle<VEdevodov3DArea> external : asked[next]->externalDesignDefinitions) {
            // An area is entered once, so areas that refer to each other do not keep the walk
            // going.
            if (external && std::ranges::count(asked, external.get()) == 0) asked.push_back(external.get());
        }
    }
    return defined;
}

std::string VEdevodov3DArea::trackName() const {
    return resourceWhenPlayerStarts ? resourceWhenPlayerStarts->name : object().name;
}

}  // namespace velzar
