/*
 * Keeps one list of banks for sprites and one for textures, and searches each in the order in
 * which its banks were added. A name in one list is never found through the other.
 */
#include "input/menu/picture_banks.hpp"

#include "core/dictionary.hpp"
#include "engine/statics.hpp"

namespace velzar::GUtilsMenu {
namespace {

using Banks = std::vector<std::shared_ptr<const PictureBank>>;

bool addTo(Banks& banks, std::shared_ptr<const PictureBank> bank) {
    if (!bank) return false;
    // The list shares the bank with its owner, so pictures that the owner adds later are found
    // too.
    banks.push_back(std::move(bank));
    return true;
}

std::shared_ptr<Texture> findIn(const Banks& banks, std::string_view name, std::shared_ptr<Texture> fallback) {
    for (const auto& bank : banks) {
        // A null picture under the name counts as absent, and the search goes on to the next bank.
        if (auto picture = GUtils::get(bank, name, nullptr)) return picture;
    }
    return fallback;
}

}  // namespace

bool addSpriteBank(std::shared_ptr<const PictureBank> bank) {
    return addTo(statics<PictureBanks>().spriteBanks, std::move(bank));
}

bool addTextureBank(std::shared_ptr<const PictureBank> bank) {
    return addTo(statics<PictureBanks>().textureBanks, std::move(bank));
}

std::shared_ptr<Texture> getSprite(std::string_view name, std::shared_ptr<Texture> fallback) {
    return findIn(statics<PictureBanks>().spriteBanks, name, std::move(fallback));
}

std::shared_ptr<Texture> getTexture(std::string_view name, std::shared_ptr<Texture> fallback) {
    return findIn(statics<PictureBanks>().textureBanks, name, std::move(fallback));
}

}  // namespace velzar::GUtilsMenu
