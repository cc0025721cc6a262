/*
 * Pins down the byte format of the settings file from both sides: what Serialize must write, and
 * what Parse must accept or refuse. KnownFile spells out one complete file by hand, and tests
 * compare with it, cut it short, flip its bits or swap a length. Where the fields themselves must
 * vary, a case's lambda changes a Stream, Build turns it into bytes, and Expected gives the record
 * to find. In the tables of bad input a case also names words that the error must contain, so the
 * reason for refusing is tested too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/PlayerDataFormat.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The argument picks the overload: a braced list goes in as raw bytes, a string literal as text
// without its closing NUL. Neither writes a length, so the caller puts it in front.
void Append(Bytes& out, std::initializer_list<uint8_t> bytes) { out.insert(out.end(), bytes); }
void Append(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

PlayerDataStructure Record(bool euConsent, bool displaying, bool specific, bool music, bool soundFXs) {
    PlayerDataStructure data;
    data.SetAdsData(euConsent, displaying, specific);
    data.SetSoundPreferenceData(music, soundFXs);
    return data;
}

// Our file for {true, false, true, false, true}, spelled out record by record.
Bytes KnownFile() {
    // Written by hand and not with Serialize, so a mistake shared by writer and reader still
    // shows. The parts add up to 224 bytes: 17 of header, 69 of library, 132 of class description,
    // 5 values and the end byte.
    Bytes b;
    // Stream header: root id 1, header id -1, version 1.0.
    Append(b, {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    // Library 2 and its 63-byte name.
    Append(b, {0x0C, 0x02, 0x00, 0x00, 0x00, 0x3F});
    Append(b, "Dominoes, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    // Class with members and types, object id 1.
    Append(b, {0x05, 0x01, 0x00, 0x00, 0x00, 0x1F});
    Append(b, "GameProject.PlayerDataStructure");
    Append(b, {0x05, 0x00, 0x00, 0x00});
    Append(b, {0x0E});
    Append(b, "EUConsentGiven");
    Append(b, {0x0D});
    Append(b, "displayingAds");
    Append(b, {0x12});
    Append(b, "showingSpecificAds");
    Append(b, {0x0C});
    Append(b, "musicEnabled");
    Append(b, {0x0F});
    Append(b, "soundFXsEnabled");
    Append(b, {0x00, 0x00, 0x00, 0x00, 0x00});  // all primitive
    Append(b, {0x01, 0x01, 0x01, 0x01, 0x01});  // all boolean
    Append(b, {0x02, 0x00, 0x00, 0x00});        // library 2
    // The five values, then the message end.
    Append(b, {0x01, 0x00, 0x01, 0x00, 0x01});
    Append(b, {0x0B});
    return b;
}

// Offset of the name's first byte: 17 header bytes, the record byte 0x0C, four bytes of library id
// and one length byte come before it, 17 + 1 + 4 + 1 = 23.
constexpr size_t kLibraryTextStart = 23;
constexpr size_t kLibraryTextLength = 63;
// For the 224 bytes of KnownFile, ValuesStart gives 224 - 1 - 5 = 218, so the values lie at
// offsets 218 to 222.
constexpr size_t kValueCount = 5;

// The five value bytes sit right before the message end.
size_t ValuesStart(const Bytes& file) { return file.size() - 1 - kValueCount; }

// A stream assembled from parts, every part ours unless a case changes it.
struct Member {
    std::string name;
    uint8_t value = 0;
    uint8_t binaryType = 0;     // primitive
    uint8_t primitiveType = 1;  // boolean
};

// The defaults describe a valid stream, so a case that alters one field tests that field alone.
// Ids that must agree, rootId with objectId and libraryId with classLibraryId, are separate fields
// so that a case can break the match.
struct Stream {
    int32_t rootId = 1;
    int32_t headerId = -1;
    int32_t majorVersion = 1;
    int32_t minorVersion = 0;
    int32_t libraryId = 2;
    std::string libraryName = std::string(PlayerDataFormat::kLibraryName);
    int32_t objectId = 1;
    std::string className = "GameProject.PlayerDataStructure";
    std::optional<int32_t> memberCount;  // the number of members when unset
    std::vector<Member> members = {
        {"EUConsentGiven", 1}, {"displayingAds", 0},   {"showingSpecificAds", 1},
        {"musicEnabled", 1},   {"soundFXsEnabled", 0},
    };
    int32_t classLibraryId = 2;
    Bytes trailing;

    // Goes through uint32_t so that negative ids shift as plain bits, lowest byte first: -1
    // becomes FF FF FF FF, and 2 becomes 02 00 00 00.
    static void Int32(Bytes& out, int32_t value) {
        const auto bits = static_cast<uint32_t>(value);
        Append(out, {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits >> 16),
                     static_cast<uint8_t>(bits >> 24)});
    }

    // Writes the length in groups of seven bits, lowest group first, with the top bit set on a
    // byte that has another after it. A length of 300 gives AC 02: the low seven bits are 0x2C,
    // plus 0x80, and 300 >> 7 is 2.
    static void Text(Bytes& out, std::string_view text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7) out.push_back(static_cast<uint8_t>(length | 0x80));
        out.push_back(static_cast<uint8_t>(length));
        Append(out, text);
    }

    // Writes the fields without checking them, since the tests need invalid streams too. Members
    // are laid out by column, in the same order each time: names, binary types, primitive types,
    // then the class's library id and the values.
    Bytes Build() const {
        Bytes b{0x00};
        Int32(b, rootId);
        Int32(b, headerId);
        Int32(b, majorVersion);
        Int32(b, minorVersion);
        b.push_back(0x0C);
        Int32(b, libraryId);
        Text(b, libraryName);
        b.push_back(0x05);
        Int32(b, objectId);
        Text(b, className);
        // A set memberCount changes this number alone; the loops below still write the members
        // that exist.
        Int32(b, memberCount.value_or(static_cast<int32_t>(members.size())));
        for (const Member& m : members) Text(b, m.name);
        for (const Member& m : members) b.push_back(m.binaryType);
        for (const Member& m : members) b.push_back(m.primitiveType);
        Int32(b, classLibraryId);
        for (const Member& m : members) b.push_back(m.value);
        b.push_back(0x0B);
        b.insert(b.end(), trailing.begin(), trailing.end());
        return b;
    }

    // What a reader matching by name should find in this stream.
    PlayerDataStructure Expected() const {
        // Starts from a default record, so a field whose member is absent keeps its default. A
        // name that matches no field is passed over, and a repeated name would take its last
        // value.
        PlayerDataStructure data;
        for (const Member& m : members) {
            const bool on = m.value == 1;
            if (m.name == "EUConsentGiven") data.EUConsentGiven = on;
            if (m.name == "displayingAds") data.displayingAds = on;
            if (m.name == "showingSpecificAds") data.showingSpecificAds = on;
            if (m.name == "musicEnabled") data.musicEnabled = on;
            if (m.name == "soundFXsEnabled") data.soundFXsEnabled = on;
        }
        return data;
    }
};

PlayerDataFormat::ParseResult Parse(const Bytes& bytes) { return PlayerDataFormat::Parse(bytes); }

}  // namespace

// Compares whole files, so a wrong length, id or type byte shows as well. A round trip alone would
// miss an error made the same way in Serialize and Parse.
TEST(PlayerDataFormat, WritesTheKnownBytes) {
    EXPECT_EQ(PlayerDataFormat::Serialize(Record(true, false, true, false, true)), KnownFile());
}

TEST(PlayerDataFormat, ReadsTheKnownBytes) {
    const auto parsed = Parse(KnownFile());
    ASSERT_TRUE(parsed.data) << parsed.error;
    EXPECT_EQ(*parsed.data, Record(true, false, true, false, true));
    EXPECT_TRUE(parsed.error.empty());
}

TEST(PlayerDataFormat, AllOffWritesFiveZeroValuesBeforeTheMessageEnd) {
    const Bytes file = PlayerDataFormat::Serialize(Record(false, false, false, false, false));
    // The size must hold before six bytes are counted back from the end.
    ASSERT_EQ(file.size(), KnownFile().size());
    EXPECT_EQ(Bytes(file.end() - 6, file.end()), (Bytes{0, 0, 0, 0, 0, 0x0B}));
}

TEST(PlayerDataFormat, EveryCombinationRoundTripsWithItsValueBytesInFieldOrder) {
    // Five flags give 2^5 = 32 records. Bit i is the field at position i, so mask 5, binary 00101,
    // sets consent and showingSpecificAds and must be written as 1 0 1 0 0.
    for (unsigned mask = 0; mask < 32; ++mask) {
        SCOPED_TRACE("mask " + std::to_string(mask));
        const auto bit = [mask](unsigned i) { return ((mask >> i) & 1u) != 0; };
        const PlayerDataStructure data = Record(bit(0), bit(1), bit(2), bit(3), bit(4));
        const Bytes file = PlayerDataFormat::Serialize(data);

        ASSERT_EQ(file.size(), KnownFile().size());
        for (unsigned i = 0; i < kValueCount; ++i) EXPECT_EQ(file[ValuesStart(file) + i], bit(i) ? 1 : 0);
        const auto parsed = Parse(file);
        ASSERT_TRUE(parsed.data) << parsed.error;
        EXPECT_EQ(*parsed.data, data);
    }
}

TEST(PlayerDataFormat, RejectsTheFileTruncatedAtEveryLength) {
    const Bytes file = KnownFile();
    for (size_t length = 0; length < file.size(); ++length) {
        const auto parsed = Parse(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length)));
        EXPECT_FALSE(parsed.data) << "length " << length;
        EXPECT_FALSE(parsed.error.empty()) << "length " << length;
    }
}

// A flipped bit is accepted only where the format leaves room: in the library
// name's text (still ASCII, ignored) or as the other value of a value byte.
TEST(PlayerDataFormat, AFlippedBitIsRejectedUnlessItStillSpellsAValidFile) {
    const Bytes file = KnownFile();
    const PlayerDataStructure original = Record(true, false, true, false, true);
    for (size_t at = 0; at < file.size(); ++at) {
        for (int bitIndex = 0; bitIndex < 8; ++bitIndex) {
            Bytes damaged = file;
            damaged[at] ^= static_cast<uint8_t>(1u << bitIndex);
            const auto parsed = Parse(damaged);
            // Bits 0 to 6 keep an ASCII byte below 0x80, so the name stays valid UTF-8. Bit 7
            // makes a lone high byte among ASCII neighbours, which is not valid and must be
            // refused.
            const bool inLibraryText =
                at >= kLibraryTextStart && at < kLibraryTextStart + kLibraryTextLength && bitIndex < 7;
            // Bit 0 turns 0 into 1 and 1 into 0. A higher bit gives a number such as 2 or 129,
            // which is no boolean.
            const bool valueToOther = at >= ValuesStart(file) && at < ValuesStart(file) + kValueCount && bitIndex == 0;
            SCOPED_TRACE("byte " + std::to_string(at) + " bit " + std::to_string(bitIndex));
            if (inLibraryText) {
                ASSERT_TRUE(parsed.data) << parsed.error;
                EXPECT_EQ(*parsed.data, original);
            } else if (valueToOther) {
                ASSERT_TRUE(parsed.data) << parsed.error;
                // Getting the damaged bytes back shows that the changed value reached its own
                // field. The library branch compares records instead, because Serialize writes its
                // own library name.
                const Bytes rewritten = PlayerDataFormat::Serialize(*parsed.data);
                EXPECT_EQ(rewritten, damaged);
            } else {
                EXPECT_FALSE(parsed.data);
                EXPECT_FALSE(parsed.error.empty());
            }
        }
    }
}

TEST(PlayerDataFormat, RejectsEmptyOversizedAndForeignFiles) {
    const Bytes known = KnownFile();
    Bytes oversized = known;
    // The front is still a complete valid stream, so the size is what gets tested. The expected
    // 65537 bytes are kMaxFileSize + 1, with the limit at 65536.
    oversized.resize(PlayerDataFormat::kMaxFileSize + 1, 0);
    Bytes png{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52};
    const std::string json = R"({"EUConsentGiven": false, "musicEnabled": true})";
    const std::string text = "playerData";

    struct Case {
        const char* name;
        Bytes bytes;
        const char* errorMentions;
    };
    // The expected words show how far the parser should get. PNG, JSON and text fail on their
    // first byte, which is not 0x00; the zeros pass it and fail on a root id of 0; the 17 header
    // bytes are complete, so that input runs out at the next record.
    const Case cases[] = {
        {"empty", {}, "empty"},
        {"oversized", oversized, "65537 bytes"},
        {"PNG image", png, "at byte 0"},
        {"JSON text", Bytes(json.begin(), json.end()), "at byte 0"},
        {"plain text", Bytes(text.begin(), text.end()), "at byte 0"},
        {"zeros", Bytes(known.size(), 0), "root object id"},
        {"a header alone", Bytes(known.begin(), known.begin() + 17), "ends inside"},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse(c.bytes);
        EXPECT_FALSE(parsed.data) << c.name;
        EXPECT_NE(parsed.error.find(c.errorMentions), std::string::npos) << c.name << ": " << parsed.error;
    }
}

TEST(PlayerDataFormat, AcceptsAnyLibraryAndMembersInAnyOrderMatchedByName) {
    struct Case {
        const char* name;
        std::function<void(Stream&)> change;
    };
    const Case cases[] = {
        {"our own stream", [](Stream&) {}},
        {"another library name",
         [](Stream& s) {
             s.libraryName = "Other.Game, Version=3.1.4.1, Culture=neutral, PublicKeyToken=0123456789abcdef";
         }},
        {"an empty library name", [](Stream& s) { s.libraryName.clear(); }},
        {"a library name needing a two-byte length", [](Stream& s) { s.libraryName = std::string(300, 'x'); }},
        {"a library name in non-ASCII UTF-8",
         [](Stream& s) { s.libraryName = "Domin\xC3\xB3s \xE2\x9C\x93 \xF0\x9F\x81\xA3"; }},
        {"members in reverse order", [](Stream& s) { std::reverse(s.members.begin(), s.members.end()); }},
        {"members shuffled",
         [](Stream& s) {
             // Read by position, these values would give 0, 1, 1, 1, 0 in field order; matched by
             // name they give 1, 1, 0, 0, 1, so the two ways cannot be confused.
             s.members = {{"musicEnabled", 0},
                          {"EUConsentGiven", 1},
                          {"soundFXsEnabled", 1},
                          {"displayingAds", 1},
                          {"showingSpecificAds", 0}};
         }},
        {"other consistent ids",
         [](Stream& s) {
             // Other ids are fine as long as both ends of a reference change together; the next
             // test changes one end and expects a refusal.
             s.rootId = s.objectId = 7;
             s.libraryId = s.classLibraryId = 3;
         }},
    };
    for (const Case& c : cases) {
        Stream stream;
        c.change(stream);
        const auto parsed = Parse(stream.Build());
        ASSERT_TRUE(parsed.data) << c.name << ": " << parsed.error;
        EXPECT_EQ(*parsed.data, stream.Expected()) << c.name;
    }
}

TEST(PlayerDataFormat, RejectsStreamsItDoesNotFullyUnderstand) {
    struct Case {
        const char* name;
        std::function<void(Stream&)> change;
        const char* errorMentions;
    };
    // A case must fail for its own reason. The zero root id and the negative library id are set at
    // both ends, which rules out a mismatch, and the doubled member replaces another, so the count
    // stays five. The last three library names are an overlong form of '/', the surrogate U+D800,
    // and a three-byte sequence without its last byte.
    const Case cases[] = {
        {"an unknown member name", [](Stream& s) { s.members[3].name = "musicVolume"; }, "musicVolume"},
        {"a member name in other case", [](Stream& s) { s.members[3].name = "MusicEnabled"; }, "MusicEnabled"},
        {"a member name that is not UTF-8", [](Stream& s) { s.members[0].name = "\xFF\xFE"; }, "not UTF-8"},
        {"a missing member", [](Stream& s) { s.members.pop_back(); }, "member count"},
        {"a sixth member",
         [](Stream& s) {
             s.members.push_back({"vibrationEnabled", 1});
         },
         "member count"},
        {"a member twice", [](Stream& s) { s.members[4].name = "musicEnabled"; }, "twice"},
        {"a member count of six over five members", [](Stream& s) { s.memberCount = 6; }, "member count"},
        {"a negative member count", [](Stream& s) { s.memberCount = -1; }, "member count"},
        {"an Int32 member", [](Stream& s) { s.members[2].primitiveType = 8; }, "primitive type"},
        {"a string member", [](Stream& s) { s.members[2].binaryType = 1; }, "binary type"},
        {"a value of 2", [](Stream& s) { s.members[1].value = 2; }, "displayingAds is 2"},
        {"a value of 255", [](Stream& s) { s.members[4].value = 255; }, "not 0 or 1"},
        {"another class", [](Stream& s) { s.className = "GameProject.OtherStructure"; }, "class"},
        {"the class name in other case", [](Stream& s) { s.className = "gameproject.playerdatastructure"; }, "class"},
        {"major version 2", [](Stream& s) { s.majorVersion = 2; }, "major version"},
        {"minor version 1", [](Stream& s) { s.minorVersion = 1; }, "minor version"},
        {"remoting headers", [](Stream& s) { s.headerId = 5; }, "header id"},
        {"a root id that is not the object", [](Stream& s) { s.rootId = 3; }, "root id"},
        {"a zero root and object id", [](Stream& s) { s.rootId = s.objectId = 0; }, "root object id"},
        {"a negative library id", [](Stream& s) { s.libraryId = s.classLibraryId = -2; }, "library id"},
        {"a class in another library", [](Stream& s) { s.classLibraryId = 9; }, "library id"},
        {"a trailing byte", [](Stream& s) { s.trailing = {0x00}; }, "after the message end"},
        {"a second stream after the first", [](Stream& s) { s.trailing = Stream().Build(); }, "after the message end"},
        {"an overlong UTF-8 library name", [](Stream& s) { s.libraryName = "a\xC0\xAF"; }, "not UTF-8"},
        {"a surrogate in the library name", [](Stream& s) { s.libraryName = "\xED\xA0\x80"; }, "not UTF-8"},
        {"a cut UTF-8 sequence in the library name", [](Stream& s) { s.libraryName = "ab\xE2\x9C"; }, "not UTF-8"},
    };
    for (const Case& c : cases) {
        Stream stream;
        c.change(stream);
        const auto parsed = Parse(stream.Build());
        EXPECT_FALSE(parsed.data) << c.name;
        EXPECT_NE(parsed.error.find(c.errorMentions), std::string::npos) << c.name << ": " << parsed.error;
    }
}

TEST(PlayerDataFormat, RejectsBadStringLengths) {
    // The library name's length byte, 63, is at offset 22.
    const auto withLength = [](Bytes length) {
        // Replaces the single length byte and leaves the name and what follows as they were.
        Bytes file = KnownFile();
        file.erase(file.begin() + 22);
        file.insert(file.begin() + 22, length.begin(), length.end());
        return file;
    };
    struct Case {
        const char* name;
        Bytes bytes;
        const char* errorMentions;
    };
    // Seven bits count per byte, lowest group first: BF 00 is 63 with a needless second group. FF
    // FF FF FF 07 sets 28 + 3 bits, which is 2147483647, while 0F at the end sets 32. A length of
    // 64 swallows the class record's 0x05, so the next record seems to begin with 0x01.
    const Case cases[] = {
        {"63 in two groups", withLength({0xBF, 0x00}), "not minimally encoded"},
        {"a length above 31 bits", withLength({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), "out of range"},
        {"six length groups", withLength({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}), "out of range"},
        {"the largest length", withLength({0xFF, 0xFF, 0xFF, 0xFF, 0x07}), "runs past the end"},
        {"one byte too long", withLength({0x40}), "at byte"},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse(c.bytes);
        EXPECT_FALSE(parsed.data) << c.name;
        EXPECT_NE(parsed.error.find(c.errorMentions), std::string::npos) << c.name << ": " << parsed.error;
    }
}
