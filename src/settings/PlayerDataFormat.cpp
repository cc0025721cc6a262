/*
 * Converts the five settings flags to and from a .NET binary serialization stream: a header, a
 * library record, one class record with its values, and an end mark. Serialize writes these parts
 * in a fixed order with fixed ids, and Parse walks the same order through a StreamReader. Parse is
 * looser in some places, taking other positive ids, another library name and the members in
 * another order, but it refuses whatever else differs. Both work from the kMembers table, and the
 * first failure ends parsing with a message that gives the byte offset.
 */
#include "settings/PlayerDataFormat.h"

#include <array>

namespace {

// Record, binary and primitive type codes of the stream format.
constexpr uint8_t kSerializedStreamHeader = 0;
constexpr uint8_t kClassWithMembersAndTypes = 5;
constexpr uint8_t kMessageEnd = 11;
constexpr uint8_t kBinaryLibrary = 12;
constexpr uint8_t kBinaryTypePrimitive = 0;
constexpr uint8_t kPrimitiveTypeBoolean = 1;

// What our writer puts in the stream header and uses as ids.
constexpr int32_t kRootId = 1;
constexpr int32_t kNoHeaders = -1;
constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;
constexpr int32_t kLibraryId = 2;

// Pairs a member's name in the stream with the field that holds it, so that writing and reading
// share one table. The table's size is also the member count Parse demands: adding an entry makes
// it refuse files written with the earlier count.
struct Member {
    std::string_view name;
    bool PlayerDataStructure::*field;
};

// In field order, which is the order the writer uses.
constexpr std::array<Member, 5> kMembers{{
    {"EUConsentGiven", &PlayerDataStructure::EUConsentGiven},
    {"displayingAds", &PlayerDataStructure::displayingAds},
    {"showingSpecificAds", &PlayerDataStructure::showingSpecificAds},
    {"musicEnabled", &PlayerDataStructure::musicEnabled},
    {"soundFXsEnabled", &PlayerDataStructure::soundFXsEnabled},
}};

void WriteInt32(std::vector<uint8_t>& out, int32_t value) {
    // The low byte goes first: 2 becomes 02 00 00 00 and -1 becomes FF FF FF FF. Shifting the
    // unsigned copy avoids depending on how negative values shift.
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(bits >> shift));
}

// A length-prefixed string: the byte count in 7-bit groups, low group first,
// then the UTF-8 bytes.
void WriteString(std::vector<uint8_t>& out, std::string_view text) {
    // A length below 128 takes one byte. For 300 the loop writes AC (the low seven bits, 2C, with
    // the top bit set to say that more follows), and the remaining 2 is written as 02.
    auto length = static_cast<uint32_t>(text.size());
    while (length >= 0x80) {
        out.push_back(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<uint8_t>(length));
    out.insert(out.end(), text.begin(), text.end());
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<uint8_t>(text[i]);
        // extra is the number of continuation bytes, min the smallest code point that needs this
        // length, and code starts with the payload bits of the lead byte.
        size_t extra = 0;
        uint32_t min = 0;
        uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, code = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, code = lead & 0x0Fu;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, code = lead & 0x07u;
        } else {
            // This also catches a stray continuation byte (80 to BF) where a character should
            // begin.
            return false;
        }
        // i is below text.size() here, so the subtraction cannot wrap. The test keeps the loop
        // below from reading past the end of a truncated character.
        if (text.size() - i - 1 < extra) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        // The bit patterns alone let bad values through. C0 AF decodes to 2F, below the two-byte
        // minimum 80, so it is overlong; ED A0 80 decodes to D800, a surrogate; F5 80 80 80
        // decodes to 140000, above the limit.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

std::string At(size_t offset, std::string_view message) {
    return "at byte " + std::to_string(offset) + ": " + std::string(message);
}

// Reads the stream front to back; every read checks the bytes left and, on
// failure, keeps one message naming the byte offset and what was expected.
class StreamReader {
public:
    // The reader keeps a view, not a copy: the bytes must outlive it and the strings that
    // ReadString returns.
    explicit StreamReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    const std::string& Error() const { return error_; }
    size_t Offset() const { return offset_; }
    bool AtEnd() const { return offset_ == bytes_.size(); }

    // Returns false so that a caller can record the message and leave in one statement. A second
    // failure would overwrite the first message, so reading must stop at the first.
    bool Fail(size_t at, std::string_view message) {
        error_ = At(at, message);
        return false;
    }

    bool ReadByte(std::string_view what, uint8_t& out) {
        if (!Need(1, what)) return false;
        out = bytes_[offset_++];
        return true;
    }

    bool ReadInt32(std::string_view what, int32_t& out) {
        if (!Need(4, what)) return false;
        uint32_t bits = 0;
        // The byte is widened to uint32_t before the shift because it would otherwise promote to
        // signed int, where shifting by 24 can reach the sign bit.
        for (int k = 0; k < 4; ++k) bits |= static_cast<uint32_t>(bytes_[offset_ + k]) << (8 * k);
        offset_ += 4;
        out = static_cast<int32_t>(bits);
        return true;
    }

    bool ExpectByte(std::string_view what, uint8_t expected) {
        // The offset is taken before the read, so a mismatch is reported where the value starts
        // and not after it.
        const size_t at = offset_;
        uint8_t value = 0;
        if (!ReadByte(what, value)) return false;
        if (value != expected) return Mismatch(at, what, expected, value);
        return true;
    }

    bool ExpectInt32(std::string_view what, int32_t expected) {
        const size_t at = offset_;
        int32_t value = 0;
        if (!ReadInt32(what, value)) return false;
        if (value != expected) return Mismatch(at, what, expected, value);
        return true;
    }

    // A length-prefixed string as a view into the input. The length has at
    // most five groups, fits 31 bits and uses no more groups than it needs.
    bool ReadString(std::string_view what, std::string_view& out) {
        const size_t at = offset_;
        uint32_t length = 0;
        for (int group = 0;; ++group) {
            uint8_t byte = 0;
            if (!ReadByte(what, byte)) return false;
            // The fifth group supplies bits 28 and up, so three bits (at most 07) complete a
            // 31-bit length. A set continuation bit also exceeds 07, which ends the loop here at
            // the latest.
            if (group == 4 && byte > 0x07) {
                return Fail(at, "the length of " + std::string(what) + " is out of range");
            }
            // A zero byte after the first group adds nothing to the length: 85 00 would be 5
            // spelled in two bytes. A single 00 stays valid and means an empty string.
            if (group > 0 && byte == 0) {
                return Fail(at, "the length of " + std::string(what) + " is not minimally encoded");
            }
            length |= static_cast<uint32_t>(byte & 0x7F) << (7 * group);
            if ((byte & 0x80) == 0) break;
        }
        // Comparing with the bytes left avoids adding a length from the file to the offset.
        // offset_ does not pass the size, so the subtraction cannot wrap.
        if (length > bytes_.size() - offset_) {
            return Fail(at,
                        std::string(what) + " of " + std::to_string(length) + " bytes runs past the end of the file");
        }
        out = std::string_view(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
        offset_ += length;
        return true;
    }

private:
    // Each read passes through here before it touches bytes_ or moves offset_, which keeps offset_
    // within the input. ReadString makes its own check for the text after the length.
    bool Need(size_t count, std::string_view what) {
        if (bytes_.size() - offset_ >= count) return true;
        return Fail(offset_, std::string("the file ends inside ") + std::string(what));
    }

    template <typename T>
    bool Mismatch(size_t at, std::string_view what, T expected, T found) {
        // std::to_string promotes a uint8_t to int, so a byte is shown as a number such as 12 and
        // not as a character.
        return Fail(
            at, "expected " + std::string(what) + " " + std::to_string(expected) + ", found " + std::to_string(found));
    }

    std::span<const uint8_t> bytes_;
    size_t offset_ = 0;
    std::string error_;
};

PlayerDataFormat::ParseResult Failure(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

std::vector<uint8_t> PlayerDataFormat::Serialize(const PlayerDataStructure& data) {
    std::vector<uint8_t> out;
    out.reserve(256);

    out.push_back(kSerializedStreamHeader);
    WriteInt32(out, kRootId);
    WriteInt32(out, kNoHeaders);
    WriteInt32(out, kMajorVersion);
    WriteInt32(out, kMinorVersion);

    out.push_back(kBinaryLibrary);
    WriteInt32(out, kLibraryId);
    WriteString(out, kLibraryName);

    out.push_back(kClassWithMembersAndTypes);
    // The class record repeats the root id from the header, which marks this object as the root.
    // Parse insists that the two are equal.
    WriteInt32(out, kRootId);
    WriteString(out, kClassName);
    WriteInt32(out, static_cast<int32_t>(kMembers.size()));
    // Names, binary types and primitive types are three separate runs, not one group per member,
    // and the values come later still. The runs must list the members in the same order.
    for (const Member& member : kMembers) WriteString(out, member.name);
    for (size_t i = 0; i < kMembers.size(); ++i) out.push_back(kBinaryTypePrimitive);
    for (size_t i = 0; i < kMembers.size(); ++i) out.push_back(kPrimitiveTypeBoolean);
    WriteInt32(out, kLibraryId);

    for (const Member& member : kMembers) out.push_back(data.*member.field ? 1 : 0);

    out.push_back(kMessageEnd);
    return out;
}

PlayerDataFormat::ParseResult PlayerDataFormat::Parse(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return Failure("the file is empty");
    if (bytes.size() > kMaxFileSize) {
        return Failure("the file is " + std::to_string(bytes.size()) + " bytes, more than the " +
                       std::to_string(kMaxFileSize) + " a settings file can be");
    }
    StreamReader in(bytes);

    // Stream header. Only a stream without remoting headers is understood.
    int32_t rootId = 0;
    if (!in.ExpectByte("stream header record type", kSerializedStreamHeader)) return Failure(in.Error());
    // at keeps the start of the item about to be read, for checks made here after the reader has
    // already moved past it.
    size_t at = in.Offset();
    if (!in.ReadInt32("root object id", rootId)) return Failure(in.Error());
    if (rootId <= 0) return Failure(At(at, "the root object id must be positive"));
    // The || stops at the first failed check, so in.Error() describes that one.
    if (!in.ExpectInt32("header id", kNoHeaders) || !in.ExpectInt32("major version", kMajorVersion) ||
        !in.ExpectInt32("minor version", kMinorVersion)) {
        return Failure(in.Error());
    }

    // Library record: its name is not checked, it only has to be text.
    int32_t libraryId = 0;
    std::string_view libraryName;
    if (!in.ExpectByte("library record type", kBinaryLibrary)) return Failure(in.Error());
    at = in.Offset();
    if (!in.ReadInt32("library id", libraryId)) return Failure(in.Error());
    if (libraryId <= 0) return Failure(At(at, "the library id must be positive"));
    at = in.Offset();
    if (!in.ReadString("library name", libraryName)) return Failure(in.Error());
    if (!IsValidUtf8(libraryName)) return Failure(At(at, "the library name is not UTF-8 text"));

    // Class record: our class, our five members by name, all booleans.
    std::string_view className;
    if (!in.ExpectByte("class record type", kClassWithMembersAndTypes) ||
        !in.ExpectInt32("class object id equal to the root id", rootId)) {
        return Failure(in.Error());
    }
    at = in.Offset();
    if (!in.ReadString("class name", className)) return Failure(in.Error());
    if (className != kClassName) {
        return Failure(At(at, "the class is not " + std::string(kClassName)));
    }
    // The exact count is settled before the loops below, which therefore run over the table's size
    // and not over a number taken from the file.
    if (!in.ExpectInt32("member count", static_cast<int32_t>(kMembers.size()))) return Failure(in.Error());

    // slotOf[i] is the field that the i-th member of the file holds.
    std::array<size_t, kMembers.size()> slotOf{};
    // With the count fixed and unknown names and repeats refused, finishing the loop means that
    // each field was named once. No separate check for a missing member is needed.
    std::array<bool, kMembers.size()> seen{};
    for (size_t i = 0; i < kMembers.size(); ++i) {
        std::string_view name;
        at = in.Offset();
        if (!in.ReadString("member name", name)) return Failure(in.Error());
        size_t slot = 0;
        while (slot < kMembers.size() && kMembers[slot].name != name) ++slot;
        if (slot == kMembers.size()) {
            // A name that is not valid UTF-8 is left out of the message, so the message itself
            // stays readable text.
            const std::string shown = IsValidUtf8(name) ? "\"" + std::string(name) + "\"" : "that is not UTF-8";
            return Failure(At(at, "unknown member name " + shown));
        }
        if (seen[slot]) {
            return Failure(At(at, "member " + std::string(name) + " appears twice"));
        }
        seen[slot] = true;
        slotOf[i] = slot;
    }
    for (size_t i = 0; i < kMembers.size(); ++i) {
        if (!in.ExpectByte("member binary type (primitive)", kBinaryTypePrimitive)) return Failure(in.Error());
    }
    for (size_t i = 0; i < kMembers.size(); ++i) {
        if (!in.ExpectByte("member primitive type (boolean)", kPrimitiveTypeBoolean)) return Failure(in.Error());
    }
    if (!in.ExpectInt32("class library id equal to the library record's", libraryId)) return Failure(in.Error());

    PlayerDataStructure data;
    for (size_t i = 0; i < kMembers.size(); ++i) {
        // Values follow the file's member order, so slotOf leads each one to its field. If the
        // file names musicEnabled first, slotOf[0] is 3 and the first value byte goes to
        // musicEnabled.
        const Member& member = kMembers[slotOf[i]];
        uint8_t value = 0;
        at = in.Offset();
        if (!in.ReadByte("member values", value)) return Failure(in.Error());
        // Just 0 and 1 count as booleans; another byte fails the parse instead of being read as
        // true.
        if (value > 1) {
            return Failure(
                At(at, "the value of " + std::string(member.name) + " is " + std::to_string(value) + ", not 0 or 1"));
        }
        data.*member.field = value == 1;
    }

    if (!in.ExpectByte("message end record type", kMessageEnd)) return Failure(in.Error());
    // The end mark must be the last byte, so a valid record with something appended is refused
    // too.
    if (!in.AtEnd()) return Failure(At(in.Offset(), "unexpected bytes after the message end"));
    return {data, {}};
}
