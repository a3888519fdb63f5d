#pragma once
#include <string>

namespace gb::ads::sdk {

// What the mediation service tells about one ad in its callbacks.
struct MaxAdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeIdentifier;
    double Revenue = 0;  // US dollars
};

// Why the service could not load or display an ad.
struct MaxErrorInfo {
    int Code = 0;
    std::string Message;
};

}  // namespace gb::ads::sdk
