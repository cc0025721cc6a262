/*
 * Copies SDL's list of preferred locales into strings, joining language and country with an
 * underscore when there is a country, then frees the list.
 */
#include "platform/sdl/SdlLocale.h"

#include <SDL.h>

std::vector<std::string> SdlPreferredLocales() {
    std::vector<std::string> names;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return names;
    for (const SDL_Locale* l = locales; l->language != nullptr; ++l) {
        std::string name = l->language;
        if (l->country != nullptr) name += std::string("_") + l->country;
        names.push_back(std::move(name));
    }
    SDL_free(locales);
    return names;
}
