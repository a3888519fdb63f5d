// The save worker with real worker threads: saves that finish packing out of order, commits to
// real files while the main thread goes on, and the game's exit waiting for a save in flight.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/Error.h"
#include "engine/core/SafeFile.h"
#include "engine/di/Container.h"
#include "game/saves/LocalSaveData.h"
#include "game/saves/LocalSaveWorker.h"
#include "game/saves/SaveOrigin.h"
#include "game/saves/SaveParser.h"
#include "game/saves/SaveWorker.h"
#include "game/saves/TestSaveables.h"
#include "support/EngineContainer.h"
#include "support/HeadlessEngine.h"
#include "support/TempDir.h"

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

// Written from the save worker's threads, read by the test's.
class RecordingStore : public ISaveIoWorker {
public:
    engine::async::Task<std::optional<std::string>> Read(std::string_view) override {
        return engine::async::Task<std::optional<std::string>>::FromResult(std::nullopt);
    }
    engine::async::Task<bool> Write(std::string bytes, std::string_view) override {
        std::lock_guard lock(mutex_);
        writes_.push_back(std::move(bytes));
        return engine::async::Task<bool>::FromResult(true);
    }
    std::vector<std::string> writes() const {
        std::lock_guard lock(mutex_);
        return writes_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> writes_;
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
    while (local->writes().empty() && std::chrono::steady_clock::now() < deadline) host.Step();
    packer->Release();
    while (!packer->FirstPacked() && std::chrono::steady_clock::now() < deadline) host.Step();
    host.Step(2);
    worker->Flush();

    ASSERT_TRUE(packer->FirstPacked());
    EXPECT_EQ(local->writes(), std::vector<std::string>{"level 2"});
    EXPECT_EQ(remote->writes(), std::vector<std::string>{"level 2"});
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
    EXPECT_TRUE(local->writes().empty());
    EXPECT_TRUE(host.log.Contains("Save could not be packed: FormatError: 'Progress' holds a value BSON cannot store"));

    worker->Write(SaveOfLevel(2));
    worker->Flush();
    EXPECT_EQ(local->writes(), std::vector<std::string>{"level 2"});
    EXPECT_EQ(remote->writes(), std::vector<std::string>{"level 2"});
    EXPECT_THROW(worker->Write(LocalSaveData(std::shared_ptr<const SaveModel>(), false)), ArgumentError);
}

// Packs a save as a large block of its level's text, large enough that writing and syncing it
// takes a while; a pack can be held back until the test lets it go.
class LargeTextPacker : public ISavePacker {
public:
    static std::string BytesOf(int level) {
        std::string line = "level " + std::to_string(level) + "\n";
        std::string bytes;
        while (bytes.size() < 256 * 1024) bytes += line;
        return bytes;
    }
    std::optional<SaveDocument> Unpack(const std::optional<std::string>&) const override { return std::nullopt; }
    std::string Pack(const SaveDocument& document) const override {
        std::unique_lock lock(mutex_);
        ++started_;
        packStarted_.notify_all();
        released_.wait_for(lock, std::chrono::seconds(10), [&] { return !held_; });
        return BytesOf(document.Find("Progress")->at("level").get<int>());
    }
    void Hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void Release() {
        std::lock_guard lock(mutex_);
        held_ = false;
        released_.notify_all();
    }
    void WaitUntilStarted(int packs) {
        std::unique_lock lock(mutex_);
        packStarted_.wait_for(lock, std::chrono::seconds(10), [&] { return started_ >= packs; });
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable released_;
    mutable std::condition_variable packStarted_;
    mutable int started_ = 0;
    bool held_ = false;
};

// Both stores are "save.dat" in a temporary folder, as in the game.
class SaveWorkerFileTest : public ::testing::Test {
protected:
    SaveWorkerFileTest() {
        RegisterTestBlocks();
        container_.Bind<engine::async::ThreadPool>().FromInstance(&host_.engine->threadPool());
        container_.Bind<ISavePacker>().FromInstance(std::shared_ptr<ISavePacker>(packer_));
        container_.Bind<ISaveParser>().To<SaveParser>().AsSingle();
        for (SaveOrigin origin : {SaveOrigin::Local, SaveOrigin::Remote})
            container_.Bind<ISaveIoWorker>()
                .FromInstance(std::shared_ptr<ISaveIoWorker>(std::make_shared<LocalSaveWorker>(file_)))
                .WithId(origin);
        worker_ = container_.Instantiate<SaveWorker>();
    }

    std::string OnDisk() const {
        std::ifstream in(file_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    gb::test::HeadlessEngine host_;
    gb::test::TempDir dir_;
    std::filesystem::path file_ = dir_ / "save.dat";
    std::shared_ptr<LargeTextPacker> packer_ = std::make_shared<LargeTextPacker>();
    engine::di::Container container_;
    std::shared_ptr<SaveWorker> worker_;
};

TEST_F(SaveWorkerFileTest, BackToBackSavesLeaveTheLastOneOnDiskWhicheverIsPackedFirst) {
    for (int level = 1; level <= 12; ++level) worker_->Write(SaveOfLevel(level));
    worker_->Flush();

    EXPECT_EQ(OnDisk(), LargeTextPacker::BytesOf(12));
    // The second store's commit of the same save kept the first one's as the backup.
    std::ifstream backup(engine::core::SafeFile::BackupPath(file_), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(backup), {}), LargeTextPacker::BytesOf(12));
    EXPECT_FALSE(std::filesystem::exists(engine::core::SafeFile::TempPath(file_)));
}

TEST_F(SaveWorkerFileTest, WhileSavesAreCommittedTheFileAlwaysHoldsOneWholeSave) {
    worker_->Write(SaveOfLevel(1));
    worker_->Flush();
    std::set<std::string> whole;
    for (int level = 1; level <= 8; ++level) whole.insert(LargeTextPacker::BytesOf(level));

    // A reader as a crash would see the folder: "save.dat", or its backup between the renames.
    std::atomic<bool> writing = true;
    int torn = 0, reads = 0;
    std::thread reader([&] {
        while (writing) {
            std::ifstream in(file_, std::ios::binary);
            if (!in) in.open(engine::core::SafeFile::BackupPath(file_), std::ios::binary);
            if (!in) continue;
            const std::string bytes(std::istreambuf_iterator<char>(in), {});
            ++reads;
            if (!whole.contains(bytes)) ++torn;
        }
    });
    for (int level = 2; level <= 8; ++level) {
        worker_->Write(SaveOfLevel(level));
        host_.Step();  // frames go on while the saves are written
    }
    worker_->Flush();
    writing = false;
    reader.join();

    EXPECT_GT(reads, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(OnDisk(), LargeTextPacker::BytesOf(8));
}

TEST_F(SaveWorkerFileTest, TheFrameThatAsksForASaveDoesNotWaitForItAndTheOldFileStaysWhole) {
    worker_->Write(SaveOfLevel(1));
    worker_->Flush();
    packer_->Hold();

    worker_->Write(SaveOfLevel(2));
    packer_->WaitUntilStarted(2);
    host_.Step(3);  // returns while the save is still being made

    EXPECT_EQ(OnDisk(), LargeTextPacker::BytesOf(1));
    packer_->Release();
    worker_->Flush();
    EXPECT_EQ(OnDisk(), LargeTextPacker::BytesOf(2));
}

TEST_F(SaveWorkerFileTest, ClosingWaitsForTheSaveInFlight) {
    packer_->Hold();
    worker_->Write(SaveOfLevel(3));
    packer_->WaitUntilStarted(1);
    std::thread release([&] { packer_->Release(); });

    worker_->Dispose();  // as the game's container does when it closes
    release.join();

    EXPECT_EQ(OnDisk(), LargeTextPacker::BytesOf(3));
}

}  // namespace
}  // namespace gb::saves::test
