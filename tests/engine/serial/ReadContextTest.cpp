/*
 * Shows how code outside the serializer plugs in its own codec and passes data through a
 * ReadContext. The ObjectRef codec checks a name against the scene in ctx.user and files the path
 * and address of the reference under "refs". The first test resolves those entries after the read,
 * so the object that was read must stay in place until then. The other tests cover errors from
 * such a codec and the keyed values kept in the context.
 */
#include "engine/serial/ReadContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/serial/Json.h"

// A layer above the serializer: references to scene objects by name, resolved once the read is done.
namespace gb::engine::serial::test {

using Scene = std::map<std::string, int>;

struct ObjectRef {
    std::string name;
    // Null until the pending entry is resolved.
    const int* target = nullptr;
};

struct PendingRef {
    std::string path;
    // Not owned; valid while the ObjectRef stays where it was read.
    ObjectRef* ref;
};

}  // namespace gb::engine::serial::test

namespace gb::engine::serial {

// A specialization has to live in the namespace of its template, hence the step out of the test
// namespace.
template <>
struct JsonCodec<test::ObjectRef> {
    static void Read(const nlohmann::json& json, test::ObjectRef& out, ReadContext& ctx) {
        if (!json.is_string()) ctx.Fail("expected an object name");
        // The cast is unchecked: user must point to a Scene, which SetUp arranges.
        const auto& scene = *static_cast<const test::Scene*>(ctx.user);
        if (!scene.contains(json.get<std::string>())) ctx.Fail("no object named " + json.dump());
        out.name = json.get<std::string>();
        // The path is copied because it changes as the read moves on.
        ctx.Value<std::vector<test::PendingRef>>("refs").push_back({std::string(ctx.Path()), &out});
    }
    static nlohmann::json Write(const test::ObjectRef& ref) { return ref.name; }
};

}  // namespace gb::engine::serial

namespace gb::engine::serial::test {
namespace {

struct Spawn {
    std::vector<ObjectRef> targets;
    std::map<std::string, ObjectRef> named;
    std::optional<ObjectRef> owner;
    int count = 1;

    template <class V>
    static void Reflect(V& v) {
        v("targets", &Spawn::targets);
        v("named", &Spawn::named);
        v("owner", &Spawn::owner);
        v("count", &Spawn::count);
    }
};

class ReadContextTest : public ::testing::Test {
protected:
    Scene scene_ = {{"a", 1}, {"b", 2}, {"boss", 3}};
    ReadContext ctx_;

    void SetUp() override { ctx_.user = &scene_; }
};

TEST_F(ReadContextTest, CodecsOfOtherLayersRecordPathsAndPlacesToResolveLater) {
    Spawn spawn;
    JsonCodec<Spawn>::Read(ParseJson(R"({"targets": ["a", "b"], "named": {"chief": "boss"}, "owner": "a"})"), spawn,
                           ctx_);

    auto* refs = ctx_.Find<std::vector<PendingRef>>("refs");
    ASSERT_NE(refs, nullptr);
    std::vector<std::string> paths;
    for (PendingRef& pending : *refs) {
        paths.push_back(pending.path);
        pending.ref->target = &scene_.at(pending.ref->name);
    }
    // Entries follow Reflect order; a map entry adds its key to the path, the optional adds
    // nothing.
    EXPECT_THAT(paths, ::testing::ElementsAre("targets[0]", "targets[1]", "named.chief", "owner"));
    // The recorded places are the fields of the object that was read.
    EXPECT_EQ(spawn.targets[1].target, &scene_.at("b"));
    EXPECT_EQ(spawn.named.at("chief").target, &scene_.at("boss"));
    ASSERT_TRUE(spawn.owner);
    EXPECT_EQ(spawn.owner->target, &scene_.at("a"));
}

TEST_F(ReadContextTest, ErrorsOfOtherLayersNameThePathAndThePathUnwinds) {
    Spawn spawn;
    spawn.count = 4;
    try {
        // targets is described before count, and "a" is a good name ahead of "zz"; spawn must
        // still show none of it.
        FromJson(ParseJson(R"({"count": 2, "targets": ["a", "zz"]})"), spawn, ctx_);
        ADD_FAILURE() << "read an unknown object";
    } catch (const FormatError& error) {
        EXPECT_STREQ(error.what(), R"(Cannot read 'targets[1]': no object named "zz")");
    }
    EXPECT_EQ(ctx_.Path(), "");
    EXPECT_EQ(spawn.count, 4);
    EXPECT_TRUE(spawn.targets.empty());
}

TEST_F(ReadContextTest, ValuesAreKeptByKeyAndType) {
    EXPECT_EQ(ctx_.Find<int>("count"), nullptr);
    // Value starts a missing int at 0, so 2 and 3 add up to 5.
    ctx_.Value<int>("count") += 2;
    ctx_.Value<int>("count") += 3;
    ASSERT_NE(ctx_.Find<int>("count"), nullptr);
    EXPECT_EQ(*ctx_.Find<int>("count"), 5);
    EXPECT_EQ(ctx_.Find<std::string>("count"), nullptr);
    EXPECT_THROW(ctx_.Value<std::string>("count"), InvalidOperationError);
}

}  // namespace
}  // namespace gb::engine::serial::test
