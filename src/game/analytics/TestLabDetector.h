#pragma once
#include <string>

namespace gb::analytics {

// Whether the application runs inside an automated device lab, whose runs must send nothing.
class TestLabDetector {
public:
    static bool IsRunningInTestLab() { return runningInTestLab_; }
    // Reads the device's "firebase.test.lab" setting; only Android has it, elsewhere the flag
    // stays false.
    static void Detect();
    // What Detect concluded from the setting's text.
    static void Apply(const std::string& settingValue);

private:
    static inline bool runningInTestLab_ = false;
};

}  // namespace gb::analytics
