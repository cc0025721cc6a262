#pragma once

#include "platform/art/PictureSource.h"

// The game's pictures (tiles, felt, guidance sprites, icons) by the names
// sprites give them; see art::DrawPicture.
class GamePictures : public art::PictureSource {
public:
    std::optional<art::Image> Draw(std::string_view name, int width, int height) const override;
    // The felt repeats.
    int RepeatSide(std::string_view name) const override;
};
