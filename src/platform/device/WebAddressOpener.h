#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class World;

// Opens a web address with the desktop's program for it (the About link).
class WebAddressOpener {
public:
    enum class Result { Opened, Refused, Failed };

    virtual ~WebAddressOpener() = default;
    virtual Result Open(const std::string& address) = 0;

    // Only absolute http and https addresses with a host part and no spaces
    // or control characters are opened; anything else (files, other schemes,
    // text that a program could take for an option) is refused.
    static bool IsOpenable(std::string_view address);

    // The world's opener; a HeadlessWebAddressOpener when none was installed.
    static WebAddressOpener& Of(World& world);
    static void Install(World& world, std::shared_ptr<WebAddressOpener> opener);
};

// Opens nothing: runs without a desktop. Reports Failed for an openable
// address, Refused for any other.
class HeadlessWebAddressOpener : public WebAddressOpener {
public:
    Result Open(const std::string& address) override;
};

// Starts `program` (xdg-open by default, found through PATH) with the
// address as its only argument: fork and exec, no shell, so nothing in the
// address is interpreted. The program runs detached; the game does not wait
// for it beyond learning that it started.
class DesktopWebAddressOpener : public WebAddressOpener {
public:
    explicit DesktopWebAddressOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    Result Open(const std::string& address) override;

private:
    std::string program_;
};

}  // namespace engine
