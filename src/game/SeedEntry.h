#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
class UIText;
}  // namespace engine
class LocalizationManagerSO;
class MatchJournalSO;

// The seed entry screen's number: digits typed on the keyboard (the digit
// keys and the keypad's; Backspace takes the last one back) or with the
// on-screen digit buttons, checked when the match is asked for. A seed is a whole number from 0
// to 18446744073709551615 (64 bits); an empty or larger one is refused with
// a localized message, and an accepted one starts the match's journal from
// it with the current choices, as --seed deals it. Put on the screen's root:
// the number starts empty each time the screen opens.
class SeedEntry : public engine::Component {
public:
    static constexpr size_t kMaxDigits = 20;  // the digits of the largest seed

    MatchJournalSO* matchJournal = nullptr;
    LocalizationManagerSO* localizationManager = nullptr;
    // The digits typed, and why the last StartMatch was refused (empty while
    // nothing was).
    engine::UIText* digitsText = nullptr;
    engine::UIText* messageText = nullptr;
    // After the journal started from an accepted seed: the scene deals it.
    engine::CallbackList<> onSeedAccepted;

    void AddDigit(int digit);
    void RemoveDigit();
    void Clear();
    void StartMatch();

    const std::string& Digits() const { return digits_; }
    // The localization key of the message shown; "" for none.
    const std::string& MessageKey() const { return messageKey_; }

    // The seed `digits` spell; false when empty, not digits or above the largest seed.
    static bool ParseSeed(const std::string& digits, uint64_t& seed);

    static void Register(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show();
    void Refuse(const char* key);

    std::string digits_;
    std::string messageKey_;
};
