/*
 * Declares the mobile-only module whose bindings add AppMetrica to the analytics platforms; it
 * overrides no initializer or verification step.
 */
#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::analytics {

// AppMetrica, on phones.
class YandexMetricaAnalyticsInstaller : public core::ModuleInstaller {
public:
    void InstallBindings() override;
    core::PlatformType SupportedPlatformType() const override { return core::PlatformType::Mobile; }
    std::string Name() const override { return "Corvane.Analytics.YandexMetricaPlatform"; }
};

}  // namespace gb::analytics
