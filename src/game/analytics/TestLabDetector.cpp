#include "game/analytics/TestLabDetector.h"

#include "engine/core/Log.h"

namespace gb::analytics {

void TestLabDetector::Detect() {
    // Desktop builds have no such setting; the Android build reads it through the activity's
    // content resolver and hands the text to Apply.
}

void TestLabDetector::Apply(const std::string& settingValue) {
    engine::core::Log::Info("Running in test lab = " + settingValue);
    runningInTestLab_ = settingValue == "true";
}

}  // namespace gb::analytics
