#pragma once
#include "engine/di/Interfaces.h"
#include "game/configs/IVersionProvider.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::engine::di {
class Injector;
}
namespace gb::configs {

// The application's version, and whether it changed since the last launch: the version text
// of each launch is kept in the preferences under "_version".
class VersionProvider : public IVersionProvider, public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Interfaces<IVersionProvider, engine::di::IInitializable>;
    static constexpr const char* Key = "_version";

    void Inject(engine::di::Injector& in);
    void Initialize() override;
    AppVersion CurrentVersion() const override { return currentVersion_; }
    bool IsNewVersion() const override { return isNewVersion_; }
    // "major.minor.build"; missing parts are 0, a part that is not a whole number counts 0 and
    // parts after the third are ignored.
    AppVersion ParseVersionString(std::string_view text) const override;

private:
    engine::app::Engine* engine_ = nullptr;
    AppVersion currentVersion_;
    bool isNewVersion_ = false;
};

}  // namespace gb::configs
