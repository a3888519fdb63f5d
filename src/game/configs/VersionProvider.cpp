/*
 * Reads the application's version text into three numbers and compares them with those kept from
 * the last launch. Inject supplies the engine, which Initialize dereferences, so it has to come
 * first. Until Initialize has run, the getters return the default version and false.
 */
#include "game/configs/VersionProvider.h"

#include <charconv>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/di/Container.h"

namespace gb::configs {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A whole decimal number with optional blanks around it and an optional sign; 0 for anything else.
std::int32_t ParsePart(std::string_view part) {
    while (!part.empty() && IsBlank(part.front())) part.remove_prefix(1);
    while (!part.empty() && IsBlank(part.back())) part.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so a plus is dropped here.
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // A number beyond 32 bits also gives 0, through ec.
    return ec == std::errc() && end == part.data() + part.size() && !part.empty() ? value : 0;
}

}  // namespace

void VersionProvider::Inject(engine::di::Injector& in) {
    in(engine_);
}

void VersionProvider::Initialize() {
    auto& engine = *engine_;
    const std::string& versionText = engine.info().version;
    currentVersion_ = ParseVersionString(versionText);
    auto& preferences = engine.preferences();
    // A first launch counts as new; the same or a lower version does not.
    isNewVersion_ = !preferences.HasKey(Key) || currentVersion_ > ParseVersionString(preferences.GetString(Key));
    // Written after the comparison, which would otherwise compare the text with itself.
    preferences.SetString(Key, versionText);
}

AppVersion VersionProvider::ParseVersionString(std::string_view text) const {
    AppVersion version;
    if (text.empty()) return version;
    std::int32_t* parts[] = {&version.major, &version.minor, &version.build};
    std::size_t index = 0;
    std::size_t start = 0;
    while (index < 3) {
        // "1.2" gives 1, 2, 0 and "1..3" gives 1, 0, 3.
        const std::size_t dot = text.find('.', start);
        *parts[index++] = ParsePart(text.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return version;
}

}  // namespace gb::configs
