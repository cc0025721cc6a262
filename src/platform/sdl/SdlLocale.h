#pragma once

#include <string>
#include <vector>

// The user's preferred locales as the window library reports them, most
// preferred first ("es_ES", "en"); empty when it reports none.
std::vector<std::string> SdlPreferredLocales();
