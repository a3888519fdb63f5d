#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace gb::engine::core {

// Key-value preferences kept outside the save file: a JSON object in the data
// directory. Changes stay in memory and are written (safely replaced) by Flush,
// which the engine calls (FlushWhenDue) at the end of every frame that changed something.
class Preferences {
public:
    // Parses the file's text, throwing for text it refuses. The owner hands in the engine's guarded
    // JSON reader, which sits above this layer.
    using JsonReader = std::function<nlohmann::json(std::string_view)>;

    Preferences() = default;
    Preferences(std::filesystem::path file, JsonReader readJson);

    // Reads the file; a missing file starts empty. An unreadable one is set aside as
    // "<name>.bad" and the preferences start empty (logged), so it cannot fail every start.
    void Load();
    // Writes when something changed since the last flush; returns false on I/O failure.
    bool Flush();
    // The per-frame flush. After a failed write the next try waits a second, then twice as long
    // after each further failure, up to a minute (`now` is seconds of real time), so a directory
    // that cannot be written costs neither a write nor a log line per frame.
    void FlushWhenDue(double now);
    // The directory is known to refuse writes (the reason was told once, at start-up): tries look
    // before they write, and stay quiet while it still refuses.
    void MarkUnwritable(std::string reason);
    bool IsDirty() const { return dirty_; }

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, std::int32_t value);
    void SetFloat(const std::string& key, float value);

private:
    void SetAside(const std::string& problem);

    std::filesystem::path file_;
    JsonReader readJson_;
    std::map<std::string, std::string> values_;
    bool dirty_ = false;
    std::optional<std::string> writeProblem_;  // why the last write failed, until one succeeds
    double retryAt_ = 0;
    double retryDelay_ = 0;
};

}  // namespace gb::engine::core
