/*
 * Records analytics events in a local log and, when a collector URL is set, uploads them in
 * batches from a queue kept on disk. Add only puts a record in memory and wakes a detached worker,
 * which does the regular file writing and all the requests. The worker stores pending records
 * before it uploads, and an event leaves the queue file only after a successful response or when
 * the queue is full. Two mutexes split the state: one for pending records and status, one for
 * files. Where both are needed, fileMutex is taken first; taking them the other way round could
 * deadlock.
 */
#include "game/analytics/EventStore.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

namespace gb::analytics {
using engine::core::Log;
using engine::serial::UtcDateTime;
namespace fs = std::filesystem;

namespace {
std::string& UrlOverride() {
    static std::string url;
    return url;
}
// How long destruction waits for the worker to finish its current step before leaving it behind.
constexpr std::chrono::milliseconds kShutdownGrace{200};
}  // namespace

// Shared between the store and its worker thread, so it stays valid if the worker outlives the
// store.
struct EventStore::State {
    fs::path folder;
    AnalyticsCollectorSettings settings;

    mutable std::mutex mutex;  // guards the fields below
    // The worker sleeps on wake; the destructor and WaitFor sleep on changed.
    std::condition_variable wake;
    mutable std::condition_variable changed;
    std::deque<EventRecord> pending;
    Status status;
    bool stopping = false;
    bool finished = false;

    // Owned by whoever holds fileMutex: the worker, or the destructor once it left the worker
    // behind in an upload.
    std::mutex fileMutex;
    // Unsent events as JSON lines, oldest first; drops and uploads both take from the front.
    std::deque<std::string> queue;
    std::ofstream log;
    std::int64_t logBytes = 0;

    fs::path LogPath() const { return folder / kLogFile; }
    fs::path QueuePath() const { return folder / kQueueFile; }
    bool Uploads() const { return !settings.url.empty(); }

    void Run();
    void Open();
    void Store(std::vector<EventRecord> records);
    void AppendToLog(const std::string& line);
    void RewriteQueue();
    bool UploadBatch();
    // Changes the status under the mutex and notifies after releasing it. The caller must not hold
    // mutex, though it may hold fileMutex.
    void Publish(const std::function<void(Status&)>& change) {
        {
            std::lock_guard lock(mutex);
            change(status);
        }
        changed.notify_all();
    }
};

void EventStore::State::Open() {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Log::Error("Cannot create the analytics folder " + folder.string() + ": " + error.message());
    // Counting starts from the existing file's size, so the size limit carries over between runs.
    logBytes = fs::exists(LogPath(), error) ? static_cast<std::int64_t>(fs::file_size(LogPath(), error)) : 0;
    log.open(LogPath(), std::ios::app | std::ios::binary);
    if (!log) Log::Error("Cannot write the analytics event log " + LogPath().string());
    if (!Uploads()) return;
    // A line cut short by a crash is skipped; every whole line is an event still to upload.
    std::ifstream in(QueuePath(), std::ios::binary);
    std::size_t broken = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        if (nlohmann::json::accept(line))
            queue.push_back(std::move(line));
        else
            ++broken;
    }
    if (broken > 0) Log::Warning("Analytics upload queue: " + std::to_string(broken) + " unreadable lines skipped");
    Publish([&](Status& s) { s.queued = queue.size(); });
}

// Rotates before a write that would pass the limit. With a limit of 1000 and 950 bytes written, a
// 60-character line counts 61 with its newline, so 1011 triggers rotation and the new log starts
// at 61. An empty log is never rotated, so a line longer than the limit is still written.
void EventStore::State::AppendToLog(const std::string& line) {
    const auto size = static_cast<std::int64_t>(line.size() + 1);
    if (logBytes > 0 && logBytes + size > settings.maxLogBytes) {
        // Closed first because Windows generally refuses to rename an open file. The rename
        // replaces the previous ".1" file, so one older log is kept.
        log.close();
        std::error_code error;
        fs::rename(LogPath(), folder / (std::string(kLogFile) + ".1"), error);
        if (error) Log::Warning("Cannot rotate the analytics event log: " + error.message());
        log.open(LogPath(), std::ios::trunc | std::ios::binary);
        logBytes = 0;
    }
    log << line << '\n';
    logBytes += size;
}

// Needs fileMutex held. Every record goes to the event log; the upload queue is touched only when
// there is a collector.
void EventStore::State::Store(std::vector<EventRecord> records) {
    if (records.empty()) return;
    std::vector<std::string> lines;
    lines.reserve(records.size());
    for (const auto& record : records) lines.push_back(record.ToJsonLine());
    for (const auto& line : lines) AppendToLog(line);
    log.flush();
    std::size_t dropped = 0;
    if (Uploads()) {
        for (auto& line : lines) queue.push_back(std::move(line));
        // The lower bound of 1 also keeps a negative setting from turning into a huge unsigned
        // cap. With a cap of 100, 98 queued events and 5 new ones make 103, so the 3 oldest go.
        const auto cap = static_cast<std::size_t>(std::max(1, settings.maxQueuedEvents));
        if (queue.size() > cap) {
            dropped = queue.size() - cap;
            queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(dropped));
            Log::Warning("Analytics upload queue is full (" + std::to_string(cap) + " events): the " +
                         std::to_string(dropped) + " oldest were dropped");
            // Dropping lines from the front cannot be done by appending, so the whole file is
            // written again.
            RewriteQueue();
        } else {
            std::ofstream out(QueuePath(), std::ios::app | std::ios::binary);
            // Only the new lines at the tail are appended; the earlier ones were written before.
            for (auto it = queue.end() - static_cast<std::ptrdiff_t>(records.size()); it != queue.end(); ++it)
                out << *it << '\n';
            if (!out) Log::Error("Cannot write the analytics upload queue " + QueuePath().string());
        }
    }
    Publish([&](Status& s) {
        s.written += static_cast<std::int64_t>(records.size());
        s.dropped += static_cast<std::int64_t>(dropped);
        s.queued = queue.size();
    });
}

// The new content goes to a temporary file first, so a crash leaves the old queue or the new one.
void EventStore::State::RewriteQueue() {
    const fs::path temporary = QueuePath().string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc | std::ios::binary);
        for (const auto& line : queue) out << line << '\n';
        if (!out) {
            Log::Error("Cannot write the analytics upload queue " + temporary.string());
            return;
        }
    }
    std::error_code error;
    fs::rename(temporary, QueuePath(), error);
    if (error) Log::Error("Cannot replace the analytics upload queue: " + error.message());
}

// Returns whether the batch got through; runs the request without holding any lock.
bool EventStore::State::UploadBatch() {
    std::string body = "[";
    std::size_t count = 0;
    {
        std::lock_guard files(fileMutex);
        // With a batch size of 50, 120 queued events go out as 50, 50 and 20.
        count = std::min(queue.size(), static_cast<std::size_t>(std::max(1, settings.batchSize)));
        // Each queued line is already a JSON object, so joining them with commas inside brackets
        // makes a valid array. The body is a copy, which lets the request run unlocked.
        for (std::size_t i = 0; i < count; ++i) body += (i ? "," : "") + queue[i];
    }
    body += "]";
    Publish([](Status& s) { s.uploading = true; });
    engine::net::HttpRequestOptions options;
    options.timeoutMilliseconds = settings.timeoutMilliseconds;
    options.maxBodyBytes = 64 * 1024;
    const auto response = engine::net::HttpClient::Post(settings.url, body, "application/json", options);
    Publish([](Status& s) { s.uploading = false; });

    std::lock_guard files(fileMutex);
    {
        // Once stopping is set the destructor may have stored records and trimmed the queue, so
        // the first count lines might no longer be this batch.
        std::lock_guard lock(mutex);
        if (stopping) return false;  // abandoned: the batch stays queued
    }
    if (!response.IsSuccess()) {
        Log::Warning("Analytics upload to the collector failed (" +
                     (response.status ? "status " + std::to_string(response.status) : response.error) +
                     "): " + std::to_string(queue.size()) + " events stay queued");
        Publish([](Status& s) { ++s.failedUploads; });
        return false;
    }
    // Only the worker has changed the queue since the batch was copied, so its first count lines
    // are still the ones sent.
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(count));
    RewriteQueue();
    Publish([&](Status& s) {
        s.uploaded += static_cast<std::int64_t>(count);
        s.queued = queue.size();
    });
    return true;
}

void EventStore::State::Run() {
    {
        std::lock_guard files(fileMutex);
        Open();
    }
    int failuresInRow = 0;
    UtcDateTime nextUpload = UtcDateTime::Now();
    std::unique_lock lock(mutex);
    while (true) {
        // Reads status, so it may only be called with mutex held.
        auto uploadDue = [&] { return Uploads() && status.queued > 0 && UtcDateTime::Now() >= nextUpload; };
        if (!stopping && pending.empty() && !uploadDue()) {
            // Sleeps until the retry time if events are waiting, otherwise until woken. The 1 ms
            // minimum covers a retry time that passes between the check and this line. The loop
            // then checks everything again, so a spurious wake does no harm.
            if (Uploads() && status.queued > 0)
                wake.wait_for(lock, std::max(std::chrono::milliseconds(1), nextUpload - UtcDateTime::Now()));
            else
                wake.wait(lock);
            continue;
        }
        std::vector<EventRecord> records(std::make_move_iterator(pending.begin()),
                                         std::make_move_iterator(pending.end()));
        pending.clear();
        // Read under the same lock that emptied pending, so a worker told to stop still stores
        // everything added before that.
        const bool stop = stopping;
        const bool due = uploadDue();
        const bool stored = !records.empty();
        lock.unlock();
        {
            std::lock_guard files(fileMutex);
            Store(std::move(records));
        }
        if (stop) break;
        // The second condition covers records stored just now: the queue may have been empty when
        // due was worked out. After a success nextUpload is already past, so further batches
        // follow without a pause.
        if (due || (Uploads() && stored && UtcDateTime::Now() >= nextUpload)) {
            if (UploadBatch()) {
                failuresInRow = 0;
            } else {
                // The wait doubles with each failure in a row up to the maximum. With retrySeconds
                // 5 and maxRetrySeconds 300 it runs 5, 10, 20, and the seventh failure gives 320,
                // cut to 300. Capping the exponent at 20 keeps the power bounded.
                const double wait = std::min<double>(
                    settings.maxRetrySeconds, settings.retrySeconds * std::pow(2.0, std::min(failuresInRow, 20)));
                ++failuresInRow;
                nextUpload = UtcDateTime::Now() + std::chrono::milliseconds(static_cast<std::int64_t>(wait * 1000));
            }
        }
        lock.lock();
    }
    lock.lock();
    finished = true;
    lock.unlock();
    changed.notify_all();
}

EventStore::EventStore(fs::path dataDirectory, AnalyticsCollectorSettings settings)
    : state_(std::make_shared<State>()) {
    state_->folder = std::move(dataDirectory) / kFolder;
    state_->settings = std::move(settings);
    // The override is read only here, so it has to be set before the store is created. Settings do
    // not change once the worker runs, which is why Uploads needs no lock.
    if (!UrlOverride().empty()) state_->settings.url = UrlOverride();
    std::thread([state = state_] { state->Run(); }).detach();
}

// A worker that is idle or writing normally stores the pending records and finishes within the
// grace period.
EventStore::~EventStore() {
    std::unique_lock lock(state_->mutex);
    state_->stopping = true;
    state_->wake.notify_all();
    if (state_->changed.wait_for(lock, kShutdownGrace, [&] { return state_->finished; })) return;
    // The worker is stuck in an upload: what it has not stored yet is written here, so quitting
    // loses nothing that was sent.
    std::vector<EventRecord> records(std::make_move_iterator(state_->pending.begin()),
                                     std::make_move_iterator(state_->pending.end()));
    state_->pending.clear();
    lock.unlock();
    // mutex is released before this, since Store takes it again through Publish. UploadBatch holds
    // no lock during its request, so a slow collector does not block this write.
    std::lock_guard files(state_->fileMutex);
    state_->Store(std::move(records));
}

void EventStore::Add(EventRecord record) {
    {
        std::lock_guard lock(state_->mutex);
        state_->pending.push_back(std::move(record));
    }
    state_->wake.notify_one();
}

EventStore::Status EventStore::CurrentStatus() const {
    std::lock_guard lock(state_->mutex);
    Status status = state_->status;
    // Pending records will join the upload queue, so they count as queued when there is a
    // collector.
    if (state_->Uploads()) status.queued += state_->pending.size();
    return status;
}

bool EventStore::HasCollector() const {
    return state_->Uploads();
}

// Returns false if the condition is still unmet at the limit. The predicate runs with mutex held,
// so it must not call Add or CurrentStatus, and the status it sees leaves out pending records.
bool EventStore::WaitFor(const std::function<bool(const Status&)>& done, std::chrono::milliseconds limit) const {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, limit, [&] { return done(state_->status); });
}

void EventStore::SetCollectorUrlOverride(std::string url) {
    UrlOverride() = std::move(url);
}
const std::string& EventStore::CollectorUrlOverride() {
    return UrlOverride();
}

}  // namespace gb::analytics
