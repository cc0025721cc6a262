#include "game/art/GamePictures.h"

#include "game/art/TileArt.h"

namespace {
// The felt repeats in squares of this side (a multiple of its noise cells).
constexpr int kFeltRepeatSide = 288;
}  // namespace

std::optional<art::Image> GamePictures::Draw(std::string_view name, int width, int height) const {
    return art::DrawPicture(name, width, height);
}

int GamePictures::RepeatSide(std::string_view name) const { return name == "felt" ? kFeltRepeatSide : 0; }
