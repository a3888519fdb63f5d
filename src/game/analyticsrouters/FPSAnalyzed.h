#pragma once
namespace gb::analytics {

// Frame-time statistics of the last stretch of frames, in milliseconds.
struct FPSAnalyzed {
    float AvgFrameLenght = 0;
    float MaxFrameLenght = 0;
    float MedianFrameLenght = 0;
    float PercentileFrameLenght80 = 0;
    float PercentileFrameLenght95 = 0;
};

}  // namespace gb::analytics
