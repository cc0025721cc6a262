#include "game/art/GamePictures.h"

#include "game/art/TileArt.h"

std::optional<art::Image> GamePictures::Draw(std::string_view name, int width, int height) const {
    return art::DrawPicture(name, width, height);
}
