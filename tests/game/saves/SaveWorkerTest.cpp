// The save worker with real worker threads: saves that finish packing out of order.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "game/saves/LocalSaveData.h"
#include "game/saves/SaveOrigin.h"
#include "game/saves/SaveParser.h"
#include "game/saves/SaveWorker.h"
#include "game/saves/TestSaveables.h"
#include "support/EngineContainer.h"
#include "support/HeadlessEngine.h"

namespace gb::saves::test {
namespace {

// Packs a save as the text of its progress level; the save of level 1 is held until the test
// releases it, as a slow pack on one worker thread overtaken by a quick one on the other.
class OvertakenPacker : public ISavePacker {
public:
    std::optional<SaveDocument> Unpack(const std::optional<std::string>&) const override { return std::nullopt; }
    std::string Pack(const SaveDocument& document) const override {
        const int level = document.Find("Progress")->at("level");
        if (level == 1) {
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, std::chrono::seconds(10), [&] { return release_; });
            firstPacked_ = true;
        }
        return "level " + std::to_string(level);
    }
    void Release() {
        std::lock_guard lock(mutex_);
        release_ = true;
        released_.notify_all();
    }
    bool FirstPacked() const {
        std::lock_guard lock(mutex_);
        return firstPacked_;
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable released_;
    bool release_ = false;
    mutable bool firstPacked_ = false;
};

class RecordingStore : public ISaveIoWorker {
public:
    engine::async::Task<std::optional<std::string>> Read(std::string_view) override {
        return engine::async::Task<std::optional<std::string>>::FromResult(std::nullopt);
    }
    engine::async::Task<bool> Write(std::string bytes, std::string_view) override {
        writes.push_back(std::move(bytes));
        return engine::async::Task<bool>::FromResult(true);
    }
    std::vector<std::string> writes;
};

LocalSaveData SaveOfLevel(int level) {
    auto model = std::make_shared<SaveModel>();
    model->Components.push_back(std::make_shared<ProgressSave>(Progress(level, "x")));
    return LocalSaveData(std::shared_ptr<const SaveModel>(model), false);
}

TEST(SaveWorkerTest, AnOlderSaveThatFinishesPackingLastNeverReplacesTheNewerOne) {
    RegisterTestBlocks();
    gb::test::HeadlessEngine host;
    auto packer = std::make_shared<OvertakenPacker>();
    auto local = std::make_shared<RecordingStore>(), remote = std::make_shared<RecordingStore>();
    gb::test::EngineContainer container{host};
    container.Bind<ISavePacker>().FromInstance(std::shared_ptr<ISavePacker>(packer));
    container.Bind<ISaveParser>().To<SaveParser>().AsSingle();
    container.Bind<ISaveIoWorker>().FromInstance(std::shared_ptr<ISaveIoWorker>(local)).WithId(SaveOrigin::Local);
    container.Bind<ISaveIoWorker>().FromInstance(std::shared_ptr<ISaveIoWorker>(remote)).WithId(SaveOrigin::Remote);
    auto worker = container.Instantiate<SaveWorker>();

    worker->Write(SaveOfLevel(1));
    worker->Write(SaveOfLevel(2));
    // Frames run (bounded, in case the pool never gets to it) until the newer save is committed,
    // then the older one finishes packing and reports back.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (local->writes.empty() && std::chrono::steady_clock::now() < deadline) host.Step();
    packer->Release();
    while (!packer->FirstPacked() && std::chrono::steady_clock::now() < deadline) host.Step();
    host.Step(2);
    worker->Flush();

    ASSERT_TRUE(packer->FirstPacked());
    EXPECT_EQ(local->writes, std::vector<std::string>{"level 2"});
    EXPECT_EQ(remote->writes, std::vector<std::string>{"level 2"});
}

// Fails to pack the first save it is given, as a block that cannot be serialised does.
class FailingOncePacker : public ISavePacker {
public:
    std::optional<SaveDocument> Unpack(const std::optional<std::string>&) const override { return std::nullopt; }
    std::string Pack(const SaveDocument& document) const override {
        if (!failed_.exchange(true)) throw FormatError("'Progress' holds a value BSON cannot store");
        return "level " + std::to_string(document.Find("Progress")->at("level").get<int>());
    }

private:
    mutable std::atomic<bool> failed_ = false;
};

TEST(SaveWorkerTest, ASaveThatCannotBePackedIsLoggedAndTheNextOneIsWritten) {
    RegisterTestBlocks();
    gb::test::HeadlessEngine host;
    auto local = std::make_shared<RecordingStore>(), remote = std::make_shared<RecordingStore>();
    gb::test::EngineContainer container{host};
    container.Bind<ISavePacker>().FromInstance(std::shared_ptr<ISavePacker>(std::make_shared<FailingOncePacker>()));
    container.Bind<ISaveParser>().To<SaveParser>().AsSingle();
    container.Bind<ISaveIoWorker>().FromInstance(std::shared_ptr<ISaveIoWorker>(local)).WithId(SaveOrigin::Local);
    container.Bind<ISaveIoWorker>().FromInstance(std::shared_ptr<ISaveIoWorker>(remote)).WithId(SaveOrigin::Remote);
    auto worker = container.Instantiate<SaveWorker>();

    worker->Write(SaveOfLevel(1));
    worker->Flush();
    EXPECT_TRUE(local->writes.empty());
    EXPECT_TRUE(host.log.Contains("Save could not be packed: FormatError: 'Progress' holds a value BSON cannot store"));

    worker->Write(SaveOfLevel(2));
    worker->Flush();
    EXPECT_EQ(local->writes, std::vector<std::string>{"level 2"});
    EXPECT_EQ(remote->writes, std::vector<std::string>{"level 2"});
    EXPECT_THROW(worker->Write(LocalSaveData(std::shared_ptr<const SaveModel>(), false)), ArgumentError);
}

}  // namespace
}  // namespace gb::saves::test
