/*
 * Keeps settings as texts in memory and stores them as one JSON object. Load replaces the values
 * with the file's content, setters and deletions mark the store dirty, and Flush writes it out
 * whole if dirty. FlushWhenDue is meant to be called repeatedly with the current time and spaces
 * out attempts after failures. writeProblem_ remembers that saving fails, so that the failure and
 * the recovery are each logged once.
 */
#include "engine/core/Preferences.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "engine/core/WritableDirectory.h"

namespace gb::engine::core {

Preferences::Preferences(std::filesystem::path file, JsonReader readJson)
    : file_(std::move(file)), readJson_(std::move(readJson)) {}

void Preferences::Load() {
    values_.clear();
    dirty_ = false;
    auto bytes = SafeFile::Read(file_);
    if (!bytes) return;
    try {
        auto json = readJson_(*bytes);
        if (!json.is_object()) throw std::runtime_error("expected a JSON object");
        for (auto& [key, value] : json.items()) {
            // Other JSON values keep their JSON text, so a number 5 becomes "5" and GetInt can
            // still read it.
            values_[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    } catch (const std::exception& e) {
        // Drops entries read before the error, so a broken file is not half loaded.
        values_.clear();
        SetAside(e.what());
    }
}

void Preferences::SetAside(const std::string& problem) {
    const std::filesystem::path aside = file_.string() + ".bad";
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    const std::string kept = ec ? " (it could not be set aside: " + ec.message() + ")"
                                : " (the file was kept as " + aside.filename().string() + ")";
    Log::Warning("Preferences file " + file_.filename().string() + " is unreadable and was reset" + kept + ": " +
                 problem);
}

namespace {
constexpr double kFirstRetryDelay = 1;
constexpr double kLongestRetryDelay = 60;
}  // namespace

bool Preferences::Flush() {
    // Without a file path the values live in memory only, and this still counts as success.
    if (!dirty_ || file_.empty()) return true;
    const auto directory = file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
    if (writeProblem_) {
        // Already told: look quietly, so a directory that still refuses adds nothing to the log.
        if (auto problem = WritableDirectory::Problem(directory)) {
            writeProblem_ = std::move(problem);
            return false;
        }
    }
    nlohmann::json json = nlohmann::json::object();
    for (auto& [key, value] : values_) json[key] = value;
    if (!SafeFile::Write(file_, json.dump(2))) {
        if (!writeProblem_) {
            writeProblem_ = WritableDirectory::Problem(directory).value_or("the file could not be replaced");
            Log::Error("Preferences cannot be saved to " + directory.string() + " (" + *writeProblem_ +
                       "): trying again later");
        }
        return false;
    }
    if (writeProblem_) Log::Info("Preferences are saved again");
    // Cleared only after a successful write, as is dirty_, so a failed save is tried again.
    writeProblem_.reset();
    dirty_ = false;
    return true;
}

void Preferences::FlushWhenDue(double now) {
    if (!dirty_ || now < retryAt_) return;
    if (Flush()) {
        retryDelay_ = 0;
        return;
    }
    // Waits 1, 2, 4 and so on up to 32, then 60 seconds. Failures at 100, 101 and 103 set the next
    // tries to 101, 103 and 107.
    retryDelay_ = retryDelay_ == 0 ? kFirstRetryDelay : std::min(retryDelay_ * 2, kLongestRetryDelay);
    retryAt_ = now + retryDelay_;
}

// With a reason already set, Flush checks the directory before writing and logs no error of its
// own.
void Preferences::MarkUnwritable(std::string reason) { writeProblem_ = std::move(reason); }

bool Preferences::HasKey(const std::string& key) const { return values_.count(key) > 0; }

// `|=` keeps earlier unsaved changes marked when the key does not exist.
void Preferences::DeleteKey(const std::string& key) { dirty_ |= values_.erase(key) > 0; }

void Preferences::DeleteAll() {
    dirty_ |= !values_.empty();
    values_.clear();
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

namespace {
// The whole text must be the number: "12abc" or "2.5" as an integer is not one.
template <class N>
N ParseWhole(const std::string& text, N fallback) {
    N value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // A number out of range for N also gives the fallback, as does empty text.
    return error == std::errc() && stop == end ? value : fallback;
}
}  // namespace

std::int32_t Preferences::GetInt(const std::string& key, std::int32_t fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : ParseWhole(it->second, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : ParseWhole(it->second, fallback);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    auto [it, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        // Setting an equal value again leaves the store clean and causes no write.
        if (it->second == value) return;
        it->second = value;
    }
    dirty_ = true;
}

void Preferences::SetInt(const std::string& key, std::int32_t value) { SetString(key, std::to_string(value)); }

void Preferences::SetFloat(const std::string& key, float value) {
    char buffer[32];
    // Nine significant digits are enough to read back the same float: 0.1f is stored as
    // "0.100000001".
    std::snprintf(buffer, sizeof buffer, "%.9g", value);
    SetString(key, buffer);
}

}  // namespace gb::engine::core
