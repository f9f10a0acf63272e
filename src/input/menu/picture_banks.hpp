// The pictures that menu items can name. All menus share them.
#pragma once

#include <memory>

#include "core/ordered_map.hpp"
#include "engine/texture.hpp"

namespace velzar::GUtilsMenu {

using PictureBank = OrderedMap<std::string, std::shared_ptr<Texture>>;

struct PictureBanks {
    std::vector<std::shared_ptr<const PictureBank>> spriteBanks;
    std::vector<std::shared_ptr<const PictureBank>> textureBanks;
};

/// False for a missing bank.
bool addSpriteBank(std::shared_ptr<const PictureBank> bank);
bool addTextureBank(std::shared_ptr<const PictureBank> bank);

/// From the earliest bank that has a picture of that name.
std::shared_ptr<Texture> getSprite(std::string_view name, std::shared_ptr<Texture> fallback = nullptr);
std::shared_ptr<Texture> getTexture(std::string_view name, std::shared_ptr<Texture> fallback = nullptr);

}  // namespace velzar::GUtilsMenu
