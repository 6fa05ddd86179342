/*
 * Tests platform::GaugeValue and platform::Gauge. A new value spans 0 to 100. Progress is clamped
 * to the bounds, and a lower maximum pulls progress down with it. Percent is whole, with the
 * remainder dropped. A maximum below the minimum throws Error and changes nothing. Gauge adds
 * progress under the same clamping.
 */
#include "platform/gauge.h"

#include <gtest/gtest.h>

#include "platform/error.h"

using platform::GaugeValue;

TEST(GaugeValue, StartsAtZeroOfHundred) {
    GaugeValue g;
    EXPECT_EQ(g.minValue(), 0);
    EXPECT_EQ(g.maxValue(), 100);
    EXPECT_EQ(g.progress(), 0);
    EXPECT_EQ(g.percent(), 0);
}

TEST(GaugeValue, HoldsProgressWithinTheBounds) {
    GaugeValue g;
    g.setMaxValue(13620);
    g.setProgress(4730);
    EXPECT_EQ(g.percent(), 34);  // 473000 / 13620 = 34.7, remainder dropped
    g.setProgress(-5);
    EXPECT_EQ(g.progress(), 0);
    g.setProgress(20000);
    EXPECT_EQ(g.progress(), 13620);
    EXPECT_EQ(g.percent(), 100);
    g.setMaxValue(500);  // a maximum below the progress lowers it
    // Lowering the maximum to 500 clamps the earlier progress of 13620 down to 500.
    EXPECT_EQ(g.progress(), 500);
}

TEST(GaugeValue, RefusesAMaximumBelowTheMinimumAndKeepsItsState) {
    GaugeValue g;
    g.setMaxValue(3000);
    g.setProgress(1500);
    EXPECT_THROW(g.setMaxValue(-1), platform::Error);
    EXPECT_EQ(g.maxValue(), 3000);
    EXPECT_EQ(g.progress(), 1500);
}

TEST(GaugeValue, EqualBoundsShowZeroPercent) {
    GaugeValue g;
    g.setMaxValue(0);
    g.setProgress(10);
    // With the maximum at 0 there is no range, so progress clamps to 0 and percent is 0.
    EXPECT_EQ(g.progress(), 0);
    EXPECT_EQ(g.percent(), 0);
}

TEST(Gauge, AddsProgressWithinTheBounds) {
    platform::Gauge g;
    g.setMaxValue(10000);
    for (int i = 0; i < 2003; ++i) g.addProgress(1);
    EXPECT_EQ(g.progress(), 2003);
    // 2003 * 100 / 10000 = 20.03, so percent is 20.
    EXPECT_EQ(g.percent(), 20);
    g.addProgress(9000);
    EXPECT_EQ(g.progress(), 10000);
    g.addProgress(-20000);
    EXPECT_EQ(g.progress(), 0);
}
