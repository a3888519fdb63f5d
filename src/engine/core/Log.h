#pragma once
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace gb::engine::core {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine's log: plain lines at three levels, safe to call from any thread.
// Lines go to the console (rich-text colour tags shown as terminal colours), to an
// optional raw file ("I|W|E <text>") and to any number of sinks (tests capture lines).
class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // An error line describing a caught error: "<Kind>: <message>".
    static void Exception(const std::exception& error);
    static void Exception(const std::exception_ptr& error);
    static void Write(LogLevel level, std::string_view text);

    static void SetConsoleEnabled(bool enabled);
    // Opens (truncates) the raw log file; false with a console error when it cannot.
    static bool OpenFile(const std::string& path);
    static void CloseFile();

    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Lines written since start-up, by level (for the state dump).
    static std::size_t Count(LogLevel level);

    // The text of an error as the log writes it.
    static std::string Describe(const std::exception& error);

    // Runs `call`; an error escaping it is logged instead of stopping the caller, which
    // is how the engine treats errors in game callbacks.
    template <class F>
    static void Guarded(F&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            Exception(e);
        }
    }
};

// Collects every line logged while it lives; tests assert exact lines with it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(std::string_view text) const;          // exact line
    bool ContainsPart(std::string_view fragment) const;  // any line containing it
    std::size_t Count(LogLevel level) const;
    void Clear();

private:
    // Shared with the sink: a line another thread delivers while the capture goes away
    // still lands in live memory.
    struct Lines_ {
        std::mutex mutex;
        std::vector<LogLine> lines;
    };
    std::shared_ptr<Lines_> state_ = std::make_shared<Lines_>();
    int sinkId_;
};

}  // namespace gb::engine::core
