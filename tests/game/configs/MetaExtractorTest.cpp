#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "game/configs/MetaExtractor.h"

namespace gb::configs {
namespace {

TEST(MetaExtractorTest, SplitsTheMetaBlockFromTheValueItPrecedes) {
    struct Case {
        const char* text;
        ConfigMeta meta;
        const char* value;
    };
    const Case cases[] = {
        {"[1,2]", ConfigMeta{}, "[1,2]"},
        {R"(_meta:{"type":"every_time","priority":2}[1,2])", ConfigMeta{"every_time", 2, {}, {}, {}}, "[1,2]"},
        {R"(_meta:{"type":"concrete_version","appVersion":"1.4.0","abTestName":"ads","abVariant":"B"}{"a":{"b":1}})",
         ConfigMeta{"concrete_version", 0, "1.4.0", "ads", "B"}, R"({"a":{"b":1}})"},
        // Member names match without regard to case; nulls keep the defaults.
        {R"(_meta:{"PRIORITY":3,"type":null,"abVariant":null}"text")", ConfigMeta{"forever", 3, {}, {}, {}},
         R"("text")"},
        // Without a colon only the marker goes.
        {R"(_meta {"priority":1} [7])", ConfigMeta{"forever", 1, {}, {}, {}}, "  [7]"},
        // A marker after the value: the meta object is the first one after the marker.
        {R"([1]_meta:{"priority":4})", ConfigMeta{"forever", 4, {}, {}, {}}, "[1]"},
    };
    MetaExtractor extractor;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Config config = extractor.SplitConfig(c.text);
        EXPECT_EQ(config.meta, c.meta);
        EXPECT_EQ(config.value, c.value);
    }
}

TEST(MetaExtractorTest, RefusesAMetaBlockItCannotExtract) {
    const char* broken[] = {
        "_meta:[1,2]",                      // no object
        R"(_meta:{"type":"forever"[1,2])",  // never closed
        R"(_meta:{"priority":"high"}[1])",  // not a meta block
        R"(_meta:{"priority":1,}[1])",      // not JSON
    };
    MetaExtractor extractor;
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        try {
            extractor.SplitConfig(text);
            ADD_FAILURE() << "split";
        } catch (const FormatError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(std::string("Could not extract meta. \n") + text, 0), 0u) << e.what();
        }
    }
}

}  // namespace
}  // namespace gb::configs
