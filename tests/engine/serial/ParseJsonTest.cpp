/*
 * Parses JSON text and checks the results, the wording of syntax errors and the nesting limit. Bad
 * text must surface as a FormatError with the position or reason, and text nested too deeply must
 * be refused with its own message.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Error.h"
#include "engine/serial/Json.h"

namespace gb::engine::serial {
namespace {

TEST(ParseJsonTest, ParsesValidText) {
    EXPECT_EQ(ParseJson(R"( {"a": [1, 2.5, "x", null, true]} )"),
              nlohmann::json({{"a", {1, 2.5, "x", nullptr, true}}}));
    EXPECT_EQ(ParseJson("7"), nlohmann::json(7));
}

TEST(ParseJsonTest, BadTextThrowsFormatErrorSayingWhereAndWhat) {
    struct Case {
        const char* text;
        const char* part;  // expected somewhere in the message
    };
    // Columns count from 1: in {"a": } the stray brace is the seventh character.
    const Case cases[] = {
        {"", "unexpected end of input"},
        {"{", "line 1, column 2"},
        {"{\"a\": }", "line 1, column 7"},
        {"[1, 2,, 3]", "line 1, column 7"},
        {"{\n  \"a\": 1,\n  \"b\" 2\n}", "line 3"},
        {"abc", "invalid literal"},
        {"{} {}", "end of input"},
        {"\"\xff\"", "invalid string"},
    };
    for (const Case& c : cases) {
        try {
            ParseJson(c.text);
            ADD_FAILURE() << "parsed: " << c.text;
        } catch (const FormatError& error) {
            std::string message = error.what();
            // rfind with position 0 tests for a prefix. The json.exception tag that nlohmann puts
            // in its messages must be gone.
            EXPECT_EQ(message.rfind("Invalid JSON: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.part), std::string::npos) << message;
            EXPECT_EQ(message.find("json.exception"), std::string::npos) << message;
        }
    }
}

std::string Nested(int depth, char open, char close) {
    // Nested(2, '[', ']') gives [[]].
    return std::string(depth, open) + std::string(depth, close);
}

TEST(ParseJsonTest, NestingIsRefusedBeyondTheLimit) {
    EXPECT_NO_THROW(ParseJson(Nested(kMaxJsonDepth, '[', ']')));
    // The object is a level of its own, so the array inside may take one level less.
    EXPECT_NO_THROW(ParseJson(R"({"a": )" + Nested(kMaxJsonDepth - 1, '[', ']') + "}"));
    const std::string tooDeep[] = {
        Nested(kMaxJsonDepth + 1, '[', ']'),
        R"({"a": )" + Nested(kMaxJsonDepth, '[', ']') + "}",
        // About 140 KB: deep enough to overflow the stack of anything that walks it recursively.
        Nested(70'000, '[', ']'),
        std::string(70'000, '[') + "1",
    };
    // The last text is also unclosed, yet the depth message is expected.
    for (const std::string& text : tooDeep) {
        try {
            ParseJson(text);
            ADD_FAILURE() << "parsed " << text.size() << " bytes";
        } catch (const FormatError& error) {
            EXPECT_STREQ(error.what(), "Invalid JSON: nested deeper than 64 levels");
        }
    }
}

}  // namespace
}  // namespace gb::engine::serial
