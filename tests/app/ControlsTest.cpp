/*
 * Checks the fixed facts about the window's layout that other code relies on: the order and styles
 * of the control table, which controls share an id, and where the window is placed.
 */
#include "Controls.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace baseconv::app;

// Front ends index their widgets by Control, so each row must sit at its own index.
TEST(ControlsTest, RowsAreInCreationOrderAndIndexedByControl) {
    // A set drops duplicates, so its final size proves both that the names differ and that the
    // table has a row for each control.
    std::set<std::string> names;
    for (std::size_t i = 0; i < CONTROL_TABLE.size(); ++i) {
        const ControlSpec& row = CONTROL_TABLE[i];
        EXPECT_EQ(static_cast<std::size_t>(row.control), i);
        EXPECT_EQ(row.style & (STYLE_CHILD | STYLE_VISIBLE), STYLE_CHILD | STYLE_VISIBLE);
        names.insert(row.name);
    }
    EXPECT_EQ(names.size(), CONTROL_COUNT);
}

TEST(ControlsTest, SharedIdsBelongOnlyToControlsThatSendNoCommands) {
    EXPECT_EQ(controlSpec(Control::inputGroup).id, controlSpec(Control::outputGroup).id);
    EXPECT_EQ(controlSpec(Control::exactnessBox).id, controlSpec(Control::inOtherBaseBox).id);
    EXPECT_STREQ(controlSpec(Control::exactnessBox).className, "STATIC");
    EXPECT_EQ(controlSpec(Control::inputGroup).style & STYLE_BUTTON_KIND_MASK, STYLE_GROUPBOX);
}

TEST(ControlsTest, WindowPositionIsNotClamped) {
    EXPECT_EQ(windowPosition(1920, 1080).x, 660);
    EXPECT_EQ(windowPosition(1920, 1080).y, 270);
    // The x values fit half the width less 300: 501 / 2 is 250, giving -50, which stays negative.
    // The y values fit a quarter of the height, rounded down.
    EXPECT_EQ(windowPosition(501, 399).x, -50);
    EXPECT_EQ(windowPosition(501, 399).y, 99);
}
