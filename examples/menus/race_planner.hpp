// One menu of each type, described by a text, with tracks that can be dragged to a slot or caught in a rubber band.
#pragma once

#include "engine/asset.hpp"
#include "input/menu/menu.hpp"

namespace velzar {

class RacePlanner final : public Component, GUtilsMenu::DragNDropListener {
public:
    std::shared_ptr<TextAsset> description;  ///< "key:value" lines for the menus "tracks", "rivals" and "hour".
    std::map<std::string, std::shared_ptr<Texture>> pictures;
    Handle<CanvasScaler> canvas;
    Handle<SceneObject> overlay;  ///< Fills the screen, above the menus.
    Handle<Image> slot;           ///< Anchored to the centre of the canvas. Shows the chosen track.
    Handle<Image> carried;
    Handle<Image> band;
    Handle<Text> summary;
    Handle<Text> bandCaption;

    void onCreate() override;
    void onFrame() override;

private:
    using Menu = GUtilsMenu::Menu;

    bool dragEvent(std::string_view from, GUtilsMenu::DragNDrop& context) override;
    void overEvent(std::string_view from, std::string_view over, GUtilsMenu::DragNDrop& context) override;
    void dropEvent(std::string_view from, MaybeText over, GUtilsMenu::DragNDrop& context) override;

    void defineSlotArea();
    void runMenus();
    void runBand();
    void chooseTrack(int index);
    int trackOfArea(std::string_view areaName) const;
    std::shared_ptr<Texture> pictureOfTrack(int index) const;

    GUtilsMenu::Source source_;
    std::shared_ptr<Menu> tracks_;
    std::shared_ptr<Menu> rivals_;
    std::shared_ptr<Menu> hour_;
    const Menu* keyboardOwner_ = nullptr;  ///< The menu that was touched last.
    std::shared_ptr<GUtilsMenu::DragNDrop> drag_ = std::make_shared<GUtilsMenu::DragNDrop>();
    std::shared_ptr<GUtilsMenu::Selection> selection_ = std::make_shared<GUtilsMenu::Selection>();
    int track_ = -1;

    VELZAR_FIELDS(RacePlanner, (Component),
                  (description, pictures, canvas, overlay, slot, carried, band, summary, bandCaption), ())
};

}  // namespace velzar
