/*
 * Fills a report with one finished and one unfinished level and checks both its text summary and
 * its JSON form.
 */
#include <gtest/gtest.h>

#include "game/autoplay/AutoplayReport.h"

namespace gb::autoplay {
namespace {

TEST(AutoplayReport, SummarySaysLevelsPlacesCrystalsAndCars) {
    AutoplayReport report;
    AutoplayReport::Level won;
    won.number = 1;
    won.id = "Tutorial_1";
    won.car = "Bat";
    won.place = 1;
    won.crystal = "Bat";
    won.cars = 4;
    report.Add(won);
    // The copy keeps the car and the count of cars, so apart from number and id the levels differ
    // only in the cleared place and crystal.
    AutoplayReport::Level unfinished = won;
    unfinished.number = 2;
    unfinished.id = "Tutorial_2";
    unfinished.place.reset();
    unfinished.crystal.reset();
    report.Add(unfinished);
    const std::string summary = report.Summary();
    EXPECT_NE(summary.find("2 levels played"), std::string::npos);
    EXPECT_NE(summary.find("level 1 (Tutorial_1) with Bat: place 1 of 4, won the Bat crystal"), std::string::npos);
    EXPECT_NE(summary.find("level 2 (Tutorial_2) with Bat: no place"), std::string::npos);
    const auto json = report.ToJson();
    EXPECT_EQ(json["levelsPlayed"], 2);
    // A const JSON value must not be indexed with an absent key, so an empty place has to be
    // written as null and not left out.
    EXPECT_TRUE(json["levels"][1]["place"].is_null());
    EXPECT_EQ(json["levels"][0]["crystal"], "Bat");
}

}  // namespace
}  // namespace gb::autoplay
