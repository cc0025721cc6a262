#include "game/SeedEntry.h"

#include <charconv>

#include "game/MatchJournalSO.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/UIText.h"
#include "settings/Localization.h"

namespace {

// The digit a key types: "0" to "9" and "Keypad 0" to "Keypad 9"; -1 for others.
int DigitOfKey(const std::string& key) {
    const std::string_view keypad = "Keypad ";
    const std::string_view digit = key.starts_with(keypad) ? std::string_view(key).substr(keypad.size()) : key;
    return digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9' ? digit[0] - '0' : -1;
}

}  // namespace

bool SeedEntry::ParseSeed(const std::string& digits, uint64_t& seed) {
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    return error == std::errc() && end == digits.data() + digits.size();
}

void SeedEntry::AddDigit(int digit) {
    if (digit < 0 || digit > 9) return;
    if (digits_ == "0") digits_.clear();  // no leading zeros: "07" is 7
    if (digits_.size() >= kMaxDigits) {
        Refuse("seed.tooLarge");
        return;
    }
    digits_ += static_cast<char>('0' + digit);
    messageKey_.clear();
    Show();
}

void SeedEntry::RemoveDigit() {
    if (!digits_.empty()) digits_.pop_back();
    messageKey_.clear();
    Show();
}

void SeedEntry::Clear() {
    digits_.clear();
    messageKey_.clear();
    Show();
}

void SeedEntry::StartMatch() {
    uint64_t seed = 0;
    if (digits_.empty()) return Refuse("seed.empty");
    if (!ParseSeed(digits_, seed)) return Refuse("seed.tooLarge");
    if (!matchJournal) return;
    matchJournal->StartSeededMatch(seed);
    onSeedAccepted.Invoke();
}

void SeedEntry::Refuse(const char* key) {
    messageKey_ = key;
    Show();
}

void SeedEntry::Show() {
    if (digitsText) digitsText->SetText(digits_);
    if (!messageText) return;
    std::string message;
    if (!messageKey_.empty())
        message = localizationManager ? localizationManager->GetLocalizedValue(messageKey_) : messageKey_;
    messageText->SetText(message);
}

void SeedEntry::OnEnable() {
    digits_.clear();
    messageKey_.clear();
    Show();
}

void SeedEntry::Update() {
    for (const std::string& key : engine::Input::Of(GetWorld()).KeysDown()) {
        if (const int digit = DigitOfKey(key); digit >= 0) AddDigit(digit);
        if (key == "Backspace") RemoveDigit();
    }
}

void SeedEntry::Register(engine::TypeRegistry& registry) {
    using Self = SeedEntry;
    registry.Component<Self>("SeedEntry")
        .Field("matchJournal", &Self::matchJournal)
        .Required()
        .Field("localizationManager", &Self::localizationManager)
        .Field("digitsText", &Self::digitsText)
        .Field("messageText", &Self::messageText)
        .Event("onSeedAccepted", &Self::onSeedAccepted)
        .Operation("AddDigit", &Self::AddDigit)
        .Operation("RemoveDigit", &Self::RemoveDigit)
        .Operation("Clear", &Self::Clear)
        .Operation("StartMatch", &Self::StartMatch);
}
