/*
 * Checks which bitmap the order and sort buttons get for a screen height and the order in use,
 * then loads the bitmaps and checks their sizes. The two pairs switch size at different heights:
 * the order faces are small at 479 and normal from 480, the sort faces are large from 601.
 */
#include "view/ButtonFaces.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

namespace {

TEST(ButtonFaces, GroupOrderFacesShowWhichOrderIsInUse) {
    struct Case {
        bool normalOrder;
        int screenHeight;
        int normal;
        int reverse;
    };
    // In each case just one of the two buttons wears its "in use" face.
    const Case cases[] = {
        {true, 768, IDB_NORMAL_IN_USE, IDB_REVERSE},
        {false, 768, IDB_NORMAL, IDB_REVERSE_IN_USE},
        {true, 479, IDB_NORMAL_IN_USE_SMALL, IDB_REVERSE_SMALL},
        {false, 479, IDB_NORMAL_SMALL, IDB_REVERSE_IN_USE_SMALL},
        {true, 480, IDB_NORMAL_IN_USE, IDB_REVERSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenHeight);
        const OrderFaces faces = GroupOrderFaces(c.normalOrder, c.screenHeight);
        EXPECT_EQ(faces.normal, c.normal);
        EXPECT_EQ(faces.reverse, c.reverse);
    }
}

TEST(ButtonFaces, SortFacesAreLargeAbove600Pixels) {
    EXPECT_EQ(SortUpFace(600), IDB_SORT_UP);
    EXPECT_EQ(SortDownFace(600), IDB_SORT_DOWN);
    EXPECT_EQ(SortUpFace(601), IDB_SORT_UP_LARGE);
    EXPECT_EQ(SortDownFace(601), IDB_SORT_DOWN_LARGE);
}

TEST(ButtonFaces, SortedFacesAreTheirOwnAndLargeAbove600Pixels) {
    // Passing false must give the same face as leaving the argument out, as the test above does.
    EXPECT_EQ(SortUpFace(600, false), IDB_SORT_UP);
    EXPECT_EQ(SortUpFace(600, true), IDB_SORT_UP_SORTED);
    EXPECT_EQ(SortDownFace(600, true), IDB_SORT_DOWN_SORTED);
    EXPECT_EQ(SortUpFace(601, true), IDB_SORT_UP_SORTED_LARGE);
    EXPECT_EQ(SortDownFace(601, true), IDB_SORT_DOWN_SORTED_LARGE);
}

TEST(ButtonFaces, EveryFaceHasItsSize) {
    struct Case {
        int id;
        QSize size;
    };
    // The ids are written as plain numbers, so renumbering a bitmap means changing this table too.
    // Heights differ between faces: 142 is 32 pixels high, 157 only 21.
    const Case cases[] = {
        {153, {29, 23}}, {154, {29, 23}}, {155, {29, 23}}, {156, {29, 23}}, {157, {29, 21}},
        {158, {29, 21}}, {159, {29, 21}}, {160, {29, 21}}, {162, {29, 23}}, {163, {29, 23}},
        {140, {29, 23}}, {141, {29, 23}}, {142, {29, 32}}, {143, {29, 32}}, {144, {29, 23}},
        {145, {29, 23}}, {146, {29, 32}}, {147, {29, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(LoadButtonFace(c.id).size(), c.size);
    }
}

} // namespace
