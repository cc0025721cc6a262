/*
 * Checks that the strict parser accepts comments and rejects repeated keys, reporting each one by
 * file and JSON pointer.
 */
#include "settings/StrictJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

TEST(StrictJson, ParsesJsonWithComments) {
    nlohmann::json out;
    std::vector<engine::ConfigError> errors;
    ASSERT_TRUE(StrictJson::Parse("a.json", "// note\n{\"a\": [1, {\"b\": 2}] /* end */}", out, errors));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(out["a"][1]["b"], 2);
}

TEST(StrictJson, ReportsEachDuplicateKeyAtItsPointer) {
    // A recognisable starting value shows that a failed parse leaves the output alone.
    nlohmann::json out = "untouched";
    std::vector<engine::ConfigError> errors;
    // Equal keys in different objects are fine; within one object they are not.
    const char* text = R"({"a": 1, "list": [{"a": 1}, 2, {"x": {"k": 1, "k": 2}}], "a": 3})";
    EXPECT_FALSE(StrictJson::Parse("a.json", text, out, errors));
    EXPECT_EQ(out, "untouched");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].file, "a.json");
    // Index 2 is the list's third element. This error comes first because the inner repeat is met
    // before the second "a".
    EXPECT_EQ(errors[0].path, "/list/2/x/k");
    EXPECT_EQ(errors[1].path, "/a");
}

}  // namespace
