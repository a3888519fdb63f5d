#pragma once
#include <string>

namespace gb::analytics {

// "Settings/FacebookSettings": the Facebook app of the build.
struct FacebookSettings {
    static constexpr const char* kPath = "Settings/FacebookSettings";
    std::string AppId;

    // A usable id is the app's number.
    bool IsValidAppId() const { return !AppId.empty() && AppId.find_first_not_of("0123456789") == std::string::npos; }

    template <class V>
    static void Reflect(V& v) {
        v("AppId", &FacebookSettings::AppId);
    }
};

}  // namespace gb::analytics
