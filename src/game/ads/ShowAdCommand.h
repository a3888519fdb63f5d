#pragma once
#include "game/core/Command.h"

namespace gb::levels {
class ILevelProvider;
}

namespace gb::ads {

class IAdvertiser;

// Shows an interstitial for the derived command's placement when the current level and the
// capping allow one; otherwise completes at once. How the ad ended does not matter to the flow.
class ShowAdCommand : public core::Command {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    virtual const char* Placement() const = 0;
    engine::async::Task<void> Execute() override;

private:
    IAdvertiser* advertiser_ = nullptr;
    levels::ILevelProvider* levelProvider_ = nullptr;
};

}  // namespace gb::ads
