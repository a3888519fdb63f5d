/*
 * Sends each log line to the console, an open file and the registered sinks, and counts it by
 * level. The convenience calls and both Exception overloads end in Write, which does its output
 * under one mutex and then calls copies of the sinks with the mutex released. The settings, file
 * and sinks live in one process-wide state. LogCapture is a sink that stores lines in a list with
 * a mutex of its own, so reading a capture does not block the log.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>

#include "engine/core/Error.h"

namespace gb::engine::core {
namespace {

struct LogState {
    std::mutex mutex;
    bool console = true;
    std::ofstream file;
    std::map<int, Log::Sink> sinks;
    int nextSinkId = 1;
    // Indexed by the value of LogLevel, so a new level needs a larger array. Atomic because Write
    // and Count use it without the mutex.
    std::array<std::atomic<std::size_t>, 3> counts{};
};

LogState& State() {
    // Built on first use, so logging works even from the constructors of other static objects.
    static LogState state;
    return state;
}

// Turns "<color=red>text</color>" into terminal colours for the console only.
std::string ToConsole(std::string_view text) {
    static const std::map<std::string, const char*, std::less<>> colours = {
        {"red", "\x1b[31m"},    {"green", "\x1b[32m"}, {"yellow", "\x1b[33m"}, {"blue", "\x1b[34m"},
        {"magenta", "\x1b[35m"}, {"cyan", "\x1b[36m"},  {"white", "\x1b[37m"},  {"orange", "\x1b[33m"},
    };
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 7, "<color=") == 0) {
            std::size_t close = text.find('>', i);
            // A tag that is never closed falls through and is copied as ordinary text.
            if (close != std::string_view::npos) {
                std::string name(text.substr(i + 7, close - i - 7));
                auto it = colours.find(name);
                // An unknown colour name switches to the terminal's default text colour.
                out += it != colours.end() ? it->second : "\x1b[39m";
                i = close + 1;
                continue;
            }
        }
        if (text.compare(i, 8, "</color>") == 0) {
            // Goes back to the default colour, not to that of an enclosing tag, as no stack of
            // colours is kept.
            out += "\x1b[39m";
            i += 8;
            continue;
        }
        out.push_back(text[i++]);
    }
    return out;
}

char LevelLetter(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return 'I';
        case LogLevel::Warning: return 'W';
        case LogLevel::Error: return 'E';
    }
    return '?';
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    s.counts[static_cast<std::size_t>(level)]++;
    LogLine line{level, std::string(text)};
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.console) {
            FILE* stream = level == LogLevel::Info ? stdout : stderr;
            std::fprintf(stream, "%c %s\n", LevelLetter(level), ToConsole(text).c_str());
        }
        if (s.file.is_open()) {
            // The file gets the text as passed in, colour tags included.
            s.file << LevelLetter(level) << ' ' << text << '\n';
            // Flushed line by line so that the last lines are in the file if the process dies.
            s.file.flush();
        }
        // As copies are called, a sink may still receive a line shortly after RemoveSink has
        // returned on another thread.
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    // Sinks run outside the lock so that a sink may log or read the log itself.
    for (auto& sink : sinks) sink(line);
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

std::string Log::Describe(const std::exception& error) {
    // Qualified because plain Error means Log::Error in here. An IoError with the message "disk
    // full" gives "IoError: disk full".
    if (auto* own = dynamic_cast<const gb::Error*>(&error)) return std::string(own->Kind()) + ": " + own->what();
    return std::string("Exception: ") + error.what();
}

void Log::Exception(const std::exception& error) { Write(LogLevel::Error, Describe(error)); }

void Log::Exception(const std::exception_ptr& error) {
    try {
        // Rethrowing is the way to reach the object behind the pointer, which must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Exception(e);
    } catch (...) {
        Write(LogLevel::Error, "Exception: unknown error");
    }
}

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}

bool Log::OpenFile(const std::string& path) {
    {
        std::lock_guard lock(State().mutex);
        // Replaces a file opened before, so after a failure no log file is open.
        State().file = std::ofstream(path, std::ios::out | std::ios::trunc);
        if (State().file.is_open()) return true;
    }
    // Stands outside the block above because Write locks the same mutex, which one thread cannot
    // take twice.
    Error("Cannot open log file " + path);
    return false;
}

void Log::CloseFile() {
    std::lock_guard lock(State().mutex);
    State().file.close();
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    // Ids are not reused, so removing an old id twice cannot hit a newer sink.
    int id = State().nextSinkId++;
    State().sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}

std::size_t Log::Count(LogLevel level) { return State().counts[static_cast<std::size_t>(level)].load(); }

LogCapture::LogCapture() {
    // Captures the shared state, not `this`, so a late call does not touch a destroyed LogCapture.
    sinkId_ = Log::AddSink([state = state_](const LogLine& line) {
        std::lock_guard lock(state->mutex);
        state->lines.push_back(line);
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(state_->mutex);
    return state_->lines;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::lock_guard lock(state_->mutex);
    std::vector<std::string> out;
    for (auto& l : state_->lines)
        if (l.level == level) out.push_back(l.text);
    return out;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(state_->mutex);
    return std::any_of(state_->lines.begin(), state_->lines.end(), [&](auto& l) { return l.text == text; });
}

bool LogCapture::ContainsPart(std::string_view fragment) const {
    std::lock_guard lock(state_->mutex);
    return std::any_of(state_->lines.begin(), state_->lines.end(),
                       [&](auto& l) { return l.text.find(fragment) != std::string::npos; });
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(state_->mutex);
    return std::count_if(state_->lines.begin(), state_->lines.end(), [&](auto& l) { return l.level == level; });
}

void LogCapture::Clear() {
    std::lock_guard lock(state_->mutex);
    state_->lines.clear();
}

}  // namespace gb::engine::core
